// The stage confirmation, opened through the selection's entry for the lists' story rows: what it
// shows for a story, which presses it takes, and what each answer of the rewarded video does.
#include "pop/ConfirmPop.h"

#include "GameScene.h"
#include "SelectTestGame.h"
#include "harness/TestProgram.h"
#include "jp/tarnwillow/MyTenjin.h"
#include "jp/tarnwillow/VideoRewardMax.h"
#include "system/VideoRewardBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using T = Tables;
const std::string POP = "SelectScene/_confirmPop";
// The path ends in a slash, so a child's name is appended directly; POP has none and needs one.
const std::string DIALOG = POP + "/_dialogMC/";
constexpr int OPEN_END = 10;            // the open animation's last frame
constexpr int VIDEO_MS = 5'100;         // past the scripted video's length
constexpr int NINE = 9, TEN = 10;       // PAZURU and INU
constexpr int TOMATO = 1;               // the one stage without an after-story
constexpr int ZARIGANI = 2, YUKATA = 3; // the conditions of extra story 1
constexpr int HIMITSU = 5;

// Opens the pop-up through the scene's own callback and reads the results back from the node tree
// and the logs of the ad services. Call enterIdle() first: the helpers below need the selection
// scene to exist, and open() needs its states already set.
class ConfirmGame : public SelectTestGame {
public:
    explicit ConfirmGame(HarnessDef def = {}) : SelectTestGame(std::move(def)) {}
    // The selection idle on page 5, so that no arrival animation moves the states a case sets.
    bool enterIdle() {
        if (!reach("TitleScene")) return false;
        h.game().pro->setSelectStageNo(20);
        return enter() && sel.waitIdle();
    }
    // The cast is to a reference, so a node of another type throws std::bad_cast here instead of
    // giving a null to check.
    ConfirmPop& pop() const { return dynamic_cast<ConfirmPop&>(h.at(POP)); }
    // With toTheEnd false this returns true without running a frame, which lets a test press
    // buttons during the open animation. Otherwise the result is false if frame 10 is not reached
    // within the limit of 48.
    bool open(int no, const char* mode, bool toTheEnd = true) {
        scene().confirmCallBackfunc(no, mode);
        return !toTheEnd || h.until([&] { return pop().currentFrame() == OPEN_END; }, 48);
    }
    // Walks through each state between the current one and the wanted one, as changeAddStat is
    // called once per step. A wanted state at or below the current one makes no call, so this
    // cannot take a story back.
    void setAdd(int addNo, int state) {
        for (int s = h.game().pro->getAddStatFlg(addNo) + 1; s <= state; ++s)
            h.game().pro->changeAddStat(addNo, s);
    }
    // Reads the last child of the photo box, the one drawn on top. A last child that is not a
    // picture gives an empty name.
    std::string picture() const {
        const rt::Node& box = h.at(DIALOG + "_selectPhotoMC");
        const auto* shown = dynamic_cast<const rt::Picture*>(box.childAt(box.numChildren() - 1));
        return shown ? shown->pictureName() : "";
    }
    // Both flags count, because a button that is itself enabled still takes no touch while the
    // dialog around it is off.
    bool touchable(const std::string& btn) const {
        const rt::Node& b = h.at(DIALOG + btn);
        return b.touchEnabled() && h.at(POP + "/_dialogMC").touchEnabled();
    }
    // Matches the whole log entry, so an interstitial, logged as "playAd_Inter", is not counted.
    long plays() const {
        const auto& log = dynamic_cast<VideoRewardMax&>(*h.game().videoRewards).log;
        return std::count(log.begin(), log.end(), "playAd");
    }
    long events(const std::string& name) const {
        const auto& log = h.game().myTenjin->log;
        return std::count(log.begin(), log.end(), "sendEvent " + name);
    }
    // An overlay that is not in the tree counts as not waiting, hence find with a null check where
    // the other helpers use at.
    bool waiting() const {
        const rt::Node* overlay = h.find("SelectScene/_taikiPop");
        return overlay && overlay->visible();
    }
    bool noAd() const { return h.at(POP + "/_noAdPop").visible(); }
    std::string next() const { return h.game().sceneController->getStartSceneClass(); }
};

// The picture and the button's frame go together. Stage 10 in STEP_CLEAR_TAIKI shows its clear
// picture with the button on frame 2, and a press asks for one video. Stage 1 in the same state
// keeps the earlier picture and frame 1, and a press asks for none.
TEST(ConfirmPopTest, TheTitlePictureAndAfterStoryButtonFollowTheStorysState) {
    struct Case {
        const char* name;
        int no;
        const char* mode;
        int state;
        bool seen; // its after-story opened before
        const char* title;
        const char* picture; // "": none shown
        int afterFrame;      // 0: the button is hidden
        int setumeiFrame;
        long videos; // plays asked by a press of the shown video button
    } const cases[] = {
        {"stage 9, playable", NINE, "normal", T::STEP_TAIKI, false, "ステージ09\u3000思い出のパズル",
         "PHOTO_KAIHO_PAZURU_BMP", 1, 1, 0},
        {"stage 10, cleared", TEN, "normal", T::STEP_CLEAR_TAIKI, false, "ステージ10\u3000迷子の子犬",
         "PHOTO_CLEAR_INU_BMP", 2, 1, 1},
        {"no after-story, clear waiting", TOMATO, "normal", T::STEP_CLEAR_TAIKI, false,
         "ステージ01\u3000おばあちゃんのトマト", "PHOTO_KAIHO_TOMATO_BMP", 1, 1, 0},
        {"no after-story, cleared", TOMATO, "normal", T::STEP_CLEAR, false,
         "ステージ01\u3000おばあちゃんのトマト", "PHOTO_KAIHO_TOMATO_BMP", 1, 1, 0},
        {"after-story seen before", ZARIGANI, "normal", T::STEP_CLEAR, true, "ステージ02\u3000ザリガニ釣り",
         "PHOTO_CLEAR_ZARIGANI_BMP", 2, 1, 1},
        {"extra story 3", 3, "add", T::STEP_ADD_TAIKI, false, "追加STORY③\u3000ほたるの川", "", 0, 2, 1},
    };
    // Each case builds its own game, so states and log entries from one row cannot reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfirmGame g;
        ASSERT_TRUE(g.enterIdle());
        const bool add = std::string(c.mode) == "add";
        if (add)
            g.setAdd(c.no, c.state);
        else
            g.setState(c.no, c.state);
        if (c.seen) g.h.game().pro->setDogaScenarioKaihoFlg(c.no);
        // A video is ready in every case, so a count of 0 below means that the button refused the
        // press, not that there was nothing to play.
        g.h.videos().rewardReady = true;
        ASSERT_TRUE(g.open(c.no, c.mode));
        EXPECT_EQ(g.h.text(DIALOG + "_storyNameTxt"), c.title);
        EXPECT_EQ(g.h.frame(DIALOG + "_setumeiMC"), c.setumeiFrame);
        EXPECT_EQ(g.h.at(DIALOG + "_selectPhotoMC").visible(), !add);
        // Extra stories hide the photo box, so their empty picture name in the table is never
        // compared.
        if (!add) {
            EXPECT_EQ(g.picture(), c.picture);
        }
        EXPECT_EQ(g.h.at(DIALOG + "_goMainBtn").visible(), !add);
        EXPECT_EQ(g.h.at(DIALOG + "_goAfterBtn").visible(), c.afterFrame > 0);
        EXPECT_EQ(g.h.at(DIALOG + "_goAddBtn").visible(), add);
        if (!add) {
            EXPECT_EQ(g.h.frame(DIALOG + "_goAfterBtn"), c.afterFrame);
        }
        g.h.tap(DIALOG + (add ? "_goAddBtn" : "_goAfterBtn"));
        EXPECT_EQ(g.plays(), c.videos);
        // A refused press is silent: it must not bring up the no-video notice either.
        EXPECT_FALSE(g.noAd());
        EXPECT_EQ(g.pop().getStat(), 1);
    }
}

// A stage 2 whose after-story was seen before, or extra story 3, announced.
TEST(ConfirmPopTest, EachAnswerOfTheVideoGoesOneWay) {
    // None has no video ready. FailsAtOnce has one ready but another already playing.
    // WindowsTestMode gets the reward with no video at all.
    enum class Video { None, Fails, FailsAtOnce, Canceled, Finished, WindowsTestMode };
    struct Case {
        const char* name;
        const char* mode;
        Video video;
        bool noAd, waiting, usable; // after the answer: the notice, the overlay, the video button
        long after2, add3;          // attribution events
        const char* next;           // the scene that follows ("SelectScene": none)
    } const cases[] = {
        {"no video", "normal", Video::None, true, false, true, 0, 0, "SelectScene"},
        {"failed", "normal", Video::Fails, true, false, true, 0, 0, "SelectScene"},
        {"failed at once", "normal", Video::FailsAtOnce, true, false, true, 0, 0, "SelectScene"},
        {"canceled", "normal", Video::Canceled, false, false, true, 0, 0, "SelectScene"},
        {"finished", "normal", Video::Finished, false, true, true, 1, 0, "GameScene"},
        {"extra story canceled", "add", Video::Canceled, false, false, true, 0, 0, "SelectScene"},
        {"extra story finished", "add", Video::Finished, false, true, true, 0, 1, "SpecialScene"},
        {"Windows in test mode", "normal", Video::WindowsTestMode, false, false, true, 1, 0, "GameScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool windows = c.video == Video::WindowsTestMode; // granted at once, no video, no overlay
        // The device name goes in through the definition, before the game is built, while
        // TEST_MODE can be set on the running game. The flag is captured by value, so the lambda
        // does not depend on when it is called.
        ConfirmGame g({.adjust = [windows](MainDef& def) {
            if (windows) def.services.device.os = "Windows 10";
        }});
        ASSERT_TRUE(g.enterIdle());
        g.h.game().TEST_MODE = windows ? 1 : 0;
        const bool add = std::string(c.mode) == "add";
        const int no = add ? 3 : ZARIGANI;
        // Both stories are prepared in every case, because the checks below read the event and
        // state of each, also of the one not opened.
        g.setState(ZARIGANI, T::STEP_CLEAR);
        g.h.game().pro->setDogaScenarioKaihoFlg(ZARIGANI);
        g.setAdd(3, T::STEP_ADD_TAIKI);
        VideoScript& video = g.h.videos();
        video.rewardReady = c.video != Video::None && !windows;
        // None, FailsAtOnce and WindowsTestMode fall through to VIDEO_FINISHED. The notice in the
        // first two therefore cannot come from a scripted failure, only from the missing or
        // refused video.
        video.rewardResult = c.video == Video::Fails      ? VideoRewardBase::VIDEO_FAILED
                             : c.video == Video::Canceled ? VideoRewardBase::VIDEO_CANCELED
                                                          : VideoRewardBase::VIDEO_FINISHED;
        if (c.video == Video::FailsAtOnce) { // a video already under way refuses the next at once
            video.interReady = true;
            video.interResult = "silent";
            g.h.game().videoRewards->playAd_Inter(nullptr);
        }
        ASSERT_TRUE(g.open(no, c.mode));
        const std::string btn = add ? "_goAddBtn" : "_goAfterBtn";
        g.h.tap(DIALOG + btn);
        // Has to be read before time moves on: once the video has ended, a canceled one has
        // already taken the overlay away and enabled the button again.
        if (c.video == Video::Canceled || c.video == Video::Finished) {
            EXPECT_TRUE(g.waiting());
            EXPECT_FALSE(g.touchable(btn)) << "off while the video plays";
        }
        // Under Windows no time passes here, so the checks below also prove that the reward came
        // within the press itself.
        if (!windows) g.h.ms(VIDEO_MS);
        EXPECT_EQ(g.noAd(), c.noAd);
        EXPECT_EQ(g.waiting(), c.waiting);
        EXPECT_EQ(g.touchable(btn), c.usable);
        EXPECT_EQ(g.events("after_2"), c.after2);
        EXPECT_EQ(g.events("add_3"), c.add3);
        EXPECT_EQ(g.pop().getStat(), 1) << "open until the scene goes";
        // Only the finished extra story moves on to STEP_ADD_CLEAR; a canceled one, or an
        // after-story watched instead, leaves story 3 as it was.
        EXPECT_EQ(g.h.game().pro->getAddStatFlg(3), c.add3 ? T::STEP_ADD_CLEAR : T::STEP_ADD_TAIKI);
        // The start sound belongs to a granted reward. The two event counts add up to 1 in the
        // granted cases and to 0 in the others.
        EXPECT_EQ(g.count("SE_SELECT_START"), c.after2 + c.add3);
        // FailsAtOnce expects 1, since the request is logged even though it is refused.
        EXPECT_EQ(g.plays(), c.video == Video::None || windows ? 0 : 1);
        EXPECT_TRUE(g.reach(c.next));
    }
}

TEST(ConfirmPopTest, AWatchedAfterStoryUnlocksAnExtraStoryAndStartsTheStageAtItWithNoInterstitial) {
    const std::filesystem::path save = TestProgram::ownTempDir("confirm-after-story");
    // A folder left by a run that stopped at a failed ASSERT would start this game with the
    // after-story already open.
    std::filesystem::remove_all(save);
    {
        // The block ends the first game before a second one opens the same save folder.
        ConfirmGame g({.saveFolder = save});
        ASSERT_TRUE(g.enterIdle());
        Pro& pro = *g.h.game().pro;
        g.setState(ZARIGANI, T::STEP_CLEAR);
        g.setState(YUKATA, T::STEP_CLEAR);
        // Stage 2 is left without its flag on purpose: watching its after-story below must be what
        // completes the pair of stages 2 and 3.
        pro.setDogaScenarioKaihoFlg(YUKATA); // the first condition of extra story 1
        pro.stageClearFlg = 1;               // a clear not yet taken by an interstitial
        g.h.videos().rewardReady = true;
        ASSERT_TRUE(g.open(ZARIGANI, "normal"));
        g.h.tap(DIALOG + "_goAfterBtn");
        g.h.ms(VIDEO_MS);
        EXPECT_EQ(pro.getDogaScenarioKaihoFlg(ZARIGANI), 1);
        EXPECT_EQ(pro.getAddStatFlg(1), T::STEP_ADD_KAIHO_TAIKI) << "its last missing condition";
        // Watching takes the pending clear, which goes from 1 to 0, and the log check at the end
        // of this block confirms that no interstitial was asked for on the way.
        EXPECT_EQ(pro.stageClearFlg, 0);
        EXPECT_EQ(pro.getStageSelectNo(), ZARIGANI);
        ASSERT_TRUE(g.reach("GameScene"));
        auto& scene = dynamic_cast<GameScene&>(g.h.at("GameScene"));
        // The scene exists before its stage step is set, so the step is waited for, up to 240.
        EXPECT_TRUE(g.h.until([&] { return scene.getStageStat() == GameScene::STEP_SCENARIO_3; }, 240));
        const auto& log = dynamic_cast<VideoRewardMax&>(*g.h.game().videoRewards).log;
        EXPECT_EQ(std::count(log.begin(), log.end(), "playAd_Inter"), 0);
    }
    {
        Harness again({.saveFolder = save}); // the opened after-story was written for good
        again.frames(30);
        EXPECT_EQ(again.game().pro->getDogaScenarioKaihoFlg(ZARIGANI), 1);
    }
    std::filesystem::remove_all(save);
}

// An extra story still unlock-pending plays, and keeps its state; a stage opened on a page not yet
// shown becomes playable when played from here, so that its clear counts.
TEST(ConfirmPopTest, WatchingOrPlayingFromHereKeepsTheStatesSound) {
    {
        ConfirmGame g;
        ASSERT_TRUE(g.enterIdle());
        // One state short of STEP_ADD_TAIKI, from which a finished video leads to STEP_ADD_CLEAR.
        // From here the story plays but its state must not change.
        g.setAdd(3, T::STEP_ADD_KAIHO_TAIKI);
        g.h.videos().rewardReady = true;
        ASSERT_TRUE(g.open(3, "add"));
        g.h.tap(DIALOG + "_goAddBtn");
        g.h.ms(VIDEO_MS);
        EXPECT_EQ(g.h.game().pro->getAddStageSelectNo(), 3);
        EXPECT_EQ(g.h.game().pro->getAddStatFlg(3), T::STEP_ADD_KAIHO_TAIKI);
        EXPECT_TRUE(g.reach("SpecialScene"));
    }
    ConfirmGame g;
    ASSERT_TRUE(g.enterIdle());
    g.setState(HIMITSU, T::STEP_KAIHO_TAIKI);
    ASSERT_TRUE(g.open(HIMITSU, "normal"));
    g.h.tap(DIALOG + "_goMainBtn");
    // The press alone moves the stage from STEP_KAIHO_TAIKI to STEP_TAIKI, before the scene
    // changes.
    EXPECT_EQ(g.h.game().pro->getStageStatFlg(HIMITSU), T::STEP_TAIKI);
    EXPECT_EQ(g.count("SE_SELECT_START"), 1);
    ASSERT_TRUE(g.reach("GameScene"));
    // No stage number is passed. Since enterIdle() had selected stage 20, the check below also
    // shows that the press selected stage 5.
    g.h.game().pro->setStageClearFlg(); // as the stage's end records it
    EXPECT_EQ(g.h.game().pro->getStageStatFlg(HIMITSU), T::STEP_CLEAR_TAIKI);
}

// Presses during the open animation do nothing; a second close during the close animation neither.
TEST(ConfirmPopTest, PressesBeforeTheOpenEndAndDuringTheCloseAreInert) {
    ConfirmGame g;
    ASSERT_TRUE(g.enterIdle());
    g.setState(ZARIGANI, T::STEP_CLEAR);
    g.h.videos().rewardReady = true;
    ASSERT_TRUE(g.open(ZARIGANI, "normal", false));
    for (const char* btn : {"_goAfterBtn", "_goMainBtn", "_closeBtn"})
        g.h.tap(DIALOG + btn);
    // Proves that all three presses fell within the open animation; without it the checks below
    // could pass or fail for another reason.
    ASSERT_LT(g.pop().currentFrame(), OPEN_END);
    EXPECT_EQ(g.plays(), 0);
    EXPECT_EQ(g.next(), "SelectScene") << "no scene change asked for";
    EXPECT_EQ(g.pop().getAnimStat(), BasePop::STEP_FADE_IN);
    ASSERT_TRUE(g.h.until([&] { return g.pop().currentFrame() == OPEN_END; }, 48));

    g.h.tap(DIALOG + "_closeBtn");
    ASSERT_EQ(g.pop().getAnimStat(), BasePop::STEP_FADE_OUT);
    const int closing = g.pop().currentFrame();
    // Without this wait the button itself could swallow the second tap, and the test would say
    // nothing about the pop-up.
    g.h.frames(1); // past the button's 100 ms
    g.h.tap(DIALOG + "_closeBtn");
    // One frame comes from the wait and two from the tap. A restarted animation would not have
    // advanced by exactly 3.
    EXPECT_EQ(g.pop().currentFrame(), closing + 3) << "not started again";
    ASSERT_TRUE(g.h.until([&] { return g.pop().getStat() == 0; }, 24));
    EXPECT_EQ(g.pop().getAnimStat(), BasePop::STEP_END);
    EXPECT_FALSE(g.pop().visible());
}

} // namespace
