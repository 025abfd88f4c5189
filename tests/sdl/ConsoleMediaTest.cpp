// The console's pictures and font through SDL_image and SDL_ttf, as the programs load them.
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "console/Fixtures.hpp"
#include "console/sdl/PngDecoder.hpp"
#include "console/sdl/Surface.hpp"
#include "console/sdl/TtfFonts.hpp"

namespace console {
namespace {

using sdl::pngDecoder;
using sdl::ttfFonts;

constexpr Argb argb(unsigned a, unsigned r, unsigned g, unsigned b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// A PNG as SDL_image writes it: of ARGB pixels, or without alpha 8-bit RGB, as the build
// writes the game's pictures.
std::string writePng(const PictureFolder& folder, const std::string& name, int width, int height,
                     std::vector<Argb> pixels, bool alpha) {
    const std::string file = folder.path(name);
    const sdl::Surface full(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));
    const sdl::Surface rgb(SDL_ConvertSurfaceFormat(full.get(), SDL_PIXELFORMAT_RGB24, 0));
    IMG_SavePNG(alpha ? full.get() : rgb.get(), file.c_str());
    return file;
}

TEST(ConsoleMedia, PicturesLoadByContentWhateverTheName) {
    ConsoleOnScreen screen(pngDecoder(), ttfFonts(), fontFile());
    ScreenConsole& console = screen.console;
    PictureFolder folder;
    const std::string png =
        writePng(folder, "scene.grh", 2, 1, {argb(128, 200, 100, 0), argb(255, 9, 8, 7)}, true);
    const std::string rgb = writePng(folder, "hidden.dll", 1, 1, {argb(0, 10, 20, 30)}, false);
    const Handle first = console.loadImage(png);
    const Handle second = console.loadImage(rgb);
    ASSERT_LT(first, -1);
    ASSERT_LT(second, -1);
    EXPECT_NE(first, second);

    console.putImage(40, 0, first, 40);
    console.putImage(42, 0, second, 40);
    EXPECT_EQ(console.pixel(39, 0), argb(255, 0, 0, 0));
    EXPECT_EQ(console.pixel(40, 0), argb(255, 100, 50, 0));  // half over opaque black
    EXPECT_EQ(console.pixel(41, 0), argb(255, 9, 8, 7));
    EXPECT_EQ(console.pixel(42, 0), argb(255, 10, 20, 30));  // no alpha in the file: opaque
    EXPECT_TRUE(screen.platform.boxes.empty());
}

TEST(ConsoleMedia, SizeRuleGivesA16PixelFontForRowsOf14) {
    const auto font = Font::load(ttfFonts(), fontFile(), 14, "dontblend");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->pointSize(), 13);  // 16 x 1000 / 1165, whose height is 16
    EXPECT_EQ(font->glyph(' ').width, 4);
    EXPECT_EQ(font->glyph('A').width, 9);
    EXPECT_EQ(font->glyph('A').coverage.size(), 9u * rowHeight);
    EXPECT_FALSE(Font::load(ttfFonts(), "no-such-font.ttf", 14, "dontblend"));
}

TEST(ConsoleMedia, TheCellKeepsEveryAsciiGlyphWhole) {
    // The rendering is taller than the cell; the rows the cell leaves out must be blank.
    const auto font = Font::load(ttfFonts(), fontFile(), 14, "dontblend");
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* const ttf = TTF_OpenFont(fontFile().c_str(), font->pointSize());
    for (int ch = 33; ch < 127; ++ch) {
        const auto& kept = font->glyph(static_cast<unsigned char>(ch)).coverage;
        const sdl::Surface rendered(
            TTF_RenderGlyph_Solid(ttf, static_cast<Uint16>(ch), {255, 255, 255, 255}));
        int ink = 0;
        for (int y = 0; y < rendered->h; ++y) {
            const auto* row = static_cast<const Uint8*>(rendered->pixels) + y * rendered->pitch;
            ink += static_cast<int>(
                std::count_if(row, row + rendered->w, [](Uint8 p) { return p != 0; }));
        }
        EXPECT_EQ(std::count(kept.begin(), kept.end(), 255), ink) << static_cast<char>(ch);
    }
    TTF_CloseFont(ttf);
    TTF_Quit();
}

}  // namespace
}  // namespace console
