// Text on the screen image in the game's font (the build's dlxfont.ttf through SDL_ttf): any
// bytes printed, fitted or zoned at any cursor, with the view scrolling under them from any
// scrolling top, and any rows blanked. The cursor never leaves the screen: its row lies in the
// view or is the last row, its column on the row.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "console/Fixtures.hpp"
#include "console/sdl/PngDecoder.hpp"
#include "console/sdl/TtfFonts.hpp"

namespace {

using namespace console;

// kMaxValue is the name FuzzedDataProvider looks for.
enum class Step { SetCursor, Print, Fit, NextZone, ScrollTop, BlankRows, kMaxValue = BlankRows };

void checkCursor(ScreenConsole& console) {
    const int row = console.cursorRow();
    const int column = console.cursorColumn();
    if (row < 1 || row > lastRow || column < 1 || column > screenWidth) {
        std::fprintf(stderr, "cursor off the screen: row %d, column %d\n", row, column);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ConsoleOnScreen screen(sdl::pngDecoder(), sdl::ttfFonts(), MIRVOSA_FONT_FILE);
    ScreenConsole& console = screen.console;
    // Every input starts with the whole view and the cursor at home, as the font's selection
    // leaves them. Where the earlier inputs left the pixels makes no difference to the cursor.
    static const Handle font = console.loadFont(MIRVOSA_FONT_FILE, 14, "dontblend");
    console.selectFont(font, 1);
    screen.platform.tones.clear();
    screen.platform.sleeps.clear();
    screen.platform.boxes.clear();

    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeEnum<Step>()) {
            case Step::SetCursor: {
                // One beyond each end too: the error box answered Yes keeps the cursor.
                const int row = input.ConsumeIntegralInRange(0, lastRow + 1);
                const int column = input.ConsumeIntegralInRange(0, screenWidth + 1);
                screen.platform.answers = {true};
                console.setCursor(row, column, 1);
                break;
            }
            case Step::Print: {
                const bool lineBreak = input.ConsumeBool();
                console.printText(input.ConsumeRandomLengthString(), lineBreak);
                break;
            }
            case Step::Fit:
                console.fitText(input.ConsumeRandomLengthString());
                break;
            case Step::NextZone:
                console.nextZone();
                break;
            case Step::ScrollTop:
                console.setScrollTop(input.ConsumeIntegralInRange(0, lastRow + 1));
                break;
            case Step::BlankRows: {
                const int top = input.ConsumeIntegralInRange(0, lastRow + 1);
                console.blankRows(top, input.ConsumeIntegralInRange(0, lastRow + 1));
                break;
            }
        }
        checkCursor(console);
    }
    return 0;
}
