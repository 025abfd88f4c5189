/*
 * Keeps a text cursor in 1-based rows and pixel columns, and turns printing, wrapping, zone steps
 * and scrolling into calls on the surface. Column 1 is pixel x 0, and each glyph moves the column
 * on by its own width. Every move past the view's bottom row goes through lineBreak, which scrolls
 * and leaves the cursor on the bottom row.
 */
#include "console/TextLayout.hpp"

#include <algorithm>

namespace console {

bool TextLayout::setCursor(int row, int column) {
    const bool rowOk = (row >= viewTop_ && row <= viewBottom_) || row == lastRow;
    if (!rowOk || column < 1 || column > screenWidth) return false;
    row_ = row;
    column_ = column;
    return true;
}

void TextLayout::setView(int top, int bottom) {
    viewTop_ = top;
    viewBottom_ = bottom;
    scrollTop_ = top;
    home();
}

void TextLayout::setScrollTop(int row) {
    scrollTop_ = std::clamp(row, viewTop_, viewBottom_);
}

int TextLayout::width(std::string_view text) {
    int total = 0;
    for (unsigned char ch : text) {
        if (ch != 7) total += surface_.glyphWidth(ch);
    }
    return total;
}

void TextLayout::fit(std::string_view text) {
    // At column 700, a 150-pixel text gives 699 + 150 = 849 > 800, so it starts on the next row.
    // At column 1 there is no break, and a text wider than the screen is left for print to wrap.
    if (column_ != 1 && (column_ - 1) + width(text) > screenWidth) lineBreak();
}

void TextLayout::print(std::string_view text, bool breakAfter) {
    for (unsigned char ch : text) {
        if (ch == 7) continue;  // the bell: its caller sounds it
        const int w = surface_.glyphWidth(ch);
        if (column_ + w > screenWidth) lineBreak();
        surface_.paintGlyph(ch, column_ - 1, (row_ - 1) * rowHeight);
        column_ += w;
    }
    if (breakAfter) lineBreak();
}

void TextLayout::lineBreak() {
    ++row_;
    column_ = 1;
    if (row_ <= viewBottom_) return;
    // The view scrolls: the rows below the scrolling top move up one row onto it.
    surface_.scrollUp(scrollTop_ * rowHeight, viewBottom_ * rowHeight, rowHeight);
    // This blanks the bottom row that the scroll left free.
    surface_.fillBackground(0, screenWidth, (viewBottom_ - 1) * rowHeight, rowHeight);
    row_ = viewBottom_;
}

void TextLayout::nextZone() {
    const int p = column_ - 1;
    // This rounds up to the next multiple of 112: from column 120 (p = 119) the next zone starts
    // at 224, so pixels 119 to 223 are blanked and the cursor goes to column 225.
    const int next = (p / zoneWidth) * zoneWidth + zoneWidth;
    const int y = (row_ - 1) * rowHeight;
    if (next < screenWidth) {
        surface_.fillBackground(p, next, y, rowHeight);
        column_ = next + 1;
    } else {
        surface_.fillBackground(p, screenWidth, y, rowHeight);
        lineBreak();
    }
}

void TextLayout::blankRows(int top, int bottom) {
    surface_.fillBackground(0, screenWidth, (top - 1) * rowHeight, (bottom - top + 1) * rowHeight);
}

}  // namespace console
