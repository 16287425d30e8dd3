/*
 * Puts extra stories at unlock-pending and checks what the notice dialog does with them: which it
 * lists, when their state moves on, and how it takes taps on its close button. The states are set
 * at the title, before the dialog is built, because it already knows its count once it is created.
 * Opening is the separate step that writes: it moves the listed stories from STEP_ADD_KAIHO_TAIKI
 * to STEP_ADD_TAIKI.
 */
#include "pop/NoticePop.h"

#include "SelectTestGame.h"
#include "system/MySqlLite.h"

#include <gtest/gtest.h>

namespace {

using T = Tables;

// Extra stories 1 to `pending` made unlock-pending, as the after-story's rule would.
void makePending(SelectTestGame& g, int pending) {
    for (int addNo = 1; addNo <= pending; ++addNo)
        g.h.game().pro->changeAddStat(addNo, T::STEP_ADD_KAIHO_TAIKI);
}

TEST(NoticePopTest, ItListsUpToThreePendingStoriesAndAnnouncesThemWhenItOpens) {
    struct Case {
        int pending;
        std::vector<std::string> lines;
        int stillPending; // stories left at unlock-pending after the visit
    } const cases[] = {
        {0, {"", "", ""}, 0},
        {1, {"・追加STORY①朝の田んぼ道", "", ""}, 0},
        {4, {"・追加STORY①朝の田んぼ道", "・追加STORY②冷たいおやつ", "・追加STORY③ほたるの川"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        SelectTestGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        makePending(g, c.pending);
        ASSERT_TRUE(g.enter());
        g.h.frames(1);
        auto& notice = dynamic_cast<NoticePop&>(g.h.at("SelectScene/_noticePop"));
        // The dialog has three lines, so the count is capped: with 4 pending it is min(4, 3) = 3,
        // and story 4 keeps its pending state.
        EXPECT_EQ(notice.getNoticeCnt(), std::min(c.pending, 3));
        EXPECT_EQ(notice.getStat(), c.pending > 0 ? 1 : 0);
        EXPECT_EQ(g.scene().getSceneStat() == SelectScene::STEP_NOTICE_POP, c.pending > 0);
        EXPECT_EQ(g.h.at("SelectScene/_handAnimMC").visible(), c.pending > 0);
        for (int line = 1; line <= 3; ++line)
            EXPECT_EQ(g.h.text("SelectScene/_noticePop/_dialogMC/_condi" + std::to_string(line) + "Txt"),
                      c.lines[line - 1]);
        int pending = 0;
        for (int addNo = 1; addNo <= 4; ++addNo)
            pending += g.h.game().pro->getAddStatFlg(addNo) == T::STEP_ADD_KAIHO_TAIKI;
        EXPECT_EQ(pending, c.stillPending);
        if (c.pending > 0) {
            // The first announced story is stored, not the last: with 4 pending, stories 1 to 3
            // are listed and 1 is still expected.
            EXPECT_EQ(g.h.game().pro->getLastAddNo(), 1);
        }
    }
}

// A notice that is built but never opened (its scene superseded) announces nothing.
TEST(NoticePopTest, BuildingItChangesNoStoryState) {
    SelectTestGame g;
    ASSERT_TRUE(g.reach("TitleScene"));
    makePending(g, 2);
    auto notice = NoticePop::create(g.h.game().library(), g.h.game().registryContext());
    EXPECT_EQ(notice->getNoticeCnt(), 2);
    EXPECT_EQ(g.h.game().pro->getAddStatFlg(1), T::STEP_ADD_KAIHO_TAIKI);
    EXPECT_EQ(g.h.game().pro->getAddStatFlg(2), T::STEP_ADD_KAIHO_TAIKI);
    notice->popOpen(nullptr);
    EXPECT_EQ(g.h.game().pro->getAddStatFlg(1), T::STEP_ADD_TAIKI);
    EXPECT_EQ(g.h.game().pro->getAddStatFlg(2), T::STEP_ADD_TAIKI);
    notice->_remove();
}

TEST(NoticePopTest, ACloseDuringTheOpeningIsDroppedAndADoubleCloseClosesOnce) {
    SelectTestGame g;
    ASSERT_TRUE(g.reach("TitleScene"));
    makePending(g, 1);
    ASSERT_TRUE(g.enter());
    auto& notice = dynamic_cast<NoticePop&>(g.h.at("SelectScene/_noticePop"));
    const std::string close = "SelectScene/_noticePop/_dialogMC/_closeBtn";
    // Frames pass during a tap, so the dialog must be more than two frames short of its open pose,
    // or the tap below might no longer fall inside the opening.
    ASSERT_LT(notice.currentFrame(), notice.frameOfLabel("POP_ANIM_END") - 2);
    g.h.tap(close); // while it opens
    g.h.frames(12);
    EXPECT_EQ(notice.getStat(), 1);
    EXPECT_EQ(notice.currentLabel(), "POP_ANIM_END");
    g.h.tap(close);
    const int closing = notice.currentFrame();
    g.h.tap(close); // again while it closes: the closing goes on
    // A second tap that restarted the closing would set the frame back instead of letting it grow.
    EXPECT_GT(notice.currentFrame(), closing);
    ASSERT_TRUE(g.h.until([&] { return notice.getStat() == 0; }, 12));
    EXPECT_FALSE(g.h.at("SelectScene/_handAnimMC").visible());
    g.h.frames(2);
    EXPECT_EQ(g.scene().getSceneStat(), SelectScene::STEP_TAIKI);
    EXPECT_FALSE(notice.visible());
}

} // namespace
