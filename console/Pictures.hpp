// Pictures as the script uses them: read with SDL_image whatever the file name says, held as
// ARGB, and blended over the screen image by alpha through tables computed once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/Console.hpp"

namespace console {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Argb> pixels;  // row by row
};

// A place loads its picture again at every entry, so each file is read once and its pixels
// shared by every later load.
class PictureFiles {
  public:
    // Nothing when the name is empty or the file is missing or unreadable.
    std::shared_ptr<const Picture> load(std::string_view file);

  private:
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> loaded_;
};

// One picture pixel over one screen pixel: each colour a/255 of the picture's and the rest of
// the screen's, the alpha the union of both, each rounded to the nearest whole number.
Argb blend(Argb picture, Argb screen);

// Computes the blending tables now rather than at the first blend.
void prepareBlending();

}  // namespace console
