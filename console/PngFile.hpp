// The one picture format the console reads: PNG, checked chunk by chunk before any decoder
// sees it. Decoders trust their input more than a data file deserves (a truncated chunk can
// keep one reading for ever), so only a whole, intact file of sane dimensions gets through.
#pragma once

#include <cstdint>
#include <span>

namespace console {

// Far above the 720 x 392 pictures of the game, far below what would exhaust memory.
constexpr int largestPictureSide = 4096;

// True for a PNG whose chunks all lie inside the bytes with their CRCs right, with IHDR first
// (dimensions at most largestPictureSide), at least one IDAT, and IEND last.
bool isSoundPng(std::span<const std::uint8_t> bytes);

}  // namespace console
