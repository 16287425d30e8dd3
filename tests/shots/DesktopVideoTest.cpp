// The desktop's rewarded videos in a plain run, set up as `game` sets it up with no server and no
// setting (the embedded default answers for the server): the example scripts that end on a video
// overlay (the hint view's and the after-story offer's) played on that session, then the overlay's
// count run out, which opens what the video was for, or its close button pressed first, which opens
// nothing; the answer opens the same way from the hint view once the hint is open.
#include "GameScene.h"
#include "GameSession.h"
#include "Main.h"
#include "SessionPlayer.h"
#include "ShotSave.h"
#include "ShotScript.h"
#include "harness/TestProgram.h"
#include "lib/Pro.h"
#include "platform/DesktopVideoOverlay.h"
#include "platform/RecordingBrowserOpener.h"
#include "runtime/NodeDebug.h"
#include "runtime/Stage.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kShots = HINATA_SHOTS;
constexpr int kCountEnd = 24 * 5 + 12; // frames past the overlay's five seconds

bool overlayShown(GameSession& session) {
    for (int i = 0; i < session.stage().numChildren(); ++i)
        if (dynamic_cast<platform::DesktopVideoOverlay*>(session.stage().childAt(i))) return true;
    return false;
}

void tapAt(rt::Node& root, SessionPlayer& player, const std::string& path) {
    rt::Node* node = rt::NodeDebug::find(root, path).node;
    ASSERT_NE(node, nullptr) << path;
    const rt::Rect box = node->boundsIn(nullptr);
    ShotScript::parse(
        "tap " + std::to_string(box.x + box.width / 2) + " " + std::to_string(box.y + box.height / 2), path)
        .play(player);
    player.frames(1);
}

TEST(DesktopVideoTest, EachVideoOverlayOpensWhatItWasFor) {
    struct Case {
        const char* name;
        const char* script;
        int openTo; // the save's stages open (0: a new save; -4: up to 4, and the first played)
        std::vector<std::string> taps; // after the script's video: these buttons, a second video
        bool closedEarly;              // the last video's close button pressed before its count ends
        std::function<bool(GameSession&)> opened;
    };
    const auto afterStory = [](GameSession& s) {
        auto* scene = dynamic_cast<GameScene*>(rt::NodeDebug::find(s.main(), "GameScene").node);
        return s.game().pro->getDogaScenarioKaihoFlg(2) == 1 && scene &&
               scene->getStageStat() == GameScene::STEP_SCENARIO_3;
    };
    const std::string hintView = "GameScene/_logHintPop/_dialogMC/";
    const Case cases[] = {
        {"the hint",
         "tomato_video",
         0,
         {},
         false,
         [](GameSession& s) { return s.game().pro->getHintKaihoFlg(1) > 0; }},
        {"the answer",
         "tomato_video",
         0,
         {hintView + "_anserBtn", hintView + "_containerMC/_adBtn"},
         false,
         [](GameSession& s) { return s.game().pro->getAnserKaihoFlg(1) > 0; }},
        {"the after-story", "zarigani_offer_video", 2, {}, false, afterStory},
        {"the after-story's video closed early", "zarigani_offer_video", 2, {}, true, afterStory},
        {"the extra story",
         "add_video",
         -4,
         {},
         false,
         [](GameSession& s) { return s.game().sceneController->getStartSceneClass() == "SpecialScene"; }},
    };
    const std::filesystem::path dir = TestProgram::ownTempDir("desktop-video");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        if (c.openTo != 0) ShotSave::finishTutorial(dir, std::abs(c.openTo));
        if (c.openTo < 0) ShotSave::meetFirstStages(dir);
        GameSessionDef def;
        def.saveFolder = dir;
        def.services = [](rt::Loop&) {
            return platform::Services{.browser = std::make_shared<platform::RecordingBrowserOpener>()};
        };
        GameSession session(def);
        SessionPlayer player(session);
        ShotScript::load(kShots / (std::string(c.script) + ".txt")).play(player);
        ASSERT_TRUE(overlayShown(session)) << "the script ends on the video";
        for (const std::string& path : c.taps) {
            session.loop().frames(kCountEnd);
            tapAt(session.main(), player, path);
        }
        ASSERT_TRUE(overlayShown(session));
        EXPECT_FALSE(c.opened(session)) << "before the count's end";
        if (c.closedEarly) tapAt(session.stage(), player, "DesktopVideoOverlay/_closeBtn");
        session.loop().frames(kCountEnd);
        EXPECT_FALSE(overlayShown(session));
        EXPECT_EQ(c.opened(session), !c.closedEarly);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
