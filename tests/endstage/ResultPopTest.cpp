/*
 * Tests the result view from its opening animation to the buttons that leave it. The view moves
 * through numbered states, one play_loop() per tick, and is ready for touches at STEP_END; most
 * button tests therefore begin with openToReady(). A rectangle ad is shown in that state, and
 * several tests follow its startFlg: it must stop whenever a dialog, the log panel or a scene
 * change takes over, and start again when the view is back at STEP_END.
 */
#include "pop/ResultPop.h"

#include "EndStageFixture.h"
#include "lib/DrawnPath.h"
#include "pop/LineAtPop.h"
#include "pop/SharePop.h"
#include "runtime/TextField.h"
#include "system/Ad.h"
#include "system/AdManager.h"
#include "system/MyShare.h"

#include <map>

namespace {

class ResultPopTest : public EndStageFixture {
protected:
    ResultPopTest() {
        pop = place(ResultPop::create(h.game().library(), h.game().registryContext()), [this](ResultPop& p) {
            // Counted before play_loop(), which may change the state, so a step belongs to the
            // state it began in.
            ++framesIn[p.getAnimStat()];
            p.play_loop();
        });
    }

    rt::Node& part(const std::string& path) const { return DrawnPath::at(*pop, "_dialogMC/" + path); }
    Ad& rectangle() const { return *h.game().ad_rectan_600; }

    void openToReady() {
        pop->popOpen();
        ASSERT_TRUE(h.until([&] { return pop->getAnimStat() == ResultPop::STEP_END; }, 200));
    }

    std::shared_ptr<ResultPop> pop;
    std::map<int, int> framesIn; // frame steps run in each state
};

TEST_F(ResultPopTest, TheAnimationRunsItsStatesForTheirFrames) {
    // The footer ad is started first so that its stopped state after popOpen() is the work of the
    // opening.
    h.game().ad_fotter->_start({0, 1020, 640, 100});
    pop->popOpen("scenario_doga");
    EXPECT_FALSE(h.game().ad_fotter->startFlg == 1);
    EXPECT_EQ(dynamic_cast<rt::TextField&>(part("_headerMC/_stageNoTxt")).text(), "01");
    EXPECT_EQ(dynamic_cast<rt::TextField&>(part("_headerMC/_stageNameTxt")).text(), "おばあちゃんのトマト");
    EXPECT_FALSE(part("_tagMC").visible());
    EXPECT_FALSE(part("_footerMC").visible());
    // The tag appears, and the page sound plays, only when the slide begins; the count after the
    // end of the animation shows that the later states do not repeat the sound.
    ASSERT_TRUE(h.until([&] { return pop->getAnimStat() == ResultPop::STEP_ANIM_YOKO; }, 100));
    EXPECT_EQ(countSound("SE_MEKURU"), 1);
    EXPECT_TRUE(part("_tagMC").visible());
    ASSERT_TRUE(h.until([&] { return pop->getAnimStat() == ResultPop::STEP_END; }, 200));
    struct Case {
        const char* name;
        int state;
        int frames;
    };
    // These counts pin both the delays and the speeds: 24 + 29 + 24 + 25 makes 102 frame steps
    // from the first wait to the end of the upward move.
    const Case cases[] = {{"wait before the slide", ResultPop::STEP_ANIM_YOKO_DALAY, 24},
                          {"the slide of 563 points", ResultPop::STEP_ANIM_YOKO, 29},
                          {"wait before the upward move", ResultPop::STEP_ANIM_TATE_DALAY, 24},
                          {"the upward move of 255 points", ResultPop::STEP_ANIM_TATE, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(framesIn[c.state], c.frames);
    }
    EXPECT_EQ(countSound("SE_MEKURU"), 1);
    EXPECT_EQ(part("_headerMC").y(), ResultPop::HEADER_END_Y);
    EXPECT_EQ(part("_tagMC").y(), 100);
    for (const char* shown : {"_footerMC", "_selectBtn", "_logBtn", "_adWakuMC"})
        EXPECT_TRUE(part(shown).visible()) << shown;
    EXPECT_EQ(rectangle().startFlg, 1);
    const rt::Rect dummy = DrawnPath::at(*pop, "_adDummy").boundsIn(nullptr);
    // The ad takes whole coordinates with the fraction cut toward zero and not rounded, so 12.7
    // would become 12.
    EXPECT_EQ(rectangle().rect(), (rt::Rect{std::trunc(dummy.x), std::trunc(dummy.y), std::trunc(dummy.width),
                                            std::trunc(dummy.height)}));
}

TEST_F(ResultPopTest, OpeningBringsTheViewToTheFront) {
    // The view was the last child added, so without a newer node above it the check would pass
    // even if popOpen() moved nothing.
    auto beside = std::make_shared<rt::Node>();
    h.stage().addChild(beside);
    pop->popOpen();
    EXPECT_EQ(h.stage().childIndex(*pop), h.stage().numChildren() - 1);
}

TEST_F(ResultPopTest, TheShareAndLinePopUpsStopTheRectangleUntilTheyClose) {
    struct Case {
        const char* name;
        const char* button;
        std::function<BasePop*()> made;
    };
    const Case cases[] = {{"share", "_footerMC/_shareBtn", [&] { return pop->getSharePop(); }},
                          {"LINE", "_footerMC/_sintyakuBtn", [&] { return pop->getLineAtPop(); }}};
    openToReady();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BasePop* first = nullptr;
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            tapOn(part(c.button));
            // The dialog is asked for after the tap because the getter gives null until its button
            // has been pressed for the first time.
            BasePop* dialog = c.made();
            ASSERT_NE(dialog, nullptr);
            if (round == 1) first = dialog;
            EXPECT_EQ(dialog, first); // made once, then reused
            EXPECT_EQ(dialog->getStat(), 1);
            EXPECT_FALSE((rectangle().startFlg == 1));
            // The opening animation must have run before the close button is tapped, and the
            // closing one before the state is read. The second round then proves that a closed
            // dialog can be opened again.
            h.frames(12);
            tapOn(DrawnPath::at(*dialog, "_dialogMC/_closeBtn"));
            h.frames(10);
            EXPECT_EQ(dialog->getStat(), 0);
            EXPECT_EQ(rectangle().startFlg, 1);
        }
    }
}

TEST_F(ResultPopTest, TheShareButtonHandsTheStageTextToTheShareSheet) {
    openToReady();
    tapOn(part("_footerMC/_shareBtn"));
    h.frames(12);
    SharePop& share = *pop->getSharePop();
    EXPECT_EQ(share.getShareTitle(), "ステージ01「おばあちゃんのトマト」");
    // This button belongs to the dialog and only shares its name with the footer button that
    // opened it; nothing is handed to the sheet before this tap.
    tapOn(DrawnPath::at(share, "_dialogMC/_shareBtn"));
    const auto& shared = h.shareSheet().shared();
    ASSERT_EQ(shared.size(), 1u);
    // The address is put together from the game's own domain, so the expected text follows that
    // setting.
    EXPECT_EQ(shared[0].text, "ステージ01「おばあちゃんのトマト」 "
                              "\nなぞ解きゲーム「ひなたみちのき」\nアプリ→http://" +
                                  h.game().domain + "/tw-vemo\n#ひなたみちのき");
    EXPECT_TRUE(shared[0].picture);
}

TEST_F(ResultPopTest, TheLogPanelStopsTheRectangleWhileOpen) {
    pop->logTxtSet("short log");
    openToReady();
    tapOn(part("_logBtn"));
    EXPECT_EQ(pop->getAnimStat(), ResultPop::STEP_LOG);
    EXPECT_TRUE(part("_logMC").visible());
    EXPECT_FALSE(part("_logBtn").visible());
    EXPECT_FALSE(part("_selectBtn").visible());
    EXPECT_FALSE((rectangle().startFlg == 1));
    tapOn(part("_footerMC/_shareBtn")); // dropped: the footer's dialogs are not run now
    EXPECT_EQ(pop->getSharePop(), nullptr);
    tapOn(part("_logMC/_closeBtn"));
    EXPECT_EQ(pop->getAnimStat(), ResultPop::STEP_END);
    EXPECT_FALSE(part("_logMC").visible());
    EXPECT_TRUE(part("_selectBtn").visible());
    EXPECT_EQ(rectangle().startFlg, 1);
}

TEST_F(ResultPopTest, TheLogShowsItsMeterOnlyWhenLongAndOpensAtItsFirstLine) {
    struct Case {
        const char* name;
        int lines;
        bool meter;
    };
    const Case cases[] = {{"short", 3, false}, {"long", 80, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string log;
        for (int i = 0; i < c.lines; ++i)
            log += "\n[ぼく]\nline " + std::to_string(i) + "\n";
        // Setting replaces the earlier log, so the long case holds its 80 entries alone. The meter
        // and the position are settled here already, without the view being opened.
        pop->logTxtSet(log);
        // The stored log gets a line break and a full-width space at its end, so it never equals
        // the text passed in.
        EXPECT_EQ(pop->getLogTxt(), log + "\r\u3000");
        EXPECT_EQ(part("_logMC/_logBallMC").visible(), c.meter);
        EXPECT_EQ(part("_logMC/_logBarMC").visible(), c.meter);
        EXPECT_EQ(part("_logMC/_logContainerMC").y(), 200); // its first line at the window's top
    }
}

TEST_F(ResultPopTest, TheRecommendationButtonOpensTheWall) {
    openToReady();
    tapOn(part("_footerMC/_osusumeBtn"));
    const auto& log = h.game().adManager->log;
    // The entry may stand anywhere in the log, because other ad calls are recorded there too.
    EXPECT_NE(std::find(log.begin(), log.end(), "_start_jishaWall"), log.end());
}

TEST_F(ResultPopTest, TheSelectButtonLeavesForTheSelection) {
    openToReady();
    h.frames(1);
    // Taken just before the tap, so sounds played while the view opened do not count.
    const int taps = countSound("SE_TAP");
    tapOn(part("_selectBtn"));
    EXPECT_EQ(countSound("SE_TAP"), taps + 1); // its own, the button itself is silent
    EXPECT_FALSE((rectangle().startFlg == 1));
    EXPECT_TRUE(h.until([&] { return h.find("SelectScene") != nullptr; }, 200));
}

} // namespace
