// What the console draws, by the console's own code, for the window tests to compare a
// screenshot with:
//   reference glyphs FONT.ttf  one line per byte 32 to 126: the byte, the glyph's width, then
//                              its rows top to bottom, each a string of '#' (ink) and '.'
//   reference picture FILE     the picture drawn over the black screen: a line "WIDTH HEIGHT",
//                              then its pixels row by row as red, green, blue bytes
#include <cstdio>
#include <string>
#include <string_view>

#include "console/Font.hpp"
#include "console/Pictures.hpp"
#include "console/TextLayout.hpp"
#include "console/sdl/PngDecoder.hpp"
#include "console/sdl/TtfFonts.hpp"

namespace {

int printGlyphs(const char* file) {
    const auto font = console::Font::load(console::sdl::ttfFonts(), file, 14, "dontblend");
    if (!font) {
        std::fprintf(stderr, "cannot load %s\n", file);
        return 1;
    }
    for (int ch = 32; ch < 127; ++ch) {
        const console::Glyph& glyph = font->glyph(static_cast<unsigned char>(ch));
        std::string line = std::to_string(ch) + " " + std::to_string(glyph.width);
        for (int y = 0; y < console::rowHeight; ++y) {
            line += ' ';
            for (int x = 0; x < glyph.width; ++x) {
                const bool ink = glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] != 0;
                line += ink ? '#' : '.';
            }
        }
        std::puts(line.c_str());
    }
    return 0;
}

int printPicture(const char* file) {
    console::PictureFiles files(console::sdl::pngDecoder());
    const auto picture = files.load(file);
    if (!picture) {
        std::fprintf(stderr, "cannot load %s\n", file);
        return 1;
    }
    std::printf("%d %d\n", picture->width, picture->height);
    for (const console::Argb pixel : picture->pixels) {
        const console::Argb shown = console::blend(pixel, console::opaque(0, 0, 0));
        std::putchar(static_cast<int>((shown >> 16) & 0xFF));
        std::putchar(static_cast<int>((shown >> 8) & 0xFF));
        std::putchar(static_cast<int>(shown & 0xFF));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "glyphs") return printGlyphs(argv[2]);
    if (argc == 3 && std::string_view(argv[1]) == "picture") return printPicture(argv[2]);
    std::fprintf(stderr, "usage: %s glyphs FONT.ttf | picture FILE\n", argv[0]);
    return 2;
}
