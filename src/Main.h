#pragma once
// The application object: the root of the game's display (an `rt::Node` under the `rt::Stage`), made
// once when the application launches. Every other part reaches it through `getInstance` and finds
// there the fixed configuration, the visible area worked out at start-up, the pause flag and the
// managers, which the constructor creates in the start-up order and which live as long as it does.
// Glossary: chudan pause, so save store, tugi next, mae before.
//
// Everything from outside comes in through `MainDef`: the loop, the stage, the storage folders, the
// HTTP client, the audio backend, the wall clock and the platform's services. The desktop app passes the
// real sides, the test harness fakes. `getInstance` gives the first Main constructed until it is
// destroyed; a second Main made while one exists sets nothing up at all.
//
//     auto main = std::make_shared<Main>(def); // runs the start-up; the title comes behind the curtain
//     stage->addChild(main);                   // the curtain and scenes now advance with the ticks
//
// The application events reach it through `onActivate`, `onDeactivate` and `onExiting`.
#include "lib/BitmapDataMaster.h"
#include "platform/Services.h"
#include "runtime/AudioOut.h"
#include "runtime/Library.h"
#include "runtime/Loop.h"
#include "runtime/Node.h"
#include "runtime/Registry.h"
#include "runtime/SoundBank.h"
#include "runtime/Stage.h"
#include "system/RequestSources.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class HttpClient;
}
class Ad;
class AdManager;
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
class SqlErrorPanel;
class Tables;
class TextManager;
class VideoRewardBase;

// What the application object takes from outside. Required: loop, stage, http, audio. No reference to
// the struct is kept; Main keeps a copy.
struct MainDef {
    rt::Loop* loop = nullptr;                              // the one event stream; outlives Main
    rt::Stage* stage = nullptr;                            // the display root; Main sets its visible area
    platform::HttpClient* http = nullptr;                  // every server request
    rt::AudioOut* audio = nullptr;                         // the sound backend
    std::filesystem::path assets = HINATA_ASSETS;          // textfile/, library/, sounds.json, app.xml
    std::filesystem::path storageFolder;                   // the save folder
    std::filesystem::path installedFolder = HINATA_ASSETS; // ships the master database
    std::shared_ptr<SqlErrorPanel> sqlPanel;               // null: save database errors go to stderr
    RequestSources sources; // wall clock and random numbers; unset members use the system's
    std::string domain = "api.hinatamichinoki.invalid";       // ad and API server host
    std::string push_domain = "push.hinatamichinoki.invalid"; // push server host
    int screenWidth = 640;                 // the screen in device pixels, for the visible area
    int screenHeight = 1120;               //
    rt::Micros curtainMaxHold = 5'000'000; // longest curtain hold for a slow display, from the swap
    platform::Services services;           // the outside world; unset seams reach nothing outside
    std::function<void(int code)> exit;    // ends the application; null does nothing
};

class Main : public rt::Node {
public:
    explicit Main(MainDef definition);
    ~Main() override;
    const char* kind() const override { return "Main"; }

    static Main* getInstance(); // the first Main constructed, null once it is destroyed

    // Application events.
    void onDeactivate();
    void onActivate(); // only while paused
    void onExiting();

    // Callbacks given to the controller and the ad services.
    void callSceneChange(const std::string& maeScene, const std::string& tugiScene);
    void callInterStart(bool /*flg*/, int /*kubun*/) {}
    void callInterEnd(bool /*flg*/, int /*kubun*/) {}
    void idfaCompletionCallback(const std::string& idfa);
    void call_zengamen_ok() {}
    void call_zengamen_stop(int flg);
    void call_zengamen_ng();
    void call_appJisha_stop(int flg);

    // The outside, for every manager and scene.
    rt::Loop& loop() const { return *def.loop; }
    rt::Stage& stageRoot() const { return *def.stage; }
    const rt::Library& library() const { return *m_library; }
    const rt::Registry& registry() const { return m_registry; }
    std::int64_t unixSeconds() const { return def.sources.unixMillis() / 1000; }
    const std::vector<std::string>& trace() const { return m_trace; } // start-up steps, in order

    // Fields of the game, in its order.
    std::string domain;
    int appID = 170;
    std::string appName = "ひなたみちのき";
    std::string appPrefix = "vemo";
    std::string vNo = "1.0.0";
    std::unique_ptr<MySqlLite> so;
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
    std::unique_ptr<TextManager> textManager;
    std::unique_ptr<Tables> _tables;
    std::unique_ptr<Pro> pro;
    std::unique_ptr<SoundMaster> soundMaster;
    std::unique_ptr<BitmapDataMaster> bitmapDataMaster;
    std::unique_ptr<MyClickManager> myClickManager;
    std::unique_ptr<SceneController> sceneController;
    std::unique_ptr<VideoRewardBase> videoRewards;
    std::unique_ptr<MyOptIn> myOptIn;
    std::unique_ptr<MyShare> myShare;
    std::unique_ptr<ButtonManager> buttonManager;
    std::unique_ptr<MyFireBase> myFireBase;
    std::unique_ptr<MyTenjin> myTenjin;
    std::unique_ptr<AdManager> adManager;
    Ad* ad_fotter = nullptr;
    Ad* ad_rectan_600 = nullptr;
    int TEST_MODE = 0;
    std::string push_app_id;
    std::unique_ptr<MyDB> myDB;

    rt::Loop::Id chudanTickListener = 0; // the pause's own tick handler, 0 while running
    const MainDef def;                   // as given, with the unset sources filled in

private:
    void startUp();
    void openStore();
    void createAds();
    void createSceneController();
    void createPlayState();
    void createSound();
    void reportDataFiles(); // to stderr
    void note(const std::string& step) { m_trace.push_back(step); }

    rt::Registry m_registry;                // the game's classes
    std::unique_ptr<rt::Library> m_library; // the drawn library
    rt::SoundBank m_soundBank;              // sound lengths for the sound table
    std::vector<std::string> m_trace;       // start-up steps, in order
};
