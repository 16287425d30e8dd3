// What lies over the game covers the scene's side buttons, the footer banner and the selection's
// page dots: with each pop-up, overlay and panel open, a tap on any of them does nothing (what is
// open stays so, no other opens, no page turns) and a tap on the banner opens no page but the open
// ad's own, on a display of the stage's own height (1120) and on a tall one (1270). The game runs as
// game_shot runs it, its banners linking to the ad server's pages, so a tap that reached a banner
// would open one.
#include "GameScene.h"
#include "GameSession.h"
#include "Main.h"
#include "SelectScene.h"
#include "SessionPlayer.h"
#include "ShotSave.h"
#include "ShotScript.h"
#include "harness/TestProgram.h"
#include "platform/AdServerHttp.h"
#include "platform/DesktopVideoOverlay.h"
#include "platform/RecordingBrowserOpener.h"
#include "pop/BasePop.h"
#include "runtime/NodeDebug.h"
#include "runtime/Stage.h"
#include "system/AdManager.h"
#include "system/BaseInterAdMC.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

void tapCentre(GameSession& s, rt::Node& node) {
    const rt::Rect box = node.boundsIn(nullptr);
    const rt::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    s.stage().pointerDown(0, centre);
    s.loop().frames(1);
    s.stage().pointerUp(0, centre);
    s.loop().frames(2);
}

bool tapPath(GameSession& s, rt::Node& root, const std::string& path) {
    rt::Node* node = rt::NodeDebug::find(root, path).node;
    if (!node) return false;
    tapCentre(s, *node);
    return true;
}

// Stage 1 from the title on a new save, to its puzzle (the first tutorial sheet shown): the launch's
// full-screen ad closed and the start tapped where they lie on the display, the opening read by taps
// on the dialogue window until the sheet comes.
bool toThePuzzle(GameSession& s) {
    s.loop().frames(26);
    if (!tapPath(s, s.main(), "Zengamen/ad_waku/close_btn")) return false;
    if (!tapPath(s, s.main(), "TitleScene/_startBtn")) return false;
    s.loop().frames(129);
    for (int tap = 0; tap < 60; ++tap) {
        if (const rt::Node* sheet = rt::NodeDebug::find(s.main(), "GameScene/_manual1MC").node;
            sheet && sheet->visible())
            return true;
        tapPath(s, s.main(), "GameScene/_kaiwaWindowMC/_hitAreaMC");
        s.loop().frames(8);
    }
    return false;
}

// Stage 1 chosen on the selection and its opening read by taps on the dialogue window until its
// puzzle waits.
bool fromTheSelectionToThePuzzle(GameSession& s) {
    if (!tapPath(s, s.main(), "SelectScene/_page1/_wakuAnim1MC")) return false;
    s.loop().frames(48);
    for (int tap = 0; tap < 80; ++tap) {
        const auto* scene = dynamic_cast<GameScene*>(rt::NodeDebug::find(s.main(), "GameScene").node);
        const rt::Node* window = rt::NodeDebug::find(s.main(), "GameScene/_kaiwaWindowMC").node;
        if (scene && window && scene->getStageStat() == GameScene::STEP_NAZOTOKI &&
            (!window->visible() || window->x() >= 1000))
            return true;
        tapPath(s, s.main(), "GameScene/_kaiwaWindowMC/_hitAreaMC");
        s.loop().frames(8);
    }
    return false;
}

// What is open, as one text: every pop-up of the scene, the overlay, the page shown.
std::string openState(GameSession& s) {
    std::string state;
    for (rt::Node* root : {static_cast<rt::Node*>(&s.main()), static_cast<rt::Node*>(&s.stage())})
        for (const auto& child : root->children())
            for (const auto& inner : child->children())
                if (const auto* pop = dynamic_cast<const BasePop*>(inner.get()); pop && pop->getStat() == 1)
                    state += inner->name() + " ";
    for (const auto& child : s.stage().children()) {
        if (dynamic_cast<platform::DesktopVideoOverlay*>(child.get())) state += "overlay ";
        if (child->name() == "sqlErrorPanel" && child->visible()) state += "error panel ";
    }
    if (s.game().adManager->interAdMC->dispFlg == 1) state += "interstitial ";
    if (auto* select = dynamic_cast<SelectScene*>(rt::NodeDebug::find(s.main(), "SelectScene").node))
        state += "page " + std::to_string(select->getPageNo());
    return state;
}

struct Row {
    const char* name;
    bool damagedSave;                 // the save's error panel over the title
    int openTo;                       // 0: a new save played to stage 1's puzzle; else the selection
    std::vector<std::string> opening; // taps by path (from the application object) that open it
    bool inStage = false;             // from the selection into stage 1's puzzle before the taps
    const char* opener = nullptr;     // the button that opened it lies over it and closes it again
    // An example script of docs/shots played instead, up to the comment line `until` (to its end if
    // null); its taps are the stage's own points, so it plays on the stage's height only.
    const char* script = nullptr;
    const char* until = nullptr;
    const char* ownPage = nullptr; // what is open is an ad whose own page a tap may open
};

std::string exampleScript(const Row& row) {
    std::ifstream in(std::string(HINATA_SHOTS) + "/" + row.script + ".txt");
    std::string text;
    for (std::string line; std::getline(in, line) && !(row.until && line == row.until);)
        text += line + "\n";
    return text;
}

const Row kRows[] = {
    {"the item view", false, 0, {}},
    {"the log view", false, 0, {"GameScene/_logBtn"}},
    {"the hint view", false, 0, {"GameScene/_hintBtn"}},
    {"the video overlay",
     false,
     0,
     {"GameScene/_hintBtn", "GameScene/_logHintPop/_dialogMC/_containerMC/_adBtn"}},
    {"the selection's help", false, 1, {"SelectScene/_hatenaBtn"}},
    {"the character list", false, 1, {"SelectScene/_charSelectBtn"}},
    {"the extra stories", false, 1, {"SelectScene/_addBtn"}},
    {"the save's error panel", true, 0, {}},
    {"the menu", false, 1, {"GameScene/_menuBtn"}, true, "GameScene/_menuBtn"},
    {"the result", false, 0, {}, false, nullptr, "tomato_result"},
    {"the own interstitial", false, 1, {}, false, nullptr, "interstitial", nullptr, "/ad/click/rectangle"},
    {"the after-story offer",
     false,
     2,
     {},
     false,
     nullptr,
     "zarigani_offer_video",
     "# The offer's video button."},
};

// The side buttons, the page dots and the arrows beside them, and the footer banner's panel.
const char* const kCovered[] = {"GameScene/_menuBtn",          "GameScene/_logBtn",
                                "GameScene/_charSelectBtn",    "GameScene/_hintBtn",
                                "SelectScene/_footerMC/_dot2", "SelectScene/_footerMC/_rightBtn"};

TEST(LayerOrderTest, WhatIsOpenCoversTheSideButtonsTheBannerAndThePageDots) {
    const std::filesystem::path dir = TestProgram::ownTempDir("layer-order");
    for (const char* device : {"640x1120", "1080x2400"})
        for (const Row& row : kRows) {
            if (row.script && std::string(device) != "640x1120") continue;
            SCOPED_TRACE(std::string(device) + ", " + row.name);
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            if (row.openTo > 0) ShotSave::finishTutorial(dir, row.openTo);
            if (row.damagedSave) std::ofstream(dir / "vemoDB.db", std::ios::binary) << std::string(8192, 'Z');
            GameSessionDef def = *parseDevice(device);
            def.saveFolder = dir;
            def.replayable = true;
            def.http = platform::AdServerHttp::on;
            auto browser = std::make_shared<platform::RecordingBrowserOpener>();
            def.services = [browser](rt::Loop&) { return platform::Services{.browser = browser}; };
            GameSession session(def);
            SessionPlayer player(session);
            if (row.script) {
                const std::string text = exampleScript(row);
                ASSERT_FALSE(text.empty()) << row.script;
                ShotScript::parse(text, row.script).play(player);
            } else if (row.openTo > 0) {
                ShotScript::parse("wait 26\ntap 320 878\nwait 2\ntap 320 870\nwait 60\n", "selection")
                    .play(player);
                if (row.inStage) {
                    ASSERT_TRUE(fromTheSelectionToThePuzzle(session));
                }
            } else if (!row.damagedSave) {
                ASSERT_TRUE(toThePuzzle(session));
                session.loop().frames(6);
                ASSERT_TRUE(tapPath(session, session.main(), "GameScene/_manual1MC/_closeBtn"));
                session.loop().frames(9);
                if (row.opening.empty()) { // the tomato in the field, picked up into the item view
                    ASSERT_TRUE(tapPath(session, session.main(), "GameScene/**/_stageItem1MC"));
                    session.loop().frames(14);
                }
            } else {
                session.loop().frames(60);
            }
            for (const std::string& path : row.opening) {
                ASSERT_TRUE(tapPath(session, session.main(), path)) << path;
                session.loop().frames(12);
            }
            const std::string open = openState(session);
            ASSERT_FALSE(open.empty()) << "something is open";
            for (const char* path : kCovered)
                if (rt::Node* node = rt::NodeDebug::find(session.main(), path).node;
                    node && node->visible() && !(row.opener && std::string(path) == row.opener)) {
                    SCOPED_TRACE(path);
                    tapCentre(session, *node);
                    EXPECT_EQ(openState(session), open);
                }
            // The footer's place, whether its panel shows or is hidden under what is open.
            rt::Node* banner = rt::NodeDebug::find(session.stage(), "WebViewLayer/WebViewPanel1").node;
            ASSERT_NE(banner, nullptr);
            tapCentre(session, *banner);
            for (const std::string& page : browser->opened())
                EXPECT_TRUE(row.ownPage && page.ends_with(row.ownPage)) << page;
        }
    std::filesystem::remove_all(dir);
}

} // namespace
