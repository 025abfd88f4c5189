#include "console/sdl/PngDecoder.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>

#include "console/sdl/Surface.hpp"

namespace console::sdl {

namespace {

class SdlPngDecoder final : public PictureDecoder {
  public:
    std::shared_ptr<const Picture> decodePng(std::span<const std::uint8_t> png) const override {
        SDL_RWops* const source = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
        if (!source) return nullptr;
        const Surface loaded(IMG_LoadPNG_RW(source));
        SDL_RWclose(source);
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
};

}  // namespace

const PictureDecoder& pngDecoder() {
    static const SdlPngDecoder decoder;
    return decoder;
}

}  // namespace console::sdl
