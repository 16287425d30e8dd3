#include "kakudaiItem/KakudaiWheelLock.h"

#include "ItemPopFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* stage;
    int no;
    int passwordMax;
    int start;
    std::vector<int> answer;
    const char* successSound;
};

const Case CASES[] = {
    {"FRIEND", 2, 10, 10, {1, 10, 1, 5}, "SE_KATI"},
    {"CAMERA", 2, 8, 1, {4, 2, 6, 8}, "SE_KATI"},
    {"KAKIGORI", 2, 10, 10, {6, 3, 9, 8}, "SE_KATI"},
    {"TIME", 4, 10, 10, {1, 3, 5, 2}, "SE_SWITCH"},
};

class WheelLock : public ::testing::TestWithParam<Case> {
protected:
    ItemPopFixture f{1};
    void SetUp() override {
        f.pop().popOpen(GetParam().stage, GetParam().no, "focus");
        f.settle();
    }
    KakudaiWheelLock& lock() {
        const std::string name =
            std::string(GetParam().stage) + "_KAKUDAI_" + std::to_string(GetParam().no) + "_MC";
        return dynamic_cast<KakudaiWheelLock&>(f.h().at("_itemPop/_dialogMC/" + name));
    }
    void tap(int wheel, int times = 1) {
        for (int i = 0; i < times; ++i)
            f.tapAt(f.centreOf(*lock().childByName("_button" + std::to_string(wheel) + "MC")));
    }
    int tapsTo(int wheel, int target) {
        const int n = GetParam().passwordMax;
        return ((target - lock().position(wheel)) % n + n) % n;
    }
    // Sets every wheel to `target`, wheel by wheel; the last tap's frame is the frame just stepped.
    void setTo(const std::vector<int>& target) {
        for (int w = 1; w <= 4; ++w)
            tap(w, tapsTo(w, target[static_cast<size_t>(w - 1)]));
    }
    int succeeded() {
        const auto lines = f.h().audio();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("start") != std::string::npos &&
                   l.find(GetParam().successSound) != std::string::npos;
        }));
    }
    int digitFrame(int wheel) {
        return dynamic_cast<rt::Clip&>(*lock().childByName("_number" + std::to_string(wheel) + "MC"))
            .currentFrame();
    }
};

} // namespace

TEST_P(WheelLock, TheRightCombinationSucceedsOnTheFifthFrameAfterItsTap) {
    for (int w = 1; w <= 4; ++w)
        EXPECT_EQ(digitFrame(w), GetParam().start);
    setTo(GetParam().answer);
    f.step(KakudaiWheelLock::DELAY_TIMING - 1);
    EXPECT_EQ(succeeded(), 0);
    f.step();
    EXPECT_EQ(succeeded(), 1);
    EXPECT_NE(lock().step(), KakudaiWheelLock::STEP_TAIKI);
    tap(1); // a solved lock ignores taps
    EXPECT_EQ(lock().position(1), GetParam().answer[0]);
}

TEST_P(WheelLock, AWrongCombinationNeverSucceeds) {
    std::vector<int> wrong = GetParam().answer;
    wrong[2] = wrong[2] % GetParam().passwordMax + 1;
    setTo(wrong);
    f.step(30);
    EXPECT_EQ(succeeded(), 0);
    EXPECT_EQ(lock().step(), KakudaiWheelLock::STEP_TAIKI);
}

TEST_P(WheelLock, ATapDuringTheSettleCancelsIt) {
    setTo(GetParam().answer);
    f.step(1);                      // a tap lands on its release, the second of its two frames
    tap(4, GetParam().passwordMax); // off the answer and round to it again: the wait starts anew
    f.step(KakudaiWheelLock::DELAY_TIMING - 1);
    EXPECT_EQ(succeeded(), 0);
    f.step();
    EXPECT_EQ(succeeded(), 1);
}

TEST_P(WheelLock, TheLastPositionWrapsToOneAndOneGoesOnToTwo) {
    const int n = GetParam().passwordMax;
    tap(2, tapsTo(2, n));
    EXPECT_EQ(lock().position(2), n);
    tap(2);
    EXPECT_EQ(lock().position(2), 1);
    EXPECT_EQ(digitFrame(2), 1);
    tap(2);
    EXPECT_EQ(lock().position(2), 2);
}

INSTANTIATE_TEST_SUITE_P(Locks, WheelLock, ::testing::ValuesIn(CASES),
                         [](const auto& p) { return std::string(p.param.stage); });

TEST(FriendWheelLock, SuccessTalksLocksTheInputAndHandsOverNineFramesLater) {
    ItemPopFixture f{1};
    f.pop().popOpen("FRIEND", 2, "focus");
    f.settle();
    auto& lock = dynamic_cast<KakudaiWheelLock&>(f.h().at("_itemPop/_dialogMC/FRIEND_KAKUDAI_2_MC"));
    auto tap = [&](int wheel, int times) {
        for (int i = 0; i < times; ++i)
            f.tapAt(f.centreOf(*lock.childByName("_button" + std::to_string(wheel) + "MC")));
    };
    tap(1, 1);
    tap(3, 1);
    tap(4, 5);
    f.step(KakudaiWheelLock::DELAY_TIMING);
    EXPECT_EQ(lock.step(), KakudaiWheelLock::STEP_DELAY);
    EXPECT_EQ(lock.getAnimFlg(), 1);
    EXPECT_EQ(f.pop().changeStepBokuTag, "boku_talk_1_2");
}
