// A TrueType font opened at one point size, as the console needs it from a library: the
// height of its lines and each byte's glyph as coverage.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace console {

struct GlyphImage {
    int width = 0;
    int height = 0;
    // height rows of `width` values, top to bottom: 0 background to 255 ink.
    std::vector<std::uint8_t> coverage;
};

class FontFace {
  public:
    virtual ~FontFace() = default;
    virtual int height() const = 0;
    // Nothing when the face has no glyph for the byte. Without anti-aliasing every value is 0
    // or 255.
    virtual std::optional<GlyphImage> render(unsigned char ch, bool antiAliased) = 0;
};

class FontFaces {
  public:
    virtual ~FontFaces() = default;
    // Nothing when the file cannot be opened.
    virtual std::unique_ptr<FontFace> open(const std::string& file, int points) const = 0;
};

}  // namespace console
