/*
 * Checks button presses on a simulated clock: touches go in at chosen milliseconds, and handler
 * calls, sound starts, scales and hit rectangles are compared with exact expectations. `Bench`
 * wires a recording audio backend, the sound table and a click manager into the `ButtonManager`
 * under test. A button is registered first and the clock then moves forward through `tap` or
 * `advanceToMs`, so the times within a test have to rise. Log entries read "name@ms", with the
 * time at which the handler ran.
 */
#include "ButtonManager.h"

#include "TouchBench.h"
#include "lib/SoundMaster.h"
#include "runtime/RecordingAudio.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Region: fixture. A button drawing 100 x 50 centred on its origin at (320, 500) in the scene, the
// sound table on a recording backend, the standard press sound "SE_TAP" as at start-up.
struct Bench : touchtest::TouchBench {
    // The members below are built before this body runs, so `buttons` is ready, and the name is
    // set before a test can register a button.
    Bench() { buttons.setStandardSeStr("SE_TAP"); }

    // The order of these members matters: `sound` takes `audio` and `bank`, and `buttons` takes
    // `clicks` and `sound`, so each has to be declared after what it uses.
    rt::RecordingAudio audio{loop};
    rt::SoundBank bank = rt::SoundBank::load(std::string(HINATA_ASSETS) + "/sounds.json");
    nlohmann::json store = nlohmann::json::object();
    SoundMaster sound{{loop, audio, bank, [] { return false; }}, store};
    MyClickManager clicks{0, loop};
    ButtonManager buttons{clicks, sound, loop};
    // On the stage this covers x 270 to 370 and y 475 to 525, so the default point of `tap` is its
    // centre.
    std::shared_ptr<rt::Node> button = box(*scene, {320, 500}, {-50, -25, 100, 50});

    // A press at `ms` and a release 20 ms later, both at `at`.
    void tap(int ms, rt::Point at = {320, 500}) {
        advanceToMs(ms);
        touch({'d', at});
        advanceToMs(ms + 20);
        touch({'u', at});
        // The handler is due 1 ms after the release, so this lets it and its sound run. The clock
        // then stands at `ms` + 25, and the next tap in a test has to start later than that.
        advanceMs(5);
    }
    std::vector<std::string> played() const {
        std::vector<std::string> names;
        // Other recorded operations are skipped, so the result lists the sounds started, in order.
        for (const auto& call : audio.calls())
            if (call.op == rt::RecordingAudio::Op::Start) names.push_back(call.sound);
        return names;
    }
    // Registration adds the hit rectangle as the button's last child. Call this after registering
    // and before adding another child, or it returns a different node.
    static rt::Node& hitRect(const rt::Node& button) { return *button.childAt(button.numChildren() - 1); }
};

constexpr double kEpsilon = 1e-9; // points; press scales 0.9 and 1 / 0.9 do not cancel exactly

void expectNear(const rt::Rect& actual, const rt::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, kEpsilon);
    EXPECT_NEAR(actual.y, expected.y, kEpsilon);
    EXPECT_NEAR(actual.width, expected.width, kEpsilon);
    EXPECT_NEAR(actual.height, expected.height, kEpsilon);
}

// Region: tests.

// The button is registered at 0 ms; each tap releases 20 ms after its press, so an accepted press at
// t calls the handler at t + 21 ms. The press handler itself runs 1 ms after the press and reads the
// clock then, which is why a press at 99 ms is the first one accepted.
TEST(ButtonManager, APressWithin100MsOfTheLastAcceptedOneIsDropped) {
    const struct Case {
        const char* name;
        std::vector<int> presses;
        std::vector<std::string> calls;
    } cases[] = {
        {"50 ms after registration: dropped", {50}, {}},
        {"at 98 ms the press reads 99 ms: dropped", {98}, {}},
        {"at 99 ms the press reads 100 ms: accepted", {99}, {"tap@120"}},
        {"within 100 ms of the last accepted press: dropped", {200, 250}, {"tap@221"}},
        {"100 ms after the last accepted press: accepted", {200, 300}, {"tap@221", "tap@321"}},
        {"a dropped press does not restart the interval", {200, 260, 310}, {"tap@221", "tap@331"}},
    };
    // In the last row the press at 310 is 110 ms after the accepted one at 200 but only 50 ms
    // after the dropped one at 260. It is accepted, which shows that the interval is measured from
    // the accepted press.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        b.buttons.addEventListenerDownUp(*b.button, b.logger("tap"), 0.9);
        for (int at : c.presses)
            b.tap(at);
        EXPECT_EQ(b.log, c.calls);
        // The parentheses choose the constructor that repeats a value: two expected calls give two
        // "SE_TAP". A dropped press must therefore be silent as well.
        EXPECT_EQ(b.played(), std::vector<std::string>(c.calls.size(), "SE_TAP"));
    }
}

TEST(ButtonManager, TheIntervalCountsPerButton) {
    Bench b;
    auto other = Bench::box(*b.scene, {320, 800}, {-50, -25, 100, 50});
    b.buttons.addEventListenerDownUp(*b.button, b.logger("first"), 0.9);
    b.buttons.addEventListenerDownUp(*other, b.logger("second"), 0.9);
    b.tap(200);
    // This press comes 30 ms after the one on the first button and would be dropped if the two
    // shared an interval.
    b.tap(230, {320, 800});
    EXPECT_EQ(b.log, (std::vector<std::string>{"first@221", "second@251"}));
}

// A button drawn at a scale other than 1 gets a rectangle matching its drawing, and a held button
// shrinks to its press scale while the touchable area stays where it was on the screen.
TEST(ButtonManager, HeldButtonShowsAtItsPressScaleWithAnUnchangedHitArea) {
    const struct Case {
        const char* name;
        rt::Rect drawing; // in the button's own space
        double scaleX, scaleY;
        // Selects the registration for drawings that stand on their origin; those rows span y -50
        // to 0 instead of -25 to 25.
        bool lowerStandard;
    } cases[] = {
        {"centred, scale 1", {-50, -25, 100, 50}, 1, 1, false},
        {"centred, drawn at half size", {-50, -25, 100, 50}, 0.5, 0.5, false},
        {"centred, drawn at 2 x 1.5", {-50, -25, 100, 50}, 2, 1.5, false},
        {"drawn upward, scale 1", {-50, -50, 100, 50}, 1, 1, true},
        {"drawn upward at double size", {-50, -50, 100, 50}, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        auto button = Bench::box(*b.scene, {320, 500}, c.drawing);
        button->setScaleX(c.scaleX);
        button->setScaleY(c.scaleY);
        // Taken before registration, so it measures the drawing alone and serves as the reference
        // for the later checks. For the 2 x 1.5 row it is x 220 to 420 and y 462.5 to 537.5.
        const rt::Rect drawn = button->boundsIn(nullptr);
        c.lowerStandard ? b.buttons.addEventListenerDownUpLowerStandard(*button, b.logger("tap"), 0.9)
                        : b.buttons.addEventListenerDownUp(*button, b.logger("tap"), 0.9);
        rt::Node& rect = Bench::hitRect(*button);
        expectNear(rect.boundsIn(nullptr), drawn);

        b.advanceToMs(200);
        b.touch({'d', {drawn.x + drawn.width / 2, drawn.y + drawn.height / 2}});
        // The press takes effect in a call queued 1 ms after the touch, so the scale is read after
        // that.
        b.advanceMs(1);
        EXPECT_DOUBLE_EQ(button->scaleX(), c.scaleX * 0.9);
        EXPECT_DOUBLE_EQ(button->scaleY(), c.scaleY * 0.9);
        // The button has shrunk to 0.9, so the rectangle inside it has to be enlarged by 1 / 0.9
        // to cover the same area.
        expectNear(rect.boundsIn(nullptr), drawn);
        // Probes half a unit inside two opposite corners. In the first row the left edge is at 270
        // and that of the shrunken drawing at 275, so a rectangle that shrank along would miss the
        // point at 270.5.
        EXPECT_EQ(b.stage->targetAt({drawn.x + 0.5, drawn.y + 0.5}), &rect);
        EXPECT_EQ(b.stage->targetAt({drawn.right() - 0.5, drawn.bottom() - 0.5}), &rect);
        EXPECT_NE(b.stage->targetAt({drawn.x - 0.5, drawn.y + 0.5}), &rect);

        // Releases near the corner, where the shrunken drawing no longer reaches, so the tap
        // counts only if the full area was kept. The release is at 201 ms, hence "tap@202".
        b.touch({'u', {drawn.x + 0.5, drawn.y + 0.5}});
        b.advanceMs(1);
        // Exact comparison on purpose: the scale has to come back as the stored value, since
        // multiplying by 0.9 and dividing again could leave a rounding error.
        EXPECT_EQ(button->scaleX(), c.scaleX);
        EXPECT_EQ(button->scaleY(), c.scaleY);
        EXPECT_EQ(rect.scaleX(), 1);
        EXPECT_EQ(b.log, (std::vector<std::string>{"tap@202"}));
    }
}

TEST(ButtonManager, APressThatLeavesCallsNothingAndRestoresTheScale) {
    Bench b;
    b.buttons.addEventListenerDownUp(*b.button, b.logger("tap"), 0.9);
    b.advanceToMs(200);
    b.touch({'d', {320, 500}});
    b.advanceToMs(210);
    EXPECT_DOUBLE_EQ(b.button->scaleX(), 0.9);
    // The pointer leaves while still held. That ends the press and brings the scale back before
    // the release, which then finds no press to complete.
    b.touch({'m', {320, 900}});
    b.advanceToMs(220);
    EXPECT_EQ(b.button->scaleX(), 1);
    b.touch({'u', {320, 900}});
    b.advanceMs(5);
    EXPECT_TRUE(b.log.empty());
    // The sound belongs to a completed tap, so an abandoned press must not start one.
    EXPECT_TRUE(b.played().empty());
}

TEST(ButtonManager, TheSoundPlaysAfterTheHandlerHasReturned) {
    Bench b;
    std::vector<std::size_t> soundsSeenByHandler;
    // Counts the sounds at the moment the handler runs; a sound started ahead of the handler would
    // give 1 instead of 0.
    b.buttons.addEventListenerDownUp(
        *b.button, [&](const rt::PointerEvent&) { soundsSeenByHandler.push_back(b.played().size()); });
    b.tap(200);
    EXPECT_EQ(soundsSeenByHandler, (std::vector<std::size_t>{0}));
    ASSERT_EQ(b.audio.calls().size(), 1u);
    EXPECT_EQ(b.audio.calls()[0].sound, "SE_TAP");
    // In microseconds: press at 200 ms, release at 220 ms, queued call at 221 ms. The sound starts
    // at the same instant as the handler, just after it.
    EXPECT_EQ(b.audio.calls()[0].at, 221'000);
}

TEST(ButtonManager, PressSounds) {
    const struct Case {
        const char* name;
        // The rows differ in what is called and in which order, so the registration is part of the
        // row and not of the loop below.
        std::function<void(Bench&)> setUp; // registers the button
        std::vector<std::string> played;
    } cases[] = {
        {"the standard sound",
         [](Bench& b) { b.buttons.addEventListenerDownUp(*b.button, b.logger("tap")); },
         {"SE_TAP"}},
        {"a sound of its own",
         [](Bench& b) {
             b.buttons.addEventListenerDownUp(*b.button, b.logger("tap"));
             b.buttons.changeSoundEfect(*b.button, "SE_BUTTON");
         },
         {"SE_BUTTON"}},
        {"the empty name is silent",
         [](Bench& b) {
             b.buttons.addEventListenerDownUp(*b.button, b.logger("tap"));
             b.buttons.changeSoundEfect(*b.button, "");
         },
         {}},
        {"no name goes back to the standard sound",
         [](Bench& b) {
             b.buttons.addEventListenerDownUp(*b.button, b.logger("tap"));
             b.buttons.changeSoundEfect(*b.button, "SE_BUTTON");
             b.buttons.changeSoundEfect(*b.button);
         },
         {"SE_TAP"}},
        {"a sound set before registration is replaced",
         [](Bench& b) {
             // Registration gives the button the standard sound, so a button's own sound has to be
             // set after it.
             b.buttons.changeSoundEfect(*b.button, "SE_BUTTON");
             b.buttons.addEventListenerDownUp(*b.button, b.logger("tap"));
         },
         {"SE_TAP"}},
        {"a later standard sound is for later registrations",
         [](Bench& b) {
             b.buttons.addEventListenerDownUp(*b.button, b.logger("tap"));
             // The standard name is taken over at registration; changing it afterwards leaves this
             // button at "SE_TAP".
             b.buttons.setStandardSeStr("SE_SWITCH");
         },
         {"SE_TAP"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        c.setUp(b);
        b.tap(200);
        EXPECT_EQ(b.log, (std::vector<std::string>{"tap@221"}));
        EXPECT_EQ(b.played(), c.played);
    }
}

TEST(ButtonManager, AKeyGivenAtRegistrationIsReadBackFromTheEvent) {
    Bench b;
    auto other = Bench::box(*b.scene, {320, 800}, {-50, -25, 100, 50});
    std::vector<int> keys;
    const auto readKey = [&](const rt::PointerEvent& e) { keys.push_back(b.clicks.getKey(e)); };
    // The last argument is the key. The second button is registered without one and reads back 0.
    b.buttons.addEventListenerDownUp(*b.button, readKey, 0.9, 5);
    b.buttons.addEventListenerDownUp(*other, readKey, 0.9);
    b.tap(200);
    b.tap(300, {320, 800});
    EXPECT_EQ(keys, (std::vector<int>{5, 0}));
}

TEST(ButtonManager, RemoveEventListenerAllSwitchesOffTheButtonsBelowTheTarget) {
    Bench b;
    auto popup = Bench::addTo(*b.scene, std::make_shared<rt::Node>());
    auto inPopup = Bench::box(*popup, {320, 800}, {-50, -25, 100, 50});
    b.buttons.addEventListenerDownUp(*b.button, b.logger("outside"));
    b.buttons.addEventListenerDownUp(*inPopup, b.logger("inside"));
    // Counted after registration, so the hit rectangle is included.
    const int children = inPopup->numChildren();

    b.buttons.removeEventListenerAll(*popup);
    // The silent tap on the removed button comes first, then one on the button outside the pop-up
    // shows that the rest still works: 300 + 21 gives "outside@321".
    b.tap(200, {320, 800});
    b.tap(300);
    EXPECT_EQ(b.log, (std::vector<std::string>{"outside@321"}));
    EXPECT_EQ(inPopup->numChildren(), children); // the rectangle stays, unbound

    b.buttons.removeEventListenerAll(*b.button); // a button passed itself
    b.tap(500);
    // The log is not cleared in between, so the same single entry means that the tap at 500 added
    // nothing.
    EXPECT_EQ(b.log, (std::vector<std::string>{"outside@321"}));
}

// A handler that tears down its own pop-up: the sound still follows, and nothing touches what went.
TEST(ButtonManager, AHandlerMayDeleteItsOwnButton) {
    Bench b;
    b.buttons.addEventListenerDownUp(*b.button, [&](const rt::PointerEvent&) {
        b.buttons.removeEventListenerAll(*b.button);
        b.scene->removeChild(*b.button);
        // The scene has let go of the node by now, so this drops the reference held by the test
        // while the manager is still inside the button's own call. The sound that follows must not
        // need the node.
        b.button.reset();
    });
    b.tap(200);
    EXPECT_EQ(b.button, nullptr);
    EXPECT_EQ(b.played(), (std::vector<std::string>{"SE_TAP"}));
}

} // namespace
