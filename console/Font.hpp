// A TrueType font at the console's size rule, with every byte's glyph rendered once and
// kept: the text cell is 14 rows, and the ~16-row rendering keeps its bottom 14 rows, which
// hold every ASCII glyph of the game's font whole (caps, parentheses and descenders alike).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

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
    static std::unique_ptr<Font> load(const std::string& file, int size, std::string_view options);

    struct Closer {
        void operator()(_TTF_Font* font) const;
    };
    using TtfFont = std::unique_ptr<_TTF_Font, Closer>;
    Font(TtfFont font, int pointSize, bool blend);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Glyph& glyph(unsigned char ch);
    int pointSize() const { return pointSize_; }

  private:
    TtfFont font_;
    int pointSize_;
    bool blend_;
    std::array<std::optional<Glyph>, 256> glyphs_;
};

}  // namespace console
