// What the main thread and the script thread share: the key ring, the stop, pause and
// program-ended flags, the caption, the tone, the hand-over of message boxes and word of a
// changed frame. One mutex guards all of it and one condition variable wakes the script
// wherever it waits, so a stop reaches line input, a pause or a sleep at once and nothing is
// polled. The main thread sleeps in SDL's event wait: whatever the script hands it wakes it
// with one event, and no further event is sent until the main thread has taken that one.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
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
    // From now on hand-overs call `wakeMain` to send the main thread its wake event, which
    // returns false when it could not: the next hand-over tries again. Set once, before the
    // main thread first waits; what was handed over before is found at the loop's first pass.
    void wakeMainWith(std::function<bool()> wakeMain);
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
    // The wake event has arrived: the next hand-over sends another.
    void wakeTaken();
    std::optional<std::string> takeTitle();
    std::optional<ToneRequest> takeTone();
    std::optional<MessageBox> pendingBox() const;
    void answerBox(bool yes);
    bool frameHasChanged() const { return frameChanged_.load(); }
    // True while the script waits (for a key, a pause or a sleep): what it drew is complete.
    bool scriptSettled() const;
    // True when the frame has changed since it was last taken; taken before it is copied, so
    // a change made during the copy is shown again.
    bool takeFrameChange() { return frameChanged_.exchange(false); }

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
    // Drawing steps call it as they end.
    void frameChanged();

  private:
    void throwIfStopped() const;
    // Makes the change under the mutex, then wakes the main thread when `wake` unless a wake
    // event is on its way already.
    template <typename Change>
    void handOver(Change change, bool wake = true);
    // Before the script waits: a frame it has changed can go out at once.
    void settle();

    std::function<bool()> wakeMain_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // Unbounded: a key typed or pasted faster than the script reads is never dropped.
    std::deque<Key> keys_;
    bool stopRequested_ = false;
    bool paused_ = false;
    bool programEnded_ = false;
    int exitStatus_ = 0;
    bool wakeSent_ = false;
    bool settled_ = false;
    std::optional<std::string> title_;
    std::optional<ToneRequest> tone_;
    std::optional<MessageBox> box_;
    std::optional<bool> boxAnswer_;
    // Atomic, since every drawing step sets it: only the first change after a presentation
    // takes the mutex to wake the main thread.
    std::atomic<bool> frameChanged_ = false;
};

}  // namespace console::sdl
