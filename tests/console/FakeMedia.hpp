// Pictures and fonts for console tests, with no library behind them.
//  - Pictures are PNG files whose one IDAT holds the pixels as they are: ARGB, big-endian,
//    row by row. They pass the console's PNG checks like any other file.
//  - One font, fakeFontFile, sized like the game's font: 16 pixels high at 13 points, a blank
//    4 wide, a 'W' as wide as its point size and every other byte 9 wide at 13 points. Ink
//    lies in a diagonal pattern, in greys when anti-aliased.
#pragma once

#include <string>

#include "PngBytes.hpp"
#include "console/FontFace.hpp"
#include "console/PictureDecoder.hpp"

namespace console {

inline Bytes rawPng(int width, int height, const std::vector<Argb>& pixels) {
    Bytes data;
    for (const Argb pixel : pixels) appendBigEndian(data, pixel);
    return pngFile(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), data);
}

class RawPictures final : public PictureDecoder {
  public:
    std::shared_ptr<const Picture> decodePng(std::span<const std::uint8_t> png) const override {
        // Signature, IHDR, then the IDAT: its length, its type and the pixels.
        const auto at = [&png](std::size_t offset) {
            return (Argb{png[offset]} << 24) | (Argb{png[offset + 1]} << 16) |
                   (Argb{png[offset + 2]} << 8) | Argb{png[offset + 3]};
        };
        auto picture = std::make_shared<Picture>();
        picture->width = static_cast<int>(at(16));
        picture->height = static_cast<int>(at(20));
        const std::size_t count = static_cast<std::size_t>(picture->width) * picture->height;
        if (png.size() < 45 || at(33) != count * 4) return nullptr;
        for (std::size_t i = 0; i < count; ++i) picture->pixels.push_back(at(41 + 4 * i));
        return picture;
    }
};

inline const PictureDecoder& rawPictures() {
    static const RawPictures pictures;
    return pictures;
}

inline const std::string fakeFontFile = "fake.ttf";

class FakeFace final : public FontFace {
  public:
    explicit FakeFace(int points) : points_(points) {}

    int height() const override { return (points_ * 1165 + 999) / 1000; }

    std::optional<GlyphImage> render(unsigned char ch, bool antiAliased) override {
        GlyphImage image;
        image.width = ch == ' ' ? points_ * 4 / 13 : ch == 'W' ? points_ : points_ * 9 / 13;
        image.height = height();
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const bool ink = ch != ' ' && (x + y + ch) % 3 == 0;
                const auto grey = static_cast<std::uint8_t>(64 + (x * 7 + y) % 128);
                image.coverage.push_back(ink ? (antiAliased ? grey : 255) : 0);
            }
        }
        return image;
    }

  private:
    int points_;
};

class FakeFonts final : public FontFaces {
  public:
    std::unique_ptr<FontFace> open(const std::string& file, int points) const override {
        if (file != fakeFontFile) return nullptr;
        return std::make_unique<FakeFace>(points);
    }
};

inline const FontFaces& fakeFonts() {
    static const FakeFonts fonts;
    return fonts;
}

}  // namespace console
