// A machine for console tests: keys come from a list, time passes only when the console
// waits or sleeps, and the error box answers from a list. When the keys run out the program
// is stopped, so a test never waits for ever.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/Console.hpp"
#include "console/Platform.hpp"

namespace console {

struct CriticalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FakePlatform : public Platform {
  public:
    // Nothing in place of a key: that wait runs out.
    std::deque<std::optional<Key>> keys;
    // Keys that arrive only after the waiting ones are thrown away.
    std::deque<std::optional<Key>> laterKeys;
    // Runs at every wait for a key, before it is taken.
    std::function<void()> onWait;
    std::uint32_t now = 0;
    std::uint32_t timeOfDay = 0;
    std::string title;
    std::vector<double> tones;
    std::vector<std::chrono::milliseconds> sleeps;
    std::deque<bool> answers;
    std::vector<std::string> boxes;  // caption, then text, for each box shown
    bool ended = false;
    bool stopRequested = false;
    int checkpoints = 0;

    void type(std::string_view text) {
        for (const char ch : text) keys.push_back(Key{static_cast<std::uint8_t>(ch), 0});
    }
    void idle(int waits) { keys.insert(keys.end(), static_cast<std::size_t>(waits), std::nullopt); }

    std::optional<Key> waitKey(std::chrono::milliseconds timeout) override {
        if (onWait) onWait();
        if (stopRequested || keys.empty()) throw Stopped();
        now += static_cast<std::uint32_t>(timeout.count());
        const std::optional<Key> key = keys.front();
        keys.pop_front();
        return key;
    }
    void discardKeys() override {
        keys = std::move(laterKeys);
        laterKeys.clear();
    }
    std::uint32_t ticks() override { return now; }
    std::uint32_t startTimeOfDay() override { return timeOfDay; }
    void setTitle(std::string_view text) override { title = text; }
    void frameChanged() override {}
    void playTone(double hertz, double seconds) override {
        tones.push_back(hertz);
        tones.push_back(seconds);
    }
    void sleep(std::chrono::milliseconds duration) override { sleeps.push_back(duration); }
    void checkpoint() override {
        ++checkpoints;
        if (stopRequested) throw Stopped();
    }
    bool askContinue(std::string_view caption, std::string_view text) override {
        boxes.emplace_back(caption);
        boxes.emplace_back(text);
        const bool yes = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
        return yes;
    }
    [[noreturn]] void criticalError(std::string_view caption, std::string_view text) override {
        throw CriticalError(std::string(caption) + ": " + std::string(text));
    }
    void programEnded() override { ended = true; }
};

}  // namespace console
