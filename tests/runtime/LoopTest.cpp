/*
 * Drives the loop by hand on a virtual clock in microseconds, so ticks, timers, input and posted
 * work run in an order the tests can state exactly. Most tests move time forward and then compare
 * a counter or a log that the callbacks wrote.
 */
#include "runtime/Loop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

TEST(Loop, OneSecondAt24FpsIsExactly24Ticks) {
    rt::Loop loop(24);
    loop.advanceTo(1'000'000);
    EXPECT_EQ(loop.ticks(), 24u);
    loop.advanceTo(1'041'665);
    EXPECT_EQ(loop.ticks(), 24u);
    loop.advanceTo(1'041'666); // 25 * 1'000'000 / 24, rounded down
    EXPECT_EQ(loop.ticks(), 25u);
}

TEST(Loop, TiesRunInputThenCompletionsThenTimersThenTick) {
    rt::Loop loop(24);
    std::string log;
    loop.setFrameAdvance([&] { log += "T"; });
    loop.advanceTo(41'000);
    // The first tick at 24 frames a second falls at 41'666, which is 41'000 + 666. Both timers tie
    // with it and with each other, and run in the order they were added.
    loop.after(666, [&] { log += "2"; }); // due on the tick itself
    loop.after(666, [&] { log += "3"; });
    loop.post([&] { log += "c"; });
    loop.pushInput([&] {
        log += "i";
        loop.after(1000, [&] { log += "d"; }); // deferred by 1 ms: still before the next frame
    });
    loop.frames(2);
    EXPECT_EQ(log, "ic23TdT");
}

TEST(Loop, TimersRunAtFrameRateZeroAndNoTicks) {
    rt::Loop loop(24);
    loop.setFrameRate(0);
    int fired = 0;
    loop.after(5'000'000, [&] { ++fired; });
    loop.advanceBy(5'000'000);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(loop.ticks(), 0u);
    loop.setFrameRate(24);
    loop.frames(1);
    // The tick grid starts afresh when the rate is set again: one frame after 5'000'000 is 41'666
    // later.
    EXPECT_EQ(loop.now(), 5'041'666);
}

TEST(Loop, CallbacksOfAGoneOwnerNeverRun) {
    rt::Loop loop(24);
    int runs = 0;
    auto owner = std::make_shared<int>(0);
    loop.after(
        1000, [&] { ++runs; }, owner);
    loop.onTick([&] { ++runs; }, owner);
    owner.reset();
    loop.frames(3);
    EXPECT_EQ(runs, 0);
}

TEST(Loop, ListenerRemovedDuringTickDoesNotRun) {
    rt::Loop loop(24);
    std::string log;
    rt::Loop::Id second = 0;
    loop.onTick([&] {
        log += "a";
        // The id is captured by reference because the second listener is registered only
        // afterwards.
        loop.removeTickListener(second);
    });
    second = loop.onTick([&] { log += "b"; });
    loop.frames(2);
    EXPECT_EQ(log, "aa");
}

TEST(Loop, CompletionPostedFromAnotherThreadRunsOnTheLoop) {
    rt::Loop loop(24);
    const auto loopThread = std::this_thread::get_id();
    bool ranOnLoop = false;
    std::thread worker([&] { loop.post([&] { ranOnLoop = std::this_thread::get_id() == loopThread; }); });
    worker.join();
    // The worker has been joined, so its post is already queued. It runs only in the call below,
    // on this thread.
    ASSERT_TRUE(loop.waitForPost(std::chrono::milliseconds(1000)));
    loop.runPending();
    EXPECT_TRUE(ranOnLoop);
}

} // namespace
