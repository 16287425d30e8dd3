#pragma once
// Bounded waits for the end-to-end tests: the loop runs the completions that the HTTP worker posts,
// until a condition holds or about ten seconds of real time have passed. The virtual clock does not
// move here; time-outs are driven with advanceBy.
#include "runtime/Loop.h"

#include <chrono>
#include <functional>
#include <thread>

namespace nettest {

inline bool pumpUntil(rt::Loop& loop, const std::function<bool()>& done) {
    for (int round = 0; round < 100 && !done(); ++round) {
        loop.waitForPost(std::chrono::milliseconds(100));
        loop.runPending();
    }
    return done();
}

// For state on the server's threads, which posts nothing to the loop.
inline bool waitUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 2000 && !done(); ++round)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
}

} // namespace nettest
