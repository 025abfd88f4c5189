/*
 * Tests how pictures are mixed onto the screen image and how picture handles behave. blend and
 * blendOver mix one picture pixel over one screen pixel. loadImage turns a file into a handle, or
 * -1 on any failure, and putImage draws by handle, clipped to the 800 x 600 screen. A handle that
 * names no picture raises the error box, whose answer decides whether the program ends. Each test
 * runs over a console on the fake platform, with its own temporary picture folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "Fixtures.hpp"
#include "console/Pictures.hpp"

namespace console {
namespace {

// Alpha goes in the top byte, then red, green and blue.
constexpr Argb argb(unsigned a, unsigned r, unsigned g, unsigned b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Alphas 0 and 255 are left out here; the next test covers them.
TEST(Blending, EveryEntryIsTheNearestWholeNumber) {
    for (unsigned a = 1; a < 255; ++a) {
        for (unsigned p = 0; p < 256; ++p) {
            for (unsigned s = 0; s < 256; ++s) {
                // The colour channels run in different directions so that a swapped channel would
                // show.
                const Argb picture = argb(a, p, p, 255 - p);
                const Argb screen = argb(s, s, 255 - s, s);
                const Argb mixed = blend(picture, screen);
                // blendOver, given the alpha on its own, must give the same pixel as blend.
                ASSERT_EQ(blendOver(a, picture, screen), mixed);
                const double share = a / 255.0;
                // Each channel is the alpha-weighted mean rounded to nearest. For example, alpha
                // 128 with picture red 200 over screen red 0 gives 200 * 128 / 255 = 100.39, which
                // rounds to 100.
                const auto colour = [&](unsigned picture, unsigned screen) {
                    return static_cast<Argb>(
                        std::nearbyint(share * picture + (1 - share) * screen));
                };
                // The result's alpha covers what either pixel covers: 1 - (1 - a)(1 - s), scaled
                // to 255. Over a clear screen (s = 0) it equals the picture's own alpha.
                const auto alpha =
                    static_cast<Argb>(std::nearbyint(255 * (1 - (1 - share) * (1 - s / 255.0))));
                ASSERT_EQ(mixed, (alpha << 24) | (colour(p, s) << 16) | (colour(p, 255 - s) << 8) |
                                     colour(255 - p, s))
                    << a << " " << p << " " << s;
            }
        }
    }
}

TEST(Blending, OpaquePixelsReplaceAndClearOnesKeep) {
    EXPECT_EQ(blend(argb(255, 1, 2, 3), argb(7, 200, 100, 50)), argb(255, 1, 2, 3));
    EXPECT_EQ(blend(argb(0, 1, 2, 3), argb(7, 200, 100, 50)), argb(7, 200, 100, 50));
}

struct PicturesTest : ConsoleOnScreen, ::testing::Test {
    PictureFolder folder;
};

TEST_F(PicturesTest, BlendsOverATransparentNewImage) {
    const Handle picture =
        console.loadImage(folder.write("half.png", rawPng(1, 1, {argb(128, 200, 100, 0)})));
    // A freshly created image starts as all zero, so the first pixel reads 0 before drawing.
    console.setScreenImage(console.createImage(screenWidth, screenHeight, 32));
    EXPECT_EQ(console.pixel(0, 0), 0u);
    console.putImage(0, 0, picture, 1);
    // This matches the worked blend: 200 and 100 at alpha 128 over zero give 100 and 50, and alpha
    // stays 128.
    EXPECT_EQ(console.pixel(0, 0), argb(128, 100, 50, 0));
}

TEST_F(PicturesTest, MissingFilesAndEmptyNamesGiveMinusOneQuietly) {
    EXPECT_EQ(console.loadImage(""), -1);
    EXPECT_EQ(console.loadImage("no-such-picture.grh"), -1);
    const std::string garbage = folder.path("garbage.grh");
    std::ofstream(garbage) << "not a picture";
    EXPECT_EQ(console.loadImage(garbage), -1);
    // Load failures raise no error box; only drawing with a bad handle does.
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(PicturesTest, ReloadingAFileGivesANewHandleToTheSamePixels) {
    const std::string file = folder.write("backyard.grh", rawPng(1, 1, {argb(255, 1, 1, 1)}));
    PictureFiles files(rawPictures());
    const auto once = files.load(file);
    // The file cache gives the same result for the same file on every load.
    EXPECT_EQ(files.load(file), once);

    std::vector<Handle> handles;
    for (int entry = 0; entry < 100; ++entry) handles.push_back(console.loadImage(file));
    std::sort(handles.begin(), handles.end());
    // After sorting, adjacent_find finds any duplicate, so each of the 100 loads gets a distinct
    // handle.
    EXPECT_EQ(std::adjacent_find(handles.begin(), handles.end()), handles.end());
    // Picture handles lie below -1, apart from the -1 that marks failure.
    EXPECT_LT(handles.back(), -1);
}

TEST_F(PicturesTest, DrawingIsClippedToTheScreen) {
    const Handle white = console.loadImage(folder.write(
        "white.png", rawPng(30, 30, std::vector<Argb>(900, argb(255, 255, 255, 255)))));
    for (const auto& [x, y] : {std::pair{-20, -25}, {785, 590}, {-40, 0}, {800, 600}}) {
        console.clearScreen(opaque(0, 0, 0));
        console.putImage(x, y, white, 1);
        int lit = 0;
        for (const Argb pixel : frame()) lit += pixel == argb(255, 255, 255, 255);
        // The lit count must equal the overlap of the 30 x 30 square with the screen. At (-20,
        // -25) that is 10 x 5 = 50 pixels, and at (800, 600) or (-40, 0) it is none.
        const int w = std::max(0, std::min(x + 30, screenWidth) - std::max(x, 0));
        const int h = std::max(0, std::min(y + 30, screenHeight) - std::max(y, 0));
        EXPECT_EQ(lit, w * h) << x << "," << y;
    }
}

TEST_F(PicturesTest, DrawingAMissingPictureShowsTheErrorBox) {
    const Handle missing = console.loadImage("no-such-picture.grh");
    platform.answers = {true};
    // The last argument is the script line that appears in the box.
    console.putImage(40, 0, missing, 25030);
    EXPECT_EQ(platform.boxes, (std::vector<std::string>{"Unhandled Error #258",
                                                        "Line:25030\nInvalid handle\nContinue?"}));
    // After a yes answer the call draws nothing and the program goes on.
    EXPECT_EQ(console.pixel(40, 0), opaque(0, 0, 0));
    EXPECT_FALSE(platform.ended);

    // The handles that never name a picture, and a screen image's.
    const Handle screen = console.createImage(screenWidth, screenHeight, 32);
    // Zero, -1, 1, an unused negative handle and a screen image's handle each raise the box.
    for (const Handle handle : {0, -1, 1, -1000, screen}) {
        platform.boxes.clear();
        platform.answers = {true};
        console.putImage(0, 0, handle, 7);
        EXPECT_EQ(platform.boxes.size(), 2u) << handle;
    }

    platform.answers = {false};
    // A no answer marks the program as ended and throws Stopped.
    EXPECT_THROW(console.putImage(40, 0, missing, 25030), Stopped);
    EXPECT_TRUE(platform.ended);
}

}  // namespace
}  // namespace console
