#include "console/Font.hpp"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>

#include "console/TextLayout.hpp"

namespace console {

namespace {

bool contains(std::string_view text, std::string_view word) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return lower.find(word) != std::string::npos;
}

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}  // namespace

void Font::Closer::operator()(_TTF_Font* font) const {
    TTF_CloseFont(font);
    TTF_Quit();
}

Font::Font(TtfFont font, int pointSize, bool blend)
    : font_(std::move(font)), pointSize_(pointSize), blend_(blend) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::load(const std::string& file, int size, std::string_view options) {
    // SDL_ttf counts its users: every open font keeps it initialised until it is closed.
    const auto open = [&file](int points) -> TtfFont {
        if (TTF_Init() != 0) return nullptr;
        TTF_Font* font = TTF_OpenFont(file.c_str(), points);
        if (!font) TTF_Quit();
        return TtfFont(font);
    };
    // Scale to a target height of size + 2 from a reading at 1000 points, then step once
    // down and once up to reach it.
    const int target = size + 2;
    const TtfFont probe = open(1000);
    if (!probe || TTF_FontHeight(probe.get()) <= 0) return nullptr;
    int points = static_cast<int>(target * (1000.0 / TTF_FontHeight(probe.get())));
    TtfFont font = open(points);
    if (font && TTF_FontHeight(font.get()) > target) font = open(--points);
    if (font && TTF_FontHeight(font.get()) < target) font = open(++points);
    if (!font) return nullptr;
    return std::make_unique<Font>(std::move(font), points, !contains(options, "dontblend"));
}

const Glyph& Font::glyph(unsigned char ch) {
    auto& slot = glyphs_[ch];
    if (slot) return *slot;
    Glyph& glyph = slot.emplace();
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color black{0, 0, 0, 255};
    const std::unique_ptr<SDL_Surface, SurfaceFree> surface(
        blend_ ? TTF_RenderGlyph_Shaded(font_.get(), ch, white, black)
               : TTF_RenderGlyph_Solid(font_.get(), ch, white));
    if (!surface) return glyph;  // a byte the font cannot draw takes no room
    glyph.width = surface->w;
    glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * rowHeight, 0);
    const int skip = std::max(0, surface->h - rowHeight);
    const int rows = std::min(rowHeight, surface->h);
    for (int y = 0; y < rows; ++y) {
        const auto* source = static_cast<const std::uint8_t*>(surface->pixels) +
                             static_cast<std::ptrdiff_t>(y + skip) * surface->pitch;
        for (int x = 0; x < glyph.width; ++x) {
            // Solid glyphs use palette index 1 for ink; shaded ones 0 to 255 from black to white.
            const std::uint8_t index = source[x];
            glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] =
                blend_ ? index : (index != 0 ? 255 : 0);
        }
    }
    return glyph;
}

}  // namespace console
