// Turns SDL's keyboard events into entries of the key ring, each key exactly once.
// Printable characters come from text-input events, which SDL sends right after the key-down
// of the same key; control keys and keys without a character come from the key-down alone.
// So a key-down waits, as "pending", for the text that may follow it: text replaces it, and
// any other event (or the end of the batch) lets it through as it is. Break, Pause and
// Alt+Enter are acted on here and reach nothing else.
//
// SDL flags a key-down as a repeat while it holds the key for pressed: so come the system's
// repeats of a held key, but also real presses. SDL drops a release when a press of the same
// key waits behind it less than 2 ms later (its guess at auto-repeat), so in a fast burst of
// keys (a paste) a key that comes again soon, doubled or a few keys on, arrives flagged. The
// system repeats a key no sooner than its repeat delay after the press, while such a press
// follows the key's previous one at once: a flagged key-down soon after the key's last press
// is a press of its own.
#pragma once

#include <SDL2/SDL.h>

#include <array>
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
    // When the next repeat is due; none while no key is held.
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
    // The tick, on the clock of `now`, at which the held key types again; none when no key
    // is held.
    std::optional<std::uint32_t> nextRepeatDue() const { return repeat_.nextDue(); }

  private:
    struct Pending {
        SDL_Scancode scanCode;
        std::optional<Key> key;  // none when the press has been used up already
    };

    // Under the repeat delays that systems are set to, and well over the time between a press
    // and its flagged twin even when the two reach us a few batches apart.
    static constexpr std::uint32_t pressedAgainWithin = 150;

    void keyDown(const SDL_KeyboardEvent& event, std::uint32_t now);
    bool isPressOfItsOwn(const SDL_KeyboardEvent& event, std::uint32_t now) const;
    void text(std::string_view utf8, std::uint32_t now);
    void flush(std::uint32_t now);
    void type(std::vector<Key> keys, SDL_Scancode held, std::uint32_t now);

    SharedState& shared_;
    std::function<void()> nextDisplayMode_;
    std::optional<Pending> pending_;
    KeyRepeat repeat_;
    // When each key was last pressed, as far as the repeat flag allows telling.
    std::array<std::optional<std::uint32_t>, SDL_NUM_SCANCODES> lastPress_{};
};

}  // namespace console::sdl
