// The relation map of the character list: panned and pinched inside its window, its places and
// arrows from the play state, and a quick tap on a shown place picking that character.
#include "mc/KankeZoom.h"

#include "BrowseGame.h"
#include "mc/KankeArrows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using T = Tables;
constexpr int BOY_ROW = 4;  // his save slot is 34
constexpr int TARO_ROW = 5; // slot 4
const std::string MAP = std::string(BrowseGame::CHARS) + "_charKankeiMC";

class MapGame : public BrowseGame {
public:
    bool openMap() {
        if (!enterIdle()) return false;
        openChars();
        tapOpen(std::string(CHARS) + "_CharKankeiBtn");
        return chars().getMode() == CharSelectPop::CHAR_KANKEI_TAB;
    }
    KankeZoom& map() const { return dynamic_cast<KankeZoom&>(h.at(MAP)); }
    rt::Node& chart() const { return h.at(MAP + "/_zoomMC"); }
    rt::Point centreOf(int slot) const {
        const rt::Rect box = h.at(place(slot)).boundsIn(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    std::string arrow(int no) const { return MAP + "/_zoomMC/_yajirushi" + std::to_string(no) + "MC"; }
};

// Taps on a place: only a quick and short one on a shown place picks, and it gives the table row.
TEST(KankeZoomTest, AQuickShortTapOnAShownPlacePicks) {
    struct Case {
        const char* name;
        int slot;    // the place tapped
        int holdMs;  // from the press to the release
        double away; // points between them
        int picked;  // the row picked, 0 none
    } const cases[] = {
        {"the boy: row 4 is slot 34", 34, 150, 0, BOY_ROW},
        {"150 ms, 5 points", 4, 150, 5, TARO_ROW},
        {"250 ms", 4, 250, 0, 0},
        {"15 points", 4, 150, 15, 0},
        {"a hidden place", 5, 150, 0, 0}, // Minami, locked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        g.setChar(BOY_ROW, T::STEP_CHAR_LOOK);
        g.setChar(TARO_ROW, T::STEP_CHAR_LOOK);
        ASSERT_TRUE(g.openMap());
        EXPECT_EQ(g.h.at(g.place(5)).visible(), false);
        EXPECT_EQ(g.h.text(MAP + "/_zoomMC/_charName5Txt"), "") << "a locked character has no name";
        const rt::Point p = g.centreOf(c.slot);
        g.h.down(p);
        g.h.ms(c.holdMs);
        g.h.up({p.x + c.away, p.y});
        g.h.frames(3);
        EXPECT_EQ(g.profile().getStat(), c.picked > 0 ? 1 : 0);
        if (c.picked > 0) {
            EXPECT_EQ(g.profile().getCharNo(), c.picked);
        }
    }
}

// Two fingers zoom within 0.8 and 1.6; one finger pans; a drag never picks, and the chart springs
// back inside the window.
TEST(KankeZoomTest, PanAndPinchStayWithinTheirLimits) {
    struct Case {
        const char* name;
        double spread; // the fingers' end distance over their start distance
        double scale;  // the chart's scale at rest
    } const cases[] = {{"pinched far out", 4, 1.6}, {"pinched far in", 0.2, 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        g.setChar(BOY_ROW, T::STEP_CHAR_LOOK);
        ASSERT_TRUE(g.openMap());
        const rt::Point mid{320, 580};
        g.h.down({mid.x - 60, mid.y}, 0);
        g.h.frames(1);
        g.h.down({mid.x + 60, mid.y}, 1);
        g.h.frames(1);
        for (int step = 1; step <= 8; ++step) {
            const double d = 60 * (1 + (c.spread - 1) * step / 8);
            g.h.move({mid.x - d, mid.y}, 0);
            g.h.move({mid.x + d, mid.y}, 1);
            g.h.frames(1);
        }
        g.h.up({mid.x, mid.y}, 1);
        g.h.up({mid.x, mid.y}, 0);
        g.h.frames(24);
        EXPECT_NEAR(g.chart().scaleX(), c.scale, 1e-9);
        g.h.drag({320, 580}, {100, 300}, 6);
        g.h.frames(24);
        EXPECT_EQ(g.profile().getStat(), 0) << "a drag picks nothing";
        const rt::Rect chart = g.chart().boundsIn(&g.h.at(MAP));
        EXPECT_LE(chart.x, 0.5);
        EXPECT_LE(chart.y, 0.5);
        EXPECT_GE(chart.x + chart.width, KankeZoom::VIEW_RIGHT - 0.5) << "the chart covers the window";
        EXPECT_GE(chart.y + chart.height, KankeZoom::VIEW_BOTTOM - 0.5);
    }
}

// The arrows by the stages solved and the after-stories opened.
TEST(KankeZoomTest, ArrowsFollowTheStagesThatTellThem) {
    struct Case {
        const char* name;
        std::vector<int> cleared; // stage rows solved
        bool after;               // with their after-stories open
        std::set<int> second;     // arrows on their second frame
        std::set<int> shown;      // of the two hidden at first, those shown
    } const cases[] = {
        {"nothing solved", {}, false, {}, {}},
        {"ZARIGANI", {2}, false, {11}, {}},
        {"ZARIGANI and its after-story", {2}, true, {3, 11}, {}},
        {"SUIKA (not SUIKAWARI) and its after-story", {4}, true, {18, 23, 25}, {}},
        {"PAZURU without its after-story", {9}, false, {}, {}},
        {"KINGYO and its after-story", {8}, true, {7, 12, 18}, {}},
        // The last one left out: its clear brings the preview of what comes next over the selection.
        {"every stage but the last, with its after-story",
         {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
          21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39},
         true,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27},
         {22, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        for (int stageNo : c.cleared) {
            g.setState(stageNo, T::STEP_CLEAR);
            if (c.after) g.h.game().pro->setDogaScenarioKaihoFlg(stageNo);
        }
        ASSERT_TRUE(g.openMap());
        for (int no = 1; no <= KankeArrows::YAJIRUSHI_MAX; ++no) {
            SCOPED_TRACE(no);
            EXPECT_EQ(g.h.frame(g.arrow(no)), c.second.count(no) ? 2 : 1);
            const bool hiddenAtFirst = no == 22 || no == 28;
            EXPECT_EQ(g.h.at(g.arrow(no)).visible(), !hiddenAtFirst || c.shown.count(no) > 0);
        }
    }
}

// After the last stage the boy's place takes its second look.
TEST(KankeZoomTest, TheBoysPlaceAfterTheLastStage) {
    for (bool cleared : {false, true}) {
        SCOPED_TRACE(cleared);
        MapGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        if (cleared) g.setState(40, T::STEP_CLEAR_TAIKI);
        ASSERT_TRUE(g.openMap());
        EXPECT_EQ(g.h.frame(g.place(34)), cleared ? 2 : 1);
    }
}

} // namespace
