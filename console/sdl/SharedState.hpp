// What the main thread and the script thread share: the key ring, the stop, pause and
// program-ended flags, the caption, the tone and the hand-over of message boxes. One mutex guards
// all of it and one condition variable wakes the script wherever it waits, so a stop reaches line
// input, a pause or a sleep at once and nothing is polled.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "console/Platform.hpp"
#include "console/sdl/MessageBox.hpp"

namespace console::sdl {

struct ToneRequest {
    double hertz = 0;
    double seconds = 0;
};

class SharedState {
  public:
    // Main thread.
    void pushKey(Key key);
    void pause();
    // True when a pause was on; the key press that ended it reaches nobody.
    bool resume();
    // Break and the window's close button land here, as do the end step and No. The first
    // status given is the program's.
    void endProgram(int status = 0);
    bool programEnded() const;
    int exitStatus() const;
    // Wakes every wait of the script thread with Stopped.
    void requestStop();
    std::optional<std::string> takeTitle();
    std::optional<ToneRequest> takeTone();
    std::optional<MessageBox> pendingBox() const;
    void answerBox(bool yes);

    // Script thread. Each throws Stopped once a stop is requested.
    std::optional<Key> waitKey(std::chrono::milliseconds timeout);
    void discardKeys();
    void checkpoint();
    void sleep(std::chrono::milliseconds duration);
    void setTitle(std::string_view title);
    // Audio is SDL's, so the main thread plays the tone; a newer one replaces it unplayed.
    void playTone(ToneRequest tone);
    // Waits until the main thread has shown the box; true for Yes or OK.
    bool showBox(MessageBox box);

  private:
    void throwIfStopped() const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // Unbounded: a key typed or pasted faster than the script reads is never dropped.
    std::deque<Key> keys_;
    bool stopRequested_ = false;
    bool paused_ = false;
    bool programEnded_ = false;
    int exitStatus_ = 0;
    std::optional<std::string> title_;
    std::optional<ToneRequest> tone_;
    std::optional<MessageBox> box_;
    std::optional<bool> boxAnswer_;
};

}  // namespace console::sdl
