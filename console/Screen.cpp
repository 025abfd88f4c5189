/*
 * Holds the screen image's pixels and maps logical rows to stored ones, turning the scrolling rows
 * as a ring through ringOffset_. Every drawing method fetches pixel rows one at a time through
 * row(), since ring rows are not contiguous across the wrap. TextLayout draws text through the
 * TextSurface overrides, and snapshot and restore carry the offset with the pixels so the mapping
 * stays right.
 */
#include "console/Screen.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace console {

namespace {

// A glyph pixel's coverage as it lands in the cell: foreground over background.
constexpr std::array<Argb, 256> shades = [] {
    // With the opaque white foreground and black background, coverage c gives alpha 255 and c in
    // every colour channel: 128 becomes 0xFF808080.
    std::array<Argb, 256> table{};
    for (unsigned coverage = 0; coverage < 256; ++coverage) {
        table[coverage] = blendOver(coverage, foreground, background);
    }
    return table;
}();

constexpr std::size_t at(int x, int y) {
    return static_cast<std::size_t>(y) * screenWidth + x;
}

}  // namespace

Screen::Screen() : pixels_(static_cast<std::size_t>(screenWidth) * screenHeight, 0) {}

Argb* Screen::row(int y) {
    // With ringOffset_ 14, row 570 is stored at row 10, while row 580, outside the ring, stays at
    // 580.
    return pixels_.data() + at(0, y < ringRows ? (y + ringOffset_) % ringRows : y);
}

const Argb* Screen::row(int y) const {
    return const_cast<Screen*>(this)->row(y);
}

void Screen::clear(Argb colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
    // After a clear the ring starts unturned, so logical and stored rows coincide again.
    ringOffset_ = 0;
    layout_.home();
}

void Screen::draw(const Picture& picture, int x, int y) {
    // The picture is clipped to the screen: at x = -10 its columns from 10 on land on screen
    // columns 0 onward.
    const int left = std::max(0, -x);
    const int right = std::min(picture.width, screenWidth - x);
    const int top = std::max(0, -y);
    const int bottom = std::min(picture.height, screenHeight - y);
    for (int j = top; j < bottom; ++j) {
        const Argb* source = picture.pixels.data() + static_cast<std::size_t>(j) * picture.width;
        Argb* target = row(y + j) + x;
        for (int i = left; i < right; ++i) target[i] = blend(source[i], target[i]);
    }
}

void Screen::invertCursorBar() {
    // Column is 1-based, so the bar takes pixel column column - 1 over the text row's pixel rows;
    // a cursor past the right edge draws nothing.
    const int x = layout_.column() - 1;
    const int y = (layout_.row() - 1) * rowHeight;
    if (x >= screenWidth) return;
    for (int j = 0; j < rowHeight; ++j) row(y + j)[x] ^= foreground;
}

Argb Screen::pixel(int x, int y) const {
    return row(y)[x];
}

void Screen::copyTo(std::span<Argb> frame, int top, int bottom) const {
    for (int y = top; y < bottom; ++y) {
        // Rows are copied in logical order, so the frame shows the image unturned whatever the
        // offset.
        std::copy_n(row(y), screenWidth, frame.begin() + static_cast<std::ptrdiff_t>(at(0, y)));
    }
}

void Screen::restore(const Snapshot& snapshot) {
    pixels_ = snapshot.pixels;
    ringOffset_ = snapshot.ringOffset;
}

int Screen::glyphWidth(unsigned char ch) {
    return font_ ? font_->glyph(ch).width : 0;
}

void Screen::paintGlyph(unsigned char ch, int x, int y) {
    if (!font_ || x < 0 || x >= screenWidth || y < 0 || y + rowHeight > screenHeight) return;
    const Glyph& glyph = font_->glyph(ch);
    // The cell is cut at the right edge, but coverage rows still advance by the glyph's full
    // width.
    const int cellWidth = std::min(glyph.width, screenWidth - x);
    for (int j = 0; j < rowHeight; ++j) {
        const std::uint8_t* coverage =
            glyph.coverage.data() + static_cast<std::size_t>(j) * glyph.width;
        Argb* target = row(y + j) + x;
        for (int i = 0; i < cellWidth; ++i) target[i] = shades[coverage[i]];
    }
}

void Screen::scrollUp(int top, int bottom, int by) {
    // Scrolling all ring rows up by `by` only turns the ring: rows from by onward now read as 0
    // onward, and the last by rows hold the old top rows until the caller clears them.
    if (top == by && bottom == ringRows) {
        ringOffset_ = (ringOffset_ + by) % ringRows;
        return;
    }
    const int end = std::min(bottom, screenHeight);
    // Ascending order reads each source row before it is overwritten; starting at by keeps y - by
    // at 0 or more.
    for (int y = std::max(top, by); y < end; ++y) std::copy_n(row(y), screenWidth, row(y - by));
}

void Screen::fillBackground(int x0, int x1, int y, int height) {
    const int left = std::max(0, x0);
    const int right = std::min(screenWidth, x1);
    // A glyph wider than the screen leaves the cursor past its right edge.
    if (left >= right) return;
    for (int j = std::max(0, y); j < std::min(screenHeight, y + height); ++j) {
        std::fill(row(j) + left, row(j) + right, background);
    }
}

}  // namespace console
