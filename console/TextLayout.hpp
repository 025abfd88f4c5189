// Where text goes on the screen: the cursor over 14-pixel rows, the fit rule, wrapping
// between glyphs, print zones of 112 pixels and the scrolling of the text view. The pixels
// themselves are the surface's business, so the same rules serve the real screen image and
// a screen that only records what is printed.
#pragma once

#include <string_view>

namespace console {

constexpr int screenWidth = 800;
constexpr int screenHeight = 600;
constexpr int rowHeight = 14;
constexpr int lastRow = screenHeight / rowHeight;  // 42, outside the scrolling view
constexpr int zoneWidth = 112;

class TextSurface {
  public:
    virtual ~TextSurface() = default;
    virtual int glyphWidth(unsigned char ch) = 0;
    // Paints the cell of one glyph: glyph pixels in the foreground colour, the rest background.
    virtual void paintGlyph(unsigned char ch, int x, int y) = 0;
    // Moves pixel rows [top, bottom) up by `by` pixels.
    virtual void scrollUp(int top, int bottom, int by) = 0;
    // Fills pixels [x0, x1) of pixel rows [y, y + height) with the background colour.
    virtual void fillBackground(int x0, int x1, int y, int height) = 0;
};

class TextLayout {
  public:
    explicit TextLayout(TextSurface& surface) : surface_(surface) {}

    int row() const { return row_; }
    int column() const { return column_; }

    // The row must lie in the view or be the last screen row; false when it does not.
    bool setCursor(int row, int column);
    // Sets the view, which then scrolls whole, and puts the cursor at its top row, column 1.
    void setView(int top, int bottom);
    // Scrolling moves the view's rows from `row` down, and the rows above it hold still, like
    // a picture above a terminal. A row outside the view is taken as the nearest row inside.
    void setScrollTop(int row);
    void home() { row_ = viewTop_, column_ = 1; }

    int width(std::string_view text);
    void fit(std::string_view text);
    void print(std::string_view text, bool breakAfter);
    void lineBreak();
    void nextZone();
    // Fills text rows top to bottom with the background colour from edge to edge; the cursor
    // stays where it is.
    void blankRows(int top, int bottom);

  private:
    TextSurface& surface_;
    int row_ = 1;
    int column_ = 1;
    int viewTop_ = 1;
    int viewBottom_ = lastRow - 1;
    int scrollTop_ = 1;
};

}  // namespace console
