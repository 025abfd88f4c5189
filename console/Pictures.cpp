/*
 * Turns picture files into decoded pictures. readBytes loads a file whose size is within the bound
 * for the largest picture, and readPicture passes the drawing chunks of its PNG to the decoder.
 * PictureFiles::load keeps each decoded picture by file name, so a file that loads is read and
 * decoded only once. A failed load is not kept, so the next call for that file tries again.
 */
#include "console/Pictures.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <system_error>

#include "console/PngFile.hpp"

namespace console {

namespace {

// A PNG of the largest sides, stored without compression, is about this size.
constexpr std::uintmax_t largestFileSize =
    std::uintmax_t{largestPictureSide} * (largestPictureSide * 8 + 1) + 1024 * 1024;

std::optional<std::vector<std::uint8_t>> readBytes(const std::string& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file, or one larger than any picture could be, fails before anything is read.
    if (error || size > largestFileSize) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A short read fails the load.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::shared_ptr<const Picture> readPicture(const PictureDecoder& decoder,
                                           std::span<const std::uint8_t> file) {
    const std::optional<std::vector<std::uint8_t>> png = drawingChunks(file);
    // A file that drawingChunks rejects never reaches the decoder.
    return png ? decoder.decodePng(*png) : nullptr;
}

std::shared_ptr<const Picture> PictureFiles::load(std::string_view file) {
    // An empty name fails at once, without touching the file system.
    if (file.empty()) return nullptr;
    if (const auto found = loaded_.find(file); found != loaded_.end()) return found->second;
    // Running out of memory over one picture fails that load alone.
    try {
        const std::optional<std::vector<std::uint8_t>> bytes = readBytes(std::string(file));
        if (!bytes) return nullptr;
        std::shared_ptr<const Picture> picture = readPicture(decoder_, *bytes);
        // The cache and every caller share the same picture through the shared pointer.
        if (picture) loaded_.emplace(file, picture);
        return picture;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace console
