#include "console/Pictures.hpp"

#include <SDL2/SDL_image.h>

#include <cstdint>

namespace console {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::shared_ptr<const Picture> read(const std::string& file) {
    const Surface loaded(IMG_Load(file.c_str()));
    if (!loaded) return nullptr;
    const Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->width = argb->w;
    picture->height = argb->h;
    picture->pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const Argb*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + argb->w,
                  picture->pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    return picture;
}

struct BlendTables {
    std::vector<std::uint8_t> colour =
        std::vector<std::uint8_t>(256 * 256 * 256);                          // [a][picture][screen]
    std::vector<std::uint8_t> alpha = std::vector<std::uint8_t>(256 * 256);  // [a][screen alpha]

    BlendTables() {
        for (unsigned a = 0; a < 256; ++a) {
            for (unsigned p = 0; p < 256; ++p) {
                for (unsigned s = 0; s < 256; ++s)
                    colour[(a << 16) | (p << 8) | s] =
                        static_cast<std::uint8_t>(blendColour(a, p, s));
            }
            for (unsigned s = 0; s < 256; ++s)
                alpha[(a << 8) | s] = static_cast<std::uint8_t>(blendAlpha(a, s));
        }
    }
};

const BlendTables& tables() {
    static const BlendTables computed;
    return computed;
}

}  // namespace

std::shared_ptr<const Picture> PictureFiles::load(std::string_view file) {
    if (file.empty()) return nullptr;
    if (const auto found = loaded_.find(file); found != loaded_.end()) return found->second;
    auto picture = read(std::string(file));
    if (picture) loaded_.emplace(file, picture);
    return picture;
}

Argb blend(Argb picture, Argb screen) {
    const unsigned a = picture >> 24;
    if (a == 255) return picture;
    if (a == 0) return screen;
    const BlendTables& t = tables();
    const auto channel = [&](int shift) {
        const unsigned p = (picture >> shift) & 0xFF;
        const unsigned s = (screen >> shift) & 0xFF;
        return Argb{t.colour[(a << 16) | (p << 8) | s]} << shift;
    };
    return (Argb{t.alpha[(a << 8) | (screen >> 24)]} << 24) | channel(16) | channel(8) | channel(0);
}

void prepareBlending() {
    tables();
}

}  // namespace console
