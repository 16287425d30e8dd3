// The after-story offer of stage 2 (ZARIGANI), played from the selection on a save past the tutorial
// with stage 2 open and stage 1's after-story already watched: what each press and each video result
// does to the offer, the result view, the after-story and its unlocks, and that a closed offer takes
// no touch.
#include "StagePlayer.h"

#include "Tables.h"
#include "harness/SelectionPlayer.h"
#include "jp/tarnwillow/MyTenjin.h"
#include "jp/tarnwillow/VideoRewardMax.h"
#include "lib/Pro.h"
#include "pop/DogaPop.h"
#include "pop/ResultPop.h"
#include "runtime/Picture.h"
#include "stage/STAGE_BASE.h"
#include "system/VideoRewardBase.h"

#include <algorithm>

namespace {

constexpr int ZARIGANI = 2;
constexpr const char* ADD_AFTER_TOMATO_AND_ZARIGANI = "ADD01"; // opened by both after-stories
const std::string OFFER = "GameScene/_dogaPop";

// The save: the tutorial over, stage 2 open, stage 1's after-story watched.
void prepare(const fs::path& folder) {
    HarnessDef def;
    def.saveFolder = folder;
    Harness h(def);
    h.frames(30);
    Pro& pro = *h.game().pro;
    for (int state : {Tables::STEP_KAIHO_TAIKI, Tables::STEP_TAIKI})
        pro.changeStageStat(ZARIGANI, state);
    pro.setDogaScenarioKaihoFlg(1);
    pro._loop();
    h.game().so->data["tutorial"] = 1;
    ASSERT_TRUE(h.game().so->flush());
}

DogaPop& offer(const Player& p) {
    return dynamic_cast<DogaPop&>(p.h.at(OFFER));
}
ResultPop& result(const Player& p) {
    return dynamic_cast<ResultPop&>(p.h.at("GameScene/_resultPop"));
}
// Open, not closing, and taking touches.
bool offerUsable(const Player& p) {
    return offer(p).getStat() == 1 && offer(p).getAnimStat() != BasePop::STEP_FADE_OUT &&
           offer(p).touchEnabled();
}
int addState(const Player& p, const std::string& tag) {
    Tables& tables = *p.h.game()._tables;
    for (int addNo = 1; addNo <= tables.getAddNum(); ++addNo)
        if (tables.getAddStageTag(addNo) == tag) return p.h.game().pro->getAddStatFlg(addNo);
    ADD_FAILURE() << "no extra story " << tag;
    return -1;
}
int plays(const Player& p) {
    const auto& log = dynamic_cast<VideoRewardMax&>(*p.h.game().videoRewards).log;
    return static_cast<int>(std::count(log.begin(), log.end(), "playAd"));
}
int events(const Player& p, const std::string& event) {
    const auto& log = p.h.game().myTenjin->log;
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
        return line.find(event) != std::string::npos;
    }));
}

// From the title through the selection to the offer: the opening read, the puzzle taken as solved, the clear
// and the closing dialogue read, the closing fade over.
void toTheOffer(Player& p) {
    ASSERT_TRUE(p.reach("TitleScene"));
    p.h.tap("TitleScene/_startBtn");
    ASSERT_TRUE(p.reach("SelectScene"));
    ASSERT_TRUE(SelectionPlayer(p.h).choose(ZARIGANI));
    ASSERT_TRUE(p.reach("GameScene"));
    p.playToPuzzle();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (int i = 0; i < 200 && p.scene().getStageStat() == GameScene::STEP_NAZOTOKI; ++i) {
        if (auto* stage = dynamic_cast<STAGE_BASE*>(p.h.at("GameScene/_gameAreaMC").childAt(0)))
            stage->clearDentatuFlg = 1;
        p.h.frames(1);
    }
    p.playTo(GameScene::STEP_END);
    ASSERT_TRUE(
        p.h.until([&] { return offerUsable(p) && offer(p).getAnimStat() == BasePop::STEP_FADE_IN; }, 200));
    p.h.frames(3); // the buttons' first 100 ms
}

TEST(AfterStoryOfferTest, EachPressAndVideoResultOnTheOffer) {
    struct Case {
        const char* name;
        bool ready;         // a video is loaded
        const char* result; // how it ends; "" : the close button instead
        bool notice;        // the no-video notice opens
        bool usable;        // the offer stays open and usable
        bool resultOpen;
        bool afterStory; // opened for good, announced, played, its extra story unlocked
    };
    const Case cases[] = {
        {"no video ready", false, "finished", true, true, false, false},
        {"failed", true, "failed", true, true, false, false},
        {"canceled", true, "canceled", false, true, false, false},
        {"closed", true, "", false, false, true, false},
        {"finished", true, "finished", false, false, false, true},
    };
    SaveFolder saved;
    prepare(saved.path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        fs::copy(saved.path, folder.path, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        HarnessDef def;
        def.saveFolder = folder.path;
        Harness h(def);
        Player p(h);
        toTheOffer(p);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_EQ(result(p).getStat(), 0);
        auto* photo = dynamic_cast<rt::Picture*>(h.at(OFFER + "/_dialogMC/_dogaPhotoMC").childAt(0));
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(photo->pictureName(), "DOGA_ZARIGANI_BMP");
        h.videos().rewardReady = c.ready;
        h.videos().rewardResult = *c.result ? c.result : "finished";
        h.tap(OFFER + (*c.result ? "/_dialogMC/_adBtn" : "/_dialogMC/_closeBtn"));
        ASSERT_TRUE(h.until([&] { return !h.game().videoRewards->isPlayingVideo(); }, 200));
        h.frames(1);
        if (!c.usable) { // closed or closing: neither button takes a touch
            const int before = plays(p);
            for (const char* button : {"/_dialogMC/_closeBtn", "/_dialogMC/_adBtn"})
                h.tap(OFFER + button);
            EXPECT_EQ(plays(p), before);
        }
        h.ms(5'000 + 50);

        EXPECT_EQ(h.at(OFFER + "/_noAdPop").visible(), c.notice);
        EXPECT_EQ(offerUsable(p), c.usable);
        EXPECT_EQ(result(p).getStat(), c.resultOpen ? 1 : 0);
        EXPECT_EQ(h.game().pro->getDogaScenarioKaihoFlg(ZARIGANI), c.afterStory ? 1 : 0);
        EXPECT_EQ(events(p, "after_2"), c.afterStory ? 1 : 0);
        EXPECT_EQ(addState(p, ADD_AFTER_TOMATO_AND_ZARIGANI),
                  c.afterStory ? Tables::STEP_ADD_KAIHO_TAIKI : Tables::STEP_ADD_MIKAIHO);
        EXPECT_EQ(p.scene().getStageStat() == GameScene::STEP_SCENARIO_3, c.afterStory);

        if (c.usable) { // usable still: the notice closes and a video ready now plays
            if (c.notice) {
                h.tap(OFFER + "/_noAdPop/_dialogMC/_closeBtn");
                h.frames(10);
            }
            const int before = plays(p);
            h.videos().rewardReady = true;
            h.videos().rewardResult = "canceled";
            h.tap(OFFER + "/_dialogMC/_adBtn");
            EXPECT_EQ(plays(p), before + 1);
            h.ms(5'000 + 50);
            EXPECT_TRUE(offerUsable(p));
        }
    }
}

} // namespace
