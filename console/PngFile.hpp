// The one picture format the console reads: PNG, checked chunk by chunk before any decoder
// sees it. Decoders trust their input more than a data file deserves (a truncated chunk can
// keep one reading for ever), so only a whole, intact file of sane dimensions gets through.
// They also log a line for every ancillary chunk they find wrong or repeated, and spend time
// on every chunk, so they get only the chunks that draw the picture: the console asks for no
// colour correction, so gamma, colour profiles, background colours and text change none of
// its pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace console {

// Far above the 720 x 392 pictures of the game, far below what would exhaust memory.
constexpr int largestPictureSide = 4096;

// The file as its decoder is to read it: the signature, IHDR, the first PLTE and the first
// tRNS that come before the image data, all the image data in one IDAT, and IEND. Nothing
// unless the file is a PNG whose chunks all lie inside the bytes with their CRCs right, with
// IHDR first (dimensions at most largestPictureSide), at least one IDAT, and IEND last.
std::optional<std::vector<std::uint8_t>> drawingChunks(std::span<const std::uint8_t> file);

}  // namespace console
