/*
 * Gives the console font faces through SDL_ttf. Opening a face initialises the library and holds
 * one count of it until the face is destroyed. Each glyph is rendered to a surface whose bytes
 * become a row-major coverage image, from 0 for no ink to 255 for full ink. One shared factory
 * serves the whole program.
 */
#include "console/sdl/TtfFonts.hpp"

#include <SDL2/SDL_ttf.h>

#include "console/sdl/Surface.hpp"

namespace console::sdl {

namespace {

// SDL_ttf counts its users: every open face keeps it initialised until it is closed.
struct FontClose {
    void operator()(TTF_Font* font) const {
        TTF_CloseFont(font);
        TTF_Quit();
    }
};

class TtfFace final : public FontFace {
  public:
    using Font = std::unique_ptr<TTF_Font, FontClose>;
    explicit TtfFace(Font font) : font_(std::move(font)) {}

    int height() const override { return TTF_FontHeight(font_.get()); }

    std::optional<GlyphImage> render(unsigned char ch, bool antiAliased) override {
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Color black{0, 0, 0, 255};
        const Surface surface(antiAliased ? TTF_RenderGlyph_Shaded(font_.get(), ch, white, black)
                                          : TTF_RenderGlyph_Solid(font_.get(), ch, white));
        if (!surface) return std::nullopt;
        GlyphImage image{surface->w, surface->h, {}};
        image.coverage.reserve(static_cast<std::size_t>(image.width) * image.height);
        for (int y = 0; y < image.height; ++y) {
            // Rows step by pitch, not by width, because a surface row can be padded past its last
            // pixel.
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                              static_cast<std::ptrdiff_t>(y) * surface->pitch;
            // Solid glyphs use palette index 1 for ink; shaded ones 0 to 255 from black to white.
            for (int x = 0; x < image.width; ++x) {
                image.coverage.push_back(antiAliased ? row[x] : (row[x] != 0 ? 255 : 0));
            }
        }
        return image;
    }

  private:
    Font font_;
};

class TtfFonts final : public FontFaces {
  public:
    std::unique_ptr<FontFace> open(const std::string& file, int points) const override {
        // Each successful open adds one count to SDL_ttf, which FontClose or the failure path
        // below gives back.
        if (TTF_Init() != 0) return nullptr;
        TtfFace::Font font(TTF_OpenFont(file.c_str(), points));
        if (!font) {
            TTF_Quit();
            return nullptr;
        }
        return std::make_unique<TtfFace>(std::move(font));
    }
};

}  // namespace

const FontFaces& ttfFonts() {
    // Built on first call and then shared; the factory holds no state of its own.
    static const TtfFonts fonts;
    return fonts;
}

}  // namespace console::sdl
