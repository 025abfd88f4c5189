// A font at the console's size rule, with every byte's glyph rendered once and kept: the
// text cell is 14 rows, and the ~16-row rendering keeps its bottom 14 rows, which hold every
// ASCII glyph of the game's font whole (caps, parentheses and descenders alike).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/FontFace.hpp"

namespace console {

struct Glyph {
    int width = 0;
    // rowHeight rows of `width` coverage values, 0 background to 255 foreground.
    std::vector<std::uint8_t> coverage;
};

class Font {
  public:
    // Nothing when the file cannot be opened. "dontblend" in the options (any case) renders
    // without anti-aliasing.
    static std::unique_ptr<Font> load(const FontFaces& faces, const std::string& file, int size,
                                      std::string_view options);

    Font(std::unique_ptr<FontFace> face, int pointSize, bool blend);

    const Glyph& glyph(unsigned char ch);
    int pointSize() const { return pointSize_; }

  private:
    std::unique_ptr<FontFace> face_;
    int pointSize_;
    bool blend_;
    std::array<std::optional<Glyph>, 256> glyphs_;
};

}  // namespace console
