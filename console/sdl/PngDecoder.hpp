// The console's pictures decoded by SDL_image's PNG loader alone: it never guesses a format.
#pragma once

#include "console/PictureDecoder.hpp"

namespace console::sdl {

const PictureDecoder& pngDecoder();

}  // namespace console::sdl
