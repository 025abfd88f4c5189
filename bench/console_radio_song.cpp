// The radio song: 30,000 items printed with the fit rule and print zones, scrolling the
// whole view thousands of times. Times the console against a naive screen that renders every
// glyph afresh with SDL_ttf and moves pixel rows 14 to 573 at every scroll, and checks that
// both end on the same screen.
#include <SDL2/SDL_ttf.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "console/Font.hpp"
#include "console/TextLayout.hpp"
#include "console/sdl/PngDecoder.hpp"
#include "console/sdl/TtfFonts.hpp"
#include "tests/console/Fixtures.hpp"

namespace {

using namespace console;

constexpr int items = 30000;
constexpr int firstRow = 30;  // where the ham store's prompt leaves the cursor
constexpr std::string_view song = "GUANTANAMERA GUAJIRA GUANTANAMERA";

// Works with any type that has fitText, printText and nextZone, so the console and the naive
// screen get the same calls in the same order. For each item, fitText moves to the next row when
// the song would not fit in the rest of the current one, printText prints it without a line break,
// and nextZone moves to the next print zone.
template <typename Layout>
void sing(Layout& layout) {
    for (int item = 0; item < items; ++item) {
        layout.fitText(song);
        layout.printText(song, false);
        layout.nextZone();
    }
}

// A pixel screen that draws through TextLayout as the console does but keeps no glyphs: each
// painted glyph is rendered again with SDL_ttf, and each scroll copies the whole span of pixel
// rows.
class NaiveScreen final : public TextSurface {
  public:
    // Opens the font at the point size Font::load picks for size 14, so that glyph widths and
    // heights match the console's font.
    explicit NaiveScreen(const std::string& fontFile)
        : font_(TTF_OpenFont(fontFile.c_str(),
                             Font::load(sdl::ttfFonts(), fontFile, 14, "")->pointSize())) {
        for (int ch = 0; ch < 256; ++ch) {
            const Surface glyph = render(static_cast<unsigned char>(ch));
            // A byte the font cannot render gets width 0, the same as Font::glyph, which gives
            // such a byte no room.
            widths_[static_cast<std::size_t>(ch)] = glyph ? glyph->w : 0;
        }
    }
    ~NaiveScreen() override { TTF_CloseFont(font_); }
    NaiveScreen(const NaiveScreen&) = delete;
    NaiveScreen& operator=(const NaiveScreen&) = delete;

    // The console's operations as the song uses them.
    void fitText(std::string_view text) { layout.fit(text); }
    void printText(std::string_view text, bool lineBreak) { layout.print(text, lineBreak); }
    void nextZone() { layout.nextZone(); }

    int glyphWidth(unsigned char ch) override { return widths_[ch]; }
    void paintGlyph(unsigned char ch, int x, int y) override {
        const Surface glyph = render(ch);
        // Keeps the bottom rowHeight rows of the rendering, as Font::glyph does; skip is the
        // number of top rows dropped.
        const int skip = glyph->h - rowHeight;
        for (int j = 0; j < rowHeight; ++j) {
            const auto* source =
                static_cast<const Uint8*>(glyph->pixels) + (j + skip) * glyph->pitch;
            for (int i = 0; i < widths_[ch]; ++i) {
                // Every nonzero pixel of the solid rendering is ink, so this screen only ever
                // holds the two colours.
                pixels[static_cast<std::size_t>((y + j) * screenWidth + x + i)] =
                    source[i] != 0 ? foreground : background;
            }
        }
    }
    // Offsets are scaled by screenWidth, so top, bottom and by count pixel rows. A forward copy is
    // valid even though the ranges overlap, because the destination starts above the source.
    void scrollUp(int top, int bottom, int by) override {
        std::copy(pixels.begin() + top * screenWidth, pixels.begin() + bottom * screenWidth,
                  pixels.begin() + (top - by) * screenWidth);
    }
    // Fills columns from x0 up to, but not including, x1 on `height` pixel rows starting at y.
    void fillBackground(int x0, int x1, int y, int height) override {
        for (int j = y; j < y + height; ++j) {
            std::fill(pixels.begin() + j * screenWidth + x0, pixels.begin() + j * screenWidth + x1,
                      background);
        }
    }

    // Public, so that main can compare it with the console's final frame.
    std::vector<Argb> pixels = std::vector<Argb>(screenWidth * screenHeight, background);
    TextLayout layout{*this};

  private:
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // Renders the glyph anew on every call and frees it when the pointer is destroyed; this
    // repeated rendering is the cost the naive screen is timed on.
    Surface render(unsigned char ch) const {
        return Surface(TTF_RenderGlyph_Solid(font_, ch, {255, 255, 255, 255}), SDL_FreeSurface);
    }

    TTF_Font* font_;
    std::array<int, 256> widths_{};
};

// Measures one call on the steady clock and returns the elapsed time in seconds.
template <typename Run>
double seconds(Run&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    if (TTF_Init() != 0) return 1;

    ConsoleOnScreen fast(sdl::pngDecoder(), sdl::ttfFonts(), fontFile());
    // The third argument is the step number that an error box would show.
    fast.console.setCursor(firstRow, 1, 1);
    const double consoleTime = seconds([&] { sing(fast.console); });

    NaiveScreen naive(fontFile());
    naive.layout.setCursor(firstRow, 1);
    const double naiveTime = seconds([&] { sing(naive); });

    // Passes only when the console's final frame and the naive pixels are equal pixel for pixel.
    const bool same = fast.frame() == naive.pixels;
    std::printf("radio song, %d items with zones and scrolling\n", items);
    std::printf("  console:  %8.1f ms (%.2f us per item)\n", consoleTime * 1e3,
                consoleTime * 1e6 / items);
    std::printf("  naive:    %8.1f ms (glyphs rendered afresh, full scroll copies)\n",
                naiveTime * 1e3);
    std::printf("  ratio:    %8.3f (goal at most 0.2)\n", consoleTime / naiveTime);
    std::printf("  final screens %s\n", same ? "identical" : "DIFFER");
    TTF_Quit();
    // The exit status reports whether the screens match, not whether the speed goal was met.
    return same ? 0 : 1;
}
