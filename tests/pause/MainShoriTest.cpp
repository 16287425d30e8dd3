/*
 * Checks what a pause and a resume do to the running game: its sound, frames, ads, scene and saved
 * time. Most tests start in scene A with music playing, deactivate and activate the harness around
 * a wall clock set by hand, and compare the lines added to the logs since then. The length of the
 * absence decides between resuming in place and returning to the title, and a video, the share
 * sheet or a system screen changes that outcome. Tests that must replace a service or the exit
 * call build their own harness, since that has to happen before the game starts.
 */
#include "system/MainShori.h"

#include "app/ProbeScene.h"
#include "harness/Harness.h"
#include "jp/tarnwillow/VideoRewardMax.h"
#include "lib/MyClickManager.h"
#include "lib/SoundMaster.h"
#include "platform/ScriptedShareSheet.h"
#include "runtime/Shape.h"
#include "system/AdManager.h"
#include "system/MyOptIn.h"
#include "system/MyShare.h"
#include "system/MySqlLite.h"
#include "system/SceneController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Log = std::vector<std::string>;

constexpr std::int64_t PAUSED_AT = 1'782'900'000; // Unix seconds of the pause

int count(const Log& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// What came into `log` after its first `size` lines.
Log since(const Log& log, std::size_t size) {
    // The start is capped at the log's size, so a log that has shrunk since the size was taken
    // gives an empty result and not an iterator past the end.
    return {log.begin() + static_cast<std::ptrdiff_t>(std::min(size, log.size())), log.end()};
}

// Looks for a fragment, where count compares whole lines. The audio checks use it because those
// lines can carry more than the command, such as a position.
int countHaving(const Log& log, const std::string& part) {
    return static_cast<int>(std::count_if(
        log.begin(), log.end(), [&](const std::string& line) { return line.find(part) != line.npos; }));
}

bool any(const Log& log, const std::string& part) {
    return countHaving(log, part) > 0;
}

// The game running scene "A" (a probe that logs the controller's calls on it) with its music playing,
// the curtain gone, and the resume interstitial switched on as the selection scene leaves it.
struct Game {
    Game() {
        // The factory holds its own copy of the shared pointer, so any probe made for A writes to
        // the same log that the tests read.
        sc().registScence("A", [log = log](GameContext&) { return std::make_shared<ProbeScene>("A", log); });
        h.until([&] { return sc().getStartSceneClass() == "TitleScene"; }, 48);
        sc().toScene("A");
        h.until([&] { return sc().getStartSceneClass() == "A"; }, 100);
        h.frames(10); // the curtain has removed itself
        ads().interAdMC->setChudanFukkiOn(true);
        h.game().myOptIn->pushCnt = 0; // no push dialog was asked for in this absence
        h.game().soundMaster->playBGM("BGM_SCENARIO");
        h.frames(24);
        // Drops whatever was logged while entering the scene, so that a test can compare the log
        // from its own first event.
        log->clear();
    }

    SceneController& sc() { return *h.game().sceneController; }
    AdManager& ads() { return *h.game().adManager; }

    // The clock is set before each step because the stored time and the length of the absence both
    // come from it: pauseFor(899) stores 1782900000 and resumes at 1782900899.
    void pauseFor(std::int64_t seconds) {
        h.wallClock(PAUSED_AT);
        h.deactivate();
        h.wallClock(PAUSED_AT + seconds);
        h.activate();
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    Harness h;
};

class MainShoriTest : public ::testing::Test, protected Game {
protected:
    // Game's constructor waits for the scene without checking that it came, and a fatal assertion
    // cannot be used in a constructor, so the arrival in A is checked here.
    void SetUp() override { ASSERT_EQ(sc().getStartSceneClass(), "A"); }
};

TEST_F(MainShoriTest, APauseSilencesStoresTheTimeAndStopsTheFrames) {
    const std::size_t adsBefore = ads().log.size();
    h.wallClock(PAUSED_AT);
    h.deactivate();
    EXPECT_EQ(h.game().chudanFlg, 1);
    EXPECT_EQ(h.loop().frameRate(), 0);
    // The game's own rate still says 24 while the loop stands at 0; after a resume the loop is
    // back at 24.
    EXPECT_EQ(h.game().fps, 24);
    EXPECT_EQ(since(ads().log, adsBefore), (Log{"_adChudanAll"}));
    EXPECT_EQ(*log, (Log{"A._chudan"}));
    EXPECT_TRUE(any(h.audio(), "stopAll"));

    // Flushed: a second store on the same folder reads the time back (as text, after a restart).
    OneSQLDef def;
    def.storageFolder = h.saveFolder() / "data";
    def.installedFolder = HINATA_ASSETS;
    const auto reread = MySqlLite::getLocal(def);
    EXPECT_EQ(MainShori::storedSeconds(reread->data.value("lastAppData", nlohmann::json())), PAUSED_AT);
}

TEST_F(MainShoriTest, ASecondDeactivateKeepsTheStoredTime) {
    h.wallClock(PAUSED_AT);
    h.deactivate();
    const std::size_t adsBefore = ads().log.size();
    // The clock moves on between the two calls, so an overwritten time would show as 1782900500
    // and would make the absence look 500 seconds shorter.
    h.wallClock(PAUSED_AT + 500);
    h.deactivate();
    EXPECT_EQ(MainShori::storedSeconds(h.game().so->data["lastAppData"]), PAUSED_AT);
    EXPECT_EQ(ads().log.size(), adsBefore);
    EXPECT_EQ(*log, (Log{"A._chudan"}));
}

TEST_F(MainShoriTest, WhileStillPausedEveryTickStopsTheSoundAgain) {
    h.deactivate();
    // The pause has set the rate to 0 and no frame would run. Raising it by hand gives ticks while
    // the pause flag is still set, and each of the two must send one stopAll.
    h.loop().setFrameRate(24); // a display that goes on ticking
    const std::size_t before = h.audio().size();
    h.frames(2);
    EXPECT_EQ(countHaving(since(h.audio(), before), "stopAll"), 2);
}

TEST_F(MainShoriTest, APauseStopsTheMoveTicksOfAHeldPress) {
    auto pad = std::make_shared<rt::Node>();
    // The pad needs a drawn area to be hit. The rectangle covers x 100 to 300 and y 300 to 500, so
    // the press at 150, 350 and the move to 250, 450 both lie inside it.
    pad->addChild(std::make_shared<rt::Shape>(
        std::vector{rt::Primitive::rect({100, 300, 200, 200}, rt::Color{0, 0, 0, 255})}));
    h.at("A").addChild(pad);
    int moves = 0;
    h.game().myClickManager->addEventListenerMove(*pad, [&](const rt::PointerEvent&) { ++moves; });
    h.down({150, 350});
    h.frames(1);
    h.move({250, 450});
    h.frames(2);
    // Without this, the comparison at the end would also pass if the press had never given a
    // single move.
    ASSERT_GT(moves, 0);
    pauseFor(10);
    // The press is not released in this test and frames run again by now, so a hold that had
    // survived the pause would go on counting in the next three frames.
    const int before = moves;
    h.frames(3);
    EXPECT_EQ(moves, before) << "silent until the next press";
}

TEST_F(MainShoriTest, AnAbsenceUnder900SecondsResumesInPlace) {
    // Kept to show afterwards that the same scene object is still in place, not a new A built
    // instead of it.
    const rt::Node* scene = &h.at("A");
    const std::size_t audioBefore = h.audio().size();
    const std::size_t adsBefore = ads().log.size();
    // One second under the limit. The next test uses 900 itself, and the two together fix the
    // edge: 899 resumes in place, 900 goes back to the title.
    pauseFor(899);
    EXPECT_EQ(h.game().chudanFlg, 0);
    EXPECT_EQ(h.loop().frameRate(), 24);
    EXPECT_EQ(*log, (Log{"A._chudan", "A._active"}));
    EXPECT_EQ(sc().getStartSceneClass(), "A");
    EXPECT_EQ(&h.at("A"), scene);
    EXPECT_EQ(h.game().soundMaster->sm.currentBGM(), "BGM_SCENARIO");
    const Log sound = since(h.audio(), audioBefore);
    EXPECT_TRUE(any(sound, "start")) << "the music resumes";
    // The blank after the 0 belongs to the search: without it a position such as 0.5 would match
    // as well.
    EXPECT_FALSE(any(sound, "BGM_SCENARIO from 0 ")) << "where it was, not from its start";
    const Log asked = since(ads().log, adsBefore);
    EXPECT_EQ(count(asked, "_adActiveAll"), 1);
    EXPECT_EQ(count(asked, "_adStopAll"), 0);
    EXPECT_EQ(count(ads().adNG->log, "_fukki"), 1);
    EXPECT_EQ(count(dynamic_cast<VideoRewardMax&>(*h.game().videoRewards).log, "_fukki"), 1);
}

TEST_F(MainShoriTest, AnAbsenceOf900SecondsReturnsToTheTitle) {
    // A count left over from before the pause, so that the 0 expected below proves a reset.
    ads().zengamenCnt = 3;
    const std::size_t adsBefore = ads().log.size();
    pauseFor(900);
    EXPECT_EQ(h.game().chudanFlg, 0);
    // There is no A._active, since a scene about to go is not woken first. The removal is logged
    // within the resume itself, while A._delete is expected only once the title has come up.
    EXPECT_EQ(*log, (Log{"A._chudan", "A._remove"}));
    EXPECT_EQ(ads().zengamenCnt, 0);
    EXPECT_EQ(ads().getLastInterSec(), 0) << "no scene-change interstitial for the next 120 s";
    EXPECT_EQ(count(ads().interAdMC->log, "timeReset"), 1);
    const Log asked = since(ads().log, adsBefore);
    EXPECT_EQ(count(asked, "_adStopAll"), 1);
    EXPECT_EQ(count(asked, "_adActiveAll"), 0);
    EXPECT_EQ(count(asked, "_start_interAdMC"), 0);
    EXPECT_EQ(h.game().soundMaster->sm.currentBGM(), "");
    ASSERT_TRUE(h.until([&] { return sc().getStartSceneClass() == "TitleScene"; }, 100));
    EXPECT_EQ(*log, (Log{"A._chudan", "A._remove", "A._delete"}));
}

TEST(MainShori, AfterAVideoOrTheShareSheetNoAbsenceReturnsToTheTitle) {
    struct Case {
        const char* name;
        std::function<void(Harness&)> away; // pauses, lets 5000 s pass and resumes
    };
    // The two ways into the pause differ. A video is announced to the ad manager and followed by
    // an ordinary deactivate, whereas opening the sheet takes the pause by itself, so the clock
    // must be set before the sheet is opened.
    const Case cases[] = {
        {"video",
         [](Harness& g) {
             g.game().adManager->_videoStart();
             g.wallClock(PAUSED_AT);
             g.deactivate();
             g.wallClock(PAUSED_AT + 5000);
             g.activate();
         }},
        {"share sheet",
         [](Harness& g) {
             g.wallClock(PAUSED_AT);
             g.game().myShare->shareStrImage("text", nullptr);
             g.wallClock(PAUSED_AT + 5000);
             g.activate(); // declined: the sheet holds the pause
             EXPECT_EQ(g.game().chudanFlg, 1);
             g.shareSheet().finish(platform::ShareSheet::Event::Cancelled);
             g.ms(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, because a case ends on its way back to the title.
        Game g;
        const std::size_t adsBefore = g.ads().log.size();
        c.away(g.h);
        EXPECT_EQ(g.h.game().chudanFlg, 0);
        EXPECT_EQ(*g.log, (Log{"A._chudan", "A._active"}));
        EXPECT_EQ(count(since(g.ads().log, adsBefore), "_start_interAdMC"), 0) << "no resume interstitial";
        EXPECT_EQ(g.ads().fukki_no_ad, 0);
        // The 5000 seconds above were far past the limit and still resumed in place. A plain
        // absence of 900 seconds afterwards must return to the title, which shows that the
        // exemption is used up by one resume.
        g.pauseFor(900);
        EXPECT_EQ(*g.log, (Log{"A._chudan", "A._active", "A._chudan", "A._remove"})) << "once only";
    }
}

// A sheet that cannot open sends no close; the pause it took is given back at once, not kept for good.
TEST(MainShori, AShareSheetThatCannotOpenLeavesTheGameRunning) {
    struct Case {
        const char* name;
        bool supported, opens;
        int sheetShown;
    };
    // The first row would open but is unsupported, so it stops before the sheet is tried and logs
    // no sheetShown. The second gets as far as trying and fails there, hence one line.
    const Case cases[] = {{"no share sheet", false, true, 0}, {"cannot open", true, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessDef def;
        // The sheet needs the game's loop, which is there only while the harness is being built.
        // The hook therefore makes the sheet and leaves a second handle here for the checks.
        std::shared_ptr<platform::ScriptedShareSheet> sheet;
        def.adjust = [&](MainDef& game) {
            sheet = std::make_shared<platform::ScriptedShareSheet>(*game.loop);
            sheet->isSupported = c.supported;
            sheet->opens = c.opens;
            game.services.share = sheet;
        };
        Harness h(def);
        h.frames(2);
        h.game().myShare->shareStrImage("text", nullptr);
        EXPECT_EQ(h.game().chudanFlg, 0);
        EXPECT_EQ(MainShori::chudanSystemFlg, 0);
        EXPECT_EQ(count(h.game().myShare->log, "sheetShown"), c.sheetShown);
        EXPECT_TRUE(sheet->shared().empty());
    }
}

TEST_F(MainShoriTest, ASystemScreenOrAnIOSVideoDeclinesTheResume) {
    struct Case {
        const char* name;
        int chudanSystemFlg, auto_active_ng;
    };
    const Case cases[] = {{"system screen", 1, 0}, {"video on iOS", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags are set after the deactivate, so that only the resume meets them.
        h.deactivate();
        MainShori::chudanSystemFlg = c.chudanSystemFlg;
        ads().auto_active_ng = c.auto_active_ng;
        const std::size_t askedBefore = h.game().myOptIn->log.size();
        h.activate();
        EXPECT_EQ(h.game().chudanFlg, 1);
        EXPECT_EQ(h.loop().frameRate(), 0);
        EXPECT_EQ(since(h.game().myOptIn->log, askedBefore), (Log{"onActivate"})) << "asked all the same";
        // This flag is static and does not belong to one game, so it has to be put back. Left at
        // 1, it would decline the activate that follows.
        MainShori::chudanSystemFlg = 0;
        ads().auto_active_ng = 0;
        h.activate();
        EXPECT_EQ(h.game().chudanFlg, 0);
    }
}

TEST(MainShori, TheResumeInterstitialRules) {
    struct Case {
        const char* name;
        std::function<void(Harness&)> before; // just before the resume
        bool shown;
    };
    // Game has already switched the interstitial on and set the push count to 0, so the first row
    // changes nothing and each other row turns one condition against it.
    const Case cases[] = {
        {"switched on", [](Harness&) {}, true},
        {"switched off", [](Harness& g) { g.game().adManager->interAdMC->setChudanFukkiOn(false); }, false},
        {"after the push dialog", [](Harness& g) { g.game().myOptIn->pushCnt = 1; }, false},
        {"during a scene change", [](Harness& g) { g.game().sceneController->toScene("A"); }, false},
        {"own full-screen ad showing", [](Harness& g) { g.game().adManager->_start_jishaZengamen(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.ads().checkOKFlg = 1;
        g.h.deactivate();
        c.before(g.h);
        const std::size_t adsBefore = g.ads().log.size();
        g.h.activate();
        const Log asked = since(g.ads().log, adsBefore);
        EXPECT_EQ(count(asked, "_start_interAdMC"), c.shown ? 1 : 0);
        EXPECT_EQ(count(asked, "warapCallInterFunctionStart false 2"), c.shown ? 1 : 0);
        EXPECT_EQ(g.ads().interAdMC->dispFlg, c.shown ? 1 : 0);
        // Back at 0 even in the row that set it to 1, so one push dialog cannot hold back the
        // interstitial of a later resume.
        EXPECT_EQ(g.h.game().myOptIn->pushCnt, 0);
    }
}

TEST(MainShori, ExitingEndsWithCodeZero) {
    std::vector<int> codes;
    HarnessDef def;
    // A recorder takes the place of the exit call, since really ending the process would end the
    // test program before the check.
    def.adjust = [&](MainDef& game) { game.exit = [&](int code) { codes.push_back(code); }; };
    Harness other(def);
    other.main().onExiting();
    EXPECT_EQ(codes, (std::vector<int>{0}));
}

TEST(MainShoriStoredSeconds, NumbersAndTheirTextsInRangeOnly) {
    struct Case {
        const char* name;
        nlohmann::json value;
        std::int64_t seconds;
    };
    // Whatever is not a usable time reads as 0. A text must be a number to its last character, so
    // 17829x is not taken as 17829, while a fraction is cut to whole seconds. UINT64_MAX and 1e300
    // do not fit a signed 64-bit number, and the range has to be tested before converting, because
    // casting such a double is undefined in C++.
    const Case cases[] = {
        {"number", 1'782'900'000, 1'782'900'000},
        {"text after a restart", "1782900000", 1'782'900'000},
        {"missing", nullptr, 0},
        {"not a number", "soon", 0},
        {"trailing junk", "17829x", 0},
        {"empty text", "", 0},
        {"list", nlohmann::json::array({1}), 0},
        {"negative", -5, 0},
        {"the lowest 64-bit number", INT64_MIN, 0},
        {"negative text", "-9223372036854775808", 0},
        {"beyond 64 bits", UINT64_MAX, 0},
        {"fraction", 1'782'900'000.5, 1'782'900'000},
        {"a huge fraction", 1e300, 0},
        {"not a number at all", std::nan(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MainShori::storedSeconds(c.value), c.seconds);
    }
}

} // namespace
