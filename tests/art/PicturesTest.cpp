// The rendered picture files beside the programs: all 56 present, loadable by
// the console's loader from their content whatever their extension, 720 x 392 and
// opaque; and the state variants of one scene alike except where their state
// differs.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/Pictures.hpp"
#include "console/sdl/PngDecoder.hpp"

namespace {

// Every picture must be this size; the variant test reads pixels as rows of kWidth, so it assumes
// the size the first test checks.
constexpr int kWidth = 720;
constexpr int kHeight = 392;

// Every file the two programs load, by the name they load it under.
const std::vector<std::string> kPictures = {
    "logo.grh",
    "backyard.grh",
    "backyard2.grh",
    "backyard3.grh",
    "backyard4.grh",
    "backyard5.grh",
    "houseinterior.grh",
    "houseinterior2.grh",
    "houseinterior3.grh",
    "houseinterior4.grh",
    "tv.grh",
    "exterior.grh",
    "townsquare.grh",
    "townsquare2.grh",
    "hamstore.grh",
    "store.grh",
    "store2.grh",
    "store3.grh",
    "store4.grh",
    "ghetto.grh",
    "ghetto2.grh",
    "ghetto3.grh",
    "road.grh",
    "park.grh",
    "park2.grh",
    "park3.grh",
    "park4.grh",
    "outsideschool.grh",
    "insideschool.grh",
    "insideschool2.grh",
    "powerplant.grh",
    "insideplant.grh",
    "insideplant2.grh",
    "shed.grh",
    "shed2.grh",
    "shed3.grh",
    "shed4.grh",
    "shed5.grh",
    "shed6.grh",
    "dead1.grh",
    "dead2.grh",
    "dead3.grh",
    "dead4.grh",
    "dead5.grh",
    "dead6.grh",
    "dead7.grh",
    "dead8.grh",
    "dead9.grh",
    "dead10.grh",
    "dead11.grh",
    "dead12.grh",
    "dead13.grh",
    "gameover2.grh",
    "final.grh",
    "final2.grh",
    "qbdll.dll",
};

using console::Picture;

// MIRVOSA_BIN_DIR names the folder; when it is unset, names are looked up in the working
// directory, so the test must then run from beside the pictures.
std::string binDir() {
    const char* dir = std::getenv("MIRVOSA_BIN_DIR");
    return dir ? dir : ".";
}

// Loads through the console's own picture loader, which tells the format from the bytes.
const Picture& cached(const std::string& name) {
    // Static, so each test run builds one loader around the SDL PNG decoder, and both tests share
    // every file it has already read.
    static console::PictureFiles files(console::sdl::pngDecoder());
    // Handed back when loading fails: ADD_FAILURE records the name without stopping, and the
    // caller's size assertion on this empty picture then ends that check.
    static const Picture empty;
    const std::shared_ptr<const Picture> picture = files.load(binDir() + "/" + name);
    if (!picture) {
        ADD_FAILURE() << name << " does not load";
        return empty;
    }
    return *picture;  // the loader keeps every file it has read
}

TEST(Pictures, EveryFileLoadsAt720By392AndIsOpaque) {
    // Guards the list itself, since adding or dropping a name changes the count; qbdll.dll is
    // checked as a picture like the rest.
    ASSERT_EQ(kPictures.size(), 56u);
    for (const auto& name : kPictures) {
        SCOPED_TRACE(name);
        const Picture& picture = cached(name);
        ASSERT_EQ(picture.width, kWidth);
        ASSERT_EQ(picture.height, kHeight);
        std::size_t seeThrough = 0;
        // The top byte of each ARGB pixel is alpha, so 0x80FFFFFF counts as see-through and
        // 0xFF000000 does not.
        for (auto pixel : picture.pixels) seeThrough += (pixel >> 24) != 0xFF;
        EXPECT_EQ(seeThrough, 0u) << "pixels not fully opaque";
    }
}

// A region of the picture, with what is drawn there.
struct Box {
    int x, y, w, h;
    const char* what;
    // Half-open on the right and bottom: kSun at x 330 with width 240 covers x 330 to 569.
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Two states of one scene. Each box of `changes` must show a difference; every
// difference must lie in `changes` or `mayChange`.
struct Variant {
    const char* from;
    const char* to;
    // Each box in changes must gather at least kMinChanged differing pixels; boxes in mayChange
    // excuse differences but need none.
    std::vector<Box> changes;
    std::vector<Box> mayChange;
};

// Where things stand in the scenes.
const Box kSun{330, 0, 240, 185, "the sun"};
const Box kThermometer{565, 130, 60, 130, "the thermometer on the shed"};
const Box kShimmer{140, 150, 420, 80, "the heat shimmer"};
const Box kZiro{280, 185, 110, 185, "Ziro"};
const Box kDog{380, 250, 160, 120, "the dog"};
// Shares its top-left corner with kDog and runs to the right edge at x 720, so any change east of
// the dog is allowed.
const Box kTrail{380, 250, 340, 140, "the trail they left, east"};
const Box kHouseBall{100, 300, 80, 80, "the ball on the floor"};
const Box kPaper{520, 200, 90, 60, "the paper in the chair's cushion"};
const Box kSquare{160, 180, 420, 212, "the middle of the square"};
const Box kBuildings{0, 60, 480, 120, "cracks in the shop fronts"};
const Box kAerosol{310, 50, 70, 110, "the aerosol on the shelf"};
const Box kBuzzsaw{395, 75, 125, 80, "the buzzsaw on the shelf"};
const Box kBum{230, 160, 260, 210, "the bum"};
const Box kGhettoLadder{150, 140, 100, 210, "the ladder against the wall"};
const Box kMoney{240, 300, 130, 70, "the money in the grass"};
const Box kTreeLadder{370, 170, 75, 190, "the ladder at the tree"};
const Box kCat{355, 110, 80, 80, "the cat on the branch"};
const Box kCamera{290, 185, 80, 60, "the camera on the desk"};
const Box kPlutonium{160, 120, 140, 150, "the plutonium on its pedestal"};
const Box kShedBall{125, 295, 70, 70, "the ball"};
const Box kShedHam{510, 295, 110, 65, "the ham"};
const Box kShedCat{605, 295, 75, 75, "the cat"};
const Box kCatapult{490, 190, 230, 200, "the catapult"};
const Box kShedDoor{250, 120, 180, 185, "the shed's door"};
const Box kPawPrints{320, 295, 80, 65, "paw prints into the shed"};

// Pairs follow one change at a time, so scenes with two independent items, such as the house's
// ball and paper, are compared along both orders of taking them.
const std::vector<Variant> kVariants = {
    {"backyard.grh", "backyard2.grh", {kSun, kThermometer}, {kShimmer}},
    {"backyard2.grh", "backyard3.grh", {kSun, kThermometer, kZiro}, {kShimmer}},
    {"backyard3.grh", "backyard4.grh", {kSun, kThermometer, kZiro}, {kShimmer}},
    {"backyard4.grh", "backyard5.grh", {kZiro, kDog}, {kTrail}},
    {"houseinterior.grh", "houseinterior2.grh", {kHouseBall}, {}},
    {"houseinterior.grh", "houseinterior3.grh", {kPaper}, {}},
    {"houseinterior2.grh", "houseinterior4.grh", {kPaper}, {}},
    {"houseinterior3.grh", "houseinterior4.grh", {kHouseBall}, {}},
    {"townsquare.grh", "townsquare2.grh", {kSquare}, {kBuildings}},
    {"store.grh", "store2.grh", {kAerosol}, {}},
    {"store.grh", "store3.grh", {kBuzzsaw}, {}},
    {"store2.grh", "store4.grh", {kBuzzsaw}, {}},
    {"store3.grh", "store4.grh", {kAerosol}, {}},
    {"ghetto.grh", "ghetto2.grh", {kBum}, {}},
    {"ghetto2.grh", "ghetto3.grh", {kGhettoLadder}, {}},
    {"park.grh", "park2.grh", {kMoney}, {}},
    {"park2.grh", "park3.grh", {kTreeLadder}, {}},
    {"park3.grh", "park4.grh", {kCat}, {}},
    {"insideschool.grh", "insideschool2.grh", {kCamera}, {}},
    {"insideplant.grh", "insideplant2.grh", {kPlutonium}, {}},
    {"shed.grh", "shed2.grh", {kShedBall}, {}},
    {"shed2.grh", "shed3.grh", {kShedHam}, {}},
    {"shed3.grh", "shed4.grh", {kShedCat}, {}},
    {"shed4.grh", "shed5.grh", {kCatapult, kShedBall}, {kShedHam, kShedCat}},
    {"shed5.grh", "shed6.grh", {kShedDoor, kCatapult}, {kPawPrints}},
};

TEST(Pictures, StateVariantsDifferOnlyWhereTheirStateDiffers) {
    constexpr std::size_t kMinChanged = 40;  // pixels: a visible change, not a stray edge
    for (const auto& variant : kVariants) {
        SCOPED_TRACE(std::string(variant.from) + " -> " + variant.to);
        const Picture& a = cached(variant.from);
        const Picture& b = cached(variant.to);
        ASSERT_EQ(a.pixels.size(), b.pixels.size());
        ASSERT_FALSE(a.pixels.empty());

        // A pixel inside two overlapping change boxes counts for both, so overlapping boxes such
        // as kZiro and kDog can each pass on the same pixels.
        std::vector<std::size_t> changedIn(variant.changes.size(), 0);
        std::size_t changed = 0;
        std::size_t stray = 0;
        // Starts inverted so the first stray pixel sets all four bounds; with no stray pixel the
        // bounds stay unused because the final check passes.
        int left = kWidth, top = kHeight, right = -1, bottom = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
                // Only pixels that differ in some channel, alpha included, are examined further.
                if (a.pixels[i] == b.pixels[i]) continue;
                ++changed;
                bool expected = false;
                for (std::size_t k = 0; k < variant.changes.size(); ++k) {
                    if (variant.changes[k].contains(x, y)) {
                        ++changedIn[k];
                        expected = true;
                    }
                }
                // A mayChange box only excuses a pixel; it adds to no count.
                for (const auto& box : variant.mayChange) expected = expected || box.contains(x, y);
                if (!expected) {
                    ++stray;
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x), bottom = std::max(bottom, y);
                }
            }
        }
        // At 720 x 392, fewer than 84672 of the 282240 pixels, three tenths, may differ, so the
        // two states stay recognisably the same scene.
        EXPECT_LT(changed, a.pixels.size() * 3 / 10)
            << "the two states share too little of the picture";
        for (std::size_t k = 0; k < variant.changes.size(); ++k) {
            EXPECT_GE(changedIn[k], kMinChanged) << variant.changes[k].what << " does not change";
        }
        // Reports the bounding box of the stray pixels rather than each one, to point at where a
        // box is missing or too small.
        EXPECT_EQ(stray, 0u) << "changes outside the state's places, within x " << left << ".."
                             << right << ", y " << top << ".." << bottom;
    }
}

}  // namespace
