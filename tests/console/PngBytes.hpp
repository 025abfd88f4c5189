// PNG files put together chunk by chunk, so a test can damage exactly the part it means to.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace console {

using Bytes = std::vector<std::uint8_t>;

inline Bytes pngSignature() {
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
}

inline void putBigEndian(std::uint8_t* at, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) *at++ = static_cast<std::uint8_t>(value >> shift);
}

inline void appendBigEndian(Bytes& bytes, std::uint32_t value) {
    bytes.resize(bytes.size() + 4);
    putBigEndian(bytes.data() + bytes.size() - 4, value);
}

// Length, type, data and the CRC of type and data. Written into place rather than appended:
// GCC 12 at -O3 takes appends to a fresh vector for overflows.
inline Bytes pngChunk(std::string_view type, const Bytes& data) {
    const std::size_t typeAndData = type.size() + data.size();
    Bytes chunk(4 + typeAndData + 4);
    putBigEndian(chunk.data(), static_cast<std::uint32_t>(data.size()));
    std::copy(type.begin(), type.end(), chunk.begin() + 4);
    std::copy(data.begin(), data.end(), chunk.begin() + 4 + static_cast<long>(type.size()));
    putBigEndian(
        chunk.data() + 4 + typeAndData,
        static_cast<std::uint32_t>(::crc32(0, chunk.data() + 4, static_cast<uInt>(typeAndData))));
    return chunk;
}

inline Bytes pngHeader(std::uint32_t width, std::uint32_t height, std::uint8_t depth = 8,
                       std::uint8_t colourType = 2) {
    Bytes data;
    appendBigEndian(data, width);
    appendBigEndian(data, height);
    data.insert(data.end(), {depth, colourType, 0, 0, 0});
    return pngChunk("IHDR", data);
}

inline Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

inline Bytes repeated(const Bytes& part, int times) {
    Bytes bytes;
    for (int i = 0; i < times; ++i) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// Image data: each row of packed samples behind filter byte 0, the whole compressed.
inline Bytes compressedRows(const std::vector<Bytes>& rows) {
    Bytes filtered;
    for (const Bytes& row : rows) {
        filtered.push_back(0);
        filtered.insert(filtered.end(), row.begin(), row.end());
    }
    uLongf size = ::compressBound(static_cast<uLong>(filtered.size()));
    Bytes compressed(size);
    ::compress(compressed.data(), &size, filtered.data(), static_cast<uLong>(filtered.size()));
    compressed.resize(size);
    return compressed;
}

// Signature, IHDR, one IDAT of `imageData` (not necessarily a valid stream) and IEND.
inline Bytes pngFile(std::uint32_t width, std::uint32_t height, const Bytes& imageData) {
    return joined({pngSignature(), pngHeader(width, height), pngChunk("IDAT", imageData),
                   pngChunk("IEND", {})});
}

}  // namespace console
