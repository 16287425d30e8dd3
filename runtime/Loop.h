#pragma once
// The one ordered event stream of the game: a virtual clock in integer microseconds, input events,
// completions posted from other threads, one-shot timers and frame ticks.
//
// Everything the game does runs inside `advanceTo` on the thread that owns the loop. At one instant the
// order is fixed: queued input, then posted completions, then due timers (by due time, then by order of
// creation), then the tick. So a handler deferred by 1 ms always runs before the next frame, and a
// timer due exactly on a tick runs before it. Ticks fall at the exact times n * 1'000'000 / fps; at
// frame rate 0 there are none, but timers and completions still run.
//
// A tick first runs the frame advance (the stage's playing clips), then the tick listeners in the
// order they subscribed. Timers and listeners may carry an owner: once the owner is gone they are
// dropped without running.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace rt {

using Micros = std::int64_t;             // time on the loop's clock, in microseconds
using Owner = std::weak_ptr<const void>; // lifetime token: a callback with an expired owner is dropped

class Loop {
public:
    using Id = std::uint64_t; // names a timer or a tick listener; 0 is never used

    explicit Loop(int fps = 24);

    // Clock --------------------------------------------------------------------------------------
    Micros now() const { return m_now; }                // current time
    int frameRate() const { return m_fps; }             // ticks per second; 0 means no ticks
    void setFrameRate(int fps);                         // next tick is the first one after now
    std::uint64_t ticks() const { return m_tickCount; } // ticks run since the loop began
    std::optional<Micros> nextTickTime() const;         // none at frame rate 0

    // Scheduling ---------------------------------------------------------------------------------
    Id after(Micros delay, std::function<void()> fn);              // one-shot timer, delay >= 0
    Id after(Micros delay, std::function<void()> fn, Owner owner); // dropped once owner is gone
    void cancel(Id timer);                                         // unknown or spent ids are ignored
    void pushInput(std::function<void()> deliver);                 // input, delivered at the current time
    void post(std::function<void()> fn);                           // thread-safe completion

    Id onTick(std::function<void()> fn);              // listener run on every tick, after the frame advance
    Id onTick(std::function<void()> fn, Owner owner); // dropped once owner is gone
    void removeTickListener(Id listener);
    void setFrameAdvance(std::function<void()> advance); // first work of every tick (the stage's clips)

    // Driving ------------------------------------------------------------------------------------
    void advanceTo(Micros t); // runs everything due up to and including t, then sets now to t
    void advanceBy(Micros d) { advanceTo(m_now + d); }
    void frames(int n); // advances through the next n ticks (nothing at frame rate 0)
    void runPending();  // runs queued input and completions at the current time
    bool waitForPost(std::chrono::milliseconds limit); // blocks until a completion is posted

private:
    struct Timer {
        Micros due;
        Id id;
        std::function<void()> fn;
        std::optional<Owner> owner;
    };
    struct Listener {
        Id id;
        std::function<void()> fn;
        std::optional<Owner> owner;
    };

    bool runOneQueued();
    void drainPosted();
    void runTick();
    static bool alive(const std::optional<Owner>& owner) { return !owner || !owner->expired(); }
    Micros tickTime(std::uint64_t index) const;
    Id addTimer(Micros delay, std::function<void()> fn, std::optional<Owner> owner);
    Id addListener(std::function<void()> fn, std::optional<Owner> owner);

    Micros m_now = 0;                                // current time
    int m_fps = 0;                                   // frame rate
    std::uint64_t m_tickIndex = 1;                   // index of the next tick at the current frame rate
    std::uint64_t m_tickCount = 0;                   // ticks run
    Id m_nextId = 1;                                 // next timer or listener id
    std::vector<Timer> m_timers;                     // pending timers, unordered
    std::vector<Listener> m_listeners;               // tick listeners in subscription order
    std::function<void()> m_advance;                 // frame advance, run first in a tick
    std::deque<std::function<void()>> m_input;       // queued input
    std::deque<std::function<void()>> m_completions; // completions taken from m_posted

    std::mutex m_postMutex;                     // guards m_posted
    std::condition_variable m_postSignal;       // signalled on post
    std::deque<std::function<void()>> m_posted; // completions from any thread
};

} // namespace rt
