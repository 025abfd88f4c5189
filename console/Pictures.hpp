// Pictures as the script uses them: PNG files whatever their names say, held as ARGB and
// blended over the screen image by alpha.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "console/Console.hpp"
#include "console/PictureDecoder.hpp"

namespace console {

// The picture in the bytes of a file. Nothing when they are not a sound PNG or do not decode;
// std::bad_alloc when memory runs out.
std::shared_ptr<const Picture> readPicture(const PictureDecoder& decoder,
                                           std::span<const std::uint8_t> file);

// A place loads its picture again at every entry, so each file is read once and its pixels
// shared by every later load.
class PictureFiles {
  public:
    explicit PictureFiles(const PictureDecoder& decoder) : decoder_(decoder) {}

    // Nothing when the name is empty or the file is missing, unreadable, damaged, of another
    // format or too large.
    std::shared_ptr<const Picture> load(std::string_view file);

  private:
    const PictureDecoder& decoder_;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> loaded_;
};

// Both blending rules give a whole numerator over 255, which never falls exactly on a half:
// the nearest whole number is (2n + 255) / 510.
constexpr unsigned nearestOver255(unsigned numerator) {
    return (2 * numerator + 255) / 510;
}

// A colour channel: a/255 of the picture's value and the rest of the screen's.
constexpr unsigned blendColour(unsigned a, unsigned picture, unsigned screen) {
    return nearestOver255(a * picture + (255 - a) * screen);
}

// The alpha: what shows through neither the picture nor the screen is left out.
constexpr unsigned blendAlpha(unsigned a, unsigned screenAlpha) {
    return nearestOver255(255 * 255 - (255 - a) * (255 - screenAlpha));
}

// The colour of `picture` at alpha `a` over `screen`, computed.
constexpr Argb blendOver(unsigned a, Argb picture, Argb screen) {
    Argb mixed = Argb{blendAlpha(a, screen >> 24)} << 24;
    for (const int shift : {16, 8, 0}) {
        mixed |= Argb{blendColour(a, (picture >> shift) & 0xFF, (screen >> shift) & 0xFF)} << shift;
    }
    return mixed;
}

// One picture pixel over one screen pixel. The game's pictures are opaque, so only the rare
// partly transparent pixel pays for the arithmetic.
constexpr Argb blend(Argb picture, Argb screen) {
    const unsigned a = picture >> 24;
    if (a == 255) return picture;
    if (a == 0) return screen;
    return blendOver(a, picture, screen);
}

}  // namespace console
