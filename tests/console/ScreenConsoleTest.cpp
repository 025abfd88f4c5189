/*
 * Tests ScreenConsole end to end over FakePlatform. It covers font handles, the grid of text rows
 * (14 pixel rows each, so text row r covers pixel rows 14(r-1) to 14r-1), scrolling, blanking,
 * line and number input with echo, the bell, the cursor blink, the end step, statement checks,
 * screen images, and frames copied from another thread. Expected frames come either from a
 * reference frame changed by hand the way the console should change it, or from a second console
 * printing the same text. Most tests run over the fake font and pictures set up as the title
 * screen leaves them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <thread>

#include "Fixtures.hpp"
#include "console/Font.hpp"

namespace console {
namespace {

using namespace std::chrono_literals;

constexpr Argb black = opaque(0, 0, 0);
constexpr Argb white = opaque(255, 255, 255);

struct ScreenConsoleTest : ConsoleOnScreen, ::testing::Test {
    PictureFolder folder;

    // Red takes the low byte of y and green the high byte, so every pixel row from 0 to 599 has
    // its own colour, and a moved row shows where it came from.
    static Argb stripe(int y) {
        return opaque(static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(y >> 8), 77);
    }
    // A full-screen picture whose every pixel row has a colour of its own.
    const std::string stripesFile = [this] {
        std::vector<Argb> pixels(static_cast<std::size_t>(screenWidth) * screenHeight);
        for (int y = 0; y < screenHeight; ++y) {
            std::fill_n(pixels.begin() + y * screenWidth, screenWidth, stripe(y));
        }
        return folder.write("stripes.png", rawPng(screenWidth, screenHeight, pixels));
    }();
    // Each call loads the file again, under a new handle.
    void drawStripes(ScreenConsole& on) { on.putImage(0, 0, on.loadImage(stripesFile), 1); }
};

TEST(Font, DontblendInAnyCaseTurnsAntiAliasingOff) {
    const auto hasGreys = [](std::string_view options) {
        const auto font = Font::load(fakeFonts(), fakeFontFile, 14, options);
        // With antialiasing off, every coverage value is either 0 or 255.
        const auto& coverage = font->glyph('S').coverage;
        return std::any_of(coverage.begin(), coverage.end(),
                           [](auto c) { return c != 0 && c != 255; });
    };
    EXPECT_FALSE(hasGreys("dontblend"));
    EXPECT_FALSE(hasGreys("DontBlend"));
    EXPECT_TRUE(hasGreys(""));
}

TEST_F(ScreenConsoleTest, FontHandlesAndAMissingFont) {
    const Handle font = console.loadFont(fakeFontFile, 14, "dontblend");
    // Font handles start at 32, apart from picture and screen handles.
    EXPECT_GE(font, 32);
    EXPECT_EQ(console.loadFont(fakeFontFile, 14, "dontblend"), font);  // a restart loads it again
    EXPECT_EQ(console.loadFont("no-such-font.ttf", 14, "dontblend"), -1);
    EXPECT_TRUE(platform.boxes.empty());

    platform.answers = {true};
    console.setCursor(29, 100, 1);
    console.selectFont(-1, 19);
    EXPECT_EQ(platform.boxes, (std::vector<std::string>{"Unhandled Error #258",
                                                        "Line:19\nInvalid handle\nContinue?"}));
    // The failing selectFont leaves the cursor where setCursor put it.
    EXPECT_EQ(console.cursorColumn(), 100);  // the failing call did nothing else

    console.selectFont(font, 19);
    // Selecting a valid font puts the cursor back at row 1, column 1.
    EXPECT_EQ(console.cursorRow(), 1);
    EXPECT_EQ(console.cursorColumn(), 1);

    platform.answers = {false};
    EXPECT_THROW(console.selectFont(-1, 19), Stopped);
    EXPECT_TRUE(platform.ended);
}

TEST_F(ScreenConsoleTest, ACursorOutsideTheViewIsError5) {
    // Rows 1 to 42 and columns 1 to 800 are in the view. Row 0, row 43 and column 801 each raise
    // error 5 and leave the cursor where it was.
    platform.answers = {true, true, true};
    console.setCursor(0, 1, 50);
    console.setCursor(43, 1, 50);
    console.setCursor(29, 801, 51);
    ASSERT_EQ(platform.boxes.size(), 6u);
    EXPECT_EQ(platform.boxes[4], "Unhandled Error #5");
    EXPECT_EQ(platform.boxes[5], "Line:51\nIllegal function call\nContinue?");
    EXPECT_EQ(console.cursorRow(), 1);
    // The far corner is accepted with no box.
    console.setCursor(42, 800, 52);
    EXPECT_EQ(console.cursorRow(), 42);
    EXPECT_EQ(platform.boxes.size(), 6u);
}

TEST_F(ScreenConsoleTest, AGlyphPaintsItsWholeCell) {
    // A white screen shows exactly which pixels the two cells paint.
    console.putImage(
        0, 0,
        console.loadImage(folder.write(
            "white.png", rawPng(screenWidth, screenHeight, std::vector<Argb>(480000, white)))),
        1);
    console.setCursor(29, 1, 1);
    // The space and the 'A' together fill pixels 0 to 12 of text row 29 (pixel rows 392 to 405),
    // leaving the cursor at column 14. The space's 4 columns are all background, and the rows just
    // above and below stay white.
    console.printText(" A", false);
    EXPECT_EQ(console.cursorColumn(), 14);
    int ink = 0;
    for (int y = 392; y < 406; ++y) {
        for (int x = 0; x < 13; ++x) {
            const Argb pixel = console.pixel(x, y);
            ASSERT_TRUE(pixel == black || pixel == white) << x << "," << y;
            ink += pixel == white;
            if (x < 4) {
                EXPECT_EQ(pixel, black);
            }
        }
        EXPECT_EQ(console.pixel(13, y), white);
    }
    EXPECT_GT(ink, 10);
    EXPECT_EQ(console.pixel(0, 391), white);
    EXPECT_EQ(console.pixel(0, 406), white);
}

TEST_F(ScreenConsoleTest, ScrollingMovesRows14To573UpAndLeavesRow42) {
    const Handle picture = console.loadImage(stripesFile);
    console.putImage(0, 0, picture, 1);
    std::vector<Argb> expected = frame();
    // The model moves pixel rows 14 to 573 up by one text row and blanks the freed row 41 (pixels
    // 560 to 573). Row 42 is neither moved nor blanked.
    const auto scrollModel = [&expected] {
        std::copy(expected.begin() + 14 * screenWidth, expected.begin() + 574 * screenWidth,
                  expected.begin());
        std::fill(expected.begin() + 560 * screenWidth, expected.begin() + 574 * screenWidth,
                  black);
    };
    console.setCursor(41, 1, 1);
    // Past a whole turn of the 41 rows, and the picture drawn again on the turned rows.
    for (int scrolls = 1; scrolls <= 90; ++scrolls) {
        console.printText("", true);
        scrollModel();
        // Scrolls 41 and 42 lie on either side of a full turn of the 41 rows, and 90 lies past a
        // second.
        if (scrolls == 1 || scrolls == 41 || scrolls == 42 || scrolls == 90) {
            ASSERT_EQ(frame(), expected) << scrolls;
        }
        if (scrolls == 60) {
            // Drawing after 60 scrolls must still land at screen positions, each pixel row showing
            // its own stripe however far the rows have turned.
            console.putImage(0, 0, picture, 1);
            console.setCursor(41, 1, 1);
            expected = frame();
            for (int y = 0; y < screenHeight; ++y) {
                ASSERT_EQ(console.pixel(5, y), stripe(y));
            }
        }
    }
    // Printing a line on row 41 scrolls, so the cursor stays on row 41.
    EXPECT_EQ(console.cursorRow(), 41);
    console.clearScreen(black);
    EXPECT_EQ(frame(), std::vector<Argb>(480000, black));
}

TEST_F(ScreenConsoleTest, UnderAHeldPictureOnlyRows30To41ScrollAndRow42Stays) {
    drawStripes(console);
    // The whole view first, so that the rows no longer lie where they were made.
    console.setCursor(41, 1, 1);
    // One full scroll first, so the stripes are no longer where they were drawn.
    console.printText("", true);
    // With 29 as the scroll top, text row 29 gets row 30's pixels, rows 30 to 41 move up, and rows
    // above 29 and row 42 stay put.
    console.setScrollTop(29);
    for (int scrolls = 1; scrolls <= 15; ++scrolls) {
        // The 'A' gives the scrolled rows some ink to carry.
        console.printText("A", false);
        std::vector<Argb> expected = frame();
        const auto row = [&expected](int y) { return expected.begin() + y * screenWidth; };
        std::copy(row(406), row(574), row(392));
        std::fill(row(560), row(574), black);
        console.printText("", true);
        ASSERT_EQ(frame(), expected) << scrolls;
        EXPECT_EQ(console.cursorRow(), 41);
        EXPECT_EQ(console.cursorColumn(), 1);
    }
    // The rows above the scroll area keep what the single full scroll left: pixel 0 shows stripe
    // 14 and pixel 391 shows stripe 405.
    EXPECT_EQ(console.pixel(5, 0), stripe(14));
    EXPECT_EQ(console.pixel(5, 391), stripe(405));
    EXPECT_EQ(console.pixel(5, 574), stripe(574));

    // A font selected again scrolls the whole view, the picture with it.
    console.selectFont(console.loadFont(fakeFontFile, 14, "dontblend"), 19);
    console.setCursor(41, 1, 1);
    console.printText("", true);
    // Two full scrolls in all, so pixel 0 now shows stripe 28.
    EXPECT_EQ(console.pixel(5, 0), stripe(28));
}

TEST_F(ScreenConsoleTest, BlankingRowsFillsThemBlackFromEdgeToEdge) {
    drawStripes(console);
    console.setCursor(35, 200, 1);
    std::vector<Argb> expected = frame();
    std::fill(expected.begin() + 392 * screenWidth, expected.begin() + 574 * screenWidth, black);
    // Text rows 29 to 41 are pixel rows 392 to 573, blacked across the whole width without moving
    // the cursor.
    console.blankRows(29, 41);
    EXPECT_EQ(frame(), expected);
    EXPECT_EQ(console.cursorRow(), 35);
    EXPECT_EQ(console.cursorColumn(), 200);
}

TEST_F(ScreenConsoleTest, AGlyphWiderThanTheScreenStaysOnIt) {
    // At this size the font's 'W' is 860 pixels wide and leaves the cursor past the edge.
    console.selectFont(console.loadFont(fakeFontFile, 1000, "dontblend"), 1);
    console.setCursor(29, 1, 1);
    console.printText("W", false);
    ASSERT_GT(console.cursorColumn(), screenWidth);
    const std::vector<Argb> printed = frame();
    console.nextZone();
    // Starting from a cursor past the right edge, nextZone goes to column 1 of row 31 without
    // changing any pixel.
    EXPECT_EQ(console.cursorRow(), 31);
    EXPECT_EQ(console.cursorColumn(), 1);
    EXPECT_TRUE(frame() == printed);  // the zone's fill had nothing left to cover
    console.printText("WW", false);
    EXPECT_EQ(console.cursorRow(), 33);
}

TEST_F(ScreenConsoleTest, PrintingFollowsTheZonesAndTheFitRule) {
    console.setCursor(41, 1, 1);
    for (int item = 0; item < 40; ++item) {
        // fitText is called before each print, as the script does, and the cursor must then land
        // on a zone boundary every 112 pixels.
        console.fitText("GUANTANAMERA GUAJIRA GUANTANAMERA");
        console.printText("GUANTANAMERA GUAJIRA GUANTANAMERA", false);
        console.nextZone();
        ASSERT_EQ((console.cursorColumn() - 1) % 112, 0);
    }
    // The lines that run over scroll at row 41, so the cursor ends there.
    EXPECT_EQ(console.cursorRow(), 41);
}

// Typing keys gives the screen, the cursor and the value that printing the line would.
TEST_F(ScreenConsoleTest, LineInputEchoesExactlyTheLineItKeeps) {
    const struct {
        int row;
        std::string keys;
        std::string line;
        std::string value;
    } cases[] = {
        {29, "take ball", "take ball", "take ball"},
        {29, "a,b", "ab", "ab"},
        {29, "ab\bc", "ac", "ac"},
        {29, "\b\bx\b\by", "y", "y"},
        {29, "\"look dog\"", "\"look dog\"", "look dog"},
        {29, "\"look dog\"s", "\"look dog\"", "look dog"},
        {29, "abc\t", "abc     ", "abc     "},
        {29, std::string(300, 'W'), std::string(255, 'W'), std::string(255, 'W')},
        {40, std::string(200, 'W') + std::string(100, '\b') + "X", std::string(100, 'W') + "X",
         std::string(100, 'W') + "X"},
        {29, "\x0a\x0b\x0c\x1c\x1d\x1e\x1fz", "z", "z"},
        {29, "", "", ""},
    };
    for (const auto& c : cases) {
        // A fresh console prints the kept line followed by a newline; the one under test must
        // match its cursor row and frame.
        ConsoleOnScreen printed;
        drawStripes(printed.console);
        printed.console.setCursor(c.row, 5, 1);
        printed.console.printText(c.line, true);

        console.clearScreen(black);
        drawStripes(console);
        console.setCursor(c.row, 5, 1);
        platform.type(c.keys + "\r");
        // Starting from "old" shows that an empty line still overwrites the target.
        std::string value = "old";
        console.readLine(value);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(console.cursorRow(), printed.console.cursorRow());
        EXPECT_TRUE(frame() == printed.frame()) << c.keys;
    }
}

TEST_F(ScreenConsoleTest, NumberInput) {
    const struct {
        std::string keys;
        float value;
    } cases[] = {
        {"", 0.0f},       {"12a3", 123.0f}, {"-2.5e1", -25.0f},
        {"&HFF", 255.0f}, {"9e99", 9e9f},   {"x", 0.0f},
    };
    for (const auto& c : cases) {
        platform.type(c.keys + "\r");
        // Starting from -7 shows that an empty or unreadable entry stores 0.
        float value = -7;
        console.readNumber(value);
        EXPECT_EQ(value, c.value) << c.keys;
    }
}

TEST_F(ScreenConsoleTest, CtrlGSoundsTheToneAndIsNotKept) {
    platform.type(
        "a\x07"
        "b\r");
    std::string value;
    console.readLine(value);
    EXPECT_EQ(value, "ab");
    // tones holds the pitch and then the length: 783.99 Hz for 0.2 s, followed by a 250 ms pause.
    EXPECT_EQ(platform.tones, (std::vector<double>{783.99, 0.2}));
    EXPECT_EQ(platform.sleeps, (std::vector<std::chrono::milliseconds>{250ms}));

    platform.tones.clear();
    console.printText("\a\a", false);
    // Two bells in printed text give two tone pairs and move the cursor nowhere.
    EXPECT_EQ(platform.tones.size(), 4u);
    EXPECT_EQ(console.cursorColumn(), 1);
}

// A machine whose bell pause is when the presenting pass takes a frame.
struct PausingPlatform : FakePlatform {
    // Called inside each sleep, so the test can act during the bell's pause.
    std::function<void()> duringPause;
    void sleep(std::chrono::milliseconds duration) override {
        FakePlatform::sleep(duration);
        duringPause();
    }
};

TEST(Bell, TheFrameShowsTheTextBeforeTheBellDuringItsPause) {
    PausingPlatform platform;
    ScreenConsole console(platform, rawPictures(), fakeFonts());
    setUpScreen(console, fakeFontFile);
    std::vector<Argb> during(static_cast<std::size_t>(screenWidth) * screenHeight);
    std::thread presenter;
    bool frameTaken = false;
    // During the pause a second thread copies the frame. If the console held its frame lock
    // through the pause, the wait would time out after 5 s and frameTaken would stay false.
    platform.duringPause = [&] {
        std::promise<void> taken;
        std::future<void> done = taken.get_future();
        // The lambda is mutable because set_value changes the promise moved into it.
        presenter = std::thread([&console, &during, taken = std::move(taken)]() mutable {
            console.copyFrame(during);
            taken.set_value();
        });
        frameTaken = done.wait_for(5s) == std::future_status::ready;
    };
    console.printText("A\aB", false);
    // The thread is joined only after printText returns, so during is complete before it is read.
    presenter.join();
    EXPECT_TRUE(frameTaken) << "the frame stayed locked through the pause";
    EXPECT_EQ(platform.tones, (std::vector<double>{783.99, 0.2}));

    // 'A' covers columns 0 to 8 and 'B' starts at column 9.
    const auto ink = [](const std::vector<Argb>& pixels, int left, int right) {
        int lit = 0;
        for (int y = 0; y < rowHeight; ++y) {
            for (int x = left; x < right; ++x) lit += pixels[y * screenWidth + x] == white;
        }
        return lit;
    };
    std::vector<Argb> after(during.size());
    console.copyFrame(after);
    // The frame taken in the pause shows 'A' but not yet 'B'; the later frame shows both.
    EXPECT_GT(ink(during, 0, 9), 0);
    EXPECT_EQ(ink(during, 9, 18), 0);
    EXPECT_GT(ink(after, 9, 18), 0);
}

TEST_F(ScreenConsoleTest, ExtendedKeysAreSkipped) {
    // Keys with character 0 are skipped, so only the 'o' reaches the line.
    platform.keys = {Key{0, 72}, Key{'o', 24}, Key{0, 80}, Key{'\r', 28}};
    std::string value;
    console.readLine(value);
    EXPECT_EQ(value, "o");
}

TEST_F(ScreenConsoleTest, TheCursorBarBlinksEvery512Milliseconds) {
    console.setCursor(30, 20, 1);
    std::vector<std::pair<std::uint32_t, Argb>> seen;
    // onWait runs before each key is taken, so it sees the bar as each wait left it. Pixel column
    // 19 is column 20, and pixel row 419 is the last of text row 30.
    platform.onWait = [&] { seen.emplace_back(platform.now, console.pixel(19, 30 * 14 - 1)); };
    // 120 timed-out waits, each advancing now by its timeout, then Enter: 121 samples in all.
    platform.idle(120);
    platform.type("\r");
    std::string value;
    console.readLine(value);
    ASSERT_EQ(seen.size(), 121u);
    for (const auto& [now, pixel] : seen) {
        // The bar is black with every bit inverted while bit 512 of now is clear, and black
        // otherwise.
        EXPECT_EQ(pixel, (now & 512) == 0 ? (black ^ 0xFFFFFFFFu) : black) << now;
    }
    EXPECT_EQ(console.pixel(19, 30 * 14 - 1), black);  // hidden once the line ends
}

TEST_F(ScreenConsoleTest, ACopyOfChangesTakesTheRowsChangedSinceTheLast) {
    std::vector<Argb> window(static_cast<std::size_t>(screenWidth) * screenHeight);
    const auto copy = [&] {
        // Each copy must leave the window equal to the full frame, even though it copies only the
        // changed rows.
        const ScreenConsole::PixelRows rows = console.copyChanges(window);
        EXPECT_TRUE(window == frame());
        return std::pair{rows.top, rows.bottom};
    };
    // The first copy takes all 600 pixel rows and a second at once takes none; the pair is top and
    // one past bottom.
    EXPECT_EQ(copy(), std::pair(0, screenHeight));
    EXPECT_EQ(copy(), std::pair(0, 0));

    console.setCursor(30, 20, 1);
    std::vector<std::pair<int, int>> blinks;
    platform.onWait = [&] { blinks.push_back(copy()); };
    platform.idle(2);
    platform.type("\r");
    std::string line;
    console.readLine(line);
    // The bar shows, hides and shows again on text row 30: pixel rows 406 to 419.
    EXPECT_EQ(blinks, (std::vector<std::pair<int, int>>(3, {406, 420})));
    // The line's end is a step of every row.
    EXPECT_EQ(copy(), std::pair(0, screenHeight));
}

TEST_F(ScreenConsoleTest, StoppingEndsInputWithoutTouchingTheTarget) {
    platform.type("quit");
    // The stop is asked for while the last key is still waiting, so the next wait throws before
    // Enter could ever arrive.
    platform.onWait = [&] { platform.stopRequested = platform.keys.size() == 1; };
    std::string value = "before";
    EXPECT_THROW(console.readLine(value), Stopped);
    // The target is written only when a line is accepted.
    EXPECT_EQ(value, "before");
}

TEST_F(ScreenConsoleTest, TheEndStepWaitsForAKeyPressedAfterItsText) {
    drawStripes(console);
    std::vector<Argb> before = frame();
    platform.type("early keys");
    // discardKeys drops the keys typed before the end step and brings in these later ones.
    platform.laterKeys = {Key{'k', 37}, Key{'z', 44}};
    EXPECT_THROW(console.end(), Stopped);
    EXPECT_TRUE(platform.ended);
    // The 'k' ended it, and the 'z' is still waiting.
    EXPECT_EQ(platform.keys.size(), 1u);  // one new key ended it

    std::vector<Argb> after = frame();
    // Only pixel rows 574 to 587, text row 42, change; everything above and below is as before.
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + 574 * screenWidth, before.begin()));
    EXPECT_TRUE(std::equal(after.begin() + 588 * screenWidth, after.end(),
                           before.begin() + 588 * screenWidth));
    ConsoleOnScreen printed;
    printed.console.setCursor(42, 1, 1);
    printed.console.printText("Press any key to continue", false);
    const std::vector<Argb> text = printed.frame();
    EXPECT_TRUE(std::equal(after.begin() + 574 * screenWidth, after.begin() + 588 * screenWidth,
                           text.begin() + 574 * screenWidth));
}

TEST_F(ScreenConsoleTest, KeysTypedBeforeTheEndStepDoNotEndIt) {
    platform.type("x");
    EXPECT_THROW(console.end(), Stopped);  // the fake stops once no key is left
    // With nothing left after the discard, the fake stops before any key, so the program never
    // reaches its end.
    EXPECT_FALSE(platform.ended);
}

TEST_F(ScreenConsoleTest, EveryOperationRunsTheStatementCheck) {
    std::string text;
    float number = 0;
    const std::vector<std::function<void()>> operations = {
        [&] { console.setWindowTitle("Mirvosa, Vodor?"); },
        [&] { console.createImage(screenWidth, screenHeight, 32); },
        [&] { console.setScreenImage(-2); },
        [&] { console.loadFont(fakeFontFile, 14, "dontblend"); },
        [&] { console.selectFont(32, 1); },
        [&] { console.clearScreen(black); },
        [&] { console.loadImage("logo.grh"); },
        [&] { console.putImage(40, 0, -2, 1); },
        [&] { console.setCursor(29, 1, 1); },
        [&] { console.cursorRow(); },
        [&] { console.fitText("x"); },
        [&] { console.printText("x", true); },
        [&] { console.nextZone(); },
        [&] { console.readLine(text); },
        [&] { console.readNumber(number); },
        [&] { console.timer(); },
        [&] { console.seedRandom(1.0); },
        [&] { console.nextRandom(); },
        [&] { console.end(); },
    };
    // Each operation must throw at its checkpoint before doing anything, so the frame and title
    // stay unchanged.
    platform.stopRequested = true;
    const std::vector<Argb> before = frame();
    for (const auto& operation : operations) EXPECT_THROW(operation(), Stopped);
    // The 5 come from setUpScreen's createImage, setScreenImage, loadFont, selectFont and
    // clearScreen.
    EXPECT_EQ(platform.checkpoints, static_cast<int>(operations.size()) + 5);  // 5 from setting up
    EXPECT_TRUE(frame() == before);
    EXPECT_TRUE(platform.title.empty());
}

TEST_F(ScreenConsoleTest, FramesAreTakenBetweenDrawingSteps) {
    // Each line ends with a scroll that blanks row 41, so no whole step leaves ink there.
    console.setCursor(41, 1, 1);
    std::atomic<bool> done = false;
    std::atomic<int> frames = 0;
    bool row41Blank = true;
    // The presenter keeps copying frames. row41Blank is written only on this thread and read after
    // the join.
    std::thread presenter([&] {
        std::vector<Argb> pixels(static_cast<std::size_t>(screenWidth) * screenHeight);
        while (!done) {
            console.copyFrame(pixels);
            ++frames;
            // Any ink on pixel rows 560 to 573 would mean a frame was copied in the middle of a
            // print.
            row41Blank = row41Blank && std::all_of(pixels.begin() + 560 * screenWidth,
                                                   pixels.begin() + 574 * screenWidth,
                                                   [](Argb pixel) { return pixel == black; });
        }
    });
    // However the threads are scheduled, the presenter takes frames while the script prints.
    for (int line = 0; line < 3000 || frames < 100; ++line) {
        console.printText("GUANTANAMERA GUAJIRA", true);
    }
    done = true;
    presenter.join();
    EXPECT_TRUE(row41Blank);
}

TEST_F(ScreenConsoleTest, ScreenImages) {
    // Only 800 x 600 at 32 bits gives a screen image; any other size or depth gives -1.
    EXPECT_EQ(console.createImage(640, 480, 32), -1);
    EXPECT_EQ(console.createImage(screenWidth, screenHeight, 16), -1);

    const Handle next = console.createImage(screenWidth, screenHeight, 32);
    EXPECT_LT(next, -1);
    console.printText("drawn on the shown image", true);
    EXPECT_NE(frame(), std::vector<Argb>(480000, black));
    console.setScreenImage(next);
    // The new image is shown at once and starts all zero.
    EXPECT_EQ(frame(), std::vector<Argb>(480000, 0));
    // It took the font of the screen image before it.
    console.clearScreen(black);
    console.printText("A", false);
    // The 'A' moves the cursor from 1 to 10, 9 pixels, as with the font selected before.
    EXPECT_EQ(console.cursorColumn(), 10);
}

TEST_F(ScreenConsoleTest, TitleTimerAndRandomNumbers) {
    console.setWindowTitle("Mirvosa, Vodor?");
    EXPECT_EQ(platform.title, "Mirvosa, Vodor?");

    platform.timeOfDay = 43'200'000;
    platform.now = 1000;
    // The time is 43,200,000 ms of day plus 1000 ms of ticks: 43,201,000 ms times 18.2 / 1000 is
    // 786,258.2 steps, which is counted as 786,258.
    EXPECT_EQ(console.timer(), static_cast<float>(786258 / 18.2));

    for (int game = 0; game < 2000; ++game) {
        platform.now += 55;
        console.seedRandom(console.timer());
        // nextRandom stays in [0, 1), so r * 8 + 1 floors to a whole number from 1 to 8.
        const float keypad = std::floor(console.nextRandom() * 8.0 + 1);
        ASSERT_GE(keypad, 1.0f);
        ASSERT_LE(keypad, 8.0f);
    }
}

}  // namespace
}  // namespace console
