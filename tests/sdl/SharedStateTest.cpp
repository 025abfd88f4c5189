// The hand-over between the main thread and the script thread: a stop reaches the script
// wherever it waits, a pause holds it at its next statement check, and a box is answered by
// the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "console/Console.hpp"
#include "console/sdl/SharedState.hpp"

namespace console::sdl {
namespace {

using namespace std::chrono_literals;

// Runs `wait` on a script thread, checks that it is still waiting after a while, then lets
// the main thread's `release` end the wait.
template <typename Wait, typename Release>
void expectHeldUntil(Wait wait, Release release) {
    auto waiting = std::async(std::launch::async, wait);
    EXPECT_EQ(waiting.wait_for(50ms), std::future_status::timeout);
    release();
    // Generous: on a busy machine the released thread may wait long for its turn.
    ASSERT_EQ(waiting.wait_for(30s), std::future_status::ready);
    waiting.get();
}

TEST(SharedState, AStopReachesTheScriptWhereverItWaits) {
    const struct {
        const char* name;
        void (*wait)(SharedState&);
    } waits[] = {
        {"line input", [](SharedState& s) { s.waitKey(1h); }},
        {"sleep", [](SharedState& s) { s.sleep(1h); }},
        {"pause",
         [](SharedState& s) {
             s.pause();
             s.checkpoint();
         }},
        {"error box",
         [](SharedState& s) {
             s.showBox({"Unhandled Error #258", "", true});
         }},
    };
    for (const auto& w : waits) {
        SharedState shared;
        expectHeldUntil([&] { EXPECT_THROW(w.wait(shared), Stopped) << w.name; },
                        [&] { shared.requestStop(); });
        EXPECT_THROW(shared.checkpoint(), Stopped) << w.name;
    }
}

TEST(SharedState, APauseHoldsTheStatementCheckUntilTheNextKeyPress) {
    SharedState shared;
    shared.checkpoint();
    shared.pause();
    expectHeldUntil([&] { shared.checkpoint(); }, [&] { EXPECT_TRUE(shared.resume()); });
    EXPECT_FALSE(shared.resume());
}

TEST(SharedState, KeysWaitInOrderUntilReadOrDiscarded) {
    SharedState shared;
    EXPECT_FALSE(shared.waitKey(0ms));
    for (int i = 0; i < 100; ++i) shared.pushKey({static_cast<std::uint8_t>(i + 1), 0});
    for (int i = 0; i < 100; ++i) EXPECT_EQ(shared.waitKey(0ms)->character, i + 1);
    shared.pushKey({'x', 0});
    shared.discardKeys();
    EXPECT_FALSE(shared.waitKey(0ms));
    expectHeldUntil([&] { EXPECT_EQ(shared.waitKey(1h)->character, 'y'); },
                    [&] {
                        shared.pushKey({'y', 0});
                    });
}

TEST(SharedState, TheMainThreadAnswersTheBox) {
    for (const bool answer : {true, false}) {
        SharedState shared;
        std::atomic<int> wakes = 0;
        shared.wakeMainWith([&] { return ++wakes > 0; });
        EXPECT_FALSE(shared.pendingBox());
        expectHeldUntil(
            [&] {
                EXPECT_EQ(shared.showBox({"caption", "text", true}), answer);
            },
            [&] {
                EXPECT_EQ(wakes, 1);
                ASSERT_TRUE(shared.pendingBox());
                EXPECT_EQ(shared.pendingBox()->caption, "caption");
                shared.answerBox(answer);
                EXPECT_FALSE(shared.pendingBox());
            });
    }
}

TEST(SharedState, OneWakeEventAtATimeReachesTheMainThread) {
    SharedState shared;
    int wakes = 0;
    bool delivered = true;
    // Handed over before the main thread first waits: its first pass finds it.
    shared.setTitle("Untitled");
    shared.wakeMainWith([&] {
        ++wakes;
        return delivered;
    });
    EXPECT_EQ(wakes, 0);

    shared.frameChanged();
    shared.setTitle("Mirvosa, Vodor?");
    shared.playTone({783.99, 0.2});
    EXPECT_EQ(wakes, 1);
    shared.wakeTaken();
    // A frame known to have changed wakes nobody until the main thread has taken it.
    shared.frameChanged();
    EXPECT_EQ(wakes, 1);
    EXPECT_TRUE(shared.takeFrameChange());
    EXPECT_FALSE(shared.takeFrameChange());
    shared.frameChanged();
    EXPECT_EQ(wakes, 2);

    // A wake event that could not be sent is tried again at the next hand-over.
    shared.wakeTaken();
    delivered = false;
    shared.setTitle("a");
    delivered = true;
    shared.endProgram();
    shared.setTitle("b");
    EXPECT_EQ(wakes, 4);
}

TEST(SharedState, TheMainThreadTakesTheLatestToneOnce) {
    SharedState shared;
    EXPECT_FALSE(shared.takeTone());
    shared.playTone({440, 0.1});
    shared.playTone({783.99, 0.2});
    const std::optional<ToneRequest> tone = shared.takeTone();
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->hertz, 783.99);
    EXPECT_EQ(tone->seconds, 0.2);
    EXPECT_FALSE(shared.takeTone());
}

}  // namespace
}  // namespace console::sdl
