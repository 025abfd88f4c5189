// SDL's keyboard events into the key ring: each key once, the keys the console acts on
// itself, and the repeat timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Console.hpp"
#include "console/sdl/Keyboard.hpp"

namespace console::sdl {
namespace {

SDL_Event keyDown(SDL_Keycode sym, SDL_Scancode scanCode, Uint16 mod = KMOD_NONE,
                  Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym = {scanCode, sym, mod, 0};
    return event;
}

SDL_Event keyUp(SDL_Keycode sym, SDL_Scancode scanCode) {
    SDL_Event event = keyDown(sym, scanCode);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    return event;
}

SDL_Event text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
    return event;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

// A key as the ring holds it: its character, or "0:" and the scan code for an extended key.
std::string describe(Key key) {
    if (key.character == 0) return "0:" + std::to_string(key.scanCode);
    return std::string(1, static_cast<char>(key.character));
}

class KeyboardTest : public ::testing::Test {
  protected:
    // One batch of events, all at time `now`.
    void feed(const std::vector<SDL_Event>& events, std::uint32_t now = 0) {
        for (const SDL_Event& event : events) keyboard.handle(event, now);
        keyboard.endOfBatch(now);
    }

    std::vector<std::string> ring() {
        std::vector<std::string> keys;
        while (const auto key = shared.waitKey(std::chrono::milliseconds(0))) {
            keys.push_back(describe(*key));
        }
        return keys;
    }

    SharedState shared;
    int displayModeSteps = 0;
    Keyboard keyboard{shared, [this] { ++displayModeSteps; }};
};

using Keys = std::vector<std::string>;

TEST_F(KeyboardTest, EachKeyReachesTheRingOnce) {
    const struct {
        const char* name;
        std::vector<SDL_Event> events;
        Keys expected;
    } cases[] = {
        {"letter", {keyDown(SDLK_a, SDL_SCANCODE_A), text("a")}, {"a"}},
        {"shifted letter",
         {keyDown(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT),
          keyDown(SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT), text("A")},
         {"A"}},
        {"quote and comma",
         {keyDown(SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, KMOD_LSHIFT), text("\""),
          keyDown(SDLK_COMMA, SDL_SCANCODE_COMMA), text(",")},
         {"\"", ","}},
        {"Enter", {keyDown(SDLK_RETURN, SDL_SCANCODE_RETURN)}, {"\r"}},
        {"keypad Enter", {keyDown(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER)}, {"\r"}},
        {"Backspace", {keyDown(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE)}, {"\b"}},
        {"Tab", {keyDown(SDLK_TAB, SDL_SCANCODE_TAB)}, {"\t"}},
        {"Escape", {keyDown(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE)}, {"\x1b"}},
        {"Ctrl+G", {keyDown(SDLK_g, SDL_SCANCODE_G, KMOD_LCTRL)}, {"\a"}},
        {"Ctrl+A and Ctrl+Z",
         {keyDown(SDLK_a, SDL_SCANCODE_A, KMOD_RCTRL), keyDown(SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL)},
         {"\x01", "\x1a"}},
        // A system that also sends the letter's text must not double it.
        {"Ctrl+G with text", {keyDown(SDLK_g, SDL_SCANCODE_G, KMOD_LCTRL), text("g")}, {"\a"}},
        // Ctrl with Alt is AltGr on some systems: its character comes as text.
        {"AltGr as Ctrl+Alt",
         {keyDown(SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_RALT), text("@")},
         {"@"}},
        {"Alt+letter", {keyDown(SDLK_x, SDL_SCANCODE_X, KMOD_LALT), text("x")}, {"x"}},
        {"arrow", {keyDown(SDLK_RIGHT, SDL_SCANCODE_RIGHT)}, {"0:79"}},
        {"F1 then a letter",
         {keyDown(SDLK_F1, SDL_SCANCODE_F1), keyDown(SDLK_b, SDL_SCANCODE_B), text("b")},
         {"0:58", "b"}},
        {"Latin-1 letter", {keyDown(SDLK_e, SDL_SCANCODE_E), text("\xc3\xa9")}, {"\xe9"}},
        {"character outside Latin-1", {keyDown(SDLK_e, SDL_SCANCODE_E), text("\xe2\x82\xac")}, {}},
        {"Shift, Ctrl and Alt alone",
         {keyDown(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), keyDown(SDLK_RSHIFT, SDL_SCANCODE_RSHIFT),
          keyDown(SDLK_LCTRL, SDL_SCANCODE_LCTRL), keyDown(SDLK_RCTRL, SDL_SCANCODE_RCTRL),
          keyDown(SDLK_LALT, SDL_SCANCODE_LALT), keyDown(SDLK_RALT, SDL_SCANCODE_RALT),
          keyDown(SDLK_MODE, SDL_SCANCODE_MODE)},
         {}},
        {"key releases",
         {keyUp(SDLK_a, SDL_SCANCODE_A), keyUp(SDLK_RETURN, SDL_SCANCODE_RETURN)},
         {}},
    };
    for (const auto& c : cases) {
        feed(c.events);
        EXPECT_EQ(ring(), c.expected) << c.name;
    }
}

// SDL flags a press that follows the same key's release within 2 ms as a repeat and drops
// the release; the system's own repeats of a held key come flagged too, but only after its
// repeat delay. Each case starts long after the one before and ends with the focus lost.
TEST_F(KeyboardTest, PressesFlaggedAsRepeatsAreTypedOnlySoonAfterTheKeysPress) {
    const SDL_Event shift = keyDown(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);
    const SDL_Event shiftAgain = keyDown(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, 1);
    const SDL_Event o = keyDown(SDLK_o, SDL_SCANCODE_O);
    const SDL_Event oAgain = keyDown(SDLK_o, SDL_SCANCODE_O, KMOD_NONE, 1);
    const SDL_Event k = keyDown(SDLK_k, SDL_SCANCODE_K);
    const SDL_Event kAgain = keyDown(SDLK_k, SDL_SCANCODE_K, KMOD_NONE, 1);
    const SDL_Event space = keyDown(SDLK_SPACE, SDL_SCANCODE_SPACE);
    const SDL_Event enter = keyDown(SDLK_RETURN, SDL_SCANCODE_RETURN);
    const SDL_Event enterAgain = keyDown(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, 1);
    struct Batch {
        std::uint32_t after;  // milliseconds since the case began
        std::vector<SDL_Event> events;
    };
    const struct {
        const char* name;
        std::vector<Batch> batches;
        Keys expected;
    } cases[] = {
        {"doubled and tripled letters pasted",
         {{0,
           {o, text("o"), oAgain, text("o"), k, text("k"), kAgain, text("k"), kAgain, text("k")}}},
         {"o", "o", "k", "k", "k"}},
        // A burst hides the release of a key that comes again a few keys later.
        {"key again after others",
         {{0, {k, text("k"), space, text(" "), kAgain, text("k")}}},
         {"k", " ", "k"}},
        {"Shift let go and pressed again",
         {{0,
           {shift, keyDown(SDLK_o, SDL_SCANCODE_O, KMOD_LSHIFT), text("O"), shiftAgain,
            keyDown(SDLK_o, SDL_SCANCODE_O, KMOD_LSHIFT, 1), text("O")}}},
         {"O", "O"}},
        {"Enter twice", {{0, {enter, enterAgain}}}, {"\r", "\r"}},
        {"press again a few batches later",
         {{0, {o, text("o")}}, {100, {oAgain, text("o")}}, {200, {oAgain, text("o")}}},
         {"o", "o", "o"}},
        // The console repeats a held key itself, from 500 ms on.
        {"system repeats of a held key",
         {{0, {o, text("o")}},
          {250, {oAgain, text("o")}},
          {280, {oAgain, text("o")}},
          {300, {keyUp(SDLK_o, SDL_SCANCODE_O)}}},
         {"o"}},
        {"the key after a system repeat",
         {{0, {enter}}, {300, {enterAgain, k, text("k")}}},
         {"\r", "k"}},
        {"key held as the window got the focus", {{0, {oAgain, text("o")}}}, {}},
    };
    std::uint32_t start = 0;
    for (const auto& c : cases) {
        start += 10000;
        for (const Batch& batch : c.batches) feed(batch.events, start + batch.after);
        feed({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, start + 400);
        EXPECT_EQ(ring(), c.expected) << c.name;
    }
}

TEST_F(KeyboardTest, KeysTypedFasterThanTheScriptReadsAreAllKept) {
    const std::string pasted = "TAKE BALL, LOOK DOG, GO NORTH AND SOUTH";
    std::vector<SDL_Event> events;
    for (const char c : pasted) events.push_back(text(std::string(1, c).c_str()));
    events.push_back(text("\xc3\xb1\xc3\x91"));
    feed(events);
    std::string typed;
    for (const std::string& key : ring()) typed += key;
    EXPECT_EQ(typed, pasted + "\xf1\xd1");
}

TEST_F(KeyboardTest, BreakEndsTheProgramAndReachesNothing) {
    const std::vector<SDL_Event> breaks[] = {
        {keyDown(SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL)},
        {keyDown(SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, KMOD_RCTRL)},
        {keyDown(SDLK_F15, SDL_SCANCODE_F15, KMOD_LCTRL)},
    };
    for (const auto& events : breaks) {
        SharedState fresh;
        Keyboard keyboard(fresh, [] {});
        for (const SDL_Event& event : events) keyboard.handle(event, 0);
        keyboard.endOfBatch(0);
        EXPECT_TRUE(fresh.programEnded());
        // The script is stopped at once and no key reaches it.
        EXPECT_THROW(fresh.waitKey(std::chrono::milliseconds(0)), console::Stopped);
    }
    feed({keyDown(SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK), keyDown(SDLK_F15, SDL_SCANCODE_F15)});
    EXPECT_FALSE(shared.programEnded());
    EXPECT_EQ(ring(), (Keys{"0:71", "0:106"}));
}

TEST_F(KeyboardTest, ThePressThatEndsAPauseIsSwallowed) {
    for (const SDL_Event& pause :
         {keyDown(SDLK_PAUSE, SDL_SCANCODE_PAUSE),
          keyDown(SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, KMOD_LCTRL)}) {
        feed({pause, keyDown(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), keyDown(SDLK_x, SDL_SCANCODE_X),
              text("x"), keyDown(SDLK_y, SDL_SCANCODE_Y), text("y")});
        EXPECT_EQ(ring(), Keys{"y"});
    }
    // A second Pause ends the first; Alt+Enter during a pause only ends it.
    feed({keyDown(SDLK_PAUSE, SDL_SCANCODE_PAUSE), keyDown(SDLK_PAUSE, SDL_SCANCODE_PAUSE),
          keyDown(SDLK_PAUSE, SDL_SCANCODE_PAUSE),
          keyDown(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT), keyDown(SDLK_z, SDL_SCANCODE_Z),
          text("z")});
    EXPECT_EQ(ring(), Keys{"z"});
    EXPECT_EQ(displayModeSteps, 0);
}

TEST_F(KeyboardTest, AltEnterStepsTheDisplayModeAndNeverEndsALine) {
    feed({keyDown(SDLK_a, SDL_SCANCODE_A), text("a"),
          keyDown(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT),
          keyDown(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT)});
    EXPECT_EQ(displayModeSteps, 2);
    EXPECT_EQ(ring(), Keys{"a"});
}

TEST_F(KeyboardTest, AHeldKeyRepeatsAfter500MsThenEvery30Ms) {
    EXPECT_EQ(keyboard.nextRepeatDue(), std::nullopt);
    feed({keyDown(SDLK_a, SDL_SCANCODE_A), text("a")}, 1000);
    EXPECT_EQ(ring(), Keys{"a"});
    const struct {
        std::uint32_t now;
        std::vector<SDL_Event> events;
        Keys expected;
        std::uint32_t nextDue;
    } checks[] = {{1499, {}, {}, 1500},
                  {1500, {}, {"a"}, 1530},
                  {1529, {}, {}, 1530},
                  {1530, {}, {"a"}, 1560},
                  // The system's own repeats move nothing.
                  {1540, {keyDown(SDLK_a, SDL_SCANCODE_A, KMOD_NONE, 1), text("a")}, {}, 1560},
                  {1560, {}, {"a"}, 1590},
                  // A late check types one repeat, not the ones it missed.
                  {1700, {}, {"a"}, 1730},
                  {1729, {}, {}, 1730},
                  {1730, {}, {"a"}, 1760}};
    for (const auto& check : checks) {
        feed(check.events, check.now);
        EXPECT_EQ(ring(), check.expected) << check.now;
        EXPECT_EQ(keyboard.nextRepeatDue(), check.nextDue) << check.now;
    }
    feed({keyUp(SDLK_a, SDL_SCANCODE_A)}, 1740);
    EXPECT_EQ(keyboard.nextRepeatDue(), std::nullopt);
    feed({}, 3000);
    EXPECT_EQ(ring(), Keys{});
}

TEST_F(KeyboardTest, RepeatStopsAtAnotherKeyAndWhenTheFocusGoes) {
    feed({keyDown(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE)}, 0);
    feed({keyDown(SDLK_b, SDL_SCANCODE_B), text("b")}, 100);
    // Releasing the first key leaves the second repeating.
    feed({keyUp(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE)}, 200);
    feed({}, 600);
    feed({}, 630);
    // Shift pressed while a letter is held changes nothing.
    feed({keyDown(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT)}, 660);
    feed({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, 661);
    feed({}, 2000);
    EXPECT_EQ(ring(), (Keys{"\b", "b", "b", "b", "b"}));
}

TEST(Latin1Bytes, DecodesUtf8ToOneBytePerLatin1Character) {
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"abc", "abc"},
        {"\xc3\xa9\xc3\xbf\xc2\xa0", "\xe9\xff\xa0"},
        {"a\xe2\x82\xac"
         "b",
         "ab"},                      // euro sign: outside Latin-1
        {"\xf0\x9f\x98\x80!", "!"},  // four bytes
        {"\xc3", ""},                // cut short
        {"\xc3"
         "a",
         "a"},                           // cut short by an ASCII byte
        {"\xa9x", "x"},                  // a stray continuation byte
        {"\xc1\xa9", ""},                // overlong
        {"\xf8\x88\x80\x80\x80z", "z"},  // five-byte form
    };
    for (const auto& c : cases) EXPECT_EQ(latin1Bytes(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace console::sdl
