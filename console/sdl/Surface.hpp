// An SDL surface owned like any other object.
#pragma once

#include <SDL2/SDL_surface.h>

#include <memory>

namespace console::sdl {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace console::sdl
