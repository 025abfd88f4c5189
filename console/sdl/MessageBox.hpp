// The console's message boxes: the run-time error box with Yes and No, and the critical
// error box with OK.
#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <string>

namespace console::sdl {

struct MessageBox {
    std::string caption;
    std::string text;
    bool yesNo = false;  // Yes and No; otherwise a single OK
};

// Shows the box over `parent` (null before the window opens) and waits for the player; true
// for Yes or OK. Main thread only, as SDL asks. Nothing when the box cannot be shown: SDL's
// error says why.
std::optional<bool> showMessageBox(const MessageBox& box, SDL_Window* parent);

}  // namespace console::sdl
