/*
 * Plays the stage selection through the harness and checks its pages, stage frames, arrival
 * animations, touches and dialogs. Most tests follow one path: reach the title, write stage states
 * or the last chosen stage into the save, enter the selection, then read the scene's nodes, the
 * audio log and the saved values. The order matters, since the selection picks its page and plays
 * pending clears and unlocks from what is stored when it starts. enter() returns before the page
 * has opened, so tests that touch the page or need it at rest call waitIdle() first.
 */
#include "SelectScene.h"

#include "SelectTestGame.h"
#include "harness/TestProgram.h"
#include "mc/SelectWakuBaseMC.h"
#include "pop/HatenaPop.h"
#include "pop/ReviewPop.h"
#include "pop/YokokuPop.h"
#include "system/AdManager.h"
#include "system/MySqlLite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using T = Tables;

// A page holds four stages, so the page is (stage - 1) / 4 + 1 in whole numbers: stage 4 gives 1,
// stage 5 gives 2 and stage 40 gives 10. With nothing stored the first page opens.
TEST(SelectSceneTest, TheFirstPageIsThePageOfTheLastChosenStage) {
    struct Case {
        int lastStageNo; // 0: none stored
        int page;
        bool left, right; // arrows shown
    } const cases[] = {{0, 1, false, true}, {4, 1, false, true}, {5, 2, true, true}, {40, 10, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastStageNo);
        SelectTestGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        if (c.lastStageNo > 0) g.h.game().pro->setSelectStageNo(c.lastStageNo);
        ASSERT_TRUE(g.enter());
        ASSERT_TRUE(g.sel.waitIdle());
        EXPECT_EQ(g.scene().getPageNo(), c.page);
        EXPECT_TRUE(g.h.shown(SelectionPlayer::pagePath(c.page)));
        EXPECT_EQ(g.h.at("SelectScene/_footerMC/_leftBtn").visible(), c.left);
        EXPECT_EQ(g.h.at("SelectScene/_footerMC/_rightBtn").visible(), c.right);
        const rt::Rect left = g.h.at("SelectScene/_footerMC/_leftBtn").boundsIn(nullptr);
        const rt::Rect right = g.h.at("SelectScene/_footerMC/_rightBtn").boundsIn(nullptr);
        // The dots must fit between both arrows on any page tested, including pages 1 and 10,
        // where one arrow is hidden but still has bounds to measure.
        for (int dot = 1; dot <= g.scene().getPageMax(); ++dot) {
            const rt::Node& shown = g.h.at("SelectScene/_footerMC/_dot" + std::to_string(dot));
            EXPECT_DOUBLE_EQ(shown.alpha(), dot == c.page ? 1 : 0.5);
            const rt::Rect box = shown.boundsIn(nullptr);
            EXPECT_GE(box.x, left.x + left.width) << "dot " << dot << " clear of the left arrow";
            EXPECT_LE(box.x + box.width, right.x) << "dot " << dot << " clear of the right arrow";
        }
    }
}

TEST(SelectSceneTest, EachFrameShowsItsStagesStateBeforeTheArrivalAnimations) {
    struct Case {
        int stageNo, state, doga;
        const char* picture;
        bool mark;
        int markFrame;
    } const cases[] = {
        {7, T::STEP_MIKAIHO, 0, "PHOTO_GRAY_", false, 1},
        {2, T::STEP_KAIHO_TAIKI, 0, "PHOTO_GRAY_ZARIGANI_BMP", false, 1},
        {3, T::STEP_TAIKI, 0, "PHOTO_KAIHO_YUKATA_BMP", false, 1},
        {4, T::STEP_CLEAR_TAIKI, 1, "PHOTO_KAIHO_SUIKA_BMP", true, 2},
        {5, T::STEP_CLEAR, 0, "PHOTO_CLEAR_", true, 1},
        {6, T::STEP_CLEAR, 1, "PHOTO_CLEAR_", true, 2},
    };
    // One game serves the six cases, as they use different stages. No frames are run after
    // enter(), because the arrival animations would move the pending stages 2 and 4 on to their
    // next state.
    SelectTestGame g;
    ASSERT_TRUE(g.reach("TitleScene"));
    for (const Case& c : cases) {
        g.setState(c.stageNo, c.state);
        if (c.doga) g.h.game().pro->setDogaScenarioKaihoFlg(c.stageNo);
    }
    // Stage 5 opens page 2, so stages 5 to 7 are read on the open page and stages 2 to 4 on a page
    // that is not the current one.
    g.h.game().pro->setSelectStageNo(5);
    ASSERT_TRUE(g.enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stageNo);
        const std::string frame = SelectionPlayer::framePath(c.stageNo) + "/_dialogMC";
        // A match at position 0 means "starts with": the full names pin one picture, while
        // "PHOTO_GRAY_" or "PHOTO_CLEAR_" accepts the photo of whichever stage it is.
        EXPECT_EQ(g.topPicture(c.stageNo).rfind(c.picture, 0), 0u) << g.topPicture(c.stageNo);
        EXPECT_EQ(g.h.at(frame + "/_clearMarkMC").visible(), c.mark);
        // The mark's frame follows the doga flag and not the clear state: stage 4 is still
        // STEP_CLEAR_TAIKI and stage 6 is STEP_CLEAR, yet both stand on frame 2.
        EXPECT_EQ(g.h.frame(frame + "/_clearMarkMC"), c.markFrame);
        EXPECT_EQ(g.h.text(frame + "/_noZyuTxt"), "0");
        EXPECT_EQ(g.h.text(frame + "/_noItiTxt"), std::to_string(c.stageNo));
    }
}

// The shipped assets with stage 40's photos left out of the picture list.
std::filesystem::path assetsWithoutStageFortysPhotos() {
    namespace fs = std::filesystem;
    const fs::path root = TestProgram::ownTempDir("select-missing-photo");
    // Anything left by an earlier run goes first, so the copy starts from an empty folder.
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(HINATA_ASSETS, root / "assets", fs::copy_options::recursive);
    const fs::path list = root / "assets" / "pictures" / "pictures.json";
    std::ifstream in(list);
    std::string kept, line;
    // Drops a line only if it holds both marks, as one with "PHOTO_GRAY_TAKARA_BMP" does; other
    // photos and other TAKARA pictures stay. The filter works on whole lines, so it relies on the
    // list keeping one picture per line.
    while (std::getline(in, line))
        if (line.find("\"PHOTO_") == std::string::npos || line.find("_TAKARA_BMP\"") == std::string::npos)
            kept += line + "\n";
    in.close();
    // The unnamed stream is closed at the end of this statement, so the shortened list is written
    // out before the path is returned.
    std::ofstream(list) << kept;
    return root / "assets";
}

TEST(SelectSceneTest, StageFortyShowsFourAndZeroAndAMissingPhotoIsTheStandBy) {
    const std::filesystem::path assets = assetsWithoutStageFortysPhotos();
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "photos left out" : "shipped");
        HarnessDef def;
        if (missing) def.adjust = [&](MainDef& main) { main.assets = assets; };
        SelectTestGame g(def);
        ASSERT_TRUE(g.reach("TitleScene"));
        g.h.game().pro->setSelectStageNo(40);
        ASSERT_TRUE(g.enter());
        const std::string frame = SelectionPlayer::framePath(40) + "/_dialogMC";
        EXPECT_EQ(g.h.text(frame + "/_noZyuTxt"), "4");
        EXPECT_EQ(g.h.text(frame + "/_noItiTxt"), "0");
        // The last child is drawn on top, so it is the picture the player sees in the frame. Its
        // pixels are compared with the library's own picture, which also tells the stand-by from a
        // real photo.
        const rt::Node& b = g.h.at(g.box(40));
        const auto& shown = *dynamic_cast<const rt::Picture&>(*b.childAt(b.numChildren() - 1)).bitmap();
        const auto expected =
            g.h.game().library().picture(missing ? "HAKO_DUMMY_BMP" : "PHOTO_GRAY_TAKARA_BMP");
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(shown.pixels(), expected->pixels());
    }
    // The parent is the temporary root, so the whole copy goes. This waits until after the loop
    // because the second game runs on these assets.
    std::filesystem::remove_all(assets.parent_path());
}

// The page counts as open on the frame its first frame stands on its open pose; a turn closes the
// page on the frame slot 4 reaches its last frame, with one page sound.
TEST(SelectSceneTest, TheOpeningAndClosingEndOnTheFramesOfSlotOneAndSlotFour) {
    SelectTestGame g;
    ASSERT_TRUE(g.enter());
    auto& slot1 = dynamic_cast<SelectWakuBaseMC&>(g.h.at(SelectionPlayer::framePath(1)));
    ASSERT_TRUE(g.h.until([&] { return g.scene().getSceneStat() != SelectScene::STEP_START; }, 60));
    EXPECT_EQ(slot1.currentLabel(), "OPEN_END");
    EXPECT_EQ(slot1.currentFrame(), 14);
    ASSERT_TRUE(g.sel.waitIdle());
    // Entering may already have logged page sounds, so the turn is measured as a difference from
    // this count.
    const int sounds = g.count("SE_KAMI_MEKURU");
    g.h.tap("SelectScene/_footerMC/_rightBtn");
    auto& slot4 = dynamic_cast<SelectWakuBaseMC&>(g.h.at(SelectionPlayer::framePath(4)));
    // Page 2 turning visible marks the frame on which page 1 has finished closing, so slot 4 is
    // read right there, before more frames run.
    ASSERT_TRUE(g.h.until([&] { return g.h.at(SelectionPlayer::pagePath(2)).visible(); }, 60));
    EXPECT_EQ(slot4.currentFrame(), 34);
    EXPECT_EQ(g.count("SE_KAMI_MEKURU"), sounds + 1);
    ASSERT_TRUE(g.sel.waitIdle());
    EXPECT_EQ(g.scene().getPageNo(), 2);
}

TEST(SelectSceneTest, TwoUnlocksPlayTogetherWithOneFanfareAndLeaveNoMask) {
    SelectTestGame g;
    ASSERT_TRUE(g.reach("TitleScene"));
    g.setState(2, T::STEP_KAIHO_TAIKI);
    g.setState(3, T::STEP_KAIHO_TAIKI);
    ASSERT_TRUE(g.enter());
    ASSERT_TRUE(g.h.until([&] { return g.scene().getSceneStat() == SelectScene::STEP_KAIHO; }, 60));
    // Both states are already saved when the animation starts, so they do not depend on it playing
    // to its end.
    EXPECT_EQ(g.h.game().pro->getStageStatFlg(2), T::STEP_TAIKI);
    EXPECT_EQ(g.h.game().pro->getStageStatFlg(3), T::STEP_TAIKI);
    EXPECT_EQ(g.count("SE_STAGE_KAIHO"), 1);
    EXPECT_FALSE(g.h.at("SelectScene/_footerMC/_rightBtn").visible());
    const rt::Node& box = g.h.at(g.box(2));
    // The top picture is uncovered through a mask that the node refers to only weakly: it is alive
    // during the unlock and must have expired once the scene is idle again.
    EXPECT_FALSE(box.childAt(box.numChildren() - 1)->mask().expired());
    ASSERT_TRUE(g.h.until([&] { return g.scene().getSceneStat() == SelectScene::STEP_TAIKI; }, 60));
    EXPECT_EQ(g.h.label(SelectionPlayer::framePath(2) + "/_dialogMC/_shineMC"), "KAIHO_END");
    EXPECT_TRUE(box.childAt(box.numChildren() - 1)->mask().expired());
    EXPECT_EQ(g.topPicture(2), "PHOTO_KAIHO_ZARIGANI_BMP");
    EXPECT_TRUE(g.h.at("SelectScene/_footerMC/_rightBtn").visible());
    EXPECT_EQ(g.count("SE_STAGE_KAIHO"), 1);
}

TEST(SelectSceneTest, AClearMovesOnAtItsStartAndKeepsTheOpenedPhotoUntilThePhotoChange) {
    SelectTestGame g;
    ASSERT_TRUE(g.reach("TitleScene"));
    g.setState(1, T::STEP_CLEAR_TAIKI);
    g.setState(2, T::STEP_KAIHO_TAIKI);
    ASSERT_TRUE(g.enter());
    ASSERT_TRUE(g.h.until([&] { return g.scene().getSceneStat() == SelectScene::STEP_CLEAR_KAIHO; }, 60));
    EXPECT_EQ(g.h.game().pro->getStageStatFlg(1), T::STEP_CLEAR);
    EXPECT_EQ(g.h.game().pro->getStageStatFlg(2), T::STEP_KAIHO_TAIKI); // the unlock comes after
    const std::string shutter = SelectionPlayer::framePath(1) + "/_dialogMC/_shutterMC";
    ASSERT_TRUE(g.h.until([&] { return g.h.at(shutter).visible(); }, 60));
    EXPECT_EQ(g.count("SE_CAMERA_2"), 1);
    auto& clip = dynamic_cast<rt::Clip&>(g.h.at(shutter));
    // The photo is checked before each single frame step, so a change even one frame ahead of the
    // "PHOTO_CHANGE" label would show.
    while (clip.currentLabel() != "PHOTO_CHANGE") {
        EXPECT_EQ(g.topPicture(1), "PHOTO_KAIHO_TOMATO_BMP");
        g.h.frames(1);
    }
    EXPECT_EQ(g.topPicture(1), "PHOTO_CLEAR_TOMATO_BMP");
    ASSERT_TRUE(g.h.until([&] { return g.scene().getSceneStat() == SelectScene::STEP_KAIHO; }, 60));
    ASSERT_TRUE(g.sel.waitIdle());
    EXPECT_EQ(g.h.game().pro->getStageStatFlg(2), T::STEP_TAIKI);
}

// A press and a release on the page, `dx` points apart and `ms` apart.
void stroke(SelectTestGame& g, rt::Point from, double dx, int ms) {
    g.h.down(from);
    g.h.ms(ms);
    g.h.up({from.x + dx, from.y});
    g.h.frames(2);
}

// The cases bracket both limits: 100 points turn the page and 80 do not, 250 ms is quick enough
// and 300 ms is not. On page 10 a leftward stroke has no page to go to, yet it still counts as a
// stroke and must not start the stage.
TEST(SelectSceneTest, AQuickLongStrokeTurnsThePageAndDropsTheTap) {
    struct Case {
        const char* name;
        int fromPage;
        double dx;
        int ms;
        int page;       // shown afterwards
        bool gameScene; // the stroke was a tap on a playable stage
    } const cases[] = {
        {"left 100 in 250 ms: next", 1, -100, 250, 2, false},
        {"right 100 in 250 ms: previous", 2, 100, 250, 1, false},
        {"only 80 points: a tap", 1, -80, 250, 1, true},
        {"300 ms: a tap", 1, -100, 300, 1, true},
        {"on the last page: no turn, no tap", 10, -100, 250, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectTestGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        // First stage of the page, so 1 for page 1, 5 for page 2 and (10 - 1) * 4 + 1 = 37 for
        // page 10. It is made playable so that a stroke taken for a tap would really start it.
        const int first = (c.fromPage - 1) * 4 + 1;
        g.setState(first, T::STEP_TAIKI);
        g.h.game().pro->setSelectStageNo(first);
        ASSERT_TRUE(g.enter());
        ASSERT_TRUE(g.sel.waitIdle());
        const rt::Rect r = g.h.at(SelectionPlayer::framePath(first)).boundsIn(nullptr);
        stroke(g, {r.x + r.width - 10, r.y + r.height / 2}, c.dx, c.ms);
        g.h.frames(60);
        // After 60 frames the game scene may have started or may still be loading; an attached
        // loading screen counts as being on the way.
        EXPECT_EQ(g.h.game().sceneController->getStartSceneClass() == "GameScene" ||
                      g.h.game().sceneController->loading->parent(),
                  c.gameScene);
        if (c.gameScene) continue;
        ASSERT_TRUE(g.sel.waitIdle());
        EXPECT_EQ(g.scene().getPageNo(), c.page);
    }
}

TEST(SelectSceneTest, RequestsDuringATurnAreDropped) {
    SelectTestGame g;
    ASSERT_TRUE(g.enter());
    ASSERT_TRUE(g.sel.waitIdle());
    g.h.tap("SelectScene/_footerMC/_rightBtn");
    g.h.frames(3);
    ASSERT_NE(g.scene().getSceneStat(), SelectScene::STEP_END);
    g.h.tap("SelectScene/_footerMC/_rightBtn"); // while page 1 closes
    g.h.tap(SelectionPlayer::framePath(1));
    ASSERT_TRUE(g.sel.waitIdle());
    // The extra frames give a request that was queued instead of dropped time to show itself, as a
    // turn to page 3 or a change of scene.
    g.h.frames(40);
    EXPECT_EQ(g.scene().getPageNo(), 2);
    EXPECT_EQ(g.h.game().sceneController->getStartSceneClass(), "SelectScene");
}

TEST(SelectSceneTest, ATapStoresTheStageAndStartsItWithTheStartSoundHeardInFull) {
    SelectTestGame g;
    ASSERT_TRUE(g.reach("TitleScene"));
    g.setState(2, T::STEP_TAIKI);
    ASSERT_TRUE(g.enter());
    ASSERT_TRUE(g.sel.waitIdle());
    g.h.tap(SelectionPlayer::framePath(2));
    // The choice is stored by the tap itself, in the running state and in the save data, before
    // the game scene is reached.
    EXPECT_EQ(g.h.game().pro->getStageSelectNo(), 2);
    EXPECT_EQ(g.h.game().so->data["lastStageNo"].dump(), "2");
    ASSERT_TRUE(g.reach("GameScene"));
    // Running on into the game scene would bring out a " stop " line in the audio log if the
    // change of scene cut the sound short.
    g.h.frames(24);
    EXPECT_EQ(g.count("SE_SELECT_START"), 1);
    EXPECT_EQ(g.count("SE_SELECT_START", " stop "), 0);
}

// While the help page shows nothing of the scene advances: a clear that falls due waits, unsaved.
TEST(SelectSceneTest, TheHelpPageFreezesTheScene) {
    SelectTestGame g;
    ASSERT_TRUE(g.enter());
    ASSERT_TRUE(g.sel.waitIdle());
    g.h.tap("SelectScene/_hatenaBtn");
    g.h.frames(2);
    auto& help = dynamic_cast<HatenaPop&>(g.h.at("SelectScene/_hatenaPop"));
    ASSERT_EQ(help.getStat(), 1);
    const rt::Node& scene = g.h.at("SelectScene");
    EXPECT_EQ(scene.childAt(scene.numChildren() - 1), &help); // topmost
    // The clear falls due only now, with the help page already open; set earlier, it would have
    // played on arrival.
    g.setState(1, T::STEP_CLEAR_TAIKI);
    g.h.frames(48);
    EXPECT_EQ(g.h.game().pro->getStageStatFlg(1), T::STEP_CLEAR_TAIKI);
    EXPECT_FALSE(g.h.at(SelectionPlayer::framePath(1) + "/_dialogMC/_shineMC").visible());
    g.h.tap("SelectScene/_hatenaPop/_dialogMC/_closeBtn");
    ASSERT_TRUE(g.h.until([&] { return help.getStat() == 0; }, 30));
    ASSERT_TRUE(g.h.until([&] { return g.scene().getSceneStat() == SelectScene::STEP_CLEAR_KAIHO; }, 5));
    EXPECT_EQ(g.h.game().pro->getStageStatFlg(1), T::STEP_CLEAR);
}

TEST(SelectSceneTest, TheReviewComesOncePerVisitAndThePreviewOncePerRunAfterIt) {
    SelectTestGame g;
    ASSERT_TRUE(g.reach("TitleScene"));
    Tables& tables = *g.h.game()._tables;
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo)
        g.setState(stageNo, T::STEP_CLEAR);
    // The review request also needs the ad server's check to have passed, which is set by hand
    // here.
    g.h.game().adManager->checkOKFlg = 1;
    ASSERT_TRUE(g.enter());
    ASSERT_TRUE(g.sel.waitIdle());
    g.h.frames(12);
    auto& review = dynamic_cast<ReviewPop&>(g.h.at("SelectScene/_reviewPop"));
    EXPECT_EQ(review.getStat(), 1);
    EXPECT_EQ(g.h.find("SelectScene/_yokokuPop"), nullptr); // waits while the review shows
    // The first no leads to the review's last step and the second closes it. The 12 frames between
    // them let the button take a press again.
    for (int no = 0; no < 2; ++no) {
        g.h.tap("SelectScene/_reviewPop/_dialogMC/_noBtn");
        g.h.frames(12);
    }
    ASSERT_TRUE(g.h.until([&] { return review.getStat() == 0; }, 30));
    ASSERT_TRUE(g.h.until([&] { return g.h.find("SelectScene/_yokokuPop") != nullptr; }, 5));
    EXPECT_EQ(dynamic_cast<YokokuPop&>(g.h.at("SelectScene/_yokokuPop")).getStat(), 1);
    EXPECT_EQ(g.h.game().so->data["reviewFlg"].dump(), "100");

    // Back again in the same run: neither comes again.
    g.h.game().sceneController->toScene("SelectScene");
    // Goes straight back to the selection in the same game, since a new game would be a new run
    // and the preview is held back per run.
    ASSERT_TRUE(g.reach("SelectScene"));
    ASSERT_TRUE(g.sel.waitIdle());
    g.h.frames(24);
    EXPECT_EQ(g.h.find("SelectScene/_reviewPop"), nullptr);
    EXPECT_EQ(g.h.find("SelectScene/_yokokuPop"), nullptr);
}

} // namespace
