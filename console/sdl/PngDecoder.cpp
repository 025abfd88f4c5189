#include "console/sdl/PngDecoder.hpp"

#include <SDL2/SDL_image.h>

#include <cstring>

#include "console/sdl/Surface.hpp"

namespace console::sdl {

namespace {

// The pixels of a surface, each made ARGB by `argb` from its bytes.
template <typename ToArgb>
std::shared_ptr<const Picture> picture(const SDL_Surface& surface, ToArgb argb) {
    auto picture = std::make_shared<Picture>();
    picture->width = surface.w;
    picture->height = surface.h;
    picture->pixels.reserve(static_cast<std::size_t>(surface.w) * surface.h);
    const int bytesPerPixel = surface.format->BytesPerPixel;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x)
            picture->pixels.push_back(argb(row + x * bytesPerPixel));
    }
    return picture;
}

class SdlPngDecoder final : public PictureDecoder {
  public:
    std::shared_ptr<const Picture> decodePng(std::span<const std::uint8_t> png) const override {
        SDL_RWops* const source = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
        if (!source) return nullptr;
        const Surface loaded(IMG_LoadPNG_RW(source));
        SDL_RWclose(source);
        if (!loaded) return nullptr;
        // SDL_image 2.6 hands over a greyscale picture with a transparent grey level as pairs
        // of grey and alpha bytes, in a surface it calls RGB565: no PNG holds such pixels.
        if (loaded->format->format == SDL_PIXELFORMAT_RGB565) {
            return picture(*loaded, [](const std::uint8_t* greyAndAlpha) {
                const Argb grey = greyAndAlpha[0];
                return Argb{greyAndAlpha[1]} << 24 | grey << 16 | grey << 8 | grey;
            });
        }
        const Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!argb) return nullptr;
        return picture(*argb, [](const std::uint8_t* bytes) {
            Argb pixel;
            std::memcpy(&pixel, bytes, sizeof pixel);
            return pixel;
        });
    }
};

}  // namespace

const PictureDecoder& pngDecoder() {
    static const SdlPngDecoder decoder;
    return decoder;
}

}  // namespace console::sdl
