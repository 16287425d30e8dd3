/*
 * Feeds scripted presses, moves, releases and frame ticks to `MyClickManager` and compares the
 * resulting handler calls, colours and keys. Each table row gets a new `Bench`, so its bindings
 * and clock start fresh. Handlers for presses, releases, leaving and coming over are queued for 1
 * ms after the touch, so a test has to advance the loop before it reads the log. Move handlers run
 * on frame ticks instead, and the colour has already changed when the touch returns.
 */
#include "lib/MyClickManager.h"

#include "TouchBench.h"
#include "system/IFScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using touchtest::Touch;

// Region: fixture. Object `a` covers 100..200 on both axes of the stage, inside the scene.
struct Bench : touchtest::TouchBench {
    // The argument is the common lightness of a held object. The default 0 is neutral, so only
    // tests that pass another value see a colour change.
    explicit Bench(double lightness = 0) : clicks(lightness, loop) {}

    MyClickManager clicks;
    std::shared_ptr<rt::Node> a = box(*scene, {100, 100}, {0, 0, 100, 100});
};

// What counts is that the object is both a node and an `IFScene`; the empty overrides merely make
// the type concrete.
struct FakeScene : rt::Node, IFScene {
    void _start() override {}
    void play_loop() override {}
    void _remove() override {}
    void _delete() override {}
    void _taiki() override {}
    void _fukki() override {}
    void _chudan() override {}
    void _active() override {}
};

// In the space of `a`, which starts at 100, this is (50, 50). The coordinates are whole numbers,
// which the move tests depend on.
constexpr rt::Point kOn{150, 150};
constexpr rt::Point kOn2{160, 170};
constexpr rt::Point kOff{500, 500}; // nothing drawn there: the stage is the target

// A tap on `a` at 0 ms (press) and 10 ms (release).
const std::vector<Touch> kTap = {{'d', kOn}, {'u', kOn}};

// Region: tests.

// Touches are 10 ms apart from 0 ms on, so "x@11" is a call queued by the touch at 10 ms.
TEST(MyClickManager, BindingsAndTouchSequencesGiveTheExactCalls) {
    const struct Case {
        const char* name;
        // Runs before the first touch. Where a row registers twice, the order of the registrations
        // is what it tests.
        std::function<void(Bench&)> bind;
        std::vector<Touch> touches;
        std::vector<std::string> calls;
    } cases[] = {
        {"click: a tap calls the release handler 1 ms after the release",
         [](Bench& b) { b.clicks.addEventListener(*b.a, b.logger("click")); },
         kTap,
         {"click@11"}},
        {"click: press, leave, release elsewhere calls nothing",
         [](Bench& b) { b.clicks.addEventListener(*b.a, b.logger("click")); },
         {{'d', kOn}, {'m', kOff}, {'u', kOff}},
         {}},
        {"click and out: press, leave, release elsewhere calls out when it leaves",
         [](Bench& b) {
             b.clicks.addEventListener(*b.a, b.logger("click"));
             // The move at 10 ms is what leaves the object, hence "out@11"; the release at 20 ms
             // adds nothing.
             b.clicks.addEventListenerOut(*b.a, b.logger("out"));
         },
         {{'d', kOn}, {'m', kOff}, {'u', kOff}},
         {"out@11"}},
        {"click and out: a tap calls only the click (the leave after a release finds no press)",
         [](Bench& b) {
             b.clicks.addEventListener(*b.a, b.logger("click"));
             b.clicks.addEventListenerOut(*b.a, b.logger("out"));
         },
         kTap,
         {"click@11"}},
        {"click: coming back after leaving does not restore the press",
         [](Bench& b) {
             // Leaving at 10 ms ends the press for good. The pointer is back at 20 ms, but the
             // release at 30 ms has no press to complete, so "out" stays the only call.
             b.clicks.addEventListener(*b.a, b.logger("click"));
             b.clicks.addEventListenerOut(*b.a, b.logger("out"));
         },
         {{'d', kOn}, {'m', kOff}, {'m', kOn}, {'u', kOn}},
         {"out@11"}},
        {"click: a release over it after a press elsewhere calls nothing",
         [](Bench& b) { b.clicks.addEventListener(*b.a, b.logger("click")); },
         {{'d', kOff}, {'m', kOn}, {'u', kOn}},
         {}},
        {"up: a release over it after a press elsewhere calls it",
         [](Bench& b) { b.clicks.addEventListenerUP(*b.a, b.logger("up")); },
         {{'d', kOff}, {'m', kOn}, {'u', kOn}},
         {"up@21"}},
        {"down: the press calls it",
         [](Bench& b) { b.clicks.addEventListenerDown(*b.a, b.logger("down")); },
         kTap,
         {"down@1"}},
        {"down-up: the press, then the release",
         [](Bench& b) { b.clicks.addEventListenerDownUp(*b.a, b.logger("down"), b.logger("release")); },
         kTap,
         {"down@1", "release@11"}},
        {"down and up (the drag set): the release handler twice",
         [](Bench& b) {
             // With both bindings the release reaches the handler by two ways: as the end of a
             // press on the object and as a plain release over it. The row above with a press
             // elsewhere has just the second way and gets one call.
             b.clicks.addEventListenerDown(*b.a, b.logger("down"));
             b.clicks.addEventListenerUP(*b.a, b.logger("up"));
         },
         kTap,
         {"down@1", "up@11", "up@11"}},
        {"a handler that removes its binding drops the call queued after it",
         [](Bench& b) {
             b.clicks.addEventListenerDown(*b.a, b.logger("down"));
             b.clicks.addEventListenerUP(*b.a, [&b](const rt::PointerEvent&) {
                 b.log.push_back(b.stamp("up"));
                 // Both release calls are already queued at this point, as the previous row shows.
                 // The second must be dropped when its turn comes, so a binding is checked when
                 // the call runs and not just when it is queued.
                 b.clicks.removeEventListener(*b.a);
             });
         },
         kTap,
         {"down@1", "up@11"}},
        {"a second click keeps the first handler",
         [](Bench& b) {
             // The first registration wins; the second neither replaces the handler nor adds
             // another.
             b.clicks.addEventListener(*b.a, b.logger("first"));
             b.clicks.addEventListener(*b.a, b.logger("second"));
         },
         kTap,
         {"first@11"}},
        {"a down after a click is ignored",
         [](Bench& b) {
             // The first registration also settles the kind of binding: a click stays without a
             // press handler, and in the next row a down stays without a release handler.
             b.clicks.addEventListener(*b.a, b.logger("click"));
             b.clicks.addEventListenerDown(*b.a, b.logger("down"));
         },
         kTap,
         {"click@11"}},
        {"a click after a down is ignored",
         [](Bench& b) {
             b.clicks.addEventListenerDown(*b.a, b.logger("down"));
             b.clicks.addEventListener(*b.a, b.logger("click"));
         },
         kTap,
         {"down@1"}},
        {"an up after a click is ignored, listener and all",
         [](Bench& b) {
             b.clicks.addEventListener(*b.a, b.logger("click"));
             // Had the up listener been added in spite of the click, the release would log a
             // second entry, as it does for the drag set.
             b.clicks.addEventListenerUP(*b.a, b.logger("up"));
         },
         kTap,
         {"click@11"}},
        {"over: the held pointer coming over it",
         [](Bench& b) { b.clicks.addEventListenerOver(*b.a, b.logger("over")); },
         {{'d', kOff}, {'m', kOn}, {'u', kOn}},
         {"over@11"}},
        {"out alone: nothing presses it, so it is never called",
         [](Bench& b) { b.clicks.addEventListenerOut(*b.a, b.logger("out")); },
         {{'d', kOn}, {'m', kOff}, {'u', kOff}},
         {}},
        {"a press on a child reaches the bound parent",
         [](Bench& b) {
             // The child covers 140 to 160 on the stage, so the touch at (150, 150) lands on it
             // and not directly on `a`.
             Bench::box(*b.a, {40, 40}, {0, 0, 20, 20});
             b.clicks.addEventListenerDownUp(*b.a, b.logger("down"), b.logger("release"));
         },
         {{'d', kOn}, {'u', kOn}},
         {"down@1", "release@11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        c.bind(b);
        b.play(c.touches);
        EXPECT_EQ(b.log, c.calls);
    }
}

TEST(MyClickManager, QueuedCallsRunOneMillisecondAfterTheirEventInEventOrder) {
    Bench b;
    // Covers x 300 to 400 and y 100 to 200, next to `a` without touching it, so a single move can
    // leave one and enter the other.
    auto other = Bench::box(*b.scene, {300, 100}, {0, 0, 100, 100});
    b.clicks.addEventListenerDownUp(*b.a, b.logger("a-down"), b.logger("a-up"));
    b.clicks.addEventListenerOut(*b.a, b.logger("a-out"));
    b.clicks.addEventListenerOver(*other, b.logger("other-over"));
    b.touch({'d', kOn});
    b.touch({'m', {350, 150}}); // leaves a, comes over the other, at the same instant
    // The loop counts in microseconds: 999 stops just short of the millisecond, and the one that
    // follows makes it exactly 1000. All three calls fall due together, so their order in the log
    // is the order of the events.
    b.loop.advanceBy(999);
    EXPECT_TRUE(b.log.empty());
    b.loop.advanceBy(1);
    EXPECT_EQ(b.log, (std::vector<std::string>{"a-down@1", "a-out@1", "other-over@1"}));
}

// Each row: touches and ticks ('t', one frame at 24 fps) after a press on `a`; the ticks on which the
// move handler ran.
TEST(MyClickManager, MoveHandlerRunsOnEveryHeldTickAwayFromThePressPoint) {
    const struct Case {
        const char* name;
        rt::Point press;
        std::vector<Touch> then;
        // Numbers of the loop's ticks, counted from 1. In the row that moves back, tick 1 finds
        // the pointer at (160, 170) and runs the handler, while tick 2 finds it on the press point
        // and does not. In the last row the pointer returns before tick 3, but leaving has ended
        // the press, so the list stays {1}.
        std::vector<std::uint64_t> ticks;
    } cases[] = {
        {"resting on a whole press point: silent", kOn, {{'t', {}}, {'t', {}}}, {}},
        {"resting between whole units: every tick", {150.5, 150.25}, {{'t', {}}, {'t', {}}}, {1, 2}},
        {"moved away: every tick, also while resting",
         kOn,
         {{'m', kOn2}, {'t', {}}, {'t', {}}, {'t', {}}},
         {1, 2, 3}},
        {"moved back onto the press point: silent there",
         kOn,
         {{'m', kOn2}, {'t', {}}, {'m', kOn}, {'t', {}}},
         {1}},
        {"released: stops", kOn, {{'m', kOn2}, {'t', {}}, {'u', kOn2}, {'t', {}}}, {1}},
        {"leaving the object: stops",
         kOn,
         {{'m', kOn2}, {'t', {}}, {'m', kOff}, {'t', {}}, {'m', kOn2}, {'t', {}}},
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        std::vector<std::uint64_t> ticks;
        b.clicks.addEventListenerMove(*b.a,
                                      [&](const rt::PointerEvent&) { ticks.push_back(b.loop.ticks()); });
        b.touch({'d', c.press});
        // A 't' is no touch: it advances the loop by one frame, on which a held object's move
        // handler may run.
        for (const Touch& t : c.then)
            t.kind == 't' ? b.loop.frames(1) : b.touch(t);
        EXPECT_EQ(ticks, c.ticks);
    }
}

TEST(MyClickManager, MoveEventCarriesThePointerNowInStageAndTargetSpace) {
    Bench b;
    std::vector<rt::PointerEvent> seen;
    b.clicks.addEventListenerMove(*b.a, [&](const rt::PointerEvent& e) { seen.push_back(e); });
    b.touch({'d', kOn});
    b.touch({'m', kOn2});
    b.loop.frames(1);
    // Reading `seen[0]` below needs an element, so a wrong count has to stop the test here.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].stagePoint, kOn2);
    // `a` starts at (100, 100), so stage (160, 170) becomes (60, 70) in its own space.
    EXPECT_EQ(seen[0].localPoint, (rt::Point{60, 70}));
    EXPECT_EQ(seen[0].type, rt::PointerEvent::Type::Down); // the saved press, moved
    EXPECT_EQ(seen[0].target.lock(), b.a);
}

TEST(MyClickManager, MoveTimerStopAllSilencesMovesUntilTheNextPress) {
    Bench b;
    int moves = 0;
    b.clicks.addEventListenerMove(*b.a, [&](const rt::PointerEvent&) { ++moves; });
    b.touch({'d', kOn});
    b.touch({'m', kOn2});
    b.loop.frames(1);
    // The pointer is still held and away from its press point, so without this call the next two
    // frames would raise the count to 3.
    b.clicks.moveTimerStopAll();
    b.loop.frames(2);
    EXPECT_EQ(moves, 1);
    b.touch({'u', kOn2});
    // A new press starts the moves again, which shows that the handler itself was kept and only
    // the running timer stopped.
    b.touch({'d', kOn});
    b.touch({'m', kOn2});
    b.loop.frames(1);
    EXPECT_EQ(moves, 2);
}

TEST(MyClickManager, PressLightness) {
    const rt::ColorTransform neutral{};
    // A colour that is neither neutral nor a lightness used here, so a row can tell an object left
    // alone from one reset to neutral.
    const rt::ColorTransform tint{.redMultiplier = 0.5};
    const struct Case {
        const char* name;
        std::function<void(Bench&)> bind;
        std::vector<Touch> end; // after the press
        rt::ColorTransform held, after;
    } cases[] = {
        {"click: the common lightness while held, neutral after the release",
         [](Bench& b) { b.clicks.addEventListener(*b.a, b.logger("click")); },
         {{'u', kOn}},
         rt::ColorTransform::lightness(0.3),
         neutral},
        {"leaving restores the resting lightness",
         [](Bench& b) { b.clicks.addEventListener(*b.a, b.logger("click")); },
         {{'m', kOff}},
         rt::ColorTransform::lightness(0.3),
         neutral},
        {"setDownMeido darkens below 0",
         [](Bench& b) {
             b.clicks.addEventListenerDown(*b.a, b.logger("down"));
             // The object's own value takes the place of the common 0.3.
             b.clicks.setDownMeido(*b.a, -0.5);
         },
         {{'u', kOn}},
         rt::ColorTransform::lightness(-0.5),
         neutral},
        {"lightness 0 replaces a tint",
         [&](Bench& b) {
             b.a->setColorTransform(tint);
             b.clicks.addEventListener(*b.a, b.logger("click"));
             // 0 is a real setting and does not mean "leave the colour alone": the press writes
             // the neutral transform, and the tint is gone after the release too.
             b.clicks.setDownMeido(*b.a, 0);
         },
         {{'u', kOn}},
         neutral,
         neutral},
        {"an alpha-0 object keeps its colour",
         [&](Bench& b) {
             b.a->setAlpha(0);
             b.a->setColorTransform(tint);
             b.clicks.addEventListener(*b.a, b.logger("click"));
         },
         {{'u', kOn}},
         tint,
         tint},
        {"an object with a move handler keeps its colour",
         [&](Bench& b) {
             b.a->setColorTransform(tint);
             b.clicks.addEventListener(*b.a, b.logger("click"));
             // The click binding takes presses as before, but the added move handler alone is
             // enough to keep the colour untouched.
             b.clicks.addEventListenerMove(*b.a, b.logger("move"));
         },
         {{'u', kOn}},
         tint,
         tint},
        {"an up binding takes no press",
         [&](Bench& b) {
             b.a->setColorTransform(tint);
             b.clicks.addEventListenerUP(*b.a, b.logger("up"));
         },
         {{'u', kOn}},
         tint,
         tint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b(0.3);
        c.bind(b);
        b.touch({'d', kOn});
        // Read without advancing the loop, so the colour has to change during the touch itself and
        // not in the queued call.
        EXPECT_EQ(b.a->colorTransform(), c.held);
        for (const Touch& t : c.end)
            b.touch(t);
        EXPECT_EQ(b.a->colorTransform(), c.after);
    }
}

TEST(MyClickManager, ScenesNeverChangeColour) {
    Bench b(0.3);
    auto scene = std::make_shared<FakeScene>();
    b.scene->addChild(scene);
    // Gives the scene something to hit. It was added after `a` and covers the whole area, so it
    // lies on top at (150, 150), and the press reaches the scene through it.
    Bench::box(*scene, {0, 0}, {0, 0, 640, 1120});
    b.clicks.addEventListener(*scene, b.logger("scene"));
    b.touch({'d', kOn});
    EXPECT_EQ(scene->colorTransform(), rt::ColorTransform{});
    // The clock has not moved since the press, so this release is still at 0 ms and its call comes
    // at 1 ms.
    b.play({{'u', kOn}});
    EXPECT_EQ(b.log, (std::vector<std::string>{"scene@1"}));
}

TEST(MyClickManager, RemoveEventListenerAllOfASceneKeepsItsOwnKey) {
    Bench b;
    auto inner = Bench::box(*b.a, {0, 0}, {0, 0, 50, 50}); // a child of `a`, below the scene
    // Hangs on the stage beside the scene, so a removal that walks down from the scene must not
    // reach it.
    auto outside = Bench::box(*b.stage, {300, 100}, {0, 0, 100, 100});
    auto detached = Bench::box(*b.scene, {0, 0}, {});
    b.clicks.setKey(*b.scene, 7);
    b.clicks.addEventListener(*b.scene, b.logger("scene"));
    b.clicks.addEventListener(*b.a, b.logger("a"));
    b.clicks.addEventListener(*inner, b.logger("inner"));
    b.clicks.addEventListener(*outside, b.logger("outside"));
    b.clicks.addEventListener(*detached, b.logger("detached"));
    // Taken out of the tree before the removal below, so its binding has to survive although it
    // was once under the scene.
    b.scene->removeChild(*detached);

    b.clicks.removeEventListenerAll(*b.scene);

    // An event built by hand: `getKey` needs only the target, so the key can be read without a
    // touch.
    rt::PointerEvent onScene;
    onScene.target = b.scene->handle();
    // The scene's binding still exists but is emptied of its handlers, which is how its key
    // survives. The objects below lose their bindings altogether.
    EXPECT_TRUE(b.clicks.hitCheck(*b.scene));
    EXPECT_EQ(b.clicks.getKey(onScene), 7);
    EXPECT_FALSE(b.clicks.hitCheck(*b.a));
    EXPECT_FALSE(b.clicks.hitCheck(*inner));
    EXPECT_TRUE(b.clicks.hitCheck(*outside));
    EXPECT_TRUE(b.clicks.hitCheck(*detached));
    // The first tap, over `a` and the scene, must be silent. The second is released as the fourth
    // touch at 30 ms, giving "outside@31".
    b.play({{'d', kOn}, {'u', kOn}, {'d', {350, 150}}, {'u', {350, 150}}});
    EXPECT_EQ(b.log, (std::vector<std::string>{"outside@31"}));

    b.log.clear();
    b.clicks.addEventListener(*b.scene, b.logger("scene again")); // the emptied binding fills again
    // The clock has run on from the earlier touches, so the expected time is counted from here:
    // the release 10 ms later plus 1 ms for the queue.
    const rt::Micros start = b.loop.now();
    b.play(kTap);
    EXPECT_EQ(b.log, (std::vector<std::string>{"scene again@" + std::to_string(start / 1000 + 11)}));
}

TEST(MyClickManager, KeysBelongToTheTargetsOwnBinding) {
    Bench b;
    auto child = Bench::box(*b.a, {0, 0}, {0, 0, 20, 20}); // stage 100..120
    std::vector<int> keys;
    b.clicks.setKey(*b.a, 3);
    b.clicks.addEventListener(*b.a, [&](const rt::PointerEvent& e) { keys.push_back(b.clicks.getKey(e)); });
    // Both taps run the handler of `a`. The first lands on the child, which has no key of its own
    // and so reads 0; the second lands on `a` itself and reads 3.
    b.play({{'d', {110, 110}}, {'u', {110, 110}}, {'d', kOn}, {'u', kOn}});
    EXPECT_EQ(keys, (std::vector<int>{0, 3})); // on the child the target is the child

    b.clicks.removeEventListener(*b.a);
    EXPECT_FALSE(b.clicks.hitCheck(*b.a));
    // Binding again starts without a key, so the tap adds a 0 and not the earlier 3.
    b.clicks.addEventListener(*b.a, [&](const rt::PointerEvent& e) { keys.push_back(b.clicks.getKey(e)); });
    b.play(kTap);
    EXPECT_EQ(keys, (std::vector<int>{0, 3, 0})); // the key went with the binding
}

// The release handler dereferences the object it was given. If a removal let the queued call through
// after the object was destroyed, AddressSanitizer would report it.
TEST(MyClickManager, ARemovedBindingsQueuedCallNeverArrives) {
    const struct Case {
        const char* name;
        std::function<void(Bench&)> remove;
    } cases[] = {
        {"removeEventListener of the object", [](Bench& b) { b.clicks.removeEventListener(*b.a); }},
        {"removeEventListenerAll of its scene", [](Bench& b) { b.clicks.removeEventListenerAll(*b.scene); }},
        {"removeEventListenerAll of the object itself",
         [](Bench& b) { b.clicks.removeEventListenerAll(*b.a); }},
        {"the object destroyed",
         [](Bench& b) {
             // Both references have to go: the scene's here and the test's on the next line. With
             // either left, the object would live on and the row would not test destruction.
             b.scene->removeChild(*b.a);
             b.a.reset();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        // A plain pointer keeps the object from being held alive by the handler, which a shared
        // one would do.
        rt::Node* object = b.a.get();
        b.clicks.addEventListenerDownUp(*b.a, b.logger("down"), [&b, object](const rt::PointerEvent&) {
            b.log.push_back(b.stamp("release " + std::to_string(object->numChildren())));
        });
        b.touch({'d', kOn});
        b.advanceMs(10);
        b.touch({'u', kOn});
        // The release call is queued at 10 ms for 11 ms and the clock has not moved, so the
        // removal falls exactly between the two.
        c.remove(b);
        b.advanceMs(5);
        // "down@1" shows that the binding worked before the removal, so the missing release is due
        // to the removal and not to a touch that missed.
        EXPECT_EQ(b.log, (std::vector<std::string>{"down@1"}));
    }
}

} // namespace
