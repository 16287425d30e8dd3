/*
 * Tests the view that shares one window between the log, the hint and the answer of a stage. Hint
 * and answer start locked; a reward video watched to its end sets the stage's flag in the game's
 * progress object, and the page then shows its content in place of the explanation. Tests either
 * set that flag beforehand or script the video's outcome, then read which parts are visible.
 * Opening and closing are animated, so the helpers wait some frames before anything is tapped or
 * checked.
 */
#include "pop/LogHintPop.h"

#include "EndStageFixture.h"
#include "lib/DrawnPath.h"
#include "runtime/Clip.h"
#include "runtime/Picture.h"
#include "runtime/TextField.h"

namespace {

class LogHintPopTest : public EndStageFixture {
protected:
    LogHintPopTest() {
        pop = place(LogHintPop::create(h.game().library(), h.game().registryContext()),
                    [](LogHintPop& p) { p.play_loop(); });
    }

    rt::Node& part(const char* path) const { return DrawnPath::at(*pop, std::string("_dialogMC/") + path); }
    // The joined string is a temporary that lives until the end of this statement, long enough
    // because part() copies the path into a string of its own.
    rt::Node& inside(const char* path) const { return part((std::string("_containerMC/") + path).c_str()); }
    // A tab stands on frame 1 while its page is shown and on frame 2 while the other page is.
    int tabFrame(const char* tab) const { return dynamic_cast<rt::Clip&>(part(tab)).currentFrame(); }
    std::string text(const char* area) const {
        return dynamic_cast<rt::TextField&>(*inside(area).childByName("_logTxt")).text();
    }

    void open(const std::string& page) {
        pop->popOpen(page);
        h.frames(12); // past the open animation
    }

    void closeAndWait() {
        tapOn(part("_closeBtn"));
        h.frames(10);
        ASSERT_EQ(pop->getStat(), 0);
    }

    // Presses the video button and lets the scripted video end with `result`.
    void watch(const std::string& result) {
        // The outcome must be scripted before the tap, which starts the video. The wait then runs
        // past the video's end, so the result has been handled on return.
        videos().rewardReady = true;
        videos().rewardResult = result;
        tapOn(inside("_adBtn"));
        h.ms(5'100);
    }

    std::shared_ptr<LogHintPop> pop;
};

TEST_F(LogHintPopTest, ALockedHintShowsTheExplanationAndNoAnswerTab) {
    open("hint");
    EXPECT_TRUE(inside("_hintSetumeiMC").visible());
    EXPECT_TRUE(inside("_adBtn").visible());
    EXPECT_TRUE(inside("_minaiBtn").visible());
    EXPECT_FALSE(inside("_hintContainerMC").visible());
    EXPECT_TRUE(part("_hintBtn").visible());
    EXPECT_EQ(tabFrame("_hintBtn"), 1);
    EXPECT_FALSE(part("_anserBtn").visible());
}

struct VideoCase {
    const char* name;
    bool ready;         // a video is loaded
    const char* result; // how it ends
    bool unlocked;      // the hint opens
    bool notice;        // the no-video notice opens
};

class LogHintVideoTest : public LogHintPopTest, public ::testing::WithParamInterface<VideoCase> {};

// Runs once for each entry of Results below. A canceled video leaves the hint locked without a
// word, while a failed or missing one also opens the notice.
TEST_P(LogHintVideoTest, OnlyAFinishedVideoUnlocksTheHint) {
    const VideoCase& c = GetParam();
    open("hint");
    videos().rewardReady = c.ready;
    videos().rewardResult = c.result;
    tapOn(inside("_adBtn"));
    if (c.ready && std::string(c.result) != "failed") { // a failed video answers at once
        EXPECT_FALSE(inside("_adBtn").touchEnabled());  // while the video plays
    }
    h.ms(5'100);
    EXPECT_EQ(h.game().pro->getHintKaihoFlg(1) > 0, c.unlocked);
    EXPECT_EQ(inside("_hintContainerMC").visible(), c.unlocked);
    EXPECT_EQ(part("_anserBtn").visible(), c.unlocked);
    EXPECT_EQ(inside("_hintSetumeiMC").visible(), !c.unlocked);
    // Whichever way the video ended, the button disabled during play must take touches again, or
    // the player could not try a second time.
    EXPECT_TRUE(inside("_adBtn").touchEnabled());
    EXPECT_EQ(DrawnPath::at(*pop, "_noAdPop").visible(), c.notice);
    if (!c.unlocked) return;
    EXPECT_EQ(tabFrame("_anserBtn"), 2);
    // Searching backwards from position 0 can match only at the very start, so this reads as "the
    // text begins with this speaker line".
    EXPECT_EQ(text("_hintContainerMC").rfind("[ぼく]\n", 0), 0u);
    // The two unlocks are separate: the finished video opened the hint, and the answer still needs
    // one of its own.
    EXPECT_EQ(h.game().pro->getAnserKaihoFlg(1), 0);
}

// The name field becomes part of the test's name, which may not hold spaces, hence none_ready.
INSTANTIATE_TEST_SUITE_P(Results, LogHintVideoTest,
                         ::testing::Values(VideoCase{"finished", true, "finished", true, false},
                                           VideoCase{"canceled", true, "canceled", false, false},
                                           VideoCase{"failed", true, "failed", false, true},
                                           VideoCase{"none_ready", false, "finished", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LogHintPopTest, TheAnswerShowsItsPictureScrolledToTheTop) {
    h.game().pro->setHintKaihoFlg(1);
    open("hint");
    tapOn(part("_anserBtn"));
    EXPECT_EQ(pop->getPageTag(), "anser");
    EXPECT_TRUE(inside("_ansSetumeiMC").visible());
    watch("finished");
    EXPECT_GT(h.game().pro->getAnserKaihoFlg(1), 0);
    rt::Node& area = inside("_ansContainerMC");
    EXPECT_TRUE(area.visible());
    auto* picture = area.childAs<rt::Picture>("_anserPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pictureName(), "ANS_TOMATO_BMP");
    // Minus half the width puts the picture's middle on the area's own x of 0.
    EXPECT_EQ(picture->x(), -picture->bitmap()->width() / 2.0);
    EXPECT_EQ(picture->y(), 20);
    EXPECT_EQ(area.y(), 240); // the area's drawn place: its top at the window's top
    EXPECT_TRUE(inside("_ansBallMC").visible());
    EXPECT_EQ(tabFrame("_anserBtn"), 1);
    EXPECT_EQ(tabFrame("_hintBtn"), 2);
}

TEST_F(LogHintPopTest, TheVideoUnlocksThePageShownWhenItStarted) {
    h.game().pro->setHintKaihoFlg(1);
    open("hint");
    tapOn(part("_anserBtn"));
    videos().rewardReady = true;
    tapOn(inside("_adBtn"));
    // The tabs still work during the video, so the page shown at its end may differ from the page
    // it was started for. The unlock goes to the answer, and the view stays on the hint.
    tapOn(part("_hintBtn")); // turned back to the hint before the video ends
    h.ms(5'100);
    EXPECT_GT(h.game().pro->getAnserKaihoFlg(1), 0);
    EXPECT_EQ(pop->getPageTag(), "hint");
    EXPECT_TRUE(inside("_hintContainerMC").visible());
    EXPECT_FALSE(inside("_ansContainerMC").visible());
}

TEST_F(LogHintPopTest, ReopeningReturnsToTheLastPage) {
    h.game().pro->setHintKaihoFlg(1);
    open("hint");
    tapOn(part("_anserBtn"));
    closeAndWait();
    // The log opening in between must not overwrite the remembered page: hint, turned to anser,
    // then log, then hint again comes back as anser.
    open("log");
    EXPECT_FALSE(part("_anserBtn").visible());
    closeAndWait();
    open("hint");
    EXPECT_EQ(pop->getPageTag(), "anser");
    EXPECT_EQ(tabFrame("_anserBtn"), 1);
    EXPECT_TRUE(inside("_ansSetumeiMC").visible());
}

TEST_F(LogHintPopTest, EveryOpeningPlaysTheTapOnce) {
    h.game().pro->setHintKaihoFlg(1);
    struct Case {
        const char* name;
        bool closeFirst; // close the view (its button has a press sound of its own) before the count
        std::function<void()> act;
    };
    const Case cases[] = {
        {"open on the log page", false, [&] { open("log"); }},
        {"open on the hint page", true, [&] { open("hint"); }},
        {"turn to the answer page", false, [&] { tapOn(part("_anserBtn")); }},
        {"turn back to the hint page", false, [&] { tapOn(part("_hintBtn")); }},
    };
    // The cases share one view and depend on their order: the answer tab can be tapped only
    // because the case before left the hint page open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.closeFirst) closeAndWait();
        h.frames(1);
        const int before = countSound("SE_TAP");
        c.act();
        EXPECT_EQ(countSound("SE_TAP") - before, 1);
    }
}

TEST_F(LogHintPopTest, TheLogOpensAtItsEndWithTheMeterOnlyWhenLong) {
    struct Case {
        const char* name;
        int lines;
        bool meter;
    };
    const Case cases[] = {{"short", 2, false}, {"long", 60, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pushed lines are added to what is there, so the second case opens a log of 2 + 60
        // entries, not 60.
        for (int i = 0; i < c.lines; ++i)
            pop->pushLogTxt("\n[ぼく]\nline " + std::to_string(i) + "\n");
        open("log");
        rt::Node& area = inside("_logContainerMC");
        EXPECT_EQ(inside("_logBallMC").visible(), c.meter);
        EXPECT_EQ(inside("_logBarMC").visible(), c.meter);
        if (c.meter) {
            EXPECT_NEAR(area.y() + area.height(), 840, 1e-9); // the last line at the window's bottom
        }
        closeAndWait();
    }
}

TEST_F(LogHintPopTest, LinesAddedWhileOpenShowAtTheNextOpening) {
    pop->pushLogTxt("one\n");
    open("log");
    // The text field is filled when the view opens, so this line reaches the stored log at once
    // but the field only after closing and opening again.
    pop->pushLogTxt("two\n");
    h.frames(2);
    EXPECT_EQ(text("_logContainerMC"), "one\n");
    EXPECT_EQ(pop->getLogTxt(), "one\ntwo\n");
    closeAndWait();
    open("log");
    EXPECT_EQ(text("_logContainerMC"), "one\ntwo\n");
}

} // namespace
