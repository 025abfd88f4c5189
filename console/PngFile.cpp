/*
 * Checks a PNG file chunk by chunk and rebuilds it as the smaller file a decoder reads.
 * drawingChunks walks the chunks in order, checking each one's bounds and CRC and requiring IHDR
 * first with a sane header, and hands every later chunk to a Drawing. The Drawing copies the first
 * IHDR, PLTE and tRNS met before the image data and merges all IDAT data into one chunk whose
 * length and CRC it fills in at the end. Only an IEND that ends the file, after some image data,
 * yields a result.
 */
#include "console/PngFile.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace console {

namespace {

constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Table for the CRC-32 that PNG chunks carry, built at compile time from the reflected polynomial:
// entry n is n after eight bit steps.
constexpr std::array<std::uint32_t, 256> crcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

// Register starts at all ones and is inverted at the end, as PNG computes the CRC over a chunk's
// type and data.
std::uint32_t crc(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) c = crcTable[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The span must hold at least four bytes; 00 00 01 02 gives 258.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// i = 0 writes bits 24 to 31, i = 3 bits 0 to 7.
void putBigEndian(std::span<std::uint8_t> bytes, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Both lengths are compared, so a 4-byte type never matches a longer or shorter name.
bool isType(std::span<const std::uint8_t> type, std::string_view name) {
    return std::equal(type.begin(), type.end(), name.begin(), name.end());
}

// A side of 0 is refused as well as one above the limit.
bool isSide(std::uint32_t pixels) {
    return pixels >= 1 && pixels <= largestPictureSide;
}

// The bit depths the PNG format allows for each colour type.
bool isPixelFormat(std::uint8_t depth, std::uint8_t colourType) {
    // In PNG, colour types 0, 2, 3, 4 and 6 are greyscale, truecolour, palette, greyscale with
    // alpha and truecolour with alpha; any other type is refused.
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

// IHDR's 13 bytes are width, height, bit depth, colour type, compression, filter and interlace;
// both methods must be 0, and interlace 0 (none) or 1 (Adam7).
bool isSoundHeader(std::span<const std::uint8_t> data) {
    return data.size() == 13 && isSide(bigEndian(data.subspan(0, 4))) &&
           isSide(bigEndian(data.subspan(4, 4))) && isPixelFormat(data[8], data[9]) &&
           data[10] == 0 && data[11] == 0 && data[12] <= 1;
}

// The chunks handed to the decoder, written as the file's chunks come: the first of each
// kind that tells how pixels look before the image data, and every IDAT's data in one IDAT.
class Drawing {
  public:
    // Never more bytes than the file's.
    explicit Drawing(std::size_t fileSize) {
        // Since the output never outgrows the file, reserving its size means the appends below
        // never reallocate.
        bytes_.reserve(fileSize);
        bytes_.assign(signature.begin(), signature.end());
    }

    // Offset 0 can stand for no IDAT yet because the signature already fills the first eight
    // bytes.
    bool hasImageData() const { return imageData_ != 0; }

    void add(std::span<const std::uint8_t> chunk) {
        const std::span<const std::uint8_t> type = chunk.subspan(4, 4);
        // Only each IDAT's data is appended, without its length, type and CRC, so IDATs of 100 and
        // 50 bytes become one chunk of 150.
        if (isType(type, "IDAT")) {
            if (!hasImageData()) imageData_ = openChunk("IDAT");
            bytes_.insert(bytes_.end(), chunk.begin() + 8, chunk.end() - 4);
            return;
        }
        // Nothing after the image data changes how its pixels look.
        if (hasImageData()) return;
        const auto kind =
            std::find_if(appearance.begin(), appearance.end(),
                         [type](std::string_view name) { return isType(type, name); });
        // exchange sets the kind's kept_ flag and returns the old value, so a second PLTE, say,
        // finds true and is dropped; chunks of other kinds are never copied.
        if (kind != appearance.end() && !std::exchange(kept_[kind - appearance.begin()], true)) {
            bytes_.insert(bytes_.end(), chunk.begin(), chunk.end());
        }
    }

    std::vector<std::uint8_t> end(std::span<const std::uint8_t> iend) {
        // The file's own IEND follows unchanged; moving the bytes out leaves the Drawing empty.
        closeChunk(imageData_);
        bytes_.insert(bytes_.end(), iend.begin(), iend.end());
        return std::move(bytes_);
    }

  private:
    static constexpr std::array<std::string_view, 3> appearance{"IHDR", "PLTE", "tRNS"};

    // Starts a chunk whose length and CRC closeChunk fills in; where it begins.
    std::size_t openChunk(std::string_view type) {
        const std::size_t start = bytes_.size();
        // Four bytes hold the place of the length until closeChunk knows the data size.
        bytes_.resize(start + 4);
        bytes_.insert(bytes_.end(), type.begin(), type.end());
        return start;
    }

    void closeChunk(std::size_t start) {
        const std::span<std::uint8_t> chunk = std::span(bytes_).subspan(start);
        // The span runs from the length field to the data's end, so the length is its size less 8:
        // for 150 data bytes the span holds 158 and 150 is written.
        putBigEndian(chunk, static_cast<std::uint32_t>(chunk.size() - 8));
        std::array<std::uint8_t, 4> check{};
        // The CRC covers type and data, from 4 bytes in, and goes after the data as the last
        // field.
        putBigEndian(check, crc(chunk.subspan(4)));
        bytes_.insert(bytes_.end(), check.begin(), check.end());
    }

    std::vector<std::uint8_t> bytes_;
    std::size_t imageData_ = 0;  // where the one IDAT begins, past the signature
    std::array<bool, appearance.size()> kept_{};
};

}  // namespace

std::optional<std::vector<std::uint8_t>> drawingChunks(std::span<const std::uint8_t> file) {
    if (file.size() < signature.size() ||
        !std::equal(signature.begin(), signature.end(), file.begin())) {
        return std::nullopt;
    }
    Drawing drawing(file.size());
    bool first = true;
    std::span<const std::uint8_t> rest = file.subspan(signature.size());
    while (!rest.empty()) {
        // Length, type, data, CRC.
        if (rest.size() < 12) return std::nullopt;
        const std::uint32_t length = bigEndian(rest);
        // With at least 12 bytes left the subtraction cannot wrap, and 12 + length is never
        // computed unchecked: with 20 bytes left, length 8 fits exactly and 9 is refused.
        if (length > rest.size() - 12) return std::nullopt;
        const std::span<const std::uint8_t> chunk = rest.first(12 + length);
        const std::span<const std::uint8_t> typeAndData = chunk.subspan(4, 4 + length);
        // The stored CRC is the 4 bytes at offset 8 + length; one mismatch rejects the whole file.
        if (crc(typeAndData) != bigEndian(chunk.subspan(8 + length))) return std::nullopt;
        const std::span<const std::uint8_t> type = typeAndData.first(4);
        const std::span<const std::uint8_t> data = typeAndData.subspan(4);
        rest = rest.subspan(chunk.size());

        // IHDR must be the first chunk and only the first: a file opening with another chunk, or a
        // second IHDR later, is refused.
        if (first != isType(type, "IHDR")) return std::nullopt;
        if (first && !isSoundHeader(data)) return std::nullopt;
        first = false;
        if (isType(type, "IEND")) {
            if (!drawing.hasImageData() || !data.empty() || !rest.empty()) return std::nullopt;
            return drawing.end(chunk);
        }
        drawing.add(chunk);
    }
    // Running out of bytes without an IEND leaves the file incomplete.
    return std::nullopt;
}

}  // namespace console
