#include "StageDefinitionFixture.h"

#include "runtime/Clip.h"

#include <string>
#include <vector>

namespace {

// Stage 18, HIME, made by name from the game's library: the dress-up board opened by its touch area
// and its pieces dragged with the finger through the harness, as a player drags them.
class HimeTest : public StageDefinitionsTest {
protected:
    static constexpr int STAGE_NO = 18;
    static constexpr int HEAD = 1;
    static constexpr int CLOTHES = 2;
    static constexpr int SHOES = 3;

    void SetUp() override {
        s = stage("HIME", STAGE_NO);
        h.frames(3); // past the buttons' first 100 ms
    }

    rt::Node& node(const std::string& path) const { return byPath(*s, path); }
    rt::Node& board() const { return node("_kisekaeGameMC"); }
    rt::Node& piece(int kind, int no) const {
        return node("_kisekaeGameMC/_swipeItem" + std::to_string(kind) + "_" + std::to_string(no) + "MC");
    }
    rt::Clip& target(int kind) const {
        return dynamic_cast<rt::Clip&>(node("_kisekaeGameMC/_target" + std::to_string(kind) + "MC"));
    }
    rt::Node& dropArea(int kind) const {
        return node("_kisekaeGameMC/_hitArea" + std::to_string(kind) + "MC");
    }
    static rt::Point centre(const rt::Node& n) {
        const rt::Rect box = n.boundsIn(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    static rt::Point at(const rt::Node& n) { return {n.x(), n.y()}; }

    void openBoard() { tapOn(node("_kisekaeHitAreaMC")); }
    void closeBoard() { tapOn(node("_kisekaeGameMC/_closeBtn")); }
    // The finger on the piece, moved onto the drop area of `onto` and let go.
    void dropOn(int kind, int no, int onto) { drag(centre(piece(kind, no)), centre(dropArea(onto))); }
    void drag(rt::Point from, rt::Point to) {
        h.drag(from, to);
        h.frames(2);
    }
    bool anyDropAreaShown() const {
        return dropArea(HEAD).visible() || dropArea(CLOTHES).visible() || dropArea(SHOES).visible();
    }
    // Which piece each kind's place shows: 0 none.
    std::vector<int> worn() const {
        std::vector<int> pieces;
        for (int kind : {HEAD, CLOTHES, SHOES})
            pieces.push_back(target(kind).visible() ? target(kind).currentFrame() : 0);
        return pieces;
    }

    std::shared_ptr<StageDriver> s;
};

// A tap on the set opens the board with its sound; the close button closes it; what is worn stays.
TEST_F(HimeTest, TheSetOpensTheBoardTheButtonClosesItAndWornPiecesStay) {
    EXPECT_FALSE(board().visible());
    const int sounds = countSound("SE_MEKURU");
    openBoard();
    EXPECT_TRUE(board().visible());
    EXPECT_EQ(countSound("SE_MEKURU"), sounds + 1);
    EXPECT_EQ(worn(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(anyDropAreaShown());
    for (int kind : {HEAD, CLOTHES, SHOES})
        for (int no = 1; no <= 3; ++no) {
            EXPECT_TRUE(piece(kind, no).visible());
            EXPECT_EQ(dynamic_cast<rt::Clip&>(piece(kind, no)).currentFrame(), no);
        }
    dropOn(HEAD, 1, HEAD);
    closeBoard();
    EXPECT_FALSE(board().visible());
    openBoard();
    EXPECT_TRUE(board().visible());
    EXPECT_EQ(worn(), (std::vector<int>{1, 0, 0}));
    EXPECT_FALSE(piece(HEAD, 1).visible());
}

// Drops: a piece on its own kind's place is worn there (the tray piece hidden and put back, the
// sound); on another kind's place or away from the doll it goes back to its tray place; a second
// piece of a worn kind swaps with the one worn.
TEST_F(HimeTest, APieceIsWornOnlyOnItsOwnPlaceAndAWornKindSwaps) {
    struct Drop {
        int kind, no, onto;
    };
    struct Case {
        const char* name;
        std::vector<Drop> drops;
        std::vector<int> worn;    // per kind, the frame shown; 0 hidden
        std::vector<Drop> inTray; // the pieces back in the tray
        std::vector<Drop> hidden; // the pieces worn, out of the tray
        int sounds;               // "SE_ITEM_GET"
    } const cases[] = {
        {"head on the head", {{HEAD, 1, HEAD}}, {1, 0, 0}, {}, {{HEAD, 1, 0}}, 1},
        {"clothes on the body", {{CLOTHES, 3, CLOTHES}}, {0, 3, 0}, {}, {{CLOTHES, 3, 0}}, 1},
        {"shoes on the feet", {{SHOES, 2, SHOES}}, {0, 0, 2}, {}, {{SHOES, 2, 0}}, 1},
        {"clothes on the head", {{CLOTHES, 1, HEAD}}, {0, 0, 0}, {{CLOTHES, 1, 0}}, {}, 0},
        {"head on the feet", {{HEAD, 2, SHOES}}, {0, 0, 0}, {{HEAD, 2, 0}}, {}, 0},
        {"shoes on the body", {{SHOES, 1, CLOTHES}}, {0, 0, 0}, {{SHOES, 1, 0}}, {}, 0},
        {"a second head swaps",
         {{HEAD, 1, HEAD}, {HEAD, 3, HEAD}},
         {3, 0, 0},
         {{HEAD, 1, 0}},
         {{HEAD, 3, 0}},
         2},
        {"a swap back",
         {{HEAD, 1, HEAD}, {HEAD, 3, HEAD}, {HEAD, 1, HEAD}},
         {1, 0, 0},
         {{HEAD, 3, 0}},
         {{HEAD, 1, 0}},
         3},
        {"one of each", {{SHOES, 3, SHOES}, {HEAD, 2, HEAD}, {CLOTHES, 1, CLOTHES}}, {2, 1, 3}, {}, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.stage().removeChild(*s);
        SetUp();
        openBoard();
        std::vector<std::vector<rt::Point>> starts(4, std::vector<rt::Point>(4));
        for (int kind : {HEAD, CLOTHES, SHOES})
            for (int no = 1; no <= 3; ++no)
                starts[kind][no] = at(piece(kind, no));
        const int sounds = countSound("SE_ITEM_GET");
        for (const Drop& d : c.drops)
            dropOn(d.kind, d.no, d.onto);
        EXPECT_EQ(worn(), c.worn);
        EXPECT_EQ(countSound("SE_ITEM_GET"), sounds + c.sounds);
        EXPECT_FALSE(anyDropAreaShown());
        for (const auto* pieces : {&c.inTray, &c.hidden})
            for (const Drop& p : *pieces) {
                EXPECT_EQ(piece(p.kind, p.no).visible(), pieces == &c.inTray) << p.kind << "_" << p.no;
                EXPECT_EQ(piece(p.kind, p.no).x(), starts[p.kind][p.no].x);
                EXPECT_EQ(piece(p.kind, p.no).y(), starts[p.kind][p.no].y);
            }
        EXPECT_EQ(s->clearDentatuFlg, 0);
    }
}

// While a piece is held the drop areas show and it follows the finger; with the board closed or no
// piece under the finger nothing is taken: nothing moves, and the release only hides the areas.
TEST_F(HimeTest, OnlyATouchOnAPieceOfTheOpenBoardTakesIt) {
    openBoard();
    const rt::Point start = at(piece(SHOES, 1));
    const rt::Point from = centre(piece(SHOES, 1));
    h.down(from);
    h.frames(2);
    EXPECT_TRUE(dropArea(HEAD).visible());
    EXPECT_TRUE(dropArea(CLOTHES).visible());
    EXPECT_TRUE(dropArea(SHOES).visible());
    h.move({from.x - 40, from.y + 30});
    h.frames(2);
    EXPECT_EQ(piece(SHOES, 1).x(), start.x - 40);
    EXPECT_EQ(piece(SHOES, 1).y(), start.y + 30);
    h.up({from.x - 40, from.y + 30});
    h.frames(2);
    EXPECT_FALSE(anyDropAreaShown());
    EXPECT_EQ(piece(SHOES, 1).x(), start.x); // back to the tray
    EXPECT_EQ(piece(SHOES, 1).y(), start.y);

    struct Case {
        const char* name;
        bool open;
        rt::Point from;
    } const cases[] = {
        {"no piece under the finger", true, {150, 700}},
        {"the board closed", false, from},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.open) closeBoard();
        h.down(c.from);
        h.frames(2);
        EXPECT_FALSE(anyDropAreaShown());
        h.move(centre(dropArea(SHOES)));
        h.frames(2);
        h.up(centre(dropArea(SHOES)));
        h.frames(2);
        EXPECT_FALSE(anyDropAreaShown());
        EXPECT_EQ(piece(SHOES, 1).x(), start.x);
        EXPECT_EQ(piece(SHOES, 1).y(), start.y);
        EXPECT_EQ(worn(), (std::vector<int>{0, 0, 0}));
    }
}

// Under one point the piece of the later kind is taken.
TEST_F(HimeTest, ALaterKindUnderTheSamePointIsTaken) {
    openBoard();
    piece(HEAD, 2).setPosition(at(piece(CLOTHES, 2)));
    const rt::Point head = at(piece(HEAD, 2));
    drag(centre(piece(CLOTHES, 2)), centre(dropArea(CLOTHES)));
    EXPECT_EQ(worn(), (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(at(piece(HEAD, 2)).x, head.x);
    EXPECT_EQ(at(piece(HEAD, 2)).y, head.y);
}

// The release of a drag is reported twice (down and up are both bound); the second report finds
// nothing taken: a piece is worn once, and one sent back is not worn by the second report.
TEST_F(HimeTest, TheSecondReportOfARelease) {
    openBoard();
    const int sounds = countSound("SE_ITEM_GET");
    dropOn(HEAD, 2, HEAD);
    EXPECT_EQ(countSound("SE_ITEM_GET"), sounds + 1);
    dropOn(HEAD, 3, CLOTHES);
    EXPECT_EQ(worn(), (std::vector<int>{2, 0, 0}));
    EXPECT_TRUE(piece(HEAD, 3).visible());
    EXPECT_EQ(countSound("SE_ITEM_GET"), sounds + 1);
    EXPECT_FALSE(anyDropAreaShown());
}

// The stage is solved by the drawn labels alone: each place on its frame labelled "CLEAR" (the
// ribbon, the one-piece, the sandals). A piece on a frame after the labelled one is not right.
TEST_F(HimeTest, OnlyAllThreeOnTheirClearFramesSolveTheStage) {
    struct Case {
        const char* name;
        std::vector<int> pieces; // head, clothes, shoes; 0 none
        int clear;
    } const cases[] = {
        {"all right", {2, 3, 2}, 1},         {"the head after its labelled frame", {3, 3, 2}, 0},
        {"the wrong clothes", {2, 1, 2}, 0}, {"the wrong shoes", {2, 3, 1}, 0},
        {"no shoes", {2, 3, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.stage().removeChild(*s);
        SetUp();
        openBoard();
        for (int kind : {HEAD, CLOTHES, SHOES})
            if (c.pieces[kind - 1] > 0) dropOn(kind, c.pieces[kind - 1], kind);
        EXPECT_EQ(s->clearDentatuFlg, c.clear);
        EXPECT_EQ(node("_kisekaeGameMC/_closeBtn").visible(), c.clear == 0);
        EXPECT_TRUE(board().visible());
    }
    // The next drop that makes all three right solves it.
    h.stage().removeChild(*s);
    SetUp();
    openBoard();
    dropOn(HEAD, 3, HEAD);
    dropOn(CLOTHES, 3, CLOTHES);
    dropOn(SHOES, 2, SHOES);
    EXPECT_EQ(s->clearDentatuFlg, 0);
    dropOn(HEAD, 2, HEAD);
    EXPECT_EQ(s->clearDentatuFlg, 1);
    EXPECT_FALSE(node("_kisekaeGameMC/_closeBtn").visible());
}

// Taps on Momo go round her talks 2 to 4.
TEST_F(HimeTest, MomosTalksGoRoundFromTwoToFour) {
    for (const char* talk :
         {"talk_1_2", "talk_1_3", "talk_1_4", "talk_1_2", "talk_1_3", "talk_1_4", "talk_1_2"}) {
        tapOn(node("_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), talk);
        s->chengeStep("nazotoki");
    }
}

// The board stays open over a talk's end and is hidden with the next step; the closing's two pose
// calls make Momo and then the boy glad.
TEST_F(HimeTest, TheBoardLastsTillTheNextStepAndTheClosingHasTwoPoses) {
    openBoard();
    s->chengeStep("nazotoki");
    EXPECT_TRUE(board().visible());
    EXPECT_TRUE(node("_kisekaeHitAreaMC").visible());
    s->chengeStep("scenario_2");
    EXPECT_FALSE(board().visible());
    EXPECT_FALSE(node("_kisekaeHitAreaMC").visible());
    EXPECT_TRUE(node("_char1Scenario2MC").visible());
    s->chengeStep("scenario_3");
    expectPoses(*s, {{"_char1Scenario3MC", 2}, {"_char2Scenario3MC", 2}, {"_char2Scenario3MC", 2}});
    EXPECT_EQ(dynamic_cast<rt::Clip&>(node("_char1Scenario3MC")).currentFrame(), 2);
}

} // namespace
