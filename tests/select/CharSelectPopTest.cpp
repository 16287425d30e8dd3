// The character list of the selection and of the game scene: which page it opens on, what each
// frame shows for its character's state, how the list and stage pages are laid out and picked from,
// and what the two owners do with a pick. Everything through touches on the drawn screens.
#include "pop/CharSelectPop.h"

#include "BrowseGame.h"
#include "mc/CharPhotoMC.h"
#include "mc/CharWakuMC.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using T = Tables;
constexpr int BOY_ROW = 4; // the boy's row; his save slot is 34

std::string pictureOf(const Harness& h, const std::string& waku) {
    return dynamic_cast<const CharPhotoMC&>(h.at(waku + "/_charPhotoMC")).getPictureName();
}

// The list opens on the page of the last character: nine a page.
TEST(CharSelectPopTest, TheListOpensOnThePageOfTheLastCharacter) {
    struct Case {
        int last; // 0: none recorded
        int page;
        const char* label;
    } const cases[] = {{0, 1, "- 1 -"}, {9, 1, "- 1 -"}, {10, 2, "- 2 -"}, {34, 4, "- 4 -"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        BrowseGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        g.setChar(BOY_ROW, T::STEP_CHAR_LOOK); // no new mark records anyone
        if (c.last > 0) g.h.game().pro->setSelectCharNo(c.last);
        ASSERT_TRUE(g.enterIdle());
        g.openChars();
        EXPECT_EQ(g.chars().getPageNo(), c.page);
        EXPECT_EQ(g.h.text(std::string(BrowseGame::CHARS) + "_pageNoText"), c.label);
        EXPECT_TRUE(g.h.shown(g.listFrame(c.page, 1)));
        EXPECT_EQ(g.h.at(std::string(BrowseGame::CHARS) + "_leftBtn").visible(), c.page > 1);
        EXPECT_EQ(g.h.at(std::string(BrowseGame::CHARS) + "_rightBtn").visible(), c.page < 4);
        if (c.page == 4) {
            EXPECT_TRUE(g.h.at(g.listFrame(4, 7)).visible()) << "character 34";
            EXPECT_FALSE(g.h.at(g.listFrame(4, 8)).visible());
            EXPECT_FALSE(g.h.at(g.listFrame(4, 9)).visible());
        }
    }
}

// A frame by its character's state: the picture, the name, the new mark, and whether a tap picks.
TEST(CharSelectPopTest, AFrameShowsAndPicksByTheCharactersState) {
    struct Case {
        const char* name;
        int charNo, state;
        bool finalCleared;
        const char* picture;
        const char* label;
        bool mark, picks;
    } const cases[] = {
        {"locked", 6, T::STEP_CHAR_MIKAIHO, false, "CHAR_GRAY_5_BMP", "？？？", false, false},
        {"opened, not viewed", 6, T::STEP_CHAR_KAIHO, false, "CHAR_5_BMP", "ミナミ", true, true},
        {"viewed", 6, T::STEP_CHAR_LOOK, false, "CHAR_5_BMP", "ミナミ", false, true},
        {"the boy", BOY_ROW, T::STEP_CHAR_LOOK, false, "CHAR_34_BMP", "ぼく", false, true},
        {"the boy after the last stage", BOY_ROW, T::STEP_CHAR_LOOK, true, "CHAR_34_CLEAR_BMP", "ぼく", false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrowseGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        g.setChar(BOY_ROW, T::STEP_CHAR_LOOK);
        g.setChar(c.charNo, c.state);
        if (c.finalCleared) g.setState(40, T::STEP_CLEAR_TAIKI);
        ASSERT_TRUE(g.enterIdle());
        g.openChars();
        const std::string waku = g.listFrame(1, c.charNo);
        EXPECT_EQ(pictureOf(g.h, waku), c.picture);
        EXPECT_EQ(g.h.text(waku + "/_charNameText"), c.label);
        EXPECT_EQ(g.h.shown(waku + "/_newMarkMC"), c.mark);
        g.h.tap(waku);
        g.h.frames(2);
        EXPECT_EQ(g.profile().getStat(), c.picks ? 1 : 0);
        if (!c.picks) continue;
        EXPECT_EQ(g.profile().getCharNo(), c.charNo);
        EXPECT_EQ(g.h.game().pro->getCharStatFlg(c.charNo), T::STEP_CHAR_LOOK);
        EXPECT_EQ(g.h.game().pro->getLastCharNo(), c.charNo);
        EXPECT_FALSE(g.h.shown(waku + "/_newMarkMC"));
    }
}

// What a press does in each moment of the pop-up: presses during its opening are dropped but for an
// arrow, which waits; tab, page and slide stay between openings; the label follows the page.
TEST(CharSelectPopTest, PressesTabsAndPages) {
    const std::string D = BrowseGame::CHARS;
    struct Case {
        const char* name;
        std::function<void(BrowseGame&)> play;
        std::function<void(BrowseGame&)> check;
    } const cases[] = {
        {"a close during the opening is dropped",
         [&](BrowseGame& g) {
             g.h.tap("SelectScene/_charSelectBtn");
             g.h.tap(D + "_closeBtn");
             g.h.frames(BrowseGame::OPEN_FRAMES);
         },
         [&](BrowseGame& g) {
             EXPECT_EQ(g.chars().getStat(), 1);
             g.h.tap(D + "_closeBtn");
             g.h.frames(BrowseGame::OPEN_FRAMES);
             EXPECT_EQ(g.chars().getStat(), 0) << "closes once it is open";
         }},
        {"an arrow during the opening waits for its end",
         [&](BrowseGame& g) {
             g.h.tap("SelectScene/_charSelectBtn");
             g.h.tap(D + "_rightBtn");
             g.h.frames(BrowseGame::OPEN_FRAMES + 14);
         },
         [&](BrowseGame& g) {
             EXPECT_EQ(g.chars().getPageNo(), 2);
             EXPECT_EQ(g.h.text(D + "_pageNoText"), "- 2 -");
             EXPECT_TRUE(g.h.at(D + "_leftBtn").visible());
             EXPECT_FALSE(g.h.at(D + "_charPage1").visible());
         }},
        {"the slide takes 12 frames and hides the arrows and the close button",
         [&](BrowseGame& g) {
             g.openChars();
             g.h.tap(D + "_rightBtn");
         },
         [&](BrowseGame& g) {
             EXPECT_TRUE(g.chars().sliding());
             EXPECT_FALSE(g.h.at(D + "_closeBtn").visible());
             EXPECT_TRUE(g.h.until([&] { return !g.chars().sliding(); }, 13));
             EXPECT_TRUE(g.h.at(D + "_closeBtn").visible());
             EXPECT_EQ(g.h.text(D + "_pageNoText"), "- 2 -");
         }},
        {"tab and page are kept between openings",
         [&](BrowseGame& g) {
             g.openChars();
             g.h.tap(D + "_rightBtn");
             g.h.frames(14);
             g.tapOpen(D + "_CharKankeiBtn");
             g.tapOpen(D + "_closeBtn");
             g.openChars();
         },
         [&](BrowseGame& g) {
             EXPECT_EQ(g.chars().getMode(), CharSelectPop::CHAR_KANKEI_TAB);
             EXPECT_EQ(g.chars().getPageNo(), 2);
             EXPECT_TRUE(g.h.shown(D + "_charKankeiMC"));
             EXPECT_EQ(g.h.frame(D + "_CharKankeiBtn"), 1);
             EXPECT_EQ(g.h.frame(D + "_CharListBtn"), 2);
         }},
        {"the selection hides the stage tab", [&](BrowseGame& g) { g.openChars(); },
         [&](BrowseGame& g) {
             EXPECT_FALSE(g.h.at(D + "_CharBtn").visible());
             EXPECT_FALSE(g.h.at(D + "_stageContainerMC").visible());
             EXPECT_EQ(g.h.frame(D + "_CharListBtn"), 1);
             EXPECT_EQ(g.chars().getPageMax(), 4);
         }},
        {"a pick on the map clears the list's mark",
         [&](BrowseGame& g) {
             g.openChars();
             g.tapOpen(D + "_CharKankeiBtn");
             g.h.tap(g.place(5)); // Minami's place: row 6, slot 5
             g.h.frames(2);
         },
         [&](BrowseGame& g) {
             EXPECT_EQ(g.profile().getCharNo(), 6);
             EXPECT_FALSE(g.h.at(g.listFrame(1, 6) + "/_newMarkMC").visible());
         }},
        {"a pick stores the character, and the button's mark moves on",
         [&](BrowseGame& g) {
             g.openChars();
             g.h.tap(g.listFrame(1, 6));
             g.h.frames(2);
         },
         [&](BrowseGame& g) {
             EXPECT_EQ(g.h.game().pro->getCharStatFlg(6), T::STEP_CHAR_LOOK);
             EXPECT_EQ(g.h.game().pro->getLastCharNo(), 1) << "the first one not yet viewed";
             EXPECT_TRUE(g.h.shown("SelectScene/_charSelectBtn/_newMarkMC"));
         }},
        {"an open profile freezes the list",
         [&](BrowseGame& g) {
             g.openChars();
             g.h.tap(g.listFrame(1, 1));
             g.h.frames(2);
             g.chars();
             g.h.tap(D + "_rightBtn"); // under the profile: the touch reaches the profile's backing
             g.h.frames(14);
         },
         [&](BrowseGame& g) {
             EXPECT_EQ(g.profile().getStat(), 1);
             EXPECT_EQ(g.chars().getPageNo(), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrowseGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        g.setChar(BOY_ROW, T::STEP_CHAR_LOOK);
        for (int charNo : {1, 6, 7}) // the map reads the states when the selection is built
            g.setChar(charNo, T::STEP_CHAR_KAIHO);
        ASSERT_TRUE(g.enterIdle());
        c.play(g);
        c.check(g);
    }
}

} // namespace
