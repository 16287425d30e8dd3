// The extra-story list: its pages of three, the slide between them by the arrows or the scene's
// swipe, and a box tapped to open the story's conditions.
#include "pop/AddPop.h"

#include "BrowseGame.h"
#include "mc/AddSelectPageMC.h"
#include "runtime/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace {

using T = Tables;

// Each case runs in a game of its own: it reaches the title, applies `before`, enters the
// selection and only then plays its touches and checks the result, so no page, pop-up or sound
// count carries over to the next case.
TEST(AddPopTest, TheListByPagesOfThree) {
    const std::string D = BrowseGame::ADD;
    struct Case {
        const char* name;
        // Runs on the title screen, ahead of enterIdle(), so the selection is entered with the
        // last story already recorded.
        std::function<void(BrowseGame&)> before; // before the selection starts
        std::function<void(BrowseGame&)> play;
        std::function<void(BrowseGame&)> check;
    } const cases[] = {
        {"no story recorded: page 1", [](BrowseGame&) {}, [](BrowseGame& g) { g.openAdd(); },
         [&](BrowseGame& g) {
             EXPECT_EQ(g.add().getPageNo(), 1);
             EXPECT_EQ(g.add().getPageMax(), 6);
             EXPECT_FALSE(g.h.at(D + "_footerMC/_leftBtn").visible());
             EXPECT_TRUE(g.h.at(D + "_footerMC/_rightBtn").visible());
         }},
        {"last story 3: page 1", [](BrowseGame& g) { g.h.game().pro->setSelectAddStageNo(3); },
         [](BrowseGame& g) { g.openAdd(); }, [](BrowseGame& g) { EXPECT_EQ(g.add().getPageNo(), 1); }},
        {"last story 4: page 2", [](BrowseGame& g) { g.h.game().pro->setSelectAddStageNo(4); },
         [](BrowseGame& g) { g.openAdd(); },
         [&](BrowseGame& g) {
             // Page 1 holds stories 1 to 3, so story 4 is the first box of page 2, while story 3
             // in the case above still falls on page 1.
             EXPECT_EQ(g.add().getPageNo(), 2);
             EXPECT_TRUE(g.h.shown(g.addBox(2, 1)));
             EXPECT_TRUE(g.h.at(D + "_footerMC/_leftBtn").visible());
         }},
        {"the slide: 12 frames, one sound, no close meanwhile", [](BrowseGame&) {},
         [&](BrowseGame& g) {
             g.openAdd();
             g.h.tap(D + "_footerMC/_rightBtn");
         },
         [&](BrowseGame& g) {
             // play() ends right after the arrow's tap, without waiting as tapOpen() would, so the
             // check begins while the pages are still moving. If no slide had started, the
             // expectations below would mean nothing, hence the assert.
             ASSERT_TRUE(g.add().sliding());
             EXPECT_FALSE(g.add().popClose()) << "refused mid-slide";
             EXPECT_FALSE(g.h.at(D + "_footerMC/_rightBtn").visible());
             int frames = 0;
             // The limit of 30 ends the loop even if the slide never finishes; the frame count
             // below then fails instead of the test hanging.
             while (g.add().sliding() && frames < 30) {
                 g.h.frames(1);
                 ++frames;
             }
             EXPECT_LE(frames, 12);
             EXPECT_EQ(g.add().getPageNo(), 2);
             // Counted after the slide has ended, so a sound repeated on later frames would show
             // here too.
             EXPECT_EQ(g.count("SE_SURAIDO"), 1);
             EXPECT_FALSE(g.h.at(D + "_addPage1").visible());
         }},
        {"the scene's swipe turns the list", [](BrowseGame&) {},
         [](BrowseGame& g) {
             g.openAdd();
             // The finger goes 200 to the left, which leads to the next page; the 20 frames that
             // follow outlast the 12 of the slide.
             g.h.drag({500, 850}, {300, 850}, 2);
             g.h.frames(20);
         },
         [](BrowseGame& g) { EXPECT_EQ(g.add().getPageNo(), 2); }},
        {"press, move out, release: nothing", [](BrowseGame&) {},
         [&](BrowseGame& g) {
             g.openAdd();
             const rt::Rect box = g.h.at(g.addBox(1, 1) + "/_condiHitAreaMC").boundsIn(nullptr);
             g.h.down({box.x + 100, box.y + 100});
             g.h.frames(2);
             // Only y changes, by 160 down, so the finger leaves the box without making a sideways
             // swipe that could turn the page.
             g.h.move({box.x + 100, box.y + 260});
             g.h.frames(2);
             g.h.up({box.x + 100, box.y + 260});
             g.h.frames(4);
         },
         [](BrowseGame& g) {
             EXPECT_EQ(g.condi().getStat(), 0);
             // The button must be back at its normal scale once the press is abandoned.
             EXPECT_EQ(g.h.at(std::string(BrowseGame::ADD) + "_addPage1/_waku1MC/_condiBtn").scaleX(), 1);
         }},
        {"a tap opens the conditions", [](BrowseGame&) {},
         [&](BrowseGame& g) {
             g.openAdd();
             g.tapOpen(g.addBox(1, 2) + "/_condiHitAreaMC");
         },
         [](BrowseGame& g) {
             EXPECT_EQ(g.condi().getStat(), 1);
             EXPECT_EQ(g.condi().getAddStageNo(), 2);
         }},
        {"the button again closes the list and its conditions", [](BrowseGame&) {},
         [&](BrowseGame& g) {
             g.openAdd();
             g.tapOpen(g.addBox(1, 1) + "/_condiHitAreaMC");
             // The same button that opened the list is tapped again, now with the conditions open
             // on top; the frames tapOpen() waits let both pop-ups finish closing.
             g.tapOpen("SelectScene/_addBtn");
         },
         [](BrowseGame& g) {
             EXPECT_EQ(g.add().getStat(), 0);
             EXPECT_EQ(g.condi().getStat(), 0);
             EXPECT_TRUE(g.h.shown("SelectScene/_hatenaBtn"));
             EXPECT_EQ(g.h.frame("SelectScene/_addBtn"), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrowseGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        c.before(g);
        ASSERT_TRUE(g.enterIdle());
        c.play(g);
        c.check(g);
    }
}

// A box by its story's state and conditions.
TEST(AddPopTest, ABoxShowsItsStorysState) {
    struct Case {
        const char* name;
        int addNo;
        int state;
        // Counts from stage 2 upwards: 1 opens stage 2 only, 2 opens stages 2 and 3, 0 opens none.
        int afterOpen; // condition stages with their after-story open
        int tag, icon; // frames
        bool mark, described;
        const char* done;
        const char* total;
    } const cases[] = {
        {"locked", 1, T::STEP_ADD_MIKAIHO, 0, 1, 1, false, false, "0", "2"},
        {"one condition done", 1, T::STEP_ADD_MIKAIHO, 1, 1, 1, false, false, "1", "2"},
        {"both done, announced", 1, T::STEP_ADD_TAIKI, 2, 2, 2, true, true, "2", "2"},
        {"announced", 2, T::STEP_ADD_TAIKI, 0, 2, 2, true, true, "0", "2"},
        {"watched", 2, T::STEP_ADD_CLEAR, 0, 3, 2, false, true, "0", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrowseGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        // setAdd() walks up one state at a time from the current one, so a state already reached
        // changes nothing.
        g.setAdd(c.addNo, c.state);
        for (int stageNo = 2; stageNo < 2 + c.afterOpen; ++stageNo) // extra story 1's are stages 2 and 3
            g.h.game().pro->setDogaScenarioKaihoFlg(stageNo);
        ASSERT_TRUE(g.enterIdle());
        g.openAdd();
        // The story number serves as the box number only because the cases use stories of page 1;
        // story 4 would need page 2, box 1.
        const std::string box = g.addBox(1, c.addNo);
        EXPECT_EQ(g.h.frame(box + "/_tagMC"), c.tag);
        EXPECT_EQ(g.h.frame(box + "/_iconMC"), c.icon);
        EXPECT_EQ(g.h.shown(box + "/_newMarkMC"), c.mark);
        EXPECT_EQ(!g.h.text(box + "/_setsumeiTxt").empty(), c.described);
        // The count follows the opened after-stories and not the story's state: the watched story
        // still reads 0 of 2.
        EXPECT_EQ(g.h.text(box + "/_condiBunshiTxt"), c.done);
        EXPECT_EQ(g.h.text(box + "/_condiBunboTxt"), c.total);
    }
}

// Every extra story is shown with its own drawn photo and its own description, whose lines fit a
// list box (15 full-width characters a line).
TEST(AddPopTest, EveryStoryHasItsPhotoAndDescription) {
    BrowseGame g;
    ASSERT_TRUE(g.reach("TitleScene"));
    Tables& tables = *g.h.game()._tables;
    std::set<std::string> descriptions;
    for (int addNo = 1; addNo <= g.h.game().pro->ADD_MAX; ++addNo) {
        const std::string tag = tables.getAddStageTag(addNo);
        SCOPED_TRACE(tag);
        EXPECT_TRUE(g.h.game().library().hasPicture("ADD_" + tag + "_BMP"));
        const std::string text = tables.getAddStageComment(addNo);
        // insert() reports false for a text already in the set, so two stories sharing a
        // description fail at the second one.
        EXPECT_TRUE(descriptions.insert(text).second) << "told apart from the others";
        // Lines are separated by "##". With "ab##cde" the first pass measures 0 to 2, the next
        // starts at 4 and measures up to 7, and the start then becomes 9, past the size, which
        // ends the loop. An empty text or a trailing "##" still gets a pass, of length 0, and
        // fails.
        for (std::size_t from = 0, at = 0; from <= text.size(); from = at + 2) {
            // For the last line find() returns npos, the largest value, which min() cuts down to
            // the end of the text.
            at = std::min(text.find("##", from), text.size());
            // Decoded before counting, since a full-width Japanese character takes three bytes in
            // UTF-8: a full line of 15 is 45 bytes long.
            const std::size_t length = rt::utf8::decode(text.substr(from, at - from)).size();
            EXPECT_GT(length, 0u) << text;
            EXPECT_LE(length, 15u) << text;
        }
    }
}

} // namespace
