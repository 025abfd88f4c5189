#include "console/PngFile.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace console {

namespace {

constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

constexpr std::array<std::uint32_t, 256> crcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

std::uint32_t crc(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) c = crcTable[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

bool isType(std::span<const std::uint8_t> type, std::string_view name) {
    return std::equal(type.begin(), type.end(), name.begin(), name.end());
}

bool isSide(std::uint32_t pixels) {
    return pixels >= 1 && pixels <= largestPictureSide;
}

// The bit depths the PNG format allows for each colour type.
bool isPixelFormat(std::uint8_t depth, std::uint8_t colourType) {
    switch (colourType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

bool isSoundHeader(std::span<const std::uint8_t> data) {
    return data.size() == 13 && isSide(bigEndian(data.subspan(0, 4))) &&
           isSide(bigEndian(data.subspan(4, 4))) && isPixelFormat(data[8], data[9]) &&
           data[10] == 0 && data[11] == 0 && data[12] <= 1;
}

}  // namespace

bool isSoundPng(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < signature.size() ||
        !std::equal(signature.begin(), signature.end(), bytes.begin())) {
        return false;
    }
    bool first = true;
    bool imageData = false;
    std::span<const std::uint8_t> rest = bytes.subspan(signature.size());
    while (!rest.empty()) {
        // Length, type, data, CRC.
        if (rest.size() < 12) return false;
        const std::uint32_t length = bigEndian(rest);
        if (length > rest.size() - 12) return false;
        const std::span<const std::uint8_t> typeAndData = rest.subspan(4, 4 + length);
        if (crc(typeAndData) != bigEndian(rest.subspan(8 + length))) return false;
        const std::span<const std::uint8_t> type = typeAndData.first(4);
        const std::span<const std::uint8_t> data = typeAndData.subspan(4);
        rest = rest.subspan(12 + length);

        if (first != isType(type, "IHDR")) return false;
        if (first && !isSoundHeader(data)) return false;
        first = false;
        imageData = imageData || isType(type, "IDAT");
        if (isType(type, "IEND")) return imageData && data.empty() && rest.empty();
    }
    return false;
}

}  // namespace console
