#pragma once
// The one game context: everything the game's parts share, made once by the application object
// (`Main`) at start-up and handed to every scene, stage, pop-up and view through the class
// registry's context argument. It holds the outside (loop, stage, settings from `MainDef`), the
// drawn library and the class registry, the tables and the play state, the save store, the sound,
// touch and button managers, the scene controller, the ads and the services, and the game's own
// fields (the visible area, the pause flag). Parts include this header, never `Main.h`.
//
// Ownership: `Main` alone owns the context, through a shared pointer; a part keeps a `GameRef` (a
// weak reference that cannot be kept strong), so a part that outlives the game finds it gone instead
// of reaching freed memory. The context owns its managers alone too; it holds them in shared pointers
// only because those are destroyed by the deleter of their maker, so this header and its source need
// none of the managers' headers and include no part that uses the context.
// A part is handed its `GameRef` by its owner or by the registry's context argument; `getInstance`
// gives the running game's context only to code that no owner reaches (none of the game's parts).
//
//     StageDriver(const StageDef& def, const std::any& context) : game(context) {} // empty in lint
//     game->soundMaster->playSE("SE_TAP"); // in a part, with `GameRef game`
//
// Glossary: chudan pause, so save store.
#include "MainDef.h"
#include "runtime/Handle.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"
#include "runtime/SoundBank.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class WebViewLayer;
}
namespace rt {
class Node;
}
class Ad;
class AdManager;
class BitmapDataMaster;
class ButtonManager;
class MyClickManager;
class MyDB;
class MyFireBase;
class MyOptIn;
class MyShare;
class MySqlLite;
class MyTenjin;
class Pro;
class SceneController;
class SoundMaster;
class Tables;
class TextManager;
class VideoRewardBase;

class GameContext : public std::enable_shared_from_this<GameContext> {
public:
    // `root` is the application object's node, the parent of the scenes and the game's pop-ups; it
    // owns the context.
    GameContext(MainDef definition, rt::Node& root);
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The running game's context; null when no game runs. Set by the application object.
    static GameContext* getInstance();
    static void setInstance(GameContext* context);

    // What the registry carries to the factories of the game's classes.
    std::any registryContext() { return std::any(this); }

    // The outside.
    rt::Loop& loop() const { return *def.loop; }
    rt::Stage& stageRoot() const { return *def.stage; }
    rt::Node& root() const { return m_root; } // the application object's node
    const rt::Library& library() const { return *drawnLibrary; }
    const rt::Registry& registry() const { return *classes; }
    std::int64_t unixSeconds() const { return def.sources.unixMillis() / 1000; }

    const MainDef def; // as given, with the unset sources filled in

    // The drawn library and the classes it makes, set by the application object at start-up.
    std::unique_ptr<rt::Registry> classes;
    std::unique_ptr<rt::Library> drawnLibrary;
    rt::SoundBank soundBank; // sound lengths for the sound table

    // Fields of the game, in its order.
    std::string domain;
    int appID = 170;
    std::string appName = "ひなたみちのき";
    std::string appPrefix = "vemo";
    std::string vNo = "1.0.0";
    std::shared_ptr<MySqlLite> so;
    int chudanFlg = 0;
    int displaynHeight = 1120;
    int& displayHeight = displaynHeight; // the same field under its other name
    int displayWidth = 640;
    const int stageHeight = 1120;
    const int stageWidth = 640;
    const int displayHeightMax = 1270;
    int fps = 24;
    std::string push_domain;
    std::string push_client_id = "1";
    std::shared_ptr<TextManager> textManager;
    std::shared_ptr<Tables> _tables;
    std::shared_ptr<Pro> pro;
    std::shared_ptr<SoundMaster> soundMaster;
    std::shared_ptr<BitmapDataMaster> bitmapDataMaster;
    std::shared_ptr<MyClickManager> myClickManager;
    std::shared_ptr<SceneController> sceneController;
    std::shared_ptr<VideoRewardBase> videoRewards;
    std::shared_ptr<MyOptIn> myOptIn;
    std::shared_ptr<MyShare> myShare;
    std::shared_ptr<ButtonManager> buttonManager;
    std::shared_ptr<MyFireBase> myFireBase;
    std::shared_ptr<MyTenjin> myTenjin;
    std::shared_ptr<AdManager> adManager;
    Ad* ad_fotter = nullptr;
    Ad* ad_rectan_600 = nullptr;
    int TEST_MODE = 0;
    std::string push_app_id;
    std::shared_ptr<MyDB> myDB;
    std::shared_ptr<platform::WebViewLayer> webViewLayer; // the ads' web views, on top of the stage

    rt::Loop::Id chudanTickListener = 0; // the pause's own tick handler, 0 while running

private:
    rt::Node& m_root; // the application object's node, which owns the context
};

// A part's reference to the game context: weak, so it never keeps the game alive and never reaches
// a context that is gone. Empty for a part made with an empty registry context (lint, tests).
class GameRef {
public:
    GameRef() = default;
    explicit GameRef(GameContext* context);
    // The argument of a registry factory: empty gives an empty reference; anything but the game's
    // `registryContext()` throws std::invalid_argument.
    explicit GameRef(const std::any& registryContext);

    explicit operator bool() const { return !m_context.expired(); } // false when gone or never given
    bool is(const GameContext* context) const { return context && m_context.lock().get() == context; }
    // The context; throws std::logic_error when it is gone or was never given.
    GameContext& operator*() const;
    GameContext* operator->() const { return &**this; }

private:
    std::weak_ptr<GameContext> m_context;
};
