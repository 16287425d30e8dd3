// The title as a player meets it: where the start button leads, the strip of other apps and the
// layout on a tall screen, the launch's own full-screen ad and when it comes again, its buttons and
// its music, and the menu of the game scene that it leads into.
#include "TitleScene.h"

#include "StagePlayer.h"
#include "Tables.h"
#include "harness/Harness.h"
#include "lib/Pro.h"
#include "pop/SharePop.h"
#include "runtime/TextField.h"
#include "system/AdManager.h"
#include "system/MySqlLite.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Log = std::vector<std::string>;

// A save past the first play's tutorial, with stages 1 to `solved` solved.
void prepareSave(const SaveFolder& folder, int solved) {
    // This run of the game ends with the function, and the caller then starts its own Harness over
    // the same folder.
    HarnessDef def;
    def.saveFolder = folder.path;
    Harness h(def);
    ASSERT_TRUE(h.reach("TitleScene"));
    Pro& pro = *h.game().pro;
    // Opens the stage after the last solved one as well: 3 solved opens stages 2 to 4. With none
    // solved the max still opens stage 2. Each stage passes through its waiting state first.
    for (int stageNo = 2; stageNo <= std::max(solved, 1) + 1; ++stageNo)
        for (int state : {Tables::STEP_KAIHO_TAIKI, Tables::STEP_TAIKI})
            pro.changeStageStat(stageNo, state);
    // Solved stages take the two clear states in order; with `solved` 0 nothing is cleared.
    for (int stageNo = 1; stageNo <= solved; ++stageNo)
        for (int state : {Tables::STEP_CLEAR_TAIKI, Tables::STEP_CLEAR})
            pro.changeStageStat(stageNo, state);
    // No frame is run after the state changes, so Pro's loop step is called by hand before the
    // flush.
    pro._loop();
    // Set directly in the save data, because this helper plays no stage that could finish the
    // tutorial.
    h.game().so->data["tutorial"] = 1;
    ASSERT_TRUE(h.game().so->flush());
}

int starts(const Harness& h, const std::string& sound) {
    return h.soundStarts(sound);
}

// Counts only entries equal to the whole of `line`, not longer ones that contain it.
int count(const Log& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

TEST(TitleScene, TheStartLeadsIntoStageOneOnTheFirstPlayAndToTheSelectionAfterwards) {
    struct Case {
        const char* name;
        bool played; // the first play's tutorial is over
        const char* scene;
        const char* sound;
    };
    const Case cases[] = {{"a new save", false, "GameScene", "SE_SELECT_START"},
                          {"after a clear", true, "SelectScene", "SE_TAP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        // The save has to be written before the Harness below starts over the folder; a new save
        // skips this and starts from an empty one.
        if (c.played) prepareSave(folder, 1);
        HarnessDef def;
        def.saveFolder = folder.path;
        Harness h(def);
        ASSERT_TRUE(h.reach("TitleScene"));
        h.frames(2);
        EXPECT_EQ(starts(h, "BGM_SCENARIO"), 1) << "the title's music";
        // Counted just before the tap, so that the checks below measure only what the tap adds.
        const int before = starts(h, c.sound);
        h.tap("TitleScene/_startBtn");
        EXPECT_EQ(starts(h, c.sound), before + 1);
        h.tap("TitleScene/_startBtn"); // during the change: nothing more
        ASSERT_TRUE(h.reach(c.scene));
        // Checked again once the new scene is there, so a late sound from the second tap would
        // show up too.
        EXPECT_EQ(starts(h, c.sound), before + 1);
        if (!c.played) {
            EXPECT_EQ(h.game().pro->getStageSelectNo(), 1);
        }
    }
}

// On the tall screen the header moves up by saHeight and the lower parts move down by it: 0 - 75 =
// -75 and 970 + 75 = 1045. A visible strip also lifts the footer by 232, so 970 becomes 738, or
// 813 on the tall screen. The strip's own y is the same whether it is shown or hidden.
TEST(TitleScene, TheStripComesWithThreeSolvedStagesAndTheLayoutFollowsTheScreen) {
    struct Case {
        const char* name;
        int solved;
        int screenHeight; // pixels of a 1080-wide screen
        double saHeight;
        bool strip;
        double headerY, footerY, stripY;
    };
    const Case cases[] = {
        {"two solved, the stage's shape", 2, 1890, 0, false, 0, 970, 970},
        {"three solved, the stage's shape", 3, 1890, 0, true, 0, 738, 970},
        {"three solved, a tall phone", 3, 2400, 75, true, -75, 813, 1045},
        {"none solved, a tall phone", 0, 2400, 75, false, -75, 1045, 1045},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row, so the stages solved in one row do not carry over to the
        // next.
        SaveFolder folder;
        prepareSave(folder, c.solved);
        HarnessDef def;
        def.saveFolder = folder.path;
        def.screenWidth = 1080;
        def.screenHeight = c.screenHeight;
        Harness h(def);
        ASSERT_TRUE(h.reach("TitleScene"));
        const auto& title = dynamic_cast<const TitleScene&>(h.at("TitleScene"));
        EXPECT_EQ(title.getSaHeight(), c.saHeight);
        EXPECT_EQ(h.at("TitleScene/_yudoMC").visible(), c.strip);
        EXPECT_EQ(h.at("TitleScene/_headerMC").y(), c.headerY);
        EXPECT_EQ(h.at("TitleScene/_footerMC").y(), c.footerY);
        EXPECT_EQ(h.at("TitleScene/_yudoMC").y(), c.stripY);
        EXPECT_FALSE(h.at("TitleScene/_testModeTxt").visible()) << "test mode 0";
        // The last child is drawn over its siblings, so the band lies above the buttons and must
        // not have touch enabled on both itself and its children.
        const auto& children = h.at("TitleScene").children();
        EXPECT_EQ(children.back()->name(), "_obiMC") << "the band stays on top";
        EXPECT_FALSE(children.back()->touchEnabled() && children.back()->touchChildren());
    }
}

// A development run's test mode names itself on the title, centred; a release run (0) shows nothing.
TEST(TitleScene, TheTestModeMarkerShowsOnlyInADevelopmentRun) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Harness h;
        ASSERT_TRUE(h.reach("TitleScene"));
        h.game().TEST_MODE = mode; // the development setting, read when a title is made
        // The title reached above was made before the mode was set, so the test leaves for the
        // selection and comes back to have a new one made.
        h.game().sceneController->toScene("SelectScene");
        ASSERT_TRUE(h.reach("SelectScene"));
        h.game().sceneController->toScene("TitleScene");
        ASSERT_TRUE(h.reach("TitleScene"));
        const auto& marker = dynamic_cast<const rt::TextField&>(h.at("TitleScene/_testModeTxt"));
        EXPECT_EQ(marker.visible(), mode != 0);
        // For mode 0 being hidden is enough; the text and the position matter only when the marker
        // is shown.
        if (mode == 0) continue;
        EXPECT_EQ(marker.text(), "テストモード：" + std::to_string(mode));
        // Centring is measured as the left edge plus half the width, so it does not depend on how
        // wide the field is.
        EXPECT_DOUBLE_EQ(marker.x() + marker.width() / 2, 320);
    }
}

// The full-screen ad comes on the launch's title and on the title after 900 s or more away only.
TEST(TitleScene, TheOwnFullScreenAdComesAtLaunchAndAfterALongAbsence) {
    struct Case {
        const char* name;
        int awaySeconds;
        int ads; // starts of the full-screen ad by then
    };
    const Case cases[] = {{"back after 100 s", 100, 1}, {"back after 1000 s", 1000, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        ASSERT_TRUE(h.reach("TitleScene"));
        // Held by reference, so the second count below also sees the lines added after the return.
        const auto& log = h.game().adManager->log;
        // The launch's own ad is already in the log here, so the totals in the table include it: 1
        // means that the return brought no further ad.
        EXPECT_EQ(count(log, "_start_jishaZengamen"), 1);
        h.tap("TitleScene/_startBtn");
        ASSERT_TRUE(h.reach("GameScene"));
        // The clock is set on both sides of the absence, which makes the time away exactly
        // awaySeconds: 1000 reaches the 900 s limit, 100 does not.
        h.wallClock(1'782'900'000);
        h.deactivate();
        h.wallClock(1'782'900'000 + c.awaySeconds);
        h.activate();
        // Both rows wait equally long, so the short absence is also given time to show that no
        // second ad comes.
        h.frames(60);
        EXPECT_EQ(count(log, "_start_jishaZengamen"), c.ads);
    }
}

// Each row pairs a button with its own check of what opened, since the results differ in kind: a
// page handed to the outside, a pop-up under the title, or a state of the ad manager.
TEST(TitleScene, ItsButtonsOpenTheirPagesAndPopUps) {
    struct Case {
        const char* name;
        const char* button;
        std::function<bool(Harness&)> opened;
    };
    const Case cases[] = {
        {"privacy", "TitleScene/_headerMC/_priBtn",
         [](Harness& h) { return h.opened() == Log{TitleScene::PRIVACY_PAGE}; }},
        {"share", "TitleScene/_footerMC/_shareBtn",
         [](Harness& h) {
             // The pointer cast gives null when the pop-up is absent or of another type, so the
             // row fails at the check instead of throwing.
             const auto* pop = dynamic_cast<const SharePop*>(h.find("TitleScene/SharePop"));
             return pop && pop->getStat() == 1 && pop->getShareTitle() == "野原＆そよ風＆おはなし";
         }},
        {"LINE", "TitleScene/_footerMC/_sintyakuBtn",
         [](Harness& h) { return h.shown("TitleScene/LineAtPop"); }},
        {"the wall", "TitleScene/_footerMC/_osusumeBtn",
         [](Harness& h) { return h.game().adManager->_is_disp_jishaWall(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each row, so nothing opened by one button covers the next.
        Harness h;
        ASSERT_TRUE(h.reach("TitleScene"));
        h.frames(2);
        // Taken before the tap, so that the last check demands exactly one more press sound,
        // neither none nor a doubled one.
        const int taps = h.soundStarts("SE_TAP");
        h.tap(c.button);
        h.frames(12);
        EXPECT_TRUE(c.opened(h));
        EXPECT_EQ(h.soundStarts("SE_TAP"), taps + 1) << "the standard press sound";
    }
}

} // namespace
