// The 800 x 600 ARGB screen image with its text cursor. Pixel rows 0 to 573 (text rows 1 to
// 41, the scrolling view) are kept as a ring: scrolling the view by a row turns the ring and
// leaves the vacated row to be cleared, instead of moving 560 rows of pixels each time.
#pragma once

#include <span>
#include <vector>

#include "console/Console.hpp"
#include "console/Font.hpp"
#include "console/Pictures.hpp"
#include "console/TextLayout.hpp"

namespace console {

constexpr Argb foreground = 0xFFFFFFFFu;
constexpr Argb background = 0xFF000000u;

class Screen final : public TextSurface {
  public:
    // Every pixel starts at 0.
    Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    TextLayout& layout() { return layout_; }
    Font* font() const { return font_; }
    void setFont(Font* font) { font_ = font; }

    void clear(Argb colour);
    void draw(const Picture& picture, int x, int y);
    // The line input's cursor bar at the text cursor; drawing it twice restores the pixels.
    void invertCursorBar();
    Argb pixel(int x, int y) const;
    // Pixel rows [top, bottom) of the image, as it shows, to the same rows of a frame of the
    // image's size.
    void copyTo(std::span<Argb> frame, int top = 0, int bottom = screenHeight) const;

    struct Snapshot {
        std::vector<Argb> pixels;
        int ringOffset = 0;
    };
    Snapshot snapshot() const { return {pixels_, ringOffset_}; }
    void restore(const Snapshot& snapshot);

    int glyphWidth(unsigned char ch) override;
    void paintGlyph(unsigned char ch, int x, int y) override;
    void scrollUp(int top, int bottom, int by) override;
    void fillBackground(int x0, int x1, int y, int height) override;

  private:
    static constexpr int ringRows = (lastRow - 1) * rowHeight;  // 574

    std::size_t rowStart(int y) const;
    Argb* row(int y);
    const Argb* row(int y) const;

    std::vector<Argb> pixels_;
    int ringOffset_ = 0;
    Font* font_ = nullptr;
    TextLayout layout_{*this};
};

}  // namespace console
