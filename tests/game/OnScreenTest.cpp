// The game on the real console over the fake machine, pictures and font of the console's
// tests: what a player sees, checked pixel by pixel at every prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Play.hpp"
#include "console/Fixtures.hpp"

namespace game::testing {
namespace {

using console::Argb;
using console::rowHeight;
using console::screenHeight;
using console::screenWidth;

constexpr Argb black = console::opaque(0, 0, 0);
constexpr int pictureX = 40;
// Narrow, so that the files stay small; text that strays into the picture area shows beside it.
constexpr int pictureWidth = 16;
constexpr int pictureHeight = 392;  // down to the text area, as the game's pictures

// The pictures the cases below come across. Each row of each has a colour of its own, so
// that a picture shows which it is and whether it has moved.
const std::vector<std::string> pictureFiles{
    "logo.grh",           "backyard.grh",       "backyard2.grh",     "backyard3.grh",
    "backyard4.grh",      "backyard5.grh",      "houseinterior.grh", "houseinterior2.grh",
    "houseinterior3.grh", "houseinterior4.grh", "exterior.grh",      "shed.grh",
    "shed2.grh",          "shed3.grh",          "shed4.grh",         "shed5.grh",
    "shed6.grh",          "townsquare.grh",     "townsquare2.grh",   "hamstore.grh",
    "dead5.grh"};

int pictureNumber(const std::string& file) {
    const auto found = std::find(pictureFiles.begin(), pictureFiles.end(), file);
    return static_cast<int>(found - pictureFiles.begin()) + 1;
}

constexpr Argb pictureColour(int picture, int y) {
    return console::opaque(static_cast<std::uint8_t>(picture), static_cast<std::uint8_t>(y),
                           static_cast<std::uint8_t>(0x80 | (y >> 8)));
}

// The fake font, whatever the file: the script asks for its own.
class GameFont final : public console::FontFaces {
  public:
    std::unique_ptr<console::FontFace> open(const std::string&, int points) const override {
        return console::fakeFonts().open(console::fakeFontFile, points);
    }
};

// A folder of the script's picture files, made the working folder while the game runs.
class PictureFilesFolder {
  public:
    PictureFilesFolder() {
        for (const std::string& file : pictureFiles) {
            std::vector<Argb> pixels;
            for (int y = 0; y < pictureHeight; ++y) {
                pixels.insert(pixels.end(), pictureWidth, pictureColour(pictureNumber(file), y));
            }
            folder_.write(file, console::rawPng(pictureWidth, pictureHeight, pixels));
        }
        std::filesystem::current_path(folder_.path(""));
    }
    ~PictureFilesFolder() { std::filesystem::current_path(previous_); }
    PictureFilesFolder(const PictureFilesFolder&) = delete;
    PictureFilesFolder& operator=(const PictureFilesFolder&) = delete;

  private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    console::PictureFolder folder_;
};

// Tells the test of every change to the frame as well.
struct WatchedPlatform : console::FakePlatform {
    std::function<void()> onFrame;
    void frameChanged() override {
        if (onFrame) onFrame();
    }
};

struct GameOnScreen {
    PictureFilesFolder files;
    GameFont font;
    WatchedPlatform platform;
    console::ScreenConsole console{platform, console::rawPictures(), font};
    Game game;
    std::deque<std::string> lines;
    std::vector<int> promptRows;
    std::vector<Argb> frame =
        std::vector<Argb>(static_cast<std::size_t>(screenWidth) * screenHeight);

    explicit GameOnScreen(Edition edition) : game{console, edition, {}, {}} {
        // A wait with no key left is a prompt waiting for its line.
        platform.onWait = [this] {
            if (!platform.keys.empty()) return;
            atPrompt();
            if (lines.empty()) return;
            platform.type(lines.front() + '\r');
            lines.pop_front();
        };
    }

    // From the title screen until the lines run out.
    void play(const Lines& typed) {
        lines.assign(typed.begin(), typed.end());
        try {
            game::playFrom(game, Step::Title);
        } catch (const console::Stopped&) {
        }
    }

    void atPrompt() {
        const int row = console.cursorRow();
        promptRows.push_back(row);
        console.copyFrame(frame);
        const auto at = [this](int x, int y) {
            return frame[static_cast<std::size_t>(y) * screenWidth + x];
        };
        // The picture area holds one picture, where it was drawn, and black beside it.
        const int picture = static_cast<int>(at(pictureX, 0) >> 16 & 0xFF);
        for (int y = 0; y < pictureHeight; ++y) {
            for (int x = 0; x < screenWidth; ++x) {
                const bool inPicture = x >= pictureX && x < pictureX + pictureWidth;
                const Argb expected = inPicture ? pictureColour(picture, y) : black;
                if (at(x, y) != expected) {
                    ADD_FAILURE() << "prompt " << promptRows.size() << " on row " << row
                                  << ": picture area differs at " << x << "," << y;
                    return;
                }
            }
        }
        // Nothing of older text after the cursor: the rest of its row, the rows below, row 42.
        // The cursor bar may stand in the cursor's own column.
        for (int y = (row - 1) * rowHeight; y < screenHeight; ++y) {
            const int from = y < row * rowHeight ? console.cursorColumn() : 0;
            for (int x = from; x < screenWidth; ++x) {
                if (at(x, y) != black) {
                    ADD_FAILURE() << "prompt " << promptRows.size() << " on row " << row
                                  << ": text left at " << x << "," << y;
                    return;
                }
            }
        }
    }
};

struct Case {
    const char* name;
    Edition edition;
    Lines lines;
    // The row of each prompt, the title's first: where the row tests put the text.
    std::vector<int> promptRows;
};

Lines longLines() {
    Lines lines{""};
    for (char n = '1'; n <= '7'; ++n) {
        lines.push_back(
            std::string("please tell me what is going on here with all these strange things ") + n);
    }
    return lines;
}

TEST(OnScreen, ThePictureHoldsStillAndTextLeavesNothingBehindTheCursor) {
    const std::vector<Case> cases{
        // Blanked after the third line, with the older lines' ends to the right of the new ones.
        {"long lines", Edition::English, longLines(), {34, 35, 37, 39, 30, 32, 34, 36, 38}},
        {"long lines", Edition::Spanish, longLines(), {35, 35, 37, 39, 30, 32, 34, 36, 38}},
        // The shed's "LOOK" prints on without blanking; the "LOOK" typed on row 39 blanks.
        {"shed",
         Edition::English,
         {"", "E", "LOOK", "SING", "LOOK", "LOOK"},
         {34, 35, 31, 34, 36, 39, 31}},
        {"shed",
         Edition::Spanish,
         {"", "E", "MIRAR", "CANTAR", "MIRAR", "MIRAR"},
         {35, 35, 31, 34, 36, 39, 31}},
        // The line typed on row 41 scrolls with its Enter, before the text area is blanked.
        {"scroll",
         Edition::English,
         {"", "CIERVO", "S", "SING", "S", "LOOK", "LOOK", "SING"},
         {34, 35, 36, 33, 35, 33, 37, 41, 30}},
        {"scroll",
         Edition::Spanish,
         {"", "CIERVO", "S", "CANTAR", "S", "MIRAR", "MIRAR", "CANTAR"},
         {35, 35, 36, 33, 35, 33, 37, 41, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) +
                     (c.edition == Edition::English ? ", English" : ", Spanish"));
        GameOnScreen session(c.edition);
        session.play(c.lines);
        EXPECT_TRUE(session.platform.boxes.empty());
        EXPECT_EQ(session.promptRows, c.promptRows);
    }
}

TEST(OnScreen, TheRadioSongStillScrollsTheStoresPictureAway) {
    const std::vector<std::pair<Edition, Lines>> plays{
        {Edition::English, {"", "S", "S", "W", "N", "USE RADIO"}},
        {Edition::Spanish, {"", "S", "S", "O", "N", "USAR RADIO"}},
    };
    for (const auto& [edition, lines] : plays) {
        GameOnScreen session(edition);
        const Argb movedUpARow = pictureColour(pictureNumber("hamstore.grh"), rowHeight);
        bool scrolledAway = false;
        session.platform.onFrame = [&] {
            scrolledAway = scrolledAway || session.console.pixel(pictureX, 0) == movedUpARow;
        };
        session.play(lines);
        EXPECT_TRUE(scrolledAway);
        // The death screen's prompt, under its own picture.
        EXPECT_EQ(session.promptRows.size(), lines.size() + 1);
    }
}

}  // namespace
}  // namespace game::testing
