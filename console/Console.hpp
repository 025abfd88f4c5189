// The console as the game script sees it: one screen image of text rows and pictures,
// line input, random numbers and the clock. The script calls these operations in the order
// of its statements, on its own thread; nothing of SDL shows through here.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace console {

// A picture, screen image or font as the console numbers it; -1 when loading failed.
using Handle = int;

// 0xAARRGGBB, the pixel layout of the screen image.
using Argb = std::uint32_t;

constexpr Argb opaque(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return 0xFF000000u | (Argb{red} << 16) | (Argb{green} << 8) | Argb{blue};
}

// The run-time errors an operation raises, by the number the error box shows.
constexpr int illegalFunctionCall = 5;  // an argument out of range
constexpr int invalidHandle = 258;      // no picture or font behind the handle

constexpr const char* errorMessage(int code) {
    return code == invalidHandle ? "Invalid handle" : "Illegal function call";
}

// Thrown out of a console operation when the program is being stopped (window closed,
// Break, No in the error box): the script thread unwinds and ends. Never game flow.
class Stopped : public std::exception {
  public:
    const char* what() const noexcept override { return "script stopped"; }
};

// Rows count text rows of the screen from 1 at the top. A column is a pixel column, 1 to 800,
// not a character. An operation's `line` is the script's step number that calls it, which the
// error box shows when the call fails.
class Console {
  public:
    virtual ~Console() = default;

    virtual void setWindowTitle(std::string_view title) = 0;
    virtual Handle createImage(int width, int height, int depth) = 0;
    virtual void setScreenImage(Handle image) = 0;
    virtual Handle loadFont(std::string_view file, int size, std::string_view options) = 0;
    virtual void selectFont(Handle font, int line) = 0;
    virtual void clearScreen(Argb colour) = 0;
    virtual Handle loadImage(std::string_view file) = 0;
    virtual void putImage(int x, int y, Handle picture, int line) = 0;
    virtual void setCursor(int row, int column, int line) = 0;
    virtual int cursorRow() = 0;
    // Moves to the next row first when the text would not fit in the rest of this one.
    virtual void fitText(std::string_view text) = 0;
    virtual void printText(std::string_view text, bool lineBreak) = 0;
    virtual void nextZone() = 0;
    // Fills text rows top to bottom black from edge to edge; the cursor stays where it is.
    virtual void blankRows(int top, int bottom) = 0;
    // A line break below the view then moves only the rows from `row` down, and the rows above
    // it hold still, like a picture above a terminal. Selecting a font sets the whole view
    // scrolling again.
    virtual void setScrollTop(int row) = 0;
    virtual void readLine(std::string& target) = 0;
    virtual void readNumber(float& target) = 0;
    // Seconds since midnight in steps of 1/18.2 second.
    virtual float timer() = 0;
    virtual void seedRandom(double seed) = 0;
    virtual float nextRandom() = 0;
    // "Press any key to continue" on the bottom row, then a key; the program then ends with 0.
    virtual void end() = 0;
};

}  // namespace console
