// Pixels from the bytes of a picture file: the one thing about pictures the console leaves
// to a library.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "console/Console.hpp"

namespace console {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Argb> pixels;  // row by row
};

class PictureDecoder {
  public:
    virtual ~PictureDecoder() = default;
    // `png` is what drawingChunks made of a file. Nothing when it does not decode;
    // std::bad_alloc when memory runs out.
    virtual std::shared_ptr<const Picture> decodePng(std::span<const std::uint8_t> png) const = 0;
};

}  // namespace console
