/*
 * Plays the real scenes as a user would, tapping display objects by their path, and checks that
 * each tap leads to the right scene. A scene has to be reached before its objects are tapped, and
 * the selection also has to be idle. A second test compares the size and one background pixel of a
 * screenshot of the title.
 */
#include "TitleScene.h"

#include "harness/Harness.h"
#include "harness/SelectionPlayer.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

namespace {

class ScenesTest : public ::testing::Test {
protected:
    std::string started() { return h.game().sceneController->getStartSceneClass(); }
    bool reach(const std::string& cls) { return h.reach(cls, 60); }

    Harness h;
};

TEST_F(ScenesTest, ThePlayerGoesFromTheTitleThroughTheSelectionIntoAStage) {
    ASSERT_TRUE(reach("TitleScene"));
    EXPECT_TRUE(h.shown("TitleScene/_startBtn"));
    h.tap("TitleScene/_startBtn");
    ASSERT_TRUE(reach("GameScene")); // the first-play tutorial goes straight to stage 1
    EXPECT_EQ(h.text("GameScene/_titleMC/_stageNoTxt"), "01");
    h.game().sceneController->toScene("SelectScene"); // the in-game menu leads back once it is built
    ASSERT_TRUE(reach("SelectScene"));
    // Start-up switches this setting off, so finding it on shows that entering the selection
    // changed it.
    EXPECT_EQ(h.game().adManager->interAdMC->getChudanFukkiOn(), true);
    SelectionPlayer sel(h);
    ASSERT_TRUE(sel.waitIdle());
    EXPECT_TRUE(h.shown(SelectionPlayer::framePath(1)));
    EXPECT_EQ(h.text(SelectionPlayer::framePath(1) + "/_dialogMC/_noItiTxt"), "1");
    h.tap(SelectionPlayer::framePath(4)); // locked: nothing happens
    h.frames(2);
    EXPECT_EQ(started(), "SelectScene");
    ASSERT_TRUE(sel.choose(1));
    ASSERT_TRUE(reach("GameScene"));
}

TEST_F(ScenesTest, TheTitleIsDrawnOnTheScreenshot) {
    ASSERT_TRUE(reach("TitleScene"));
    // A pixel near the corner is enough to tell the title's background from a curtain still lying
    // over it.
    const rt::Bitmap shot = h.screenshot();
    EXPECT_EQ(shot.width(), 640);
    EXPECT_EQ(shot.height(), 1120);
    EXPECT_EQ(shot.pixel(10, 10), rt::Color::rgb(0xcfeaf6)); // the title's sky, no curtain
}

} // namespace
