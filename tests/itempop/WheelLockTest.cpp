/*
 * Opens each combination lock in the item view, enters touches on it and checks on which frame it
 * answers. Touches and frames go through LockView, which the parameterised fixtures and the
 * single-lock tests share. The expected frames come from lockCases(), where frame 0 is the frame
 * of the last touch, so a test must not step between entering the combination and its first check.
 * The parameterised tests cover solving, wrong input, closing in mid-wait, a cancelled settle and
 * positions that run round. The tests after them cover what only one lock does.
 */
#include "kakudaiItem/KakudaiComboLock.h"

#include "ItemPopFixture.h"
#include "LockCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One lock in the item view, opened as its zoom view; touches go through the real touch service.
class LockView {
public:
    explicit LockView(const LockCase& lockCase) : c(lockCase), f(lockCase.stageNo) {
        f.pop().popOpen(c.stage, c.no, "focus");
        f.settle();
    }
    KakudaiComboLock& lock() {
        // The cast is to a reference, so a view that is no combination lock throws here instead of
        // giving null.
        return dynamic_cast<KakudaiComboLock&>(f.h().at("_itemPop/_dialogMC/" + c.className()));
    }
    rt::Node& child(const std::string& name) { return *lock().childByName(name); }
    void tap(const std::string& name) { f.tapAt(f.centreOf(child(name))); }
    // Costs no frame if the lock is not turning, so it can be called for locks whose controls move
    // at once.
    void waitTurn() {
        while (lock().step() == KakudaiComboLock::STEP_TURN)
            f.step();
    }
    // Every press but the last waits for a turn to end: the last press's frame is the frame just stepped.
    void input(const std::vector<LockPress>& presses) {
        for (size_t i = 0; i < presses.size(); ++i)
            for (int n = 0; n < presses[i].times; ++n) {
                // The wait stands before a press and not after it, so no frame passes once the
                // last press is in. FRIEND's combination is 1 + 1 + 5 = 7 presses with six waits
                // between them. The first press of a call does not wait, so a caller that has just
                // touched a turning control calls waitTurn() first.
                if (i > 0 || n > 0) waitTurn();
                tap(presses[i].child);
            }
    }
    // The log is cumulative, so a second start of the same sound shows as 2. The name must not be
    // null; callers check cases that have no sound.
    int started(const char* sound) {
        const auto lines = f.h().audio();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("start") != std::string::npos && l.find(sound) != std::string::npos;
        }));
    }
    // The two results are kept in different places: a hand-over is flagged on the lock itself, a
    // clear on the item view.
    bool reported() { return c.handOver ? lock().getGimicClearFlg() == 1 : f.pop().clearDentatuFlg == 1; }
    // Counts up from control 1 and stops at the first number without a child, so the controls must
    // be numbered without a gap.
    std::vector<int> positions() {
        std::vector<int> out;
        for (int i = 1; lock().childByName(controlName(i)); ++i)
            out.push_back(lock().position(i));
        return out;
    }
    // Cuts the name of the first right touch at its first digit: "_dial1MC" gives "_dial", and
    // with 3 that makes "_dial3MC". The number found there does not matter, so HOTARU's
    // "_button8MC" works as well. The case needs at least one right touch.
    std::string controlName(int i) const {
        const std::string first = c.right.front().child; // "_button1MC": the prefix of the controls
        return first.substr(0, first.find_first_of("0123456789")) + std::to_string(i) + "MC";
    }

    // A reference, not a copy: the case must outlive the view.
    const LockCase& c;
    ItemPopFixture f;
};

class Lock : public ::testing::TestWithParam<LockCase> {
protected:
    LockView v{GetParam()};
};

// The stage name becomes part of the test's name, so a stage may appear only once in each list.
std::string caseName(const ::testing::TestParamInfo<LockCase>& p) {
    return p.param.stage;
}

// The locks whose `field` is at least `least`.
std::vector<LockCase> where(int LockCase::*field, int least) {
    std::vector<LockCase> out;
    std::copy_if(lockCases().begin(), lockCases().end(), std::back_inserter(out),
                 [&](const LockCase& c) { return c.*field >= least; });
    return out;
}

} // namespace

// Frame 0 is the frame of the last touch; the sound, the talk, the input lock and the result come on
// their frames and not one frame early.
TEST_P(Lock, TheRightCombinationReportsOnItsExactFrame) {
    const LockCase& c = GetParam();
    v.input(c.right);
    // Runs three frames past the result, so a sound started twice or an input lock that lingers is
    // caught too.
    for (int k = 0; k <= c.resultAt + 3; ++k) {
        if (k > 0) v.f.step();
        SCOPED_TRACE("frame " + std::to_string(k));
        if (c.sound) {
            EXPECT_EQ(v.started(c.sound), k >= c.soundAt ? 1 : 0);
        }
        // The tag is expected to stay set once raised; nothing in this loop takes it back.
        EXPECT_EQ(v.f.pop().changeStepBokuTag, c.talk && k >= c.soundAt ? c.talk : "");
        EXPECT_EQ(v.reported(), k >= c.resultAt);
        // Input is locked from lockFrom up to the frame before the result. For FRIEND that is
        // frames 5 to 13, and on 14 it is free again; -1 expects no lock on any frame.
        EXPECT_EQ(v.f.pop().getAnimFlg(), c.lockFrom >= 0 && k >= c.lockFrom && k < c.resultAt ? 1 : 0);
    }
    EXPECT_EQ(v.lock().step(), KakudaiComboLock::STEP_END);
    // Taken after the solve, so that the later comparison shows whether the tap moved a control.
    const std::vector<int> solved = v.positions();
    v.tap(c.right.front().child); // a solved lock ignores taps
    v.f.step(10);
    EXPECT_EQ(v.positions(), solved);
}

TEST_P(Lock, AWrongCombinationNeverReports) {
    const LockCase& c = GetParam();
    v.input(c.wrong);
    // Well past the slowest result in the table, frame 18, so a late report would be seen.
    v.f.step(40);
    if (c.sound) {
        EXPECT_EQ(v.started(c.sound), 0);
    }
    // The talk is not checked here, because JEWEL answers a wrong try with a remark of its own.
    EXPECT_FALSE(v.reported());
    EXPECT_EQ(v.lock().step(), KakudaiComboLock::STEP_TAIKI);
}

using SlowLock = Lock;

TEST_P(SlowLock, ItsStatePausesWhileTheItemViewIsClosed) {
    const LockCase& c = GetParam();
    ItemPopFixture& f = v.f;
    // Kept to compare addresses at the end: a lock built anew on reopening would have lost its
    // count.
    KakudaiComboLock* const built = &v.lock();
    v.input(c.right);
    int runs = 0; // frames the item view ran its zoom view since the last touch
    const auto frame = [&] {
        f.h().frames(1);
        // Read before play_loop(), because that call may be the one that ends the open state; the
        // frame it ends on still counts as run.
        const bool open = f.pop().getStat() == 1;
        f.pop().play_loop();
        if (open) ++runs;
    };
    f.pop().onClose();
    // The item view may need some frames to close, and the lock still runs in them, so they count
    // towards its result.
    while (f.pop().getStat() == 1)
        frame();
    ASSERT_LT(runs, c.resultAt) << "the lock ended before the item view had closed";
    // None of these frames adds to runs. They outnumber the longest wait, 18, so a lock that ran
    // on while closed would have reported by now.
    for (int i = 0; i < 40; ++i)
        frame();
    EXPECT_FALSE(v.reported());
    f.pop().popOpen(c.stage, c.no, "focus");
    // Only the rest of the wait is left. If FRIEND had run 4 frames before the view closed, its
    // result at 14 would come after 10 more.
    while (runs < c.resultAt) {
        EXPECT_FALSE(v.reported());
        frame();
    }
    EXPECT_TRUE(v.reported());
    EXPECT_EQ(&v.lock(), built); // the same lock goes on
}

INSTANTIATE_TEST_SUITE_P(Locks, Lock, ::testing::ValuesIn(lockCases()), caseName);
// Only locks with a result at frame 9 or later, since the item view has to finish closing before
// the result is due. CAMERA, TIME and GUITER, at 5, and DENSHA, at 0, drop out.
INSTANTIATE_TEST_SUITE_P(Locks, SlowLock, ::testing::ValuesIn(where(&LockCase::resultAt, 9)), caseName);

using SettlingLock = Lock;

// The combination stands, a touch moves control 1 off it and round to it again: the wait starts anew.
TEST_P(SettlingLock, ATouchDuringTheSettleCancelsIt) {
    const LockCase& c = GetParam();
    v.input(c.right);
    v.waitTurn();
    // Lets the settle wait run for a frame, so that there is something to cancel.
    v.f.step();
    // The taps end on the right position again. FRIEND's control has ten positions and needs 10
    // taps; GUITER's ball goes from 2 up to 4, down to 1 and back to 2 in 6.
    v.input({{c.right.front().child, c.roundTrip}});
    // The count begins again at the last of these taps. With soundAt 5, four frames stay silent
    // and the fifth starts the sound.
    v.f.step(c.soundAt - 1);
    EXPECT_EQ(v.started(c.sound), 0);
    v.f.step();
    EXPECT_EQ(v.started(c.sound), 1);
}

// A roundTrip of 0 leaves out the locks without a settle wait. Those that remain all have a sound,
// which the test relies on.
INSTANTIATE_TEST_SUITE_P(Locks, SettlingLock, ::testing::ValuesIn(where(&LockCase::roundTrip, 1)), caseName);

namespace {

// A control of a lock whose positions run round, and what shows its position.
struct WrapCase {
    const char* stage;
    int stageNo;
    int no;
    const char* control;
    const char* display; // a frame per position, or the control's angle
    int first, last;
    bool turns;
};

// Each row uses control 2, because position() in the fixture asks for number 2. GUITER is not
// here, as its balls run back and forth instead of round.
const WrapCase WRAPS[] = {
    {"FRIEND", 39, 2, "_button2MC", "_number2MC", 1, 10, false},
    {"CAMERA", 32, 2, "_button2MC", "_number2MC", 1, 8, false},
    {"KAKIGORI", 35, 2, "_button2MC", "_number2MC", 1, 10, false},
    {"TIME", 14, 4, "_button2MC", "_number2MC", 1, 10, false},
    {"HIMITSU", 5, 2, "_dial2MC", "_dial2MC", 0, 3, true},
    {"JEWEL", 28, 2, "_button2MC", "_button2MC", 1, 4, false},
    {"KAIDAN", 37, 4, "_button2MC", "_button2MC", 1, 4, false},
    {"DENSHA", 15, 1, "_piece2MC", "_piece2MC", 1, 4, false},
};

class Wrap : public ::testing::TestWithParam<WrapCase> {
protected:
    // Only the stage, its number, the zoom number and the control are used by these tests; the
    // rest is filler. It is declared before the view because the view keeps a reference to it.
    LockCase c{GetParam().stage,
               GetParam().stageNo,
               GetParam().no,
               {{GetParam().control}},
               {},
               nullptr,
               0,
               nullptr,
               0,
               false,
               -1,
               0};
    LockView v{c};
    int shown() {
        rt::Node& display = v.child(GetParam().display);
        // A position is a quarter turn, so 270 degrees reads as 3. The cast cuts off fractions,
        // and 67.5 in mid-turn would read as 0, so this is read only when no turn is running.
        return GetParam().turns ? static_cast<int>(display.rotation()) / 90
                                : dynamic_cast<rt::Clip&>(display).currentFrame();
    }
    int position() { return v.lock().position(2); }
    // Waits after the tap, unlike LockView::input(), so position and display can be compared
    // straight away.
    void tap() {
        v.tap(GetParam().control);
        v.waitTurn();
    }
};

} // namespace

TEST_P(Wrap, TheLastPositionGoesToTheFirstAndTheFirstOnToTheNext) {
    const WrapCase& w = GetParam();
    EXPECT_EQ(shown(), position());
    // Works from whatever position the control starts on.
    while (position() != w.last)
        tap();
    EXPECT_EQ(shown(), w.last);
    // For a dial this step is 3 to 0 and the next 0 to 1; for a ten-position number it is 10 to 1,
    // then 1 to 2.
    tap();
    EXPECT_EQ(position(), w.first);
    EXPECT_EQ(shown(), w.first);
    tap();
    EXPECT_EQ(position(), w.first + 1);
    EXPECT_EQ(shown(), w.first + 1);
}

INSTANTIATE_TEST_SUITE_P(Locks, Wrap, ::testing::ValuesIn(WRAPS),
                         [](const auto& p) { return std::string(p.param.stage); });

// The stage must be in the table, as the search result is dereferenced unchecked. The reference
// points into a static list and stays valid for the whole run.
const LockCase& lockOf(const std::string& stage) {
    return *std::find_if(lockCases().begin(), lockCases().end(),
                         [&](const LockCase& c) { return c.stage == stage; });
}

int frameOf(rt::Node& clip) {
    return dynamic_cast<rt::Clip&>(clip).currentFrame();
}

TEST(HimitsuDials, TapsDuringATurnAreDroppedAndFourTurnsStandUpright) {
    LockView v(lockOf("HIMITSU"));
    v.tap("_dial1MC");
    EXPECT_EQ(v.lock().step(), KakudaiComboLock::STEP_TURN);
    v.tap("_dial2MC"); // lands in the second frame of the turn
    // A quarter turn takes four frames of 22.5 degrees, the first of them in the tap's own frame:
    // 22.5, 45, 67.5, 90. The second tap supplied the second frame.
    EXPECT_DOUBLE_EQ(v.child("_dial1MC").rotation(), 45);
    v.f.step();
    EXPECT_DOUBLE_EQ(v.child("_dial1MC").rotation(), 67.5);
    v.f.step();
    EXPECT_EQ(v.lock().step(), KakudaiComboLock::STEP_TAIKI);
    EXPECT_EQ(v.lock().position(1), 1);
    EXPECT_DOUBLE_EQ(v.child("_dial1MC").rotation(), 90);
    EXPECT_EQ(v.lock().position(2), 0);
    EXPECT_DOUBLE_EQ(v.child("_dial2MC").rotation(), 0);
    v.input({{"_dial3MC", 4}});
    v.waitTurn();
    EXPECT_EQ(v.lock().position(3), 0);
    // After four turns the angle must be back at 0 and not stand at 360.
    EXPECT_DOUBLE_EQ(v.child("_dial3MC").rotation(), 0);
}

TEST(GuiterBalls, ABallRunsUpToFourAndBackDownToOneAndUpAgain) {
    LockView v(lockOf("GUITER"));
    std::vector<int> places, frames;
    for (int i = 0; i < 8; ++i) {
        // No wait between taps: a ball is on its new place in the frame of the tap.
        v.tap("_button1MC");
        places.push_back(v.lock().position(1));
        frames.push_back(frameOf(v.child("_ball1MC")));
    }
    // Starting from 1, the ball turns at 4 and at 1, and each end is visited once per pass.
    EXPECT_EQ(places, (std::vector<int>{2, 3, 4, 3, 2, 1, 2, 3}));
    EXPECT_EQ(frames, places);
    EXPECT_EQ(v.lock().position(2), 1); // untouched: ball 2 stands on its answer from the start
}

TEST(JewelButtons, OnlyTheOpenButtonTriesTheCombinationAndAWrongOneGetsARemark) {
    LockView v(lockOf("JEWEL"));
    v.input({{"_button1MC", 2}, {"_button3MC", 3}, {"_button4MC"}}); // the combination stands
    // Longer than the 12 frames the lock needs after a right press on the open button, so standing
    // on the combination alone must do nothing.
    v.f.step(30);
    EXPECT_FALSE(v.reported());
    EXPECT_EQ(v.lock().step(), KakudaiComboLock::STEP_TAIKI);
    v.input({{"_button2MC"}, {"_openBtn"}}); // moved off before the press
    EXPECT_EQ(v.f.pop().changeStepBokuTag, "boku_talk_1_1");
    EXPECT_EQ(v.f.pop().getAnimFlg(), 0);
    v.f.step(30);
    EXPECT_FALSE(v.reported());
    // Cleared by hand, so that a remark from the next press can be told from this one.
    v.f.pop().changeStepBokuTag = "";
    // Three taps after the one above make four, which takes button 2 once round its four positions
    // and back to its answer.
    v.input({{"_button2MC", 3}, {"_openBtn"}});
    EXPECT_EQ(v.f.pop().changeStepBokuTag, "");
    EXPECT_EQ(v.f.pop().getAnimFlg(), 1);
    v.f.step(ComboLockRow::WAIT_LONG);
    EXPECT_TRUE(v.reported());
}

TEST(HotaruButtons, AWrongOrderWaitsForAFifthPressThatOnlyStartsAnew) {
    LockView v(lockOf("HOTARU"));
    // The same four buttons as the right ones, with the first two swapped, so only the order is
    // wrong. Pressed buttons disappear: 1, 2, 7 and 8 are gone and 3 to 6 stay.
    v.input(lockOf("HOTARU").wrong);
    v.f.step(20);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(v.child("_button" + std::to_string(i) + "MC").visible(),
                  i == 3 || i == 4 || i == 5 || i == 6)
            << "button " << i;
    EXPECT_FALSE(v.reported());
    v.input({{"_button3MC"}}); // the fifth press: all back, and not counted
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(v.child("_button" + std::to_string(i) + "MC").visible()) << "button " << i;
    // Solving with exactly these four presses shows that the fifth press was not taken as the
    // first of the new order.
    v.input(lockOf("HOTARU").right);
    EXPECT_EQ(v.f.pop().changeStepBokuTag, "boku_talk_1_2");
    v.f.step(ComboLockRow::WAIT_SHORT);
    EXPECT_TRUE(v.reported());
}

TEST(KaidanButtons, TheResetSetsAllBackAtOnceAndTakesNoTouchOnceSolved) {
    LockView v(lockOf("KAIDAN"));
    v.input({{"_button1MC", 2}, {"_button5MC", 3}, {"_button11MC"}});
    v.tap("_resetBtn");
    // Read right after the tap, without a step: all eleven buttons must be back on position 1,
    // including those never touched.
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(v.lock().position(i), 1) << "button " << i;
        EXPECT_EQ(frameOf(v.child("_button" + std::to_string(i) + "MC")), 1) << "button " << i;
    }
    v.input(lockOf("KAIDAN").right);
    const std::vector<int> solved = v.positions();
    // Still before the sound at frame 9, so this reset falls into the wait of a lock already
    // solved.
    v.f.step(5);
    v.tap("_resetBtn");
    EXPECT_EQ(v.positions(), solved);
    // Two waits follow a solve, one up to the sound and one from there to the result.
    v.f.step(ComboLockRow::WAIT_SHORT * 2);
    EXPECT_TRUE(v.reported());
    v.tap("_resetBtn");
    EXPECT_EQ(v.positions(), solved);
}

TEST(DenshaPieces, TheLastPieceStartsTheTrainWithTheClearAndTheViewTakesNoMoreTouches) {
    LockView v(lockOf("DENSHA"));
    rt::Node& train = v.child("_shinkansenMC");
    EXPECT_FALSE(train.visible());
    v.input(lockOf("DENSHA").right);
    // The result is due on frame 0, so it must stand without a further step.
    EXPECT_TRUE(v.reported());
    EXPECT_TRUE(train.visible());
    EXPECT_TRUE(dynamic_cast<rt::Clip&>(train).isPlaying());
    EXPECT_EQ(dynamic_cast<rt::Clip&>(v.child("_piece3MC")).currentLabel(), "CLEAR");
    // The piece must stay on its CLEAR label and not go back to the frame of its position.
    v.f.step(40);
    EXPECT_EQ(dynamic_cast<rt::Clip&>(v.child("_piece3MC")).currentLabel(), "CLEAR");
}
