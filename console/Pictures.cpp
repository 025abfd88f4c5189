#include "console/Pictures.hpp"

#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <span>
#include <system_error>

#include "console/PngFile.hpp"

namespace console {

namespace {

// A PNG of the largest sides, stored without compression, is about this size.
constexpr std::uintmax_t largestFileSize =
    std::uintmax_t{largestPictureSide} * (largestPictureSide * 8 + 1) + 1024 * 1024;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::optional<std::vector<std::uint8_t>> readBytes(const std::string& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > largestFileSize) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<const Picture> decode(std::span<const std::uint8_t> png) {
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

std::shared_ptr<const Picture> read(const std::string& file) {
    const std::optional<std::vector<std::uint8_t>> bytes = readBytes(file);
    if (!bytes || !isSoundPng(*bytes)) return nullptr;
    return decode(*bytes);
}

}  // namespace

std::shared_ptr<const Picture> PictureFiles::load(std::string_view file) {
    if (file.empty()) return nullptr;
    if (const auto found = loaded_.find(file); found != loaded_.end()) return found->second;
    // Running out of memory over one picture fails that load alone.
    try {
        auto picture = read(std::string(file));
        if (picture) loaded_.emplace(file, picture);
        return picture;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace console
