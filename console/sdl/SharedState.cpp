/*
 * Every member works under the one mutex. Script-side calls make their change through handOver or
 * wait on the condition variable. Main-thread calls take the change or answer it and then notify.
 * handOver sends at most one wake event until wakeTaken clears wakeSent_. When sending fails, the
 * flag is cleared again so that a later hand-over retries. Word of a changed frame is the only
 * state kept outside the mutex.
 */
#include "console/sdl/SharedState.hpp"

#include <utility>

#include "console/Console.hpp"

namespace console::sdl {

template <typename Change>
void SharedState::handOver(Change change, bool wake) {
    {
        const std::lock_guard lock(mutex_);
        change();
        // A wake goes out only when asked for, once a wake function is set, and while none is in
        // flight.
        wake = wake && wakeMain_ && !wakeSent_;
        if (wake) wakeSent_ = true;
    }
    // wakeMain_ is called with the lock released. A false return clears wakeSent_, so a failed
    // send does not silence every later hand-over.
    if (!wake || wakeMain_()) return;
    const std::lock_guard lock(mutex_);
    wakeSent_ = false;
}

void SharedState::wakeMainWith(std::function<bool()> wakeMain) {
    const std::lock_guard lock(mutex_);
    wakeMain_ = std::move(wakeMain);
}

void SharedState::pushKey(Key key) {
    {
        const std::lock_guard lock(mutex_);
        keys_.push_back(key);
    }
    changed_.notify_all();
}

void SharedState::pause() {
    const std::lock_guard lock(mutex_);
    paused_ = true;
}

bool SharedState::resume() {
    bool wasPaused = false;
    {
        const std::lock_guard lock(mutex_);
        wasPaused = std::exchange(paused_, false);
    }
    changed_.notify_all();
    return wasPaused;
}

void SharedState::endProgram(int status) {
    handOver([&] {
        // The first status wins: endProgram(102) and then endProgram() leaves 102.
        if (!programEnded_) exitStatus_ = status;
        programEnded_ = true;
        // The script stops at once, not at the loop's next pass: a line whose Enter comes
        // with the close is never acted on.
        stopRequested_ = true;
    });
    // This releases any script wait, which then throws Stopped.
    changed_.notify_all();
}

bool SharedState::programEnded() const {
    const std::lock_guard lock(mutex_);
    return programEnded_;
}

int SharedState::exitStatus() const {
    const std::lock_guard lock(mutex_);
    return exitStatus_;
}

void SharedState::requestStop() {
    {
        const std::lock_guard lock(mutex_);
        stopRequested_ = true;
    }
    changed_.notify_all();
}

void SharedState::wakeTaken() {
    const std::lock_guard lock(mutex_);
    wakeSent_ = false;
}

std::optional<std::string> SharedState::takeTitle() {
    const std::lock_guard lock(mutex_);
    return std::exchange(title_, std::nullopt);
}

std::optional<ToneRequest> SharedState::takeTone() {
    const std::lock_guard lock(mutex_);
    return std::exchange(tone_, std::nullopt);
}

std::optional<MessageBox> SharedState::pendingBox() const {
    const std::lock_guard lock(mutex_);
    // An answer the script has not yet taken hides the box, so the main loop never shows it a
    // second time.
    if (boxAnswer_) return std::nullopt;
    return box_;
}

void SharedState::answerBox(bool yes) {
    {
        const std::lock_guard lock(mutex_);
        boxAnswer_ = yes;
    }
    changed_.notify_all();
}

void SharedState::settle() {
    // The main thread is woken only when there is a changed frame to present early.
    handOver([this] { settled_ = true; }, frameChanged_.load());
}

bool SharedState::scriptSettled() const {
    const std::lock_guard lock(mutex_);
    return settled_;
}

std::optional<Key> SharedState::waitKey(std::chrono::milliseconds timeout) {
    settle();
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [this] { return stopRequested_ || !keys_.empty(); });
    settled_ = false;
    // A stop wins over queued keys. A timeout with no key gives nothing.
    throwIfStopped();
    if (keys_.empty()) return std::nullopt;
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

void SharedState::discardKeys() {
    const std::lock_guard lock(mutex_);
    keys_.clear();
}

void SharedState::checkpoint() {
    std::unique_lock lock(mutex_);
    if (paused_ && !stopRequested_) {
        // The lock is released because settle takes the non-recursive mutex itself through
        // handOver.
        lock.unlock();
        settle();
        lock.lock();
        // There is no timeout: only resume or a stop ends the pause.
        changed_.wait(lock, [this] { return stopRequested_ || !paused_; });
        settled_ = false;
    }
    throwIfStopped();
}

void SharedState::sleep(std::chrono::milliseconds duration) {
    settle();
    std::unique_lock lock(mutex_);
    // Only a stop ends the sleep early.
    changed_.wait_for(lock, duration, [this] { return stopRequested_; });
    settled_ = false;
    throwIfStopped();
}

void SharedState::setTitle(std::string_view title) {
    handOver([&] { title_ = std::string(title); });
}

void SharedState::playTone(ToneRequest tone) {
    handOver([&] { tone_ = tone; });
}

bool SharedState::showBox(MessageBox box) {
    handOver([&] {
        box_ = std::move(box);
        boxAnswer_.reset();
    });
    std::unique_lock lock(mutex_);
    // The script blocks until answerBox or a stop. Both the box and its answer are then cleared
    // for the next request.
    changed_.wait(lock, [this] { return stopRequested_ || boxAnswer_.has_value(); });
    box_.reset();
    throwIfStopped();
    return *std::exchange(boxAnswer_, std::nullopt);
}

void SharedState::frameChanged() {
    // Only the first change after the main thread took the frame needs to wake it.
    if (!frameChanged_.exchange(true)) handOver([] {});
}

void SharedState::throwIfStopped() const {
    // Callers read this while holding the mutex.
    if (stopRequested_) throw Stopped();
}

}  // namespace console::sdl
