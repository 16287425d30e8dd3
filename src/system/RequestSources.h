#pragma once
// What the game's server requests take from the world besides the network: the wall clock (for the
// "xtime" stamps and the install report's local dates) and random whole numbers (for the cache
// breakers "xram" and "ram"). Main passes `system()`; tests pass fixed ones, so every address is exact.
#include <cstdint>
#include <functional>

struct RequestSources {
    std::function<std::int64_t()> unixMillis; // milliseconds since 1 January 1970, UTC
    std::function<int(int, int)> random;      // a whole number from min to max, both included

    static RequestSources system(); // the system clock and MyUtil::xGetRandom
};
