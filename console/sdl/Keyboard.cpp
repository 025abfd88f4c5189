#include "console/sdl/Keyboard.hpp"

#include <utility>

namespace console::sdl {

namespace {

enum class Action { Type, EndProgram, Pause, NextDisplayMode, Nothing };

bool isModifier(SDL_Keycode key) {
    switch (key) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_MODE:  // AltGr
            return true;
        default:
            return false;
    }
}

Action actionOf(const SDL_Keysym& key) {
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    const bool alt = (key.mod & KMOD_ALT) != 0;
    switch (key.sym) {
        case SDLK_PAUSE:  // with Ctrl it is Break
            return ctrl ? Action::EndProgram : Action::Pause;
        case SDLK_SCROLLLOCK:
        case SDLK_F15:
            return ctrl ? Action::EndProgram : Action::Type;
        case SDLK_NUMLOCKCLEAR:
            return ctrl ? Action::Pause : Action::Type;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return alt ? Action::NextDisplayMode : Action::Type;
        default:
            return isModifier(key.sym) ? Action::Nothing : Action::Type;
    }
}

// The character a key-down types by itself; none when its character comes as text input.
std::optional<std::uint8_t> controlCharacter(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return 9;
        case SDLK_ESCAPE:
            return 27;
        default:
            break;
    }
    // Ctrl with Alt is AltGr on some systems, which types a character of its own.
    const bool ctrlOnly = (key.mod & KMOD_CTRL) != 0 && (key.mod & KMOD_ALT) == 0;
    if (ctrlOnly && key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return static_cast<std::uint8_t>(key.sym - SDLK_a + 1);
    }
    return std::nullopt;
}

// A key with no character of its own reaches the ring as character 0 and its scan code; one
// whose scan code does not fit the ring's byte (never a key of a PC keyboard) reaches nothing.
std::optional<Key> extendedKey(SDL_Scancode scanCode) {
    if (scanCode <= SDL_SCANCODE_UNKNOWN || scanCode > 0xFF) return std::nullopt;
    return Key{0, static_cast<std::uint8_t>(scanCode)};
}

}  // namespace

std::string latin1Bytes(std::string_view utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            bytes += static_cast<char>(lead);
            ++i;
            continue;
        }
        std::size_t length = 1;
        while (length < 4 && (lead & (0x80u >> length)) != 0) ++length;
        if (length == 1 || (length == 4 && (lead & 0x08) != 0)) {
            ++i;
            continue;
        }
        char32_t codePoint = lead & (0x7Fu >> length);
        std::size_t taken = 1;
        while (taken < length && i + taken < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + taken]) & 0xC0) == 0x80) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
            ++taken;
        }
        // Overlong forms (below 0x80) and characters beyond Latin-1 type nothing.
        if (taken == length && codePoint >= 0x80 && codePoint <= 0xFF) {
            bytes += static_cast<char>(codePoint);
        }
        i += taken;
    }
    return bytes;
}

void KeyRepeat::start(std::vector<Key> keys, SDL_Scancode held, std::uint32_t now) {
    keys_ = std::move(keys);
    held_ = held;
    last_ = now;
    wait_ = delay;
}

void KeyRepeat::release(SDL_Scancode released) {
    if (released == held_) cancel();
}

std::vector<Key> KeyRepeat::due(std::uint32_t now) {
    if (keys_.empty() || now - last_ < wait_) return {};
    last_ = now;
    wait_ = interval;
    return keys_;
}

std::optional<std::uint32_t> KeyRepeat::nextDue() const {
    if (keys_.empty()) return std::nullopt;
    return last_ + wait_;
}

void Keyboard::handle(const SDL_Event& event, std::uint32_t now) {
    switch (event.type) {
        case SDL_KEYDOWN:
            keyDown(event.key, now);
            break;
        case SDL_TEXTINPUT:
            text(event.text.text, now);
            break;
        case SDL_KEYUP:
            flush(now);
            repeat_.release(event.key.keysym.scancode);
            break;
        case SDL_WINDOWEVENT:
            flush(now);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) repeat_.cancel();
            break;
        default:
            flush(now);
            break;
    }
}

void Keyboard::endOfBatch(std::uint32_t now) {
    flush(now);
    for (const Key key : repeat_.due(now)) shared_.pushKey(key);
}

void Keyboard::keyDown(const SDL_KeyboardEvent& event, std::uint32_t now) {
    flush(now);
    const SDL_Keysym& key = event.keysym;
    const Action action = actionOf(key);
    if (action == Action::Nothing) return;
    // From here on the press is used up unless it types a key; its text, if any, goes with it.
    pending_ = Pending{key.scancode, std::nullopt};
    // The system's repeats follow its own timing; ours are typed by KeyRepeat.
    if (!isPressOfItsOwn(event, now)) return;
    lastPress_[key.scancode] = now;
    repeat_.cancel();
    if (action == Action::EndProgram) {
        shared_.endProgram();
    } else if (shared_.resume()) {
        // The press that ends a pause reaches nobody.
    } else if (action == Action::Pause) {
        shared_.pause();
    } else if (action == Action::NextDisplayMode) {
        nextDisplayMode_();
    } else if (const auto character = controlCharacter(key)) {
        type({Key{*character, 0}}, key.scancode, now);
    } else {
        pending_->key = extendedKey(key.scancode);
    }
}

bool Keyboard::isPressOfItsOwn(const SDL_KeyboardEvent& event, std::uint32_t now) const {
    if (event.repeat == 0) return true;
    const auto& last = lastPress_[event.keysym.scancode];
    return last && now - *last < pressedAgainWithin;
}

void Keyboard::text(std::string_view utf8, std::uint32_t now) {
    std::vector<Key> keys;
    for (const char byte : latin1Bytes(utf8)) keys.push_back({static_cast<std::uint8_t>(byte), 0});
    if (!pending_) {
        // Text with no key-down of its own (an input method's) is a press with no key to hold.
        if (shared_.resume()) return;
        for (const Key key : keys) shared_.pushKey(key);
        return;
    }
    const Pending pressed = *std::exchange(pending_, std::nullopt);
    if (pressed.key) type(std::move(keys), pressed.scanCode, now);
}

void Keyboard::flush(std::uint32_t now) {
    if (!pending_) return;
    const Pending pressed = *std::exchange(pending_, std::nullopt);
    if (pressed.key) type({*pressed.key}, pressed.scanCode, now);
}

void Keyboard::type(std::vector<Key> keys, SDL_Scancode held, std::uint32_t now) {
    for (const Key key : keys) shared_.pushKey(key);
    if (!keys.empty()) repeat_.start(std::move(keys), held, now);
}

}  // namespace console::sdl
