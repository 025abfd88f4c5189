// The console's fonts opened and rendered by SDL_ttf.
#pragma once

#include "console/FontFace.hpp"

namespace console::sdl {

const FontFaces& ttfFonts();

}  // namespace console::sdl
