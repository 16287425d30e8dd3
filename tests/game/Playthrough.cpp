#include "Playthrough.h"

#include "SelectScene.h"
#include "harness/SelectionPlayer.h"

#include "Tables.h"
#include "kakudaiItem/HIMAWARI_KAKUDAI_1_MC.h"
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/SOMEN_KAKUDAI_1_MC.h"
#include "kakudaiItem/SOMEN_KAKUDAI_2_MC.h"
#include "lib/MyUtil.h"
#include "lib/Pro.h"
#include "pop/DogaPop.h"
#include "pop/ResultPop.h"
#include "runtime/TextField.h"
#include "stage/STAGE_BASE.h"
#include "system/VideoRewardBase.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace {

using Row = PlaythroughRow;

std::string stagePath(const Player& p, const std::string& child = "") {
    return "GameScene/_gameAreaMC/STAGE_" +
           p.h.game()._tables->getStageTag(p.h.game().pro->getStageSelectNo()) + child;
}

std::string viewPath(const std::string& name) {
    return "GameScene/_itemPop/_dialogMC/" + name;
}

// The slot holding item `no`, or 0.
int slotOf(const Player& p, int no) {
    for (int n = 1; n <= 5; ++n)
        if (p.slot(n).getItemStat() != 0 && p.slot(n).getItemNo() == no) return n;
    return 0;
}

void tapStage(Player& p, const std::string& child) {
    p.h.tap(stagePath(p, child));
}

// The item view closed by its close button once it is still; a tap that came while it changed is
// tapped again, as a player would.
void closeItemView(Player& p) {
    for (int attempt = 0; attempt < 3 && p.pop().getStat() != 0; ++attempt) {
        ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
        p.h.tap("GameScene/_itemPop/_dialogMC/_closeBtn");
        p.h.until([&] { return p.pop().getStat() == 0; }, 30);
    }
    ASSERT_EQ(p.pop().getStat(), 0);
}

void openView(Player& p, const std::string& hotspot) {
    tapStage(p, hotspot);
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
}

// Item `no` dragged from its slot and let go over `path`.
void dropItem(Player& p, int no, const std::string& path) {
    const int slot = slotOf(p, no);
    ASSERT_GT(slot, 0) << "item " << no << " is not in the bar";
    p.dragFromSlot(slot, p.over(path));
    p.h.frames(1);
}

// The guide to combining, up and not yet closed (a closed guide stays on its last, empty frame).
bool guideOpen(const Player& p) {
    return p.h.shown("GameScene/_goseiManualMC") && p.h.at("GameScene/_goseiManualMC").touchEnabled();
}

// Dialogue lines tapped through and tutorial sheets closed until `done`.
void readUntil(Player& p, const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
        const bool black = p.h.at("GameScene/_kuroFadeMC").visible();
        const rt::Node& window = p.h.at("GameScene/_kaiwaWindowMC");
        if (guideOpen(p) && p.h.at("GameScene/_goseiManualMC/_dialogMC").alpha() >= 1)
            p.h.tap("GameScene/_goseiManualMC/_dialogMC/_closeBtn");
        else if (window.visible() && window.x() < 1000 && !black)
            p.h.tap("GameScene/_kaiwaWindowMC/_hitAreaMC");
        else
            p.h.frames(1);
    }
    ASSERT_TRUE(done()) << "at step " << p.scene().getStageStat();
}

void solveTomato(Player& p) {
    tapStage(p, "/_stageItem1MC");
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("TOMATO_KAKUDAI_1_MC"));
    dropItem(p, 1, viewPath("TOMATO_KAKUDAI_1_MC/_itemHitAreaMC"));
}

// Talks read and sheets closed until the puzzle waits again, with the item view still if open.
void settle(Player& p) {
    readUntil(p, [&] {
        return p.scene().getStageStat() == GameScene::STEP_NAZOTOKI && !guideOpen(p) &&
               (p.pop().getStat() == 0 || p.viewOpenAndStill());
    });
}

const std::string kDropArea = "GameScene/_itemPop/_dialogMC/_itemHitAreaMC";

void solveZarigani(Player& p) {
    tapStage(p, "/_stageItem1MC"); // the branch
    closeItemView(p);
    tapStage(p, "/_char1HitAreaMC"); // the string comes with the first talk; the guide follows
    settle(p);
    EXPECT_EQ(p.pop().getItemNo(), 2);
    dropItem(p, 1, kDropArea); // branch on string: the rod
    settle(p);
    EXPECT_EQ(slotOf(p, 1), 0);
    EXPECT_EQ(slotOf(p, 2), 0);
    EXPECT_GT(slotOf(p, 3), 0);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    settle(p);
    p.h.tap(viewPath("ZARIGANI_KAKUDAI_1_MC/_itemHitAreaMC")); // the zip opens
    p.h.tap(viewPath("ZARIGANI_KAKUDAI_1_MC/_okashiMC"));
    settle(p);
    EXPECT_EQ(p.pop().getItemNo(), 4);
    dropItem(p, 3, kDropArea); // rod on sweets: the baited rod
}

void solveYukata(Player& p) {
    tapStage(p, "/_kakudai2HitAreaMC"); // the shelf is out of reach: a remark, no view
    settle(p);
    EXPECT_EQ(p.pop().getStat(), 0);
    openView(p, "/_kakudai3HitAreaMC");
    settle(p);
    p.h.tap(viewPath("YUKATA_KAKUDAI_3_MC")); // the stool put up
    closeItemView(p);
    EXPECT_TRUE(p.h.shown(stagePath(p, "/_fumidaiOpenMC")));
    openView(p, "/_kakudai2HitAreaMC");
    p.h.tap(viewPath("YUKATA_KAKUDAI_2_MC/_itemHitAreaMC")); // the key
    settle(p);
    EXPECT_EQ(p.pop().getItemNo(), 1);
    closeItemView(p);
    EXPECT_FALSE(p.h.shown(stagePath(p, "/_subItem1MC")));
    openView(p, "/_kakudai1HitAreaMC");
    settle(p);
    dropItem(p, 1, viewPath("YUKATA_KAKUDAI_1_MC/_itemHitAreaMC"));
}

// The item in `slot`'s place shown in the item view, as a tap on the bar shows it.
void showItem(Player& p, int no) {
    p.h.tap("GameScene/_headerMC/_item" + std::to_string(slotOf(p, no)) + "MC");
    settle(p);
    EXPECT_EQ(p.pop().getItemNo(), no);
}

void solveSuika(Player& p) {
    tapStage(p, "/_kawaHitAreaMC"); // the river before the watermelon: a remark
    settle(p);
    tapStage(p, "/_char1HitAreaMC"); // the watermelon comes with Haruka's first talk
    settle(p);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("SUIKA_KAKUDAI_1_MC/_kago1HitAreaMC"));
    settle(p);
    p.h.tap(viewPath("SUIKA_KAKUDAI_2_MC/_itemHitAreaMC")); // the string
    settle(p);
    closeItemView(p);
    showItem(p, 2);
    dropItem(p, 3, kDropArea); // string on watermelon
    settle(p);
    EXPECT_GT(slotOf(p, 1), 0);
    closeItemView(p);
    openView(p, "/_kakudai4HitAreaMC");
    settle(p);
    dropItem(p, 1, viewPath("SUIKA_KAKUDAI_4_MC"));
}

// The card view takes touches again once its cards stand still and no remark is read.
void waitForCards(Player& p) {
    ASSERT_TRUE(p.h.until(
        [&] {
            return p.scene().getStageStat() == GameScene::STEP_NAZOTOKI &&
                   p.h.at(stagePath(p, "/_cardKakudaiMC")).touchEnabled();
        },
        120));
}

void tapCard(Player& p, int card) {
    tapStage(p, "/_cardKakudaiMC/_hitArea" + std::to_string(card) + "MC");
}

// Two cards turned; every turn but the last gives the boy's remark, read before the next.
void turnCards(Player& p, int first, int second, bool last = false) {
    tapCard(p, first);
    waitForCards(p);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    tapCard(p, second);
    if (last) return;
    ASSERT_TRUE(p.h.until([&] { return p.scene().getStageStat() == GameScene::STEP_TALK; }, 40));
    settle(p);
    waitForCards(p);
}

void solveMachiawase(Player& p) {
    EXPECT_FALSE(p.h.shown(stagePath(p, "/_cardKakudaiMC"))); // no card before Kenta deals them
    tapStage(p, "/_char1HitAreaMC");
    settle(p);
    EXPECT_TRUE(p.h.shown(stagePath(p, "/_cardKakudaiMC")));
    turnCards(p, 1, 2); // a miss: both turn back
    turnCards(p, 1, 5);
    turnCards(p, 2, 6);
    turnCards(p, 3, 7);
    turnCards(p, 4, 8, true);
}

void solvePazuru(Player& p) {
    tapStage(p, "/_char1HitAreaMC"); // Yuuki hands over piece 5
    settle(p);
    EXPECT_GT(slotOf(p, 5), 0);
    closeItemView(p);
    openView(p, "/_kakudai2HitAreaMC");
    p.h.tap(viewPath("PAZURU_KAKUDAI_2_MC/_itemHitAreaMC")); // the lid
    for (int n = 1; n <= 4; ++n) {
        p.h.tap(viewPath("PAZURU_KAKUDAI_2_MC/_piece" + std::to_string(n) + "MC"));
        settle(p);
        EXPECT_GT(slotOf(p, n), 0);
        if (n < 4) openView(p, "/_kakudai2HitAreaMC");
    }
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    dropItem(p, 4, viewPath("PAZURU_KAKUDAI_1_MC/_item4HitAreaMC")); // upside down: it does not fit
    EXPECT_GT(slotOf(p, 4), 0);
    for (int n : {1, 2, 3, 5})
        dropItem(p, n, viewPath("PAZURU_KAKUDAI_1_MC/_item" + std::to_string(n) + "HitAreaMC"));
    closeItemView(p);
    showItem(p, 4);
    p.h.tap(kDropArea); // turned over: item 6
    settle(p);
    EXPECT_EQ(slotOf(p, 4), 0);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    dropItem(p, 6, viewPath("PAZURU_KAKUDAI_1_MC/_item4HitAreaMC"));
}

// The box's hub: the pattern looked at (view 3) and back, then the four dials turned as it shows
// them, each turn left to end before the next tap; the click's remark, the hand-over and the lid
// opening 9 frames later, then the memo.
void solveHimitsu(Player& p) {
    tapStage(p, "/_char1HitAreaMC"); // Taro sets his test again
    settle(p);
    tapStage(p, "/_char2HitAreaMC"); // Koro barks
    settle(p);
    openView(p, "/_kakudai1HitAreaMC");
    settle(p); // the remark at the entry
    p.h.tap(viewPath("HIMITSU_KAKUDAI_1_MC/_garaHitAreaMC"));
    settle(p);
    EXPECT_TRUE(p.h.shown(viewPath("HIMITSU_KAKUDAI_3_MC")));
    p.h.tap("GameScene/_itemPop/_dialogMC/_kakudaiBackBtn");
    settle(p);
    p.h.tap(viewPath("HIMITSU_KAKUDAI_1_MC/_dialHitAreaMC"));
    settle(p);
    for (const auto& [dial, turns] : {std::pair{1, 1}, {2, 3}, {3, 3}, {4, 1}})
        for (int turn = 0; turn < turns; ++turn) {
            p.h.tap(viewPath("HIMITSU_KAKUDAI_2_MC/_dial" + std::to_string(dial) + "MC"));
            p.h.frames(4);
        }
    ASSERT_TRUE(p.h.until([&] { return p.scene().getStageStat() == GameScene::STEP_TALK; }, 40));
    settle(p);
    const std::string memo = viewPath("HIMITSU_KAKUDAI_1_MC/_memoMC");
    ASSERT_TRUE(p.h.until([&] { return p.h.shown(memo) && p.pop().getAnimFlg() == 0; }, 60));
    p.h.tap(memo);
}

// A drop on the stage asks for its talk in the frame of the release; the talk starts a frame later.
void dropAndRead(Player& p, int no, const std::string& path) {
    dropItem(p, no, path);
    p.h.frames(2);
    settle(p);
}

// Opens the view again after each gain, which shows the item instead.
void digOut(Player& p, const std::string& thing, int digs) {
    for (int dig = 0; dig < digs; ++dig)
        p.h.tap(viewPath("HOSHI_KAKUDAI_1_MC/" + thing));
    settle(p);
    closeItemView(p);
}

void solveHoshi(Player& p) {
    tapStage(p, "/_stageItem6MC"); // the closed bottle
    closeItemView(p);
    dropAndRead(p, 6, stagePath(p, "/_char1HitAreaMC")); // Minami opens it: the open bottle
    EXPECT_EQ(p.pop().getItemNo(), 7);
    closeItemView(p);
    openView(p, "/_kakudai2HitAreaMC");
    p.h.tap(viewPath("HOSHI_KAKUDAI_2_MC/_itemHitAreaMC")); // the shovel
    settle(p);
    closeItemView(p);
    dropAndRead(p, 1, stagePath(p, "/_kakudai1HitAreaMC")); // dug into the sand: the sand
    EXPECT_EQ(slotOf(p, 1), 0);
    EXPECT_GT(slotOf(p, 2), 0);
    closeItemView(p);
    for (const auto& [thing, digs] : {std::pair{"_kaigara1MC", 4}, {"_kaigara2MC", 5}, {"_kaigara3MC", 5}}) {
        openView(p, "/_kakudai1HitAreaMC");
        digOut(p, thing, digs);
    }
    showItem(p, 7);
    for (int no : {2, 3, 4, 5}) { // into the bottle, in the bar's order
        dropItem(p, no, kDropArea);
        p.h.frames(2);
    }
}

void solveKingyo(Player& p) {
    tapStage(p, "/_kakudai1HitAreaMC"); // the mother rests by the tub: a remark, no view
    settle(p);
    EXPECT_EQ(p.pop().getStat(), 0);
    tapStage(p, "/_char1HitAreaMC"); // Sakura hands over the goldfish
    settle(p);
    closeItemView(p);
    tapStage(p, "/_stageItem2MC"); // the hose
    closeItemView(p);
    tapStage(p, "/_stageItem3MC"); // the fan
    closeItemView(p);
    dropAndRead(p, 3, stagePath(p, "/_char2HitAreaMC")); // cooled, she goes in
    EXPECT_FALSE(p.h.shown(stagePath(p, "/_char2TalkMC")));
    openView(p, "/_kakudai2HitAreaMC");
    dropItem(p, 2, viewPath("KINGYO_KAKUDAI_2_MC/_itemHitAreaMC")); // the hose on the tap
    p.h.tap(viewPath("KINGYO_KAKUDAI_2_MC"));                       // the water on
    closeItemView(p);
    EXPECT_TRUE(p.h.shown(stagePath(p, "/_subItem1MC")));
    openView(p, "/_kakudai1HitAreaMC");
    dropItem(p, 1, viewPath("KINGYO_KAKUDAI_1_MC/_itemHitAreaMC"));
}

void solveInu(Player& p) {
    EXPECT_FALSE(p.h.shown(stagePath(p, "/_kakudai1HitAreaMC"))); // the dog sits before the doghouse
    tapStage(p, "/_char1HitAreaMC");                              // the bone comes with Kenta's talk
    settle(p);
    EXPECT_EQ(p.pop().getItemNo(), 1);
    closeItemView(p);
    tapStage(p, "/_char2HitAreaMC"); // the dog only barks
    settle(p);
    dropItem(p, 1, stagePath(p, "/_char2TalkMC"));
    EXPECT_EQ(slotOf(p, 1), 0);
    EXPECT_FALSE(p.h.shown(stagePath(p, "/_char2HitAreaMC")));
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("INU_KAKUDAI_1_MC/_itemHitAreaMC")); // the sock, and with it the clear
}

// The finger rubbed over the flower head from seed to seed until none is left; then the ground's
// leaves swept away and its seeds tapped. The 399th seed does not solve the stage; the 400th does.
void solveHimawari(Player& p) {
    const auto counter = [&] {
        return dynamic_cast<const rt::TextField&>(p.h.at(stagePath(p, "/_counterMC/_taneNumTxt"))).text();
    };
    EXPECT_EQ(counter(), "400");
    openView(p, "/_kakudai1HitAreaMC");
    const std::string head = viewPath("HIMAWARI_KAKUDAI_1_MC/tane");
    p.h.down(p.centre(head + "1"));
    for (int n = 2; n <= HIMAWARI_KAKUDAI_1_MC::TANE_MAX; ++n)
        if (p.h.shown(head + std::to_string(n))) {
            p.h.move(p.centre(head + std::to_string(n)));
            p.h.frames(1);
        }
    p.h.up(p.centre(head + "1"));
    p.h.frames(2);
    EXPECT_EQ(counter(), "3");
    closeItemView(p);
    openView(p, "/_kakudai2HitAreaMC");
    const std::string ground = viewPath("HIMAWARI_KAKUDAI_2_MC/");
    for (const char* tap : {"_itemHitAreaMC", "_taneRightMC", "_taneLeftMC"}) {
        p.h.tap(ground + tap);
        p.h.frames(6);
    }
    p.h.frames(24);
    EXPECT_EQ(counter(), "1");
    EXPECT_EQ(p.scene().getStageStat(), GameScene::STEP_NAZOTOKI);
    EXPECT_EQ(p.pop().getStat(), 1);
    p.h.tap(ground + "_taneCentralMC");
    ASSERT_TRUE(p.h.until([&] { return p.scene().getStageStat() == GameScene::STEP_TALK; }, 30));
    EXPECT_EQ(counter(), "0");
}

// Haruka's first talk opens the phone, whose light app is switched on; each dark place, opened lit,
// lets the light be moved: a stroke that stops short finds nothing, one onto the piece finds it. The
// ornament and the shell put together in the item view, and the mended ornament handed to Haruka.
// A remark that comes some frames after the touch, read to its end.
void readRemark(Player& p, int frames = 30) {
    ASSERT_TRUE(p.h.until([&] { return p.scene().getStageStat() == GameScene::STEP_TALK; }, frames));
    settle(p);
}

// The item given by a talk's item line is in the bar once the item view shows it still.
void gained(Player& p, int no) {
    ASSERT_TRUE(p.h.until([&] { return slotOf(p, no) > 0 && p.viewOpenAndStill(); }, 120))
        << "no item " << no;
}

void searchDark(Player& p, const std::string& hotspot, const std::string& view) {
    openView(p, hotspot);
    settle(p); // the remark of the first lit opening, which lets the light move
    const std::string picture = viewPath(view + "/_haikeiMC");
    const rt::Node& piece = p.h.at(picture + "/_kamikazariMC");
    const rt::Point at = p.h.at(picture).localToGlobal({piece.x(), piece.y()});
    const rt::Point finger{std::round(at.x), std::round(at.y) + 50}; // the light shines 50 above it
    const double away = finger.x < at.x - piece.x() ? 150 : -150;    // from the middle of the view
    p.h.down({finger.x + away, finger.y});
    p.h.frames(1);
    p.h.move({finger.x + away / 2, finger.y});
    p.h.frames(12);
    EXPECT_EQ(p.pop().getStat(), 1) << "found short of the piece";
    p.h.move(finger);
    p.h.frames(2);
    p.h.up(finger);
    readRemark(p); // the find's remark and the piece given
}

void solveHanabi(Player& p) {
    tapStage(p, "/_kakudai2HitAreaMC"); // unlit: only dark
    settle(p);
    closeItemView(p);
    tapStage(p, "/_char1HitAreaMC"); // too dark: the phone
    settle(p);
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    p.h.tap(viewPath("HANABI_KAKUDAI_1_MC/_lightAppMC"));
    readRemark(p); // the light on, the lit phone given
    gained(p, 1);
    closeItemView(p);
    searchDark(p, "/_kakudai2HitAreaMC", "HANABI_KAKUDAI_2_MC");
    gained(p, 2);
    closeItemView(p);
    searchDark(p, "/_kakudai3HitAreaMC", "HANABI_KAKUDAI_3_MC");
    gained(p, 3);
    dropAndRead(p, 2, kDropArea); // the ornament on the shell
    gained(p, 4);
    closeItemView(p);
    dropItem(p, 4, stagePath(p, "/_char1TalkMC"));
}

// The walk down the sand steered as a player steers it, watching the boy: the button of the other
// way pressed whenever he has gone past the lane he keeps to, a lane for each stretch of the sand
// (the x to keep to until his y passes the stretch's end). The run ends when a talk begins.
struct Lane {
    double untilY, x;
};
void steer(Player& p, const std::vector<Lane>& lanes) {
    const std::string pad = "/_suikawariMC/_moveBtnMC/_dialogMC/";
    const rt::Node& boy = p.h.at(stagePath(p, "/_suikawariMC/_playerMC"));
    const auto lane = [&] {
        for (const Lane& l : lanes)
            if (boy.y() < l.untilY) return l.x;
        return lanes.back().x;
    };
    constexpr double BAND = 6; // how far past his lane he may go
    int way = lane() >= boy.x() ? 1 : -1;
    tapStage(p, pad + (way > 0 ? "_rightBtn" : "_leftBtn"));
    for (int frame = 0; frame < 600 && p.scene().getStageStat() == GameScene::STEP_NAZOTOKI; ++frame) {
        if (way * (boy.x() - lane()) > BAND) {
            way = -way;
            tapStage(p, pad + (way > 0 ? "_rightBtn" : "_leftBtn"));
        } else {
            p.h.frames(1);
        }
    }
}

// The black cover lifted and the run waiting for its first press, the start sign up.
void runWaits(Player& p) {
    ASSERT_TRUE(p.h.until([&] { return !p.h.at(stagePath(p, "/_fadeMC")).visible(); }, 60));
    EXPECT_TRUE(p.h.shown(stagePath(p, "/_suikawariMC/_startMC")));
}

// Level 1 lost once on purpose, off the left edge; then won between the hermit crabs; level 2 won
// past the crab, which runs to and fro across the middle.
void solveSuikawari(Player& p) {
    const auto said = [&](const char* words) {
        return p.scene().getLogTxt().find(words) != std::string::npos;
    };
    steer(p, {{9999, -100}});
    settle(p);
    EXPECT_TRUE(said("砂浜から出てしまったな"));
    runWaits(p);
    steer(p, {{312, 300}, {432, 420}, {9999, 300}});
    settle(p);
    EXPECT_TRUE(said("パッカーン"));
    runWaits(p);
    EXPECT_TRUE(p.h.shown(stagePath(p, "/_suikawariMC/_kaniMC"))); // level 2
    steer(p, {{260, 320}, {460, 120}, {9999, 300}});
    EXPECT_FALSE(said("ふんづける")); // no crab touched on the way
}

// The postman's card; the booth's shelf gives the phone book, turned over in the item view; the card
// into the telephone, a wrong number tried, then 1, 1, 7; the time heard asks for the clock, which
// opens once the item view is closed, and its four wheels set to 1, 3, 5, 2.
void dial(Player& p, std::initializer_list<int> keys) {
    for (int key : keys) {
        p.h.tap(viewPath("TIME_KAKUDAI_2_MC/_button" + std::to_string(key) + "MC"));
        p.h.frames(3);
    }
    readRemark(p);
}

void solveTime(Player& p) {
    tapStage(p, "/_tokeiHitAreaMC"); // stopped
    settle(p);
    tapStage(p, "/_char1HitAreaMC"); // the card
    settle(p);
    gained(p, 1);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("TIME_KAKUDAI_1_MC/_kakudaiHitArea2MC"));
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    p.h.tap(viewPath("TIME_KAKUDAI_5_MC/_bookMC"));
    settle(p);
    gained(p, 2);
    p.h.tap(kDropArea); // turned over: the number of the time
    settle(p);
    EXPECT_GT(slotOf(p, 3), 0);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    EXPECT_FALSE(p.h.shown(viewPath("TIME_KAKUDAI_1_MC/_bookMC")));
    p.h.tap(viewPath("TIME_KAKUDAI_1_MC/_kakudaiHitArea1MC"));
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    dropItem(p, 1, viewPath("TIME_KAKUDAI_2_MC/_cardHitAreaMC"));
    ASSERT_TRUE(p.h.until([&] { return p.h.shown(viewPath("TIME_KAKUDAI_2_MC/_startMojiMC")); }, 40));
    EXPECT_EQ(slotOf(p, 1), 0); // the card is in
    dial(p, {1, 7, 1});
    dial(p, {1, 1, 7});
    EXPECT_EQ(p.pop().getStat(), 1);                         // the clock waits for the item view to close
    p.h.tap("GameScene/_itemPop/_dialogMC/_kakudaiBackBtn"); // back to the booth, which can be closed
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 30));
    p.h.tap("GameScene/_itemPop/_dialogMC/_closeBtn"); // the clock opens as the item view closes
    ASSERT_TRUE(
        p.h.until([&] { return p.h.find(viewPath("TIME_KAKUDAI_4_MC")) && p.viewOpenAndStill(); }, 60));
    for (const auto& [wheel, turns] : {std::pair{1, 1}, {2, 3}, {3, 5}, {4, 2}})
        for (int turn = 0; turn < turns; ++turn) {
            p.h.tap(viewPath("TIME_KAKUDAI_4_MC/_button" + std::to_string(wheel) + "MC"));
            p.h.frames(3);
        }
}

// The door opened and shut, the photo looked at, then the twelve track pieces turned into the line.
void solveDensha(Player& p) {
    tapStage(p, "/_stage1HitAreaMC");
    tapStage(p, "/_stage1HitAreaMC");
    openView(p, "/_kakudai2HitAreaMC");
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    const int answer[] = {3, 1, 4, 2, 1, 3, 3, 2, 4, 2, 1, 2};
    for (int piece = 1; piece <= 12; ++piece)
        for (int turn = 1; turn < answer[piece - 1]; ++turn) {
            p.h.tap(viewPath("DENSHA_KAKUDAI_1_MC/_piece" + std::to_string(piece) + "MC"));
            p.h.frames(2);
        }
}

// The camera's pattern looked at, then its four wheels turned from 1 to the petals: 4, 2, 6, 8.
void solveCamera(Player& p) {
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("CAMERA_KAKUDAI_1_MC/_garaHitAreaMC"));
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    p.h.tap("GameScene/_itemPop/_dialogMC/_kakudaiBackBtn");
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    p.h.tap(viewPath("CAMERA_KAKUDAI_1_MC/_dialHitAreaMC"));
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    for (const auto& [wheel, turns] : {std::pair{1, 3}, {2, 1}, {3, 5}, {4, 7}})
        for (int turn = 0; turn < turns; ++turn) {
            p.h.tap(viewPath("CAMERA_KAKUDAI_2_MC/_button" + std::to_string(wheel) + "MC"));
            p.h.frames(2);
        }
}

// The diving catch: the start button, then each creature tapped once it swims clear of the screen's
// edges and the side buttons; the right seaweed pushed aside for the hidden fish, the rock tapped for
// the yellow fish, the bubbles for each eel.
void catchInSight(Player& p, const std::string& creature) {
    const std::string path = stagePath(p, "/_sumoguriMC/" + creature);
    ASSERT_TRUE(p.h.until(
        [&] {
            const rt::Rect box = p.h.at(path).boundsIn(nullptr);
            const bool inSight = box.x > 20 && box.x + box.width < 620;
            const bool byTheButtons = box.x + box.width > 520 && box.y < 500;
            return inSight && !byTheButtons;
        },
        400))
        << creature;
    p.h.tap(path);
    p.h.frames(1);
}

void solveFish(Player& p) {
    const auto tapDive = [&](const std::string& child, int wait) {
        tapStage(p, "/_sumoguriMC/" + child);
        p.h.frames(wait);
    };
    tapDive("_startMC/_startBtn", 2);
    for (const char* creature : {"_fish1MC", "_fish2MC", "_fish3MC", "_blueFishMC", "_taiMC"})
        catchInSight(p, creature);
    tapDive("_kaisoRightMC", 2);
    catchInSight(p, "_kakureFishMC");
    tapDive("_iwaHitAreaMC", 14);
    catchInSight(p, "_yellowFishMC");
    for (int n = 1; n <= 3; ++n) {
        tapDive("_anagoHitArea" + std::to_string(n) + "MC", 6);
        catchInSight(p, "_anago" + std::to_string(n) + "MC");
    }
}

// The flower bed answers before the clover; the clover from its patch to Kana; the bed's flower in
// sight and the one under the grass, pushed aside; the four petals end on "きらい", the five on "すき".
// A talk of Kana's read in the half second after that pauses the wait for the clear.
void solveClover(Player& p) {
    tapStage(p, "/_kakudai2HitAreaMC");
    settle(p);
    EXPECT_EQ(p.pop().getStat(), 0);
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("CLOVER_KAKUDAI_1_MC/_cloverMC"));
    settle(p);
    closeItemView(p);
    dropAndRead(p, 3, stagePath(p, "/_char1HitAreaMC"));
    openView(p, "/_kakudai2HitAreaMC");
    p.h.tap(viewPath("CLOVER_KAKUDAI_2_MC/_flowerGusuHitAreaMC"));
    settle(p);
    closeItemView(p);
    openView(p, "/_kakudai2HitAreaMC");
    p.h.tap(viewPath("CLOVER_KAKUDAI_2_MC/_itemHitAreaMC")); // the grass pushed aside
    p.h.frames(6);
    p.h.tap(viewPath("CLOVER_KAKUDAI_2_MC/_flowerKisuHitAreaMC"));
    settle(p);
    closeItemView(p);
    dropAndRead(p, 1, stagePath(p, "/_char1HitAreaMC"));
    EXPECT_EQ(slotOf(p, 1), 0);
    dropAndRead(p, 2, stagePath(p, "/_char1HitAreaMC"));
    p.h.frames(6);
    EXPECT_EQ(p.scene().getStageStat(), GameScene::STEP_NAZOTOKI); // half of the wait
    tapStage(p, "/_char1HitAreaMC");
    readRemark(p);
    p.h.frames(2);
    EXPECT_EQ(p.scene().getStageStat(), GameScene::STEP_NAZOTOKI); // the talk paused the wait
}

// The grandmother's first talk, read as the puzzle begins, hands over the saw; Daichi's talk read as
// well. Eleven strokes, each a touch of its own down on the saw and 70 points on, cut the bamboo. After
// the fade Daichi starts the noodles, and each is tapped a few frames before it reaches the red ring;
// a miss waits for the next.
void solveSomen(Player& p) {
    MyUtil::seedRandom(26);
    const std::string saw = stagePath(p, "/_sheetKakudaiMC");
    p.h.frames(1); // the frame after the talk's "gimicStart"
    EXPECT_TRUE(p.h.shown(saw));
    tapStage(p, "/_char2HitAreaMC");
    settle(p);
    EXPECT_NE(p.scene().getLogTxt().find("節を取って"), std::string::npos);
    for (int n = 0; n < SOMEN_KAKUDAI_1_MC::CUT_MAX; ++n) {
        const rt::Point at = p.centre(saw + "/_nokogiriMC");
        p.h.drag(at, {at.x, at.y + (n % 2 ? -70 : 70)});
    }
    const auto& noodles = dynamic_cast<SOMEN_KAKUDAI_2_MC&>(p.h.at(stagePath(p, "/_somenKakudaiMC")));
    readUntil(p, [&] {
        return noodles.getAnimStat() == SOMEN_KAKUDAI_2_MC::STEP_TAIKI &&
               p.scene().getStageStat() == GameScene::STEP_NAZOTOKI;
    });
    const auto& flow = dynamic_cast<const rt::Clip&>(p.h.at(stagePath(p, "/_somenKakudaiMC/_somenAnimMC")));
    for (int tries = 0; tries < 40 && noodles.getAnimStat() != SOMEN_KAKUDAI_2_MC::STEP_END; ++tries) {
        const std::string colour = std::to_string(noodles.getSomenColor());
        const int start = flow.frameOfLabel("START_" + colour);
        const int middle =
            start + static_cast<int>(0.605 * (flow.frameOfLabel("END_" + colour) - start) + 0.5);
        ASSERT_TRUE(p.h.until([&] { return flow.currentFrame() == middle - 6; }, 200));
        p.h.tap(stagePath(p, "/_somenKakudaiMC"));
        ASSERT_TRUE(
            p.h.until([&] { return noodles.getAnimStat() != SOMEN_KAKUDAI_2_MC::STEP_CATCH_ANIM; }, 40));
        ASSERT_TRUE(
            p.h.until([&] { return noodles.getAnimStat() != SOMEN_KAKUDAI_2_MC::STEP_CLEAR_ANIM; }, 40));
    }
    EXPECT_EQ(noodles.getLightNum(), SOMEN_KAKUDAI_2_MC::LIGHT_MAX);
}

// Souta fed the yogurt sweet and the baked sweet from the shelf and the jelly freed from the box
// (the green jelly, then the yellow one); the shopkeeper's ice eaten in the item view, bite by bite.
void takeFromTheShelf(Player& p, const std::string& sweet, int no) {
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("DAGASHI_KAKUDAI_1_MC/" + sweet));
    readRemark(p);
    gained(p, no);
    closeItemView(p);
}

void solveDagashi(Player& p) {
    tapStage(p, "/_char1HitAreaMC"); // hungry
    settle(p);
    tapStage(p, "/_stage1HitAreaMC"); // the dog
    settle(p);
    takeFromTheShelf(p, "_itemHitAreaMC", 3);
    takeFromTheShelf(p, "_shirayakiMC", 5);
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("DAGASHI_KAKUDAI_1_MC/_kakudaiHitAreaMC"));
    readRemark(p);                                           // the box's own remark
    p.h.tap(viewPath("DAGASHI_KAKUDAI_2_MC/_clearJellyMC")); // out of reach yet
    p.h.frames(2);
    EXPECT_EQ(slotOf(p, 1), 0);
    for (int jelly : {4, 1}) {
        p.h.tap(viewPath("DAGASHI_KAKUDAI_2_MC/_jelly" + std::to_string(jelly) + "MC"));
        p.h.frames(2);
    }
    p.h.tap(viewPath("DAGASHI_KAKUDAI_2_MC/_clearJellyMC"));
    readRemark(p);
    gained(p, 1);
    closeItemView(p);
    for (int sweet : {1, 3, 5})
        dropAndRead(p, sweet, stagePath(p, "/_char1HitAreaMC"));
    tapStage(p, "/_char2HitAreaMC"); // the ice
    settle(p);
    gained(p, 8);
    for (int bite = 0; bite < 4; ++bite) {
        p.h.tap(kDropArea);
        p.h.frames(3);
    }
}

// The door opened; the string and the hanger taken in the room, the syrup from the table and the
// detergent from under the cupboard's lid, each opened in the item view, the hanger bent and wound with
// the string. In the basin the detergent, then the wand: without the syrup its film bursts and the
// boy wonders; with it the bubbles.
void pourIn(Player& p, int no) {
    dropItem(p, no, viewPath("SOAP_KAKUDAI_1_MC/_itemHitAreaMC"));
    p.h.frames(2);
}

void solveSoap(Player& p) {
    tapStage(p, "/_stage1HitAreaMC");
    EXPECT_TRUE(p.h.shown(stagePath(p, "/_hikidoMC")));
    for (const char* item : {"/_stageItem1MC", "/_stageItem6MC"}) {
        tapStage(p, item);
        closeItemView(p);
    }
    openView(p, "/_kakudai2HitAreaMC");
    p.h.tap(viewPath("SOAP_KAKUDAI_2_MC/_shiropMC"));
    gained(p, 2);
    p.h.tap(kDropArea); // opened
    settle(p);
    EXPECT_GT(slotOf(p, 3), 0);
    closeItemView(p);
    EXPECT_FALSE(p.h.shown(stagePath(p, "/_subItem1MC")));
    openView(p, "/_kakudai3HitAreaMC");
    p.h.tap(viewPath("SOAP_KAKUDAI_3_MC/_itemHitAreaMC")); // the lid
    p.h.tap(viewPath("SOAP_KAKUDAI_3_MC/_senzaiMC"));
    gained(p, 4);
    p.h.tap(kDropArea); // opened
    settle(p);
    closeItemView(p);
    showItem(p, 6);
    p.h.tap(kDropArea); // bent into a ring
    settle(p);
    dropItem(p, 1, kDropArea); // wound with the string: the wand
    settle(p);
    EXPECT_GT(slotOf(p, 8), 0);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    pourIn(p, 5);
    pourIn(p, 8);
    ASSERT_TRUE(p.h.until([&] { return p.scene().getStageStat() == GameScene::STEP_TALK; }, 90))
        << "no burst";
    settle(p);
    EXPECT_GT(slotOf(p, 8), 0); // the wand is back in the bar
    pourIn(p, 3);
    pourIn(p, 8);
}

// A thing taken in a view: its gain shown, then the item view closed.
void takeInView(Player& p, const std::string& hotspot, const std::string& thing, int no) {
    openView(p, hotspot);
    p.h.tap(viewPath(thing));
    gained(p, no);
    closeItemView(p);
}

// The tomato's half from under the low table; the loose halves lifted off the board (view 1) and
// the basket (view 2), and each half put on its top, 4 frames to snap; the four vegetables handed to
// Koharu, each of the first three with her thanks, the fourth the clear.
void finishInView(Player& p, const std::string& hotspot, int half, const std::string& place, int whole) {
    openView(p, hotspot);
    dropItem(p, half, viewPath(place));
    gained(p, whole);
    closeItemView(p);
}

// Momo's three talks of her taste read; on the board the straw hat worn and then swapped for the
// ribbon, the yukata refused on the head, then the one-piece and the sandals.
void dress(Player& p, const std::string& piece, const std::string& place) {
    const std::string board = stagePath(p, "/_kisekaeGameMC/");
    p.h.drag(p.centre(board + piece), p.centre(board + place));
    p.h.frames(2);
}

void solveHime(Player& p) {
    for (int talk = 0; talk < 3; ++talk) {
        tapStage(p, "/_char1HitAreaMC");
        settle(p);
    }
    tapStage(p, "/_kisekaeHitAreaMC");
    dress(p, "_swipeItem1_3MC", "_hitArea1MC");
    dress(p, "_swipeItem2_2MC", "_hitArea1MC");
    dress(p, "_swipeItem1_2MC", "_hitArea1MC");
    dress(p, "_swipeItem2_3MC", "_hitArea2MC");
    EXPECT_TRUE(p.h.shown(stagePath(p, "/_kisekaeGameMC/_swipeItem1_3MC"))); // the hat back on its shelf
    EXPECT_TRUE(p.h.shown(stagePath(p, "/_kisekaeGameMC/_swipeItem2_2MC")));
    dress(p, "_swipeItem3_2MC", "_hitArea3MC");
}

void solveOmamagoto(Player& p) {
    takeInView(p, "/_kakudai3HitAreaMC", "OMAMAGOTO_KAKUDAI_3_MC/_itemHitAreaMC", 1);
    takeInView(p, "/_kakudai1HitAreaMC", "OMAMAGOTO_KAKUDAI_1_MC/_nasuMC", 2);
    takeInView(p, "/_kakudai1HitAreaMC", "OMAMAGOTO_KAKUDAI_1_MC/_ninjinMC", 3);
    finishInView(p, "/_kakudai1HitAreaMC", 1, "OMAMAGOTO_KAKUDAI_1_MC/_hitArea1MC", 5);
    EXPECT_FALSE(p.h.shown(stagePath(p, "/_tomatoMC")));
    takeInView(p, "/_kakudai2HitAreaMC", "OMAMAGOTO_KAKUDAI_2_MC/_daikonMC", 4);
    finishInView(p, "/_kakudai2HitAreaMC", 2, "OMAMAGOTO_KAKUDAI_2_MC/_hitArea1MC", 6);
    finishInView(p, "/_kakudai2HitAreaMC", 3, "OMAMAGOTO_KAKUDAI_2_MC/_hitArea2MC", 7);
    finishInView(p, "/_kakudai1HitAreaMC", 4, "OMAMAGOTO_KAKUDAI_1_MC/_hitArea2MC", 8);
    for (const char* clip : {"/_tomatoMC", "/_nasuMC", "/_ninjinMC", "/_daikonMC"})
        EXPECT_FALSE(p.h.shown(stagePath(p, clip))) << clip;
    for (int whole : {5, 6, 7}) {
        dropItem(p, whole, stagePath(p, "/_char1HitAreaMC"));
        readRemark(p);
    }
    dropItem(p, 8, stagePath(p, "/_char1HitAreaMC"));
}

// The door opened and shut, the newspaper picked up and unfolded, the book leafed through and the
// scribble behind the scroll looked at; on the board a bout lost, then red, blue, red, red, blue.
void pressBout(Player& p, std::initializer_list<int> buttons) {
    for (int b : buttons) {
        p.h.tap(viewPath("SUMO_KAKUDAI_5_MC/_button" + std::to_string(b) + "MC"));
        p.h.frames(6);
    }
}

void solveSumo(Player& p) {
    for (int tap = 0; tap < 2; ++tap) {
        tapStage(p, "/_stage1HitAreaMC");
        p.h.frames(2);
    }
    tapStage(p, "/_stageItem1MC");
    gained(p, 1);
    p.h.tap(kDropArea); // unfolded
    p.h.frames(2);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    for (int page = 0; page < 3; ++page) {
        p.h.tap(viewPath("SUMO_KAKUDAI_1_MC"));
        p.h.frames(2);
    }
    closeItemView(p);
    openView(p, "/_kakudai2HitAreaMC"); // no view: the scribble as item 2
    EXPECT_EQ(p.pop().getItemNo(), 2);
    closeItemView(p);
    openView(p, "/_kakudai5HitAreaMC");
    settle(p); // how the board is played
    pressBout(p, {2, 2, 2, 2, 2});
    readRemark(p);  // lost
    p.h.frames(40); // the cover fades in, the bout is reset under it, the cover fades out
    pressBout(p, {1, 2, 1, 1, 2});
}

// Mayu's necklace keeps the order of the stones: the box's lock opens its buttons, turned to the
// emerald, the ruby, the star and the sapphire; a press before that is wrong and only remarked on.
void solveJewel(Player& p) {
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("JEWEL_KAKUDAI_1_MC/_kagiHitAreaMC"));
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    p.h.frames(4); // a press within 100 ms of the button's start is dropped
    p.h.tap(viewPath("JEWEL_KAKUDAI_2_MC/_openBtn"));
    readRemark(p);
    for (const auto& [button, turns] : {std::pair{1, 2}, {3, 3}, {4, 1}})
        for (int turn = 0; turn < turns; ++turn) {
            p.h.tap(viewPath("JEWEL_KAKUDAI_2_MC/_button" + std::to_string(button) + "MC"));
            p.h.frames(2);
        }
    p.h.tap(viewPath("JEWEL_KAKUDAI_2_MC/_openBtn"));
}

// The shop out of reach before the memo; the memo from under the handkerchief, turned over; a wrong
// bag (three fried tofu and a natto) given back by the mother and the shelf filled again; then three
// fried tofu, and the mother's next tap.
int countOf(const Player& p, int no) {
    int count = 0;
    for (int n = 1; n <= 5; ++n)
        if (p.slot(n).getItemStat() != 0 && p.slot(n).getItemNo() == no) ++count;
    return count;
}

void buy(Player& p, const std::string& article, int no) {
    const int before = countOf(p, no);
    p.h.tap(viewPath("KAIMONO_KAKUDAI_2_MC/" + article));
    ASSERT_TRUE(p.h.until([&] { return countOf(p, no) > before && p.viewOpenAndStill(); }, 120)) << article;
    p.h.tap("GameScene/_itemPop/_dialogMC/_kakudaiBackBtn"); // back to the shelf
    ASSERT_TRUE(
        p.h.until([&] { return p.h.find(viewPath("KAIMONO_KAKUDAI_2_MC")) && p.viewOpenAndStill(); }, 60));
}

void solveKaimono(Player& p) {
    tapStage(p, "/_kakudai2HitAreaMC");
    settle(p);
    EXPECT_EQ(p.pop().getStat(), 0);
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("KAIMONO_KAKUDAI_1_MC/_itemHitAreaMC")); // the handkerchief slides away
    p.h.frames(2);
    p.h.tap(viewPath("KAIMONO_KAKUDAI_1_MC/_memoMC"));
    gained(p, 1);
    p.h.tap(kDropArea); // turned over: what to buy
    settle(p);
    EXPECT_GT(slotOf(p, 2), 0);
    closeItemView(p);
    openView(p, "/_kakudai2HitAreaMC");
    for (const char* article : {"_abrAge1MC", "_abrAge2MC", "_abrAge3MC"})
        buy(p, article, 5);
    buy(p, "_nato1MC", 4);
    closeItemView(p);
    tapStage(p, "/_char1HitAreaMC"); // not what the memo says: the bag is given back
    settle(p);
    EXPECT_EQ(slotOf(p, 4), 0);
    EXPECT_EQ(slotOf(p, 5), 0);
    EXPECT_GT(slotOf(p, 2), 0);
    openView(p, "/_kakudai2HitAreaMC");
    EXPECT_TRUE(p.h.shown(viewPath("KAIMONO_KAKUDAI_2_MC/_abrAge1MC")));
    for (const char* article : {"_abrAge2MC", "_abrAge4MC", "_abrAge1MC"})
        buy(p, article, 5);
    closeItemView(p);
    tapStage(p, "/_char1HitAreaMC");
}

// The syrup and the milk from beside the shaver; the cupboard's pattern looked at and its padlock
// set to 6, 3, 9, 8, the ice taken once the doors open; four turns of the handle shave it; in the item
// view the syrup and the milk opened and poured on in turn, the bowl handed to Hinata.
void takeFromTheShaver(Player& p, const std::string& thing, int no) {
    openView(p, "/_kakudai2HitAreaMC");
    p.h.tap(viewPath("KAKIGORI_KAKUDAI_4_MC/" + thing));
    gained(p, no);
    closeItemView(p);
}

void openAndPour(Player& p, int closed, int onto) {
    showItem(p, closed);
    p.h.tap(kDropArea); // the lid off
    settle(p);
    showItem(p, onto);
    dropItem(p, closed + 1, kDropArea);
    settle(p);
}

void solveKakigori(Player& p) {
    takeFromTheShaver(p, "_mitsuMC", 2);
    takeFromTheShaver(p, "_milkMC", 4);
    EXPECT_FALSE(p.h.shown(stagePath(p, "/_subItem1MC")));
    EXPECT_FALSE(p.h.shown(stagePath(p, "/_subItem2MC")));
    openView(p, "/_kakudai1HitAreaMC");
    settle(p); // locked
    p.h.tap(viewPath("KAKIGORI_KAKUDAI_1_MC/_garaHitAreaMC"));
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    p.h.tap("GameScene/_itemPop/_dialogMC/_kakudaiBackBtn");
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    p.h.tap(viewPath("KAKIGORI_KAKUDAI_1_MC/_dialHitAreaMC"));
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    for (const auto& [wheel, turns] : {std::pair{1, 6}, {2, 3}, {3, 9}, {4, 8}})
        for (int turn = 0; turn < turns; ++turn) {
            p.h.tap(viewPath("KAKIGORI_KAKUDAI_2_MC/_button" + std::to_string(wheel) + "MC"));
            p.h.frames(2);
        }
    readRemark(p); // open
    ASSERT_TRUE(
        p.h.until([&] { return p.h.find(viewPath("KAKIGORI_KAKUDAI_1_MC")) && p.viewOpenAndStill(); }, 60));
    p.h.frames(20); // the doors swing open
    p.h.tap(viewPath("KAKIGORI_KAKUDAI_1_MC/_iceMC"));
    gained(p, 1);
    closeItemView(p);
    openView(p, "/_kakudai2HitAreaMC");
    dropItem(p, 1, viewPath("KAKIGORI_KAKUDAI_4_MC/_iceHitAreaMC"));
    readRemark(p);
    for (int turn = 0; turn < 4; ++turn) {
        p.h.tap(viewPath("KAKIGORI_KAKUDAI_4_MC/_handleHitAreaMC"));
        p.h.frames(2);
    }
    p.h.tap(viewPath("KAKIGORI_KAKUDAI_4_MC/_kakigoriMC"));
    gained(p, 6);
    openAndPour(p, 2, 6);
    openAndPour(p, 4, 7);
    EXPECT_GT(slotOf(p, 8), 0);
    closeItemView(p);
    dropItem(p, 8, stagePath(p, "/_char1HitAreaMC"));
}

// The rag by the well; the graveyard walked up three places and left two, where the smoke leads; the
// left stone wiped for nothing, the right one, the family's, wiped to the clear.
void wipeStone(Player& p, const char* grave, const std::string& stone) {
    p.h.tap(viewPath(std::string("BON_KAKUDAI_1_MC/") + grave));
    ASSERT_TRUE(p.h.until([&] { return p.h.find(viewPath(stone)) && p.viewOpenAndStill(); }, 60));
    dropItem(p, 1, viewPath(stone + "/_yogoreMC"));
}

void solveBon(Player& p) {
    tapStage(p, "/_stageItem1MC");
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    p.h.frames(3);
    for (const char* arrow : {"_upBtn", "_upBtn", "_upBtn", "_leftBtn", "_leftBtn"}) {
        p.h.tap(viewPath(std::string("BON_KAKUDAI_1_MC/") + arrow));
        p.h.frames(40);
    }
    settle(p); // the two graves with the crest
    wipeStone(p, "_haka2HitAreaMC", "BON_KAKUDAI_3_MC");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    p.h.frames(4);
    EXPECT_GT(slotOf(p, 1), 0); // the rag back in the bar
    p.h.tap("GameScene/_itemPop/_dialogMC/_kakudaiBackBtn");
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    wipeStone(p, "_haka1HitAreaMC", "BON_KAKUDAI_2_MC");
}

// The pinball's stick pressed, pulled down by `by` points in two moves and let go; the run is waited for.
void shoot(Player& p, double by) {
    rt::Point finger = p.centre(viewPath("YOYO_KAKUDAI_2_MC/_stickMC"));
    p.h.down(finger);
    p.h.frames(1);
    for (int move = 0; move < 2; ++move) {
        finger.y += by / 2;
        p.h.move(finger);
        p.h.frames(1);
    }
    p.h.up(finger);
    p.h.frames(2);
}

// The pool refused before the pinball; the money given to the keeper; a weak shot rolls back, a strong
// one wins; back at the stall the pool opens, and the yo-yos of the sign's colours are fished in turn.
void solveYoyo(Player& p) {
    const std::string stall = viewPath("YOYO_KAKUDAI_1_MC/");
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(stall + "_kakudaiHitArea2MC");
    readRemark(p);
    dropAndRead(p, 1, stall + "_charHitAreaMC");
    EXPECT_EQ(slotOf(p, 1), 0);
    p.h.tap(stall + "_kakudaiHitArea1MC");
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    shoot(p, 40);
    p.h.frames(40);
    EXPECT_EQ(p.scene().getStageStat(), GameScene::STEP_NAZOTOKI); // no win
    shoot(p, 100);
    ASSERT_TRUE(p.h.until([&] { return p.scene().getStageStat() == GameScene::STEP_TALK; }, 120));
    settle(p); // the ball in the prize hole, and the keeper
    p.h.tap("GameScene/_itemPop/_dialogMC/_kakudaiBackBtn");
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    p.h.tap(stall + "_kakudaiHitArea2MC");
    readRemark(p); // the pool's opening remark
    for (int n = 1; n <= 4; ++n) {
        p.h.tap(viewPath("YOYO_KAKUDAI_3_MC/_yoyoAnimMC/_hitArea" + std::to_string(n) + "MC"));
        p.h.frames(1);
    }
    p.h.until([&] { return p.scene().getStageStat() == GameScene::STEP_TALK; }, 120); // the string, the lift
}

// Shinji's first talk gives the sheet music; its notes set the tuner's balls to 2, 1, 3 and 4.
void solveGuiter(Player& p) {
    tapStage(p, "/_char1HitAreaMC");
    settle(p);
    gained(p, 1);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    for (const auto& [button, presses] : {std::pair{1, 1}, {3, 2}, {4, 3}})
        for (int press = 0; press < presses; ++press) {
            p.h.tap(viewPath("GUITER_KAKUDAI_1_MC/_button" + std::to_string(button) + "MC"));
            p.h.frames(2);
        }
}

// The branch under the tree and the tube from Daichi's bicycle make the slingshot; Daichi's ramune,
// opened in the item view, gives its marble, and drunk up, the empty bottle, which goes back to him.
// The loaded slingshot shot at the ball in the tree knocks it down, and the ball goes to Taro.
void solveTaro(Player& p) {
    tapStage(p, "/_stageItem1MC");
    closeItemView(p);
    takeInView(p, "/_kakudai2HitAreaMC", "TARO_KAKUDAI_2_MC/_itemHitAreaMC", 2);
    showItem(p, 1);
    dropAndRead(p, 2, kDropArea);
    EXPECT_GT(slotOf(p, 6), 0);
    closeItemView(p);
    tapStage(p, "/_char2HitAreaMC");
    settle(p);
    gained(p, 3);
    p.h.tap(kDropArea); // the marble pushed in, and taken out
    readRemark(p);
    gained(p, 5);
    closeItemView(p);
    showItem(p, 3);
    for (int gulp = 0; gulp < 3; ++gulp) { // each gulp waits a moment for the next
        p.h.tap(kDropArea);
        p.h.frames(6);
    }
    ASSERT_TRUE(p.h.until([&] { return p.pop().getItemNo() == 4; }, 30));
    p.h.tap(kDropArea); // the empty bottle: the boy's remark
    readRemark(p);
    closeItemView(p);
    dropAndRead(p, 4, stagePath(p, "/_char2HitAreaMC"));
    EXPECT_EQ(slotOf(p, 4), 0);
    showItem(p, 6);
    dropAndRead(p, 5, kDropArea);
    EXPECT_GT(slotOf(p, 7), 0);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    dropItem(p, 7, viewPath("TARO_KAKUDAI_1_MC/_ballHitAreaMC"));
    gained(p, 8);
    closeItemView(p);
    EXPECT_FALSE(p.h.shown(stagePath(p, "/_subItem1MC")));
    dropItem(p, 8, stagePath(p, "/_char1HitAreaMC"));
}

// Ayame's first talk hands over her luggage; on the truck bed five swipes slide the loads aside
// (the rice right, the tomatoes up, the cabbages left, the bucket left and up), and the luggage goes
// into the place they free.
void solveTokai(Player& p) {
    tapStage(p, "/_char1HitAreaMC");
    settle(p);
    gained(p, 1);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    for (const auto& [load, dx, dy] :
         {std::tuple{5, 80, 0}, {2, 0, -80}, {4, -80, 0}, {6, -80, 0}, {6, 0, -80}}) {
        const rt::Point from =
            p.centre(viewPath("TOKAI_KAKUDAI_1_MC/_moveItem" + std::to_string(load) + "MC"));
        p.h.down(from);
        p.h.frames(2);
        p.h.up({from.x + dx, from.y + dy});
        p.h.frames(8);
    }
    dropItem(p, 1, viewPath("TOKAI_KAKUDAI_1_MC/_swipeHitAreaMC"));
}

// The short pencil from under the desk and the holder beside the notebook, joined in the item view;
// cover and page turned and the page beneath rubbed; the cabinet's lock pressed 8, 2, 1, 7 and the
// flashlight taken from behind its door.
void solveHotaru(Player& p) {
    tapStage(p, "/_char1HitAreaMC");
    settle(p);
    takeInView(p, "/_kakudai4HitAreaMC", "HOTARU_KAKUDAI_4_MC/_itemHitAreaMC", 2);
    EXPECT_FALSE(p.h.shown(stagePath(p, "/_subItem1MC")));
    takeInView(p, "/_kakudai3HitAreaMC", "HOTARU_KAKUDAI_3_MC/_holderMC", 1);
    showItem(p, 1);
    dropAndRead(p, 2, kDropArea);
    gained(p, 3);
    closeItemView(p);
    openView(p, "/_kakudai3HitAreaMC");
    const auto& notebook = dynamic_cast<const KakudaiBaseMC&>(p.h.at(viewPath("HOTARU_KAKUDAI_3_MC")));
    for (const char* area : {"_hyoshiHitAreaMC", "_pageHitAreaMC"}) {
        p.h.tap(viewPath(std::string("HOTARU_KAKUDAI_3_MC/") + area));
        ASSERT_TRUE(p.h.until([&] { return notebook.getAnimFlg() == 1; }, 10));
        ASSERT_TRUE(p.h.until([&] { return notebook.getAnimFlg() == 0; }, 60)); // turned
    }
    dropItem(p, 3, viewPath("HOTARU_KAKUDAI_3_MC/_passHitAreaMC"));
    ASSERT_TRUE(
        p.h.until([&] { return p.h.shown(viewPath("HOTARU_KAKUDAI_3_MC/_passAnimMC/writing")); }, 60));
    EXPECT_EQ(slotOf(p, 3), 0);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("HOTARU_KAKUDAI_1_MC/_kagiHitAreaMC"));
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    for (int button : {8, 2, 1, 7}) {
        p.h.tap(viewPath("HOTARU_KAKUDAI_2_MC/_button" + std::to_string(button) + "MC"));
        p.h.frames(3);
    }
    readRemark(p);
    ASSERT_TRUE(p.h.until([&] { return p.h.shown(viewPath("HOTARU_KAKUDAI_1_MC/_lightMC")); }, 60));
    p.h.tap(viewPath("HOTARU_KAKUDAI_1_MC/_lightMC"));
}

// Riku answers from the tree unseen; his net and cage taken, the cage's lid off for box glasses; the
// stream looked into through them, the brooch netted out and given back to Yui.
void solveBrooch(Player& p) {
    tapStage(p, "/_char2HitAreaMC");
    settle(p);
    for (const char* item : {"/_stageItem2MC", "/_stageItem3MC"}) {
        tapStage(p, item);
        closeItemView(p);
    }
    showItem(p, 3);
    p.h.tap(kDropArea); // the lid off: box glasses
    settle(p);
    EXPECT_GT(slotOf(p, 4), 0);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    settle(p); // the glitter
    dropAndRead(p, 4, viewPath("BROOCH_KAKUDAI_1_MC"));
    dropItem(p, 2, viewPath("BROOCH_KAKUDAI_1_MC/_broochMC"));
    readRemark(p);
    gained(p, 1);
    closeItemView(p);
    dropItem(p, 1, stagePath(p, "/_char1HitAreaMC"));
}

// The box looked at (its remark), then Souta's hint about the envelope; the envelope opened in the item
// view, the letter taken out with its memo, the memo unfolded and turned over to the number. The box's
// padlock set to it, and the red bag taken out of the opened box.
void solveFriend(Player& p) {
    openView(p, "/_kakudai1HitAreaMC");
    settle(p); // the remark at the entry
    closeItemView(p);
    tapStage(p, "/_char1HitAreaMC");
    settle(p);
    EXPECT_NE(p.scene().getLogTxt().find("よーく調べてごらん"), std::string::npos); // his hint, once
    showItem(p, 1);
    p.h.tap(kDropArea); // opened
    settle(p);
    EXPECT_EQ(p.pop().getItemNo(), 2);
    p.h.tap(kDropArea); // the letter out, and the memo with it, shown as it is gained
    settle(p);
    EXPECT_EQ(p.pop().getItemNo(), 4);
    EXPECT_GT(slotOf(p, 3), 0);
    for (const int turnsInto : {5, 6}) {
        p.h.tap(kDropArea);
        settle(p);
        EXPECT_EQ(p.pop().getItemNo(), turnsInto);
    }
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    settle(p); // the remark at the entry, again
    p.h.tap(viewPath("FRIEND_KAKUDAI_1_MC/_kagiHitAreaMC"));
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    for (const auto& [wheel, turns] : {std::pair{1, 1}, {3, 1}, {4, 5}})
        for (int turn = 0; turn < turns; ++turn) {
            p.h.tap(viewPath("FRIEND_KAKUDAI_2_MC/_button" + std::to_string(wheel) + "MC"));
            p.h.frames(2);
        }
    ASSERT_TRUE(p.h.until([&] { return p.scene().getStageStat() == GameScene::STEP_TALK; }, 40));
    settle(p);
    const std::string bag = viewPath("FRIEND_KAKUDAI_1_MC/_presentMC");
    ASSERT_TRUE(p.h.until([&] { return p.h.shown(bag) && p.pop().getAnimFlg() == 0; }, 60));
    p.h.tap(bag);
}

// The camera's finder looked through while dark; the lens cap taken off, which opens the camera on
// the shelf; the finder panned left by its arrow held until the birds are in the window and the ball
// slid onto the focus point, whose release solves the stage.
void solveBird(Player& p) {
    tapStage(p, "/_char1HitAreaMC");
    settle(p);
    const std::string finder = viewPath("BIRD_KAKUDAI_2_MC");
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("BIRD_KAKUDAI_1_MC/_toriHitAreaMC"));
    readRemark(p); // dark
    EXPECT_FALSE(p.h.shown(finder + "/_ballMC"));
    EXPECT_DOUBLE_EQ(MyUtil::getGlobalPoint(p.h.at(finder)).x,
                     320); // where the finder's touches are taken from
    p.h.tap("GameScene/_itemPop/_dialogMC/_kakudaiBackBtn");
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    p.h.tap(viewPath("BIRD_KAKUDAI_1_MC/_futaMC"));
    ASSERT_TRUE(p.h.until([&] { return p.h.at(finder + "/_ballMC").visible(); }, 10)); // woken unseen
    EXPECT_EQ(dynamic_cast<const rt::Clip&>(p.h.at(stagePath(p, "/_subItem1MC"))).currentFrame(), 2);
    p.h.tap(viewPath("BIRD_KAKUDAI_1_MC/_toriHitAreaMC"));
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    const rt::Node& sharp = *p.h.at(finder + "/_photo2MC").children().front();
    const rt::Point left = p.centre(finder + "/_leftBtn");
    p.h.down(left);
    ASSERT_TRUE(p.h.until([&] { return sharp.x() >= -264; }, 200));
    p.h.up(left);
    p.h.frames(2);
    EXPECT_GE(sharp.x(), -270);
    EXPECT_LE(sharp.x(), -240);
    const rt::Node& bar = p.h.at(finder + "/_barMC");
    const double focusPoint = static_cast<int>(bar.x() + 6 * static_cast<int>(bar.width() / 20));
    const rt::Point ball = p.centre(finder + "/_ballMC");
    p.h.down(ball);
    p.h.frames(2);
    p.h.move({320 + focusPoint, ball.y});
    p.h.frames(2);
    p.h.up({320 + focusPoint, ball.y});
    p.h.frames(1);
}

// Riku asked twice (the cage, then the picture book); the pencil case opened and looked into for the
// coin; the coin in the vending machine and its juice button; the can opened in the item view; the sap
// poured on the tree, the view left and opened again for the stag beetle; the butterflies by their
// spots; the ladybird; the cage with the three held up to Riku.
void tapInView(Player& p, const std::string& thing) {
    p.h.tap(viewPath(thing));
    settle(p);
}

void solveMushi(Player& p) {
    tapStage(p, "/_kakudai3HitAreaMC"); // before the first talk: a remark and no view
    settle(p);
    EXPECT_EQ(p.pop().getStat(), 0);
    for (int lent : {1, 5}) {
        tapStage(p, "/_char1HitAreaMC");
        settle(p); // the talk, with the item view showing what he lends
        EXPECT_GT(slotOf(p, lent), 0);
        closeItemView(p);
    }
    openView(p, "/_kakudai6HitAreaMC");
    settle(p);                                         // the remark at the entry
    tapInView(p, "MUSHI_KAKUDAI_6_MC/_itemHitAreaMC"); // the zip
    tapInView(p, "MUSHI_KAKUDAI_6_MC/_itemHitAreaMC");
    ASSERT_TRUE(
        p.h.until([&] { return p.h.find(viewPath("MUSHI_KAKUDAI_7_MC")) && p.viewOpenAndStill(); }, 60));
    p.h.tap(viewPath("MUSHI_KAKUDAI_7_MC/_okaneMC"));
    gained(p, 2);
    closeItemView(p);
    openView(p, "/_kakudai3HitAreaMC");
    dropItem(p, 2, viewPath("MUSHI_KAKUDAI_3_MC/_coinHitAreaMC"));
    p.h.frames(30); // the machine lights
    p.h.tap(viewPath("MUSHI_KAKUDAI_3_MC/_button2MC"));
    gained(p, 3);
    p.h.tap(kDropArea); // the can opened
    settle(p);
    EXPECT_GT(slotOf(p, 4), 0);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    dropItem(p, 4, viewPath("MUSHI_KAKUDAI_1_MC/_juekiHitAreaMC"));
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("MUSHI_KAKUDAI_1_MC/_kuwagataMC"));
    gained(p, 1); // the cage shown with the beetle in it
    closeItemView(p);
    openView(p, "/_kakudai2HitAreaMC");
    for (int no = 1; no <= 6; ++no) {
        p.h.tap(viewPath("MUSHI_KAKUDAI_2_MC/_butterfly" + std::to_string(no) + "MC"));
        p.h.frames(2);
    }
    readRemark(p);
    closeItemView(p);
    openView(p, "/_kakudai4HitAreaMC");
    p.h.tap(viewPath("MUSHI_KAKUDAI_4_MC/_tentomushiMC"));
    settle(p);
    closeItemView(p);
    dropItem(p, 1, stagePath(p, "/_char1TalkMC"));
}

// The charcoal fanned until it burns; then the grill, each piece tapped as soon as smoke rises from
// it: six pieces, the boy's remark with the fade, then twelve.
void grillWhileSmoking(Player& p, const std::function<bool()>& done) {
    const std::string grill = stagePath(p, "/_bbqKakudaiMC");
    for (int i = 0; i < 8000 && !done(); ++i) {
        for (int no = 1; no <= 12; ++no) {
            const std::string n = std::to_string(no);
            if (p.h.shown(grill + "/_hitArea" + n + "MC") &&
                p.h.shown(grill + "/_food" + n + "MC/_kemuriMC")) {
                p.h.tap(grill + "/_hitArea" + n + "MC");
                break;
            }
        }
        p.h.frames(1);
    }
    ASSERT_TRUE(done());
}

void solveBbq(Player& p) {
    tapStage(p, "/_kakudai1HitAreaMC");
    readRemark(p); // the charcoal is still black
    const std::string embers = viewPath("BBQ_KAKUDAI_1_MC/_swipeAreaMC");
    const int strokes = dynamic_cast<const rt::Clip&>(p.h.at(embers)).totalFrames();
    for (int stroke = 0; stroke < strokes; ++stroke) {
        p.h.tap(embers);
        p.h.frames(2);
    }
    readRemark(p); // the fire is lit
    closeItemView(p);
    EXPECT_TRUE(p.h.shown(stagePath(p, "/_subItem1MC")));
    tapStage(p, "/_kakudai1HitAreaMC");
    readRemark(p); // the mother's talk over the grill
    const auto talking = [&] { return p.scene().getStageStat() == GameScene::STEP_TALK; };
    grillWhileSmoking(p, talking);
    settle(p);
    const auto& stage = dynamic_cast<const STAGE_BASE&>(p.h.at(stagePath(p)));
    grillWhileSmoking(p, [&] { return stage.clearDentatuFlg > 0 || talking(); });
}

// The item `no` just gained, tapped in the item view into item `becomes`; the view closed.
void turnGained(Player& p, int no, int becomes) {
    gained(p, no);
    p.h.tap(kDropArea);
    settle(p);
    EXPECT_GT(slotOf(p, becomes), 0);
    closeItemView(p);
}

// The bottle picked up and opened in the item view; the map taken from the notice board and unfolded;
// the water poured into the teacup, which brings out the box; its lock set to the map's marks; after
// the hand-over the thong taken from the open box and given to the priest.
void solveKaidan(Player& p) {
    tapStage(p, "/_stageItemMC");
    turnGained(p, 4, 5); // the cap off
    openView(p, "/_kakudai1HitAreaMC");
    p.h.tap(viewPath("KAIDAN_KAKUDAI_1_MC/_mapMC"));
    turnGained(p, 2, 3); // unfolded
    openView(p, "/_kakudai2HitAreaMC");
    dropItem(p, 5, viewPath("KAIDAN_KAKUDAI_2_MC/_yunomiMC"));
    // The box comes out under the cover, and its remark when the cover has faded out.
    ASSERT_TRUE(p.h.until([&] { return p.scene().getStageStat() == GameScene::STEP_TALK; }, 120));
    settle(p);
    p.h.tap(viewPath("KAIDAN_KAKUDAI_2_MC/_hakoMC"));
    ASSERT_TRUE(
        p.h.until([&] { return p.h.find(viewPath("KAIDAN_KAKUDAI_3_MC")) && p.viewOpenAndStill(); }, 60));
    p.h.tap(viewPath("KAIDAN_KAKUDAI_3_MC/_kagiHitAreaMC"));
    ASSERT_TRUE(
        p.h.until([&] { return p.h.find(viewPath("KAIDAN_KAKUDAI_4_MC")) && p.viewOpenAndStill(); }, 60));
    const int marks[] = {4, 1, 4, 1, 4, 2, 1, 2, 3, 3, 3};
    for (int button = 1; button <= 11; ++button)
        for (int turn = 1; turn < marks[button - 1]; ++turn) {
            p.h.tap(viewPath("KAIDAN_KAKUDAI_4_MC/_button" + std::to_string(button) + "MC"));
            p.h.frames(2);
        }
    readRemark(p); // open
    ASSERT_TRUE(
        p.h.until([&] { return p.h.find(viewPath("KAIDAN_KAKUDAI_3_MC")) && p.viewOpenAndStill(); }, 60));
    p.h.frames(20); // the lid opens
    p.h.tap(viewPath("KAIDAN_KAKUDAI_3_MC/_hanaoMC"));
    gained(p, 1);
    closeItemView(p);
    dropItem(p, 1, stagePath(p, "/_char1HitAreaMC"));
}

// TAKARA to the box in the tree: the branch picked up knocks the nut down (view 2), the nut given to
// the bird (view 1) leaves the box there, and the box is tapped: the boy's remark on it begins.
void takaraToTheBox(Player& p) {
    ASSERT_GT(slotOf(p, 2), 0);    // the letter from the bottle, there from the start
    tapStage(p, "/_stageItem1MC"); // the branch
    closeItemView(p);
    openView(p, "/_kakudai2HitAreaMC");
    dropItem(p, 3, viewPath("TAKARA_KAKUDAI_2_MC/_kinomiHitAreaMC"));
    gained(p, 1);
    closeItemView(p);
    openView(p, "/_kakudai1HitAreaMC");
    settle(p); // the bird in the way
    dropItem(p, 1, viewPath("TAKARA_KAKUDAI_1_MC/_kinomiHitAreaMC"));
    readRemark(p, 90); // the bird flies off with the nut, a cover over and away
    const std::string box = viewPath("TAKARA_KAKUDAI_1_MC/_boxMC");
    ASSERT_TRUE(p.h.until([&] { return p.h.shown(box) && p.pop().getAnimFlg() == 0; }, 60));
    p.h.tap(box);
    ASSERT_TRUE(p.h.until([&] { return p.scene().getStageStat() == GameScene::STEP_TALK; }, 30));
}

// The box's remark closes the item view and has the box brought down on the stage. Grandfather's talk
// then opens his box (view 3); its four dials (view 4) swiped to the letter's 4-1-7-2, and the marble
// taken.
void solveTakara(Player& p) {
    takaraToTheBox(p);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    readUntil(p, [&] { return p.pop().getStat() == 0; }); // the remark ends and the view closes itself
    readRemark(p, 90); // under a cover the box is brought down, and the boy shows it to grandfather
    EXPECT_TRUE(p.h.shown(stagePath(p, "/_boxMC")));
    tapStage(p, "/_char1HitAreaMC");
    readRemark(p); // his talk ends by asking for the box's view, which opens once the talk has gone
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    p.h.tap(viewPath("TAKARA_KAKUDAI_3_MC/_kagiHitAreaMC"));
    ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 60));
    for (const auto& [dial, swipes, dy] : {std::tuple{1, 4, -50}, {2, 1, -50}, {3, 3, 50}, {4, 2, -50}})
        for (int n = 0; n < swipes; ++n) {
            const rt::Point from =
                p.centre(viewPath("TAKARA_KAKUDAI_4_MC/_hitArea" + std::to_string(dial) + "MC"));
            p.h.down(from);
            p.h.frames(2);
            p.h.up({from.x, from.y + dy});
            p.h.frames(2);
        }
    readRemark(p, 60); // the lock clicks once the dials have stopped
    const std::string marble = viewPath("TAKARA_KAKUDAI_3_MC/_presentMC");
    ASSERT_TRUE(p.h.until([&] { return p.h.shown(marble) && p.pop().getAnimFlg() == 0; }, 90));
    p.h.tap(marble);
}

// clang-format off
const std::vector<Row> kRows = {
    {"TOMATO", 1, solveTomato},
    {"ZARIGANI", 2, solveZarigani},
    {"YUKATA", 3, solveYukata},
    {"SUIKA", 4, solveSuika},
    {"HIMITSU", 5, solveHimitsu},
    {"HOSHI", 6, solveHoshi},
    {"MACHIAWASE", 7, solveMachiawase},
    {"KINGYO", 8, solveKingyo},
    {"PAZURU", 9, solvePazuru},
    {"INU", 10, solveInu},
    {"HIMAWARI", 11, solveHimawari},
    {"HANABI", 12, solveHanabi},
    {"SUIKAWARI", 13, solveSuikawari},
    {"TIME", 14, solveTime},
    {"DENSHA", 15, solveDensha},
    {"DAGASHI", 16, solveDagashi},
    {"HOTARU", 17, solveHotaru},
    {"HIME", 18, solveHime},
    {"BIRD", 19, solveBird},
    {"OMAMAGOTO", 20, solveOmamagoto},
    {"KAIMONO", 21, solveKaimono},
    {"GUITER", 22, solveGuiter},
    {"TARO", 23, solveTaro},
    {"TOKAI", 24, solveTokai},
    {"CLOVER", 25, solveClover},
    {"SOMEN", 26, solveSomen},
    {"SOAP", 27, solveSoap},
    {"JEWEL", 28, solveJewel},
    {"BON", 29, solveBon},
    {"BROOCH", 30, solveBrooch},
    {"YOYO", 31, solveYoyo},
    {"CAMERA", 32, solveCamera},
    {"FISH", 33, solveFish},
    {"SUMO", 34, solveSumo},
    {"KAKIGORI", 35, solveKakigori},
    {"MUSHI", 36, solveMushi},
    {"KAIDAN", 37, solveKaidan},
    {"BBQ", 38, solveBbq},
    {"FRIEND", 39, solveFriend},
    {"TAKARA", 40, solveTakara},
};
// clang-format on

ResultPop& result(Player& p) {
    return dynamic_cast<ResultPop&>(p.h.at("GameScene/_resultPop"));
}
DogaPop& offer(Player& p) {
    return dynamic_cast<DogaPop&>(p.h.at("GameScene/_dogaPop"));
}

// From the end of "scenario_2" or the after-story to the result, and its way back to the selection.
void resultToSelection(Player& p) {
    ASSERT_TRUE(p.h.until([&] { return result(p).getStat() == 1; }, 400));
    p.h.frames(200); // the result's animation
    p.h.tap("GameScene/_resultPop/_dialogMC/_selectBtn");
    ASSERT_TRUE(p.reach("SelectScene"));
}

void watchTheAfterStory(Player& p, int stageNo) {
    ASSERT_TRUE(p.h.until([&] { return offer(p).getStat() == 1; }, 400));
    VideoScript& video = p.h.videos();
    video.rewardReady = true;
    video.rewardResult = VideoRewardBase::VIDEO_FINISHED;
    p.h.frames(3);
    p.h.tap("GameScene/_dogaPop/_dialogMC/_adBtn");
    p.h.ms(5'000 + 50);
    EXPECT_EQ(p.h.game().pro->getDogaScenarioKaihoFlg(stageNo), 1);
    readUntil(p, [&] { return p.scene().getStageStat() == GameScene::STEP_SCENARIO_3; });
    readUntil(p, [&] { return p.scene().getStageStat() == GameScene::STEP_END; });
}

// The selection has no replay button yet: the replay is asked for as its button will ask.
void replayTheAfterStory(Player& p, int stageNo) {
    p.h.game().pro->setSelectStageNo(stageNo);
    p.h.game().pro->setCheckAfterFlg(true);
    p.h.game().sceneController->toScene("GameScene");
    ASSERT_TRUE(p.reach("GameScene"));
    readUntil(p, [&] { return p.scene().getStageStat() == GameScene::STEP_SCENARIO_3; });
    readUntil(p, [&] { return p.scene().getStageStat() == GameScene::STEP_END; });
    resultToSelection(p);
}

// A stage that only the clear of a stage the table does not play yet would open is opened the same
// way, and the selection shown again.
void openIfLocked(Player& p, int stageNo) {
    Pro& pro = *p.h.game().pro;
    if (pro.getStageStatFlg(stageNo) >= Tables::STEP_TAIKI) return;
    for (int state : {Tables::STEP_KAIHO_TAIKI, Tables::STEP_TAIKI})
        pro.changeStageStat(stageNo, state);
    p.h.game().sceneController->toScene("SelectScene");
    ASSERT_TRUE(p.reach("SelectScene"));
}

} // namespace

const std::vector<PlaythroughRow>& playthroughRows() {
    return kRows;
}

void playRow(Player& p, const Row& row, bool fromTitle) {
    if (fromTitle) {
        ASSERT_TRUE(p.reach("TitleScene"));
        p.h.tap("TitleScene/_startBtn");
    } else {
        openIfLocked(p, row.stageNo);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_TRUE(SelectionPlayer(p.h).choose(row.stageNo));
    }
    ASSERT_TRUE(p.reach("GameScene"));
    EXPECT_EQ(p.h.game().pro->getStageSelectNo(), row.stageNo);
    p.playToPuzzle();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    row.solve(p);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(p.h.until([&] { return p.scene().getStageStat() == GameScene::STEP_TALK; }, 30))
        << "no clear after the solution";
    EXPECT_EQ(p.h.game().pro->getStageStatFlg(row.stageNo), Tables::STEP_CLEAR_TAIKI);
    readUntil(p, [&] { return p.scene().getStageStat() == GameScene::STEP_SCENARIO_2; });
    readUntil(p, [&] { return p.scene().getStageStat() == GameScene::STEP_END; });
    if (p.h.game()._tables->getStageDogaNum(row.stageNo) > 0) {
        watchTheAfterStory(p, row.stageNo);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        resultToSelection(p);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        replayTheAfterStory(p, row.stageNo);
    } else {
        resultToSelection(p);
    }
}
