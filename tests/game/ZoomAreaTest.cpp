#include "StagePlayer.h"

#include "Tables.h"
#include "lib/Pro.h"
#include "stage/STAGE_BASE.h"

#include <string>

namespace {

// A stage's puzzle, reached from the title as the selection starts it.
void startPuzzle(Player& p, int stageNo) {
    ASSERT_TRUE(p.reach("TitleScene"));
    p.h.game().pro->setSelectStageNo(stageNo);
    p.h.game().sceneController->toScene("GameScene");
    ASSERT_TRUE(p.reach("GameScene"));
    p.playToPuzzle();
}

std::string stagePath(const Player& p, const std::string& child = "") {
    return "GameScene/_gameAreaMC/STAGE_" +
           p.h.game()._tables->getStageTag(p.h.game().pro->getStageSelectNo()) + child;
}

STAGE_BASE& stageOf(const Player& p) {
    return dynamic_cast<STAGE_BASE&>(p.h.at(stagePath(p)));
}

constexpr const char* NAME = "GameScene/_itemPop/_dialogMC/_itemNameMC/_itemNameTxt";

} // namespace

// YUKATA's calendar has no view: a tap on it gets the boy's remark, and no item view opens.
TEST(ZoomAreaTest, AnAreaWithoutAViewGetsTheRemarkItsStageGives) {
    Harness h;
    Player p(h);
    startPuzzle(p, 3);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    h.tap(stagePath(p, "/_kakudai4HitAreaMC"));
    EXPECT_TRUE(
        h.until([&] { return h.text("GameScene/_kaiwaWindowMC/_kaiwaTxt").find("カレンダー") == 0; }, 60));
    EXPECT_EQ(p.pop().getStat(), 0);
    EXPECT_TRUE(p.scene().warnings().empty());
}

// PAZURU's third area has no view: the item view shows the piece lying there, by its name, and its
// close button closes it.
TEST(ZoomAreaTest, AnAreaWithoutAViewShowsTheItemItsStageNamesAndCloses) {
    Harness h;
    Player p(h);
    startPuzzle(p, 9);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    h.tap(stagePath(p, "/_kakudai3HitAreaMC"));
    ASSERT_TRUE(h.until([&] { return p.viewOpenAndStill(); }, 60));
    EXPECT_EQ(h.text(NAME), "パズルのピース３");
    ASSERT_TRUE(h.until([&] { return h.shown("GameScene/_itemPop/_dialogMC/_closeBtn"); }, 30));
    h.tap("GameScene/_itemPop/_dialogMC/_closeBtn");
    EXPECT_TRUE(h.until([&] { return p.pop().getStat() == 0; }, 30));
    EXPECT_TRUE(p.scene().warnings().empty());
}

// A view that no class makes and no rule names: the request is logged, and the item view stays as it
// was, closed or showing the view that asked.
TEST(ZoomAreaTest, ARequestForAViewNoClassMakesIsLoggedAndChangesNothing) {
    Harness h;
    Player p(h);
    startPuzzle(p, 1);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    stageOf(p).setKakudaiFlg(7); // as a seventh hotspot would
    h.frames(2);
    EXPECT_EQ(p.pop().getStat(), 0);
    ASSERT_EQ(p.scene().warnings().size(), 1u);
    EXPECT_NE(p.scene().warnings()[0].find("TOMATO_KAKUDAI_7_MC"), std::string::npos);

    h.tap(stagePath(p, "/_kakudai1HitAreaMC"));
    ASSERT_TRUE(h.until([&] { return p.viewOpenAndStill(); }, 60));
    ASSERT_TRUE(h.shown("GameScene/_itemPop/_dialogMC/TOMATO_KAKUDAI_1_MC"));
    p.pop().kakudaideOpenFlg = 5; // as the view would ask for another
    h.frames(2);
    EXPECT_EQ(p.scene().warnings().size(), 2u);
    EXPECT_TRUE(p.viewOpenAndStill());
    EXPECT_TRUE(h.shown("GameScene/_itemPop/_dialogMC/TOMATO_KAKUDAI_1_MC"));
}

namespace {

const std::string DIALOG = "GameScene/_itemPop/_dialogMC/";

void openArea(Player& p, const std::string& area) {
    p.h.tap(stagePath(p, area));
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    p.playToPuzzle(); // the boy's remark on opening, if any
}

// A close tapped while the view still changes is tapped again, as a player would.
void closeView(Player& p) {
    for (int attempt = 0; attempt < 3 && p.pop().getStat() != 0; ++attempt) {
        ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
        p.h.tap(DIALOG + "_closeBtn");
        p.h.until([&] { return p.pop().getStat() == 0; }, 30);
    }
    ASSERT_EQ(p.pop().getStat(), 0);
}

int slotsHolding(const Player& p, int no) {
    int n = 0;
    for (int slot = 1; slot <= 5; ++slot)
        n += p.slot(slot).getItemStat() != 0 && p.slot(slot).getItemNo() == no;
    return n;
}

} // namespace

// YUKATA's stool view shows over the stage while open and is gone once closed; its area opens it again.
TEST(ZoomAreaTest, AViewShowsWhileOpenAndItsAreaOpensItAgainAfterTheClose) {
    Harness h;
    Player p(h);
    startPuzzle(p, 3);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        openArea(p, "/_kakudai3HitAreaMC");
        EXPECT_TRUE(h.shown(DIALOG + "YUKATA_KAKUDAI_3_MC"));
        closeView(p);
        EXPECT_FALSE(h.shown(DIALOG + "YUKATA_KAKUDAI_3_MC"));
        EXPECT_FALSE(h.shown(DIALOG));
    }
}

// The key on YUKATA's shelf is given once: one slot holds it, and its place gives nothing more.
TEST(ZoomAreaTest, AViewGivesItsItemOnce) {
    Harness h;
    Player p(h);
    startPuzzle(p, 3);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    openArea(p, "/_kakudai3HitAreaMC");
    h.tap(DIALOG + "YUKATA_KAKUDAI_3_MC"); // the stool put up
    closeView(p);
    openArea(p, "/_kakudai2HitAreaMC");
    h.tap(DIALOG + "YUKATA_KAKUDAI_2_MC/_itemHitAreaMC");
    h.frames(2);
    p.playToPuzzle();
    closeView(p);
    EXPECT_EQ(slotsHolding(p, 1), 1);
    h.tap(stagePath(p, "/_kakudai2HitAreaMC")); // the shelf again: its key is gone
    h.frames(24);
    p.playToPuzzle();
    if (p.pop().getStat() != 0) {
        h.tap(DIALOG + "YUKATA_KAKUDAI_2_MC/_itemHitAreaMC");
        h.frames(2);
        p.playToPuzzle();
        closeView(p);
    }
    EXPECT_EQ(slotsHolding(p, 1), 1);
}
