/*
 * Tests TextLayout against a surface that records every paint, scroll and fill call as a string,
 * so each test compares the exact call sequence and the cursor afterwards. In the expectations,
 * column c of row r paints at x = c - 1, y = (r - 1) * 14. Rows are 14 pixels tall and lines are
 * 800 pixels wide. The cases cover glyph printing and wrapping, fitting an item before it is
 * printed, 112-pixel zones, scrolling under a held scroll top, blanking rows and the bounds the
 * cursor must keep.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/TextLayout.hpp"

namespace console {
namespace {

// Glyphs 10 pixels wide ('W' 50); every call is written down.
class RecordingSurface : public TextSurface {
  public:
    // Every call lands here in call order; the fixture clears it after positioning, so each
    // expectation holds only the calls under test.
    std::vector<std::string> calls;

    // Byte 7 would measure 10 here, so the zero width the tests expect for it comes from the
    // layout, not from this surface.
    int glyphWidth(unsigned char ch) override { return ch == 'W' ? 50 : 10; }
    void paintGlyph(unsigned char ch, int x, int y) override {
        record(std::string(1, static_cast<char>(ch)) + " " + std::to_string(x) + "," +
               std::to_string(y));
    }
    void scrollUp(int top, int bottom, int by) override {
        record("scroll " + std::to_string(top) + "-" + std::to_string(bottom) + " by " +
               std::to_string(by));
    }
    void fillBackground(int x0, int x1, int y, int height) override {
        record("fill " + std::to_string(x0) + "-" + std::to_string(x1) + " y" + std::to_string(y) +
               " h" + std::to_string(height));
    }

  private:
    void record(std::string call) { calls.push_back(std::move(call)); }
};

struct TextLayoutTest : ::testing::Test {
    RecordingSurface surface;
    // Declared after `surface`, so it is built after the surface it draws on.
    TextLayout layout{surface};

    void at(int row, int column) {
        ASSERT_TRUE(layout.setCursor(row, column));
        surface.calls.clear();
    }
    void cursorIs(int row, int column) {
        EXPECT_EQ(layout.row(), row);
        EXPECT_EQ(layout.column(), column);
    }
};

TEST_F(TextLayoutTest, PrintsGlyphByGlyphFromTheCursor) {
    at(29, 1);
    layout.print("A\aB", true);  // byte 7 takes no room and draws nothing
    // Row 29 gives y = 28 * 14 = 392; with `true` the cursor then ends at the start of the next
    // row.
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"A 0,392", "B 10,392"}));
    cursorIs(30, 1);
}

TEST_F(TextLayoutTest, WrapsInsideAWordWhenAGlyphDoesNotFit) {
    // Column 780 paints at x 779, and each 10-pixel glyph moves the column on by 10.
    at(3, 780);
    layout.print("ABC", false);
    // Column + width may reach 800 (790 + 10) but not pass it (800 + 10).
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"A 779,28", "B 789,28", "C 0,42"}));
    cursorIs(4, 11);
}

TEST_F(TextLayoutTest, FitMovesAnItemThatWouldNotFitToTheNextRow) {
    at(5, 2);
    layout.fit(std::string(79, 'A'));  // 1 + 790 fits
    cursorIs(5, 2);
    layout.fit(std::string(80, 'A'));  // 1 + 800 does not
    cursorIs(6, 1);
    layout.fit(std::string(200, 'W'));  // at column 1 nothing moves, however wide
    cursorIs(6, 1);
    // 750 + 50 reaches 800 exactly, so the W still fits at column 751.
    at(5, 751);
    layout.fit("W\a\a\a");  // byte 7 takes no room
    cursorIs(5, 751);
    // 10 for A, 50 for W, 0 for byte 7.
    EXPECT_EQ(layout.width("AW\a"), 60);
}

// A zone ends at the next multiple of 112 past x = column - 1, cut off at 800. For example, column
// 300 fills 299 to 336 (3 * 112). Once the end reaches 800, as from columns 785 and 800, the
// cursor goes to the next row.
TEST_F(TextLayoutTest, ZonesAre112PixelsWide) {
    const struct {
        int column;
        std::vector<std::string> calls;
        int row;
        int nextColumn;
    } cases[] = {
        {1, {"fill 0-112 y0 h14"}, 1, 113},     {113, {"fill 112-224 y0 h14"}, 1, 225},
        {300, {"fill 299-336 y0 h14"}, 1, 337}, {700, {"fill 699-784 y0 h14"}, 1, 785},
        {785, {"fill 784-800 y0 h14"}, 2, 1},   {800, {"fill 799-800 y0 h14"}, 2, 1},
    };
    for (const auto& c : cases) {
        at(1, c.column);
        layout.nextZone();
        EXPECT_EQ(surface.calls, c.calls) << c.column;
        cursorIs(c.row, c.nextColumn);
    }
}

TEST_F(TextLayoutTest, ALineBreakBelowRow41ScrollsTheViewAndBlanksRow41) {
    at(40, 50);
    // The break itself only moves the cursor; the scroll waits for the next break, which comes
    // after the print on row 41.
    layout.lineBreak();
    cursorIs(41, 1);
    EXPECT_TRUE(surface.calls.empty());
    layout.print("A", true);
    // The scroll spans y 14 to 574 (41 * 14), and then row 41 at y 560 is blanked.
    EXPECT_EQ(surface.calls,
              (std::vector<std::string>{"A 0,560", "scroll 14-574 by 14", "fill 0-800 y560 h14"}));
    cursorIs(41, 1);
}

TEST_F(TextLayoutTest, BelowAHeldPictureOnlyTheRowsFromTheScrollTopMove) {
    layout.setScrollTop(29);
    at(41, 300);
    layout.lineBreak();
    // A scroll top of 29 gives y 29 * 14 = 406, so the rows above it stay put.
    EXPECT_EQ(surface.calls,
              (std::vector<std::string>{"scroll 406-574 by 14", "fill 0-800 y560 h14"}));
    cursorIs(41, 1);

    // A row outside the view is taken as the nearest row inside.
    for (const auto& [row, scroll] :
         {std::pair{0, "scroll 14-574 by 14"}, std::pair{42, "scroll 574-574 by 14"}}) {
        // Row 0 is taken as row 1 (y 14) and row 42 as row 41 (y 574).
        layout.setScrollTop(row);
        at(41, 1);
        layout.lineBreak();
        EXPECT_EQ(surface.calls.at(0), scroll) << row;
    }

    // A new view scrolls whole.
    layout.setScrollTop(29);
    // Setting a view drops the held scroll top.
    layout.setView(1, lastRow - 1);
    at(41, 1);
    layout.lineBreak();
    EXPECT_EQ(surface.calls.at(0), "scroll 14-574 by 14");
}

TEST_F(TextLayoutTest, BlankingRowsFillsThemWholeAndLeavesTheCursor) {
    at(35, 200);
    layout.blankRows(29, 41);
    // Rows 29 to 41 are 13 rows: y = 28 * 14 = 392, height 13 * 14 = 182.
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"fill 0-800 y392 h182"}));
    cursorIs(35, 200);
}

TEST_F(TextLayoutTest, CursorMustLieInTheViewOrOnTheLastRow) {
    EXPECT_FALSE(layout.setCursor(0, 1));
    EXPECT_FALSE(layout.setCursor(43, 1));
    EXPECT_FALSE(layout.setCursor(29, 0));
    EXPECT_FALSE(layout.setCursor(29, 801));
    // The rejected calls leave the starting cursor at (1, 1).
    cursorIs(1, 1);
    EXPECT_TRUE(layout.setCursor(42, 800));
    EXPECT_TRUE(layout.setCursor(41, 1));

    // The cursor move to (42, 1) puts lastRow at 42; in this one-row view row 41 is refused.
    layout.setView(lastRow, lastRow);
    cursorIs(42, 1);
    EXPECT_FALSE(layout.setCursor(41, 1));
}

TEST_F(TextLayoutTest, TheEndStepsViewIsTheLastRowAlone) {
    layout.setView(lastRow, lastRow);
    surface.calls.clear();
    layout.lineBreak();
    // Row 42 sits at y 574; its scroll range 588-588 is 42 * 14 at both ends.
    EXPECT_EQ(surface.calls,
              (std::vector<std::string>{"scroll 588-588 by 14", "fill 0-800 y574 h14"}));
    cursorIs(42, 1);
}

}  // namespace
}  // namespace console
