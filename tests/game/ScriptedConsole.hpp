// A console without a window for the game's tests: it types the lines it was given through
// the real line editor and records what the script shows, row by row, as a transcript.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/Console.hpp"
#include "console/Random.hpp"
#include "console/TextLayout.hpp"

namespace game::testing {

class ScriptedConsole : public console::Console, private console::TextSurface {
  public:
    explicit ScriptedConsole(std::vector<std::string> lines = {});

    void type(const std::string& line) { input_.push_back(line); }
    void typeFirst(const std::string& line) { input_.push_front(line); }

    // What happened, in order: "clear", "picture <file>", "error <code> line <step>",
    // "<row> <text>" for every row of text finished but blank ones, "end".
    std::vector<std::string> transcript;
    // Picture files that fail to load.
    std::set<std::string> missingFiles;
    // The timer the new-game routine seeds from.
    float timerValue = 1000.0f;
    // When set, what every random draw gives instead of the generator's value.
    std::optional<float> nextRandomValue;

    // The text printed on a row since its column 1, blanks included.
    std::string rowText(int row) const;
    int row() const { return layout_.row(); }
    // The transcript from the last entry equal to `mark` on (the whole one when absent).
    std::vector<std::string> since(const std::string& mark) const;

    void setWindowTitle(std::string_view title) override;
    console::Handle createImage(int width, int height, int depth) override;
    void setScreenImage(console::Handle image) override;
    console::Handle loadFont(std::string_view file, int size, std::string_view options) override;
    void selectFont(console::Handle font, int line) override;
    void clearScreen(console::Argb colour) override;
    console::Handle loadImage(std::string_view file) override;
    void putImage(int x, int y, console::Handle picture, int line) override;
    void setCursor(int row, int column, int line) override;
    int cursorRow() override { return layout_.row(); }
    void fitText(std::string_view text) override { layout_.fit(text); }
    void printText(std::string_view text, bool lineBreak) override;
    void nextZone() override { layout_.nextZone(); }
    void blankRows(int top, int bottom) override;
    void setScrollTop(int row) override { layout_.setScrollTop(row); }
    void readLine(std::string& target) override;
    void readNumber(float& target) override;
    float timer() override { return timerValue; }
    void seedRandom(double seed) override { random_.seed(seed); }
    float nextRandom() override { return nextRandomValue.value_or(random_.next()); }
    void end() override;

  private:
    int glyphWidth(unsigned char ch) override { return ch == ' ' ? 4 : 9; }
    void paintGlyph(unsigned char ch, int x, int y) override;
    void scrollUp(int top, int bottom, int by) override;
    // A fill from edge to edge leaves its rows without text.
    void fillBackground(int x0, int x1, int y, int height) override;

    std::string typeLine(bool number);
    void finishRow();
    void recordError(int code, int line);

    console::TextLayout layout_{*this};
    console::Random random_;
    std::deque<std::string> input_;
    std::array<std::string, console::lastRow + 1> rows_{};
    std::map<console::Handle, std::string> pictures_;
    console::Handle nextHandle_ = -2;
    int pendingRow_ = 0;  // the row whose text is not in the transcript yet
    int lastX_ = -1;
};

}  // namespace game::testing
