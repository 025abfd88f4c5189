// Pictures in the PNG forms other than the art build's come out of the real decoder in their
// own colours.
#include <gtest/gtest.h>

#include "console/Pictures.hpp"
#include "console/PngBytes.hpp"
#include "console/sdl/PngDecoder.hpp"

namespace console {
namespace {

// What a pixel shows: the colour under full transparency shows nowhere.
Argb shown(Argb pixel) {
    // Alpha is the top byte. Any pixel whose alpha is 0 becomes 0 whatever its colour bits, so a
    // grey level made transparent compares equal to `clear`.
    return pixel >> 24 == 0 ? 0 : pixel;
}

// Each case decodes a single row of four pixels. Example of the 1-bit case: the byte 0b1010'0000
// gives the levels 1, 0, 1, 0, and its tRNS makes level 0 transparent, so the expected pixels are
// white, clear, white, clear.
TEST(PngDecoder, EachFormShowsItsOwnColoursAndTransparency) {
    constexpr Argb clear = 0;
    const Argb black = opaque(0, 0, 0);
    const Argb white = opaque(255, 255, 255);
    const struct {
        const char* what;
        std::uint8_t depth;
        std::uint8_t colourType;
        Bytes row;  // four pixels
        // These are placed between the header and the image data, where PLTE and tRNS must come.
        Bytes chunks;
        // In the palette case the 2-bit indices 0 to 3 pick the four entries. tRNS gives alpha
        // only to the first two, so 128 shows as 0x80FF0000.
        std::vector<Argb> pixels;
    } cases[] = {
        {"grey",
         8,
         0,
         {0, 0x32, 0x64, 0xFF},
         {},
         {black, opaque(0x32, 0x32, 0x32), opaque(0x64, 0x64, 0x64), white}},
        {"grey with a transparent level",
         8,
         0,
         {0, 0x32, 0x64, 0xFF},
         pngChunk("tRNS", {0, 0x32}),
         {black, clear, opaque(0x64, 0x64, 0x64), white}},
        {"black and white with black transparent",
         1,
         0,
         {0b1010'0000},
         pngChunk("tRNS", {0, 0}),
         {white, clear, white, clear}},
        {"16-bit grey with a transparent level",
         16,
         0,
         {0, 0, 0x32, 0x32, 0x64, 0x00, 0xFF, 0xFF},
         pngChunk("tRNS", {0x32, 0x32}),
         {black, clear, opaque(0x64, 0x64, 0x64), white}},
        {"RGB with black transparent",
         8,
         2,
         {0, 0, 0, 1, 2, 3, 4, 5, 6, 255, 255, 255},
         pngChunk("tRNS", {0, 0, 0, 0, 0, 0}),
         {clear, opaque(1, 2, 3), opaque(4, 5, 6), white}},
        {"palette with a half transparent entry",
         2,
         3,
         {0b0001'1011},
         joined({pngChunk("PLTE", {9, 8, 7, 255, 0, 0, 0, 255, 0, 0, 0, 255}),
                 pngChunk("tRNS", {255, 128})}),
         {opaque(9, 8, 7), 0x80FF0000u, opaque(0, 255, 0), opaque(0, 0, 255)}},
    };
    for (const auto& c : cases) {
        // The header is 4 by 1 at the case's bit depth and colour type, and the picture ends with
        // IEND.
        const Bytes file =
            joined({pngSignature(), pngHeader(4, 1, c.depth, c.colourType), c.chunks,
                    pngChunk("IDAT", compressedRows({c.row})), pngChunk("IEND", {})});
        // A null picture means the load failed, and the assertion then stops this test.
        const std::shared_ptr<const Picture> picture = readPicture(sdl::pngDecoder(), file);
        ASSERT_TRUE(picture) << c.what;
        std::vector<Argb> pixels;
        for (const Argb pixel : picture->pixels) pixels.push_back(shown(pixel));
        EXPECT_EQ(pixels, c.pixels) << c.what;
    }
}

}  // namespace
}  // namespace console
