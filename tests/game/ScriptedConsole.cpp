/*
 * This console serves the game's tests without a window. Typed lines come from a queue and are fed
 * key by key through the real line editor, then echoed. Text output goes through a TextLayout,
 * which calls back into paintGlyph, scrollUp and fillBackground on this object to build the rows.
 * Text painted on a row stays pending until finishRow copies that row into the transcript. Every
 * call that clears, draws a picture, moves the cursor, blanks, scrolls or ends calls finishRow
 * first, so the transcript keeps the order in which things appeared.
 */
#include "ScriptedConsole.hpp"

#include <algorithm>

#include "console/LineEditor.hpp"

namespace game::testing {

// The given lines become the input queue, in order, and are taken from its front.
ScriptedConsole::ScriptedConsole(std::vector<std::string> lines)
    : input_(lines.begin(), lines.end()) {}

std::string ScriptedConsole::rowText(int row) const {
    // at() throws std::out_of_range for a row outside 0 to lastRow.
    return rows_.at(static_cast<std::size_t>(row));
}

std::vector<std::string> ScriptedConsole::since(const std::string& mark) const {
    // The search runs backwards, so the last equal entry is found. prev(base()) turns the reverse
    // iterator back into one pointing at that entry. With {"a", "clear", "b", "clear", "c"},
    // since("clear") gives {"clear", "c"}.
    const auto last = std::find(transcript.rbegin(), transcript.rend(), mark);
    return {last == transcript.rend() ? transcript.begin() : std::prev(last.base()),
            transcript.end()};
}

void ScriptedConsole::setWindowTitle(std::string_view) {}
// Handles count down from -2 and are shared with loadImage, so -1 is never handed out. loadImage
// uses -1 to report a failed load.
console::Handle ScriptedConsole::createImage(int, int, int) {
    return nextHandle_--;
}
void ScriptedConsole::setScreenImage(console::Handle) {}
console::Handle ScriptedConsole::loadFont(std::string_view, int, std::string_view) {
    return 32;
}
// Choosing any font sets the text view to rows 1 through lastRow - 1.
void ScriptedConsole::selectFont(console::Handle, int) {
    layout_.setView(1, console::lastRow - 1);
}

// The pending row is written before "clear", so text shown before the clear is never lost or put
// after it.
void ScriptedConsole::clearScreen(console::Argb) {
    finishRow();
    rows_.fill({});
    layout_.home();
    transcript.push_back("clear");
}

console::Handle ScriptedConsole::loadImage(std::string_view file) {
    // An empty name or a file listed in missingFiles fails. Any other file is remembered under its
    // handle, so putImage can record its name.
    if (file.empty() || missingFiles.count(std::string(file))) return -1;
    pictures_[nextHandle_] = file;
    return nextHandle_--;
}

void ScriptedConsole::putImage(int, int, console::Handle picture, int line) {
    finishRow();
    const auto found = pictures_.find(picture);
    if (found == pictures_.end()) {
        // An unknown handle, such as the -1 from a failed load, is recorded as an invalid-handle
        // error with the caller's line.
        recordError(console::invalidHandle, line);
    } else {
        transcript.push_back("picture " + found->second);
    }
}

void ScriptedConsole::setCursor(int row, int column, int line) {
    finishRow();
    // If the layout rejects the position, the cursor call is recorded as an illegal function call.
    if (!layout_.setCursor(row, column)) recordError(console::illegalFunctionCall, line);
}

void ScriptedConsole::printText(std::string_view text, bool lineBreak) {
    layout_.print(text, false);
    if (lineBreak) {
        // The row is written before the layout moves on, so the printed text is recorded as part
        // of the row it was printed on.
        finishRow();
        layout_.lineBreak();
    }
}

void ScriptedConsole::blankRows(int top, int bottom) {
    finishRow();
    layout_.blankRows(top, bottom);
}

std::string ScriptedConsole::typeLine(bool number) {
    // When the script runs out of lines, input ends by throwing Stopped.
    if (input_.empty()) throw console::Stopped();
    const std::string keys = input_.front();
    input_.pop_front();
    const auto target = number ? console::LineTarget::Number : console::LineTarget::Text;
    std::string line;
    // Each character is fed to the editor as a key, and the editor's line replaces the one so far.
    // In number mode a key the editor refuses, such as the letter in "x3", leaves no trace.
    for (const char key : keys) {
        line = console::editLine(line, static_cast<unsigned char>(key), target).line;
    }
    // The edited line is echoed with a line break, which puts it on the prompt's row, as in "30 ?
    // 3".
    printText(line, true);
    return line;
}

void ScriptedConsole::readLine(std::string& target) {
    target = console::parseTextLine(typeLine(false)).value();
}

void ScriptedConsole::readNumber(float& target) {
    target = console::parseNumberLine(typeLine(true)).value();
}

void ScriptedConsole::recordError(int code, int line) {
    transcript.push_back("error " + std::to_string(code) + " line " + std::to_string(line));
}

void ScriptedConsole::end() {
    finishRow();
    transcript.push_back("end");
}

void ScriptedConsole::paintGlyph(unsigned char ch, int x, int y) {
    // Pixel rows map to text rows from 1, so y = 0 is row 1.
    const int row = y / console::rowHeight + 1;
    // A glyph on another row, or at or to the left of the last one, starts a new pass, so the row
    // painted so far is written first.
    if (row != pendingRow_ || x <= lastX_) finishRow();
    // A pass starting at column 0 replaces what the row held instead of adding to it.
    if (x == 0) rows_.at(static_cast<std::size_t>(row)).clear();
    rows_.at(static_cast<std::size_t>(row)) += static_cast<char>(ch);
    pendingRow_ = row;
    lastX_ = x;
}

void ScriptedConsole::scrollUp(int top, int bottom, int by) {
    finishRow();
    // Pixel bounds become row indices. Each row from first + 1 to last is copied shift rows up.
    // Going upward through the rows reads every source before it is overwritten.
    const int first = top / console::rowHeight;
    const int last = bottom / console::rowHeight;
    const int shift = by / console::rowHeight;
    for (int row = first + 1; row <= last; ++row) {
        rows_.at(static_cast<std::size_t>(row - shift)) = rows_.at(static_cast<std::size_t>(row));
    }
}

void ScriptedConsole::fillBackground(int x0, int x1, int y, int height) {
    // Fills that do not span the full width leave the text as it is.
    if (x0 > 0 || x1 < console::screenWidth) return;
    // The last row is the one holding the fill's bottom pixel, y + height - 1. Rows outside 1 to
    // lastRow are skipped.
    const int last = (y + height - 1) / console::rowHeight + 1;
    for (int row = y / console::rowHeight + 1; row <= last; ++row) {
        if (row >= 1 && row <= console::lastRow) rows_.at(static_cast<std::size_t>(row)).clear();
    }
}

void ScriptedConsole::finishRow() {
    // Row 0 means nothing is pending.
    if (pendingRow_ == 0) return;
    const std::string text = rowText(pendingRow_);
    // Rows holding only blanks, or nothing, are left out of the transcript.
    if (text.find_first_not_of(' ') != std::string::npos)
        transcript.push_back(std::to_string(pendingRow_) + " " + text);
    pendingRow_ = 0;
    // Resetting lastX_ to -1 makes the next glyph on the same row count as the continuation of a
    // new pass.
    lastX_ = -1;
}

}  // namespace game::testing
