// Turns SDL's keyboard events into entries of the key ring, each key exactly once.
// Printable characters come from text-input events, which SDL sends right after the key-down
// of the same key; control keys and keys without a character come from the key-down alone.
// So a key-down waits, as "pending", for the text that may follow it: text replaces it, and
// any other event (or the end of the batch) lets it through as it is. Break, Pause and
// Alt+Enter are acted on here and reach nothing else.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/Platform.hpp"
#include "console/sdl/SharedState.hpp"

namespace console::sdl {

// The bytes that a text-input event types: ASCII and Latin-1 code points as one byte each;
// other characters and broken UTF-8 type nothing.
std::string latin1Bytes(std::string_view utf8);

// Repeats the keys of the held key after 500 ms, then every 30 ms, at most once per check,
// so a main thread held up elsewhere does not find a burst of repeats waiting.
class KeyRepeat {
  public:
    static constexpr std::uint32_t delay = 500;
    static constexpr std::uint32_t interval = 30;

    void start(std::vector<Key> keys, SDL_Scancode held, std::uint32_t now);
    void release(SDL_Scancode released);
    void cancel() { keys_.clear(); }
    // The keys to type again now; empty when none are due.
    std::vector<Key> due(std::uint32_t now);
    // The tick at which the next repeat is due; nothing while no key is held.
    std::optional<std::uint32_t> nextDue() const;

  private:
    std::vector<Key> keys_;
    SDL_Scancode held_ = SDL_SCANCODE_UNKNOWN;
    std::uint32_t last_ = 0;
    std::uint32_t wait_ = 0;
};

class Keyboard {
  public:
    Keyboard(SharedState& shared, std::function<void()> nextDisplayMode)
        : shared_(shared), nextDisplayMode_(std::move(nextDisplayMode)) {}

    // `now` is the event's time in milliseconds: the repeat clock.
    void handle(const SDL_Event& event, std::uint32_t now);
    // After each batch of events: lets a pending key through and types the repeat when due.
    void endOfBatch(std::uint32_t now);
    // The main thread was held up (a message box): the held key's release went elsewhere.
    void stopRepeat() { repeat_.cancel(); }
    std::optional<std::uint32_t> nextRepeatDue() const { return repeat_.nextDue(); }

  private:
    struct Pending {
        SDL_Scancode scanCode;
        std::optional<Key> key;  // none when the press has been used up already
    };

    void keyDown(const SDL_KeyboardEvent& event, std::uint32_t now);
    void text(std::string_view utf8, std::uint32_t now);
    void flush(std::uint32_t now);
    void type(std::vector<Key> keys, SDL_Scancode held, std::uint32_t now);

    SharedState& shared_;
    std::function<void()> nextDisplayMode_;
    std::optional<Pending> pending_;
    KeyRepeat repeat_;
};

}  // namespace console::sdl
