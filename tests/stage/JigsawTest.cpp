/*
 * Tests the jigsaw of stage PAZURU, the box its pieces come from, and the stage's talk, door and
 * replay. Jigsaw tests place the fixture's swipe item over a gap and ask the view whether it takes
 * it. A laid piece is read back from the visibility of its clip, and the solved state from the
 * clear flag and the check for all items. Box and stage tests work by taps instead.
 */
#include "StageDefinitionFixture.h"
#include "kakudaiItem/PAZURU_KAKUDAI_1_MC.h"

namespace {

// Stage PAZURU, its paper box and its jigsaw.
class JigsawTest : public StageDefinitionsTest {
protected:
    JigsawTest() : v(view<PAZURU_KAKUDAI_1_MC>("PAZURU_KAKUDAI_1_MC")) {}

    // Item `item` let go with its position at `offset` from the centre of gap `gap`'s drop area.
    bool drop(int item, int gap, rt::Point offset = {0, 0}) {
        // The item is put on the stage root so that its position and the gap's box are measured in
        // the same space. The item is set again for every drop, so a drop does not depend on what
        // the last one left.
        h.stage().addChild(swipe);
        swipe->itemSet("PAZURU", item, 1);
        const rt::Rect box = at(*v, area(gap).c_str()).boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2 + offset.x, box.y + box.height / 2 + offset.y});
        return v->hitTestSwipeItem(*swipe);
    }
    static std::string area(int gap) { return "_item" + std::to_string(gap) + "HitAreaMC"; }
    bool laid(int gap) { return at(*v, ("_piece" + std::to_string(gap) + "MC").c_str()).visible(); }

    std::shared_ptr<PAZURU_KAKUDAI_1_MC> v;
};

// The cases share one view and their order matters: gap 1 must be laid before it is tried again.
// Item 4 fits no gap, and item 6 is the one that fills gap 4.
TEST_F(JigsawTest, EachPieceFitsOnlyItsGapAndTheUpsideDownOneNowhere) {
    struct Case {
        const char* name;
        int item, gap;
        bool fits;
    } const cases[] = {
        {"the upside-down piece on its own gap", 4, 4, false},
        {"the upside-down piece on another gap", 4, 1, false},
        {"a piece on the wrong gap", 1, 2, false},
        {"a piece on its gap", 1, 1, true},
        {"the same piece's gap again, laid", 2, 1, false},
        {"the turned piece on gap 4", 6, 4, true},
        {"the turned piece on gap 5", 6, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool before = laid(c.gap);
        EXPECT_EQ(drop(c.item, c.gap), c.fits);
        // A refused drop must not take away a piece already laid, hence the state from before the
        // drop.
        EXPECT_EQ(laid(c.gap), before || c.fits);
        EXPECT_EQ(at(*v, area(c.gap).c_str()).visible(), !laid(c.gap));
    }
    // Two of the seven drops fit, and only those may sound. Two laid pieces do not yet solve the
    // stage.
    EXPECT_EQ(countSound("SE_PACHI"), 2);
    EXPECT_EQ(v->clearDentatuFlg, 0);
    EXPECT_FALSE(v->checkSetAllItems());
}

// The piece's position decides: a piece whose box reaches into the gap but whose centre lies beside it
// goes back to the bar.
TEST_F(JigsawTest, APieceCountsByItsPositionNotItsBox) {
    // Half the width plus 4 puts the position 4 beyond the right edge, and minus 4 puts it 4
    // inside. The refused drop leaves the gap open, so the same view serves for both.
    const rt::Rect box = at(*v, area(3).c_str()).boundsIn(nullptr);
    EXPECT_FALSE(drop(3, 3, {box.width / 2 + 4, 0}));
    EXPECT_FALSE(laid(3));
    EXPECT_TRUE(drop(3, 3, {box.width / 2 - 4, 0}));
}

TEST_F(JigsawTest, TheFifthPieceLaidSolvesTheStageInAnyOrder) {
    const std::vector<std::vector<int>> orders = {{1, 2, 3, 5, 6}, {6, 5, 3, 2, 1}};
    for (const auto& order : orders) {
        // Each order needs an empty jigsaw, so the view before it is taken off the stage and
        // replaced.
        v->removeFromParent();
        v = view<PAZURU_KAKUDAI_1_MC>("PAZURU_KAKUDAI_1_MC");
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Item 6 goes to gap 4; the other items used here share their gap's number.
            const int gap = order[i] == 6 ? 4 : order[i];
            // Checked before every drop, so the flag is still 0 with four pieces laid and can only
            // come from the fifth.
            EXPECT_EQ(v->clearDentatuFlg, 0);
            EXPECT_TRUE(drop(order[i], gap));
            v->close();
            v->open(); // laid pieces stay
        }
        EXPECT_EQ(v->clearDentatuFlg, 1);
        EXPECT_TRUE(v->checkSetAllItems());
    }
}

TEST_F(JigsawTest, TheBoxGivesNoPieceUntilItsLidIsLifted) {
    auto box = view("PAZURU_KAKUDAI_2_MC");
    // The tap is aimed at piece 1 but lands on the lid, so it opens the box and gives nothing. The
    // same tap in the loop below then takes the piece.
    tapOn(at(*box, "_piece1MC")); // the lid lies over it
    EXPECT_EQ(box->getItemGetFlg(), 0);
    EXPECT_FALSE(at(*box, "_futaMC").visible());
    EXPECT_EQ(countSound("SE_KAMIBAKO_OPEN"), 1);
    for (int n = 1; n <= 4; ++n) {
        const std::string piece = "_piece" + std::to_string(n) + "MC";
        tapOn(at(*box, piece.c_str()));
        EXPECT_EQ(box->getItemGetFlg(), n);
        EXPECT_FALSE(at(*box, piece.c_str()).visible());
        box->setItemGetFlg(0);
    }
}

TEST_F(JigsawTest, YuukiHandsOverAPieceOnceTheDoorSlidesAndAReplayStartsAtPoseThree) {
    auto s = stage("PAZURU", 9);
    for (const char* talk : {"talk_1_2", "talk_1_3", "talk_1_3"}) {
        // Each round goes back to this step before its tap, and the talk is read after one frame
        // has run. From the second tap on the talk stays the same.
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), talk);
    }
    EXPECT_EQ(s->flag("pieceGetFlg"), 1);
    s->chengeStep("nazotoki"); // the talk is over
    // The door area toggles: the first tap shows the clip and the second hides it, each with its
    // sound.
    for (bool open : {true, false}) {
        tapOn(at(*s, "_stage1HitAreaMC"));
        EXPECT_EQ(at(*s, "_hikidoMC").visible(), open);
    }
    EXPECT_EQ(countSound("SE_SURAIDO"), 2);
    s->_remove();

    auto replay = stage("PAZURU", 9, true);
    // The first call moves the third scenario's clip to frame 2 and leaves the second scenario's
    // on frame 1, so the earlier poses are skipped.
    replay->changeChar();
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*replay, "_char2Scenario3MC")).currentFrame(), 2);
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*replay, "_char1Scenario2MC")).currentFrame(), 1);
    replay->kyakuExit();
    // The exit needs frames to finish; after 25 the character must be hidden.
    for (int i = 0; i < 25; ++i)
        replay->play_loop();
    EXPECT_FALSE(at(*replay, "_char1Scenario3MC").visible());
}

} // namespace
