// The tone of Ctrl+G, on the main thread. The audio output opens at the first tone; a
// machine with no audio device plays nothing, and nothing else changes.
#pragma once

#include <SDL2/SDL.h>

namespace console::sdl {

class Tone {
  public:
    Tone() = default;
    Tone(const Tone&) = delete;
    Tone& operator=(const Tone&) = delete;
    ~Tone();

    // Starts the tone and returns at once; a tone still sounding is cut off.
    void play(double hertz, double seconds);

  private:
    bool open();

    bool tried_ = false;
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 0;
};

}  // namespace console::sdl
