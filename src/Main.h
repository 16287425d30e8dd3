#pragma once
// The application object: the root of the game's display (an `rt::Node` under the `rt::Stage`), made
// once when the application launches. It makes the one game context (GameContext.h), runs the
// start-up that fills it in the game's order, and takes the application events. Every part reaches
// the context through the `GameRef` its owner or the registry's context argument gives it, never
// through this class; only the programs (GameSession) and the test harness include this header.
//
// `getInstance` gives the first Main constructed until it is destroyed; a second Main made while one
// exists sets nothing up at all.
//
//     auto main = std::make_shared<Main>(def); // runs the start-up; the title comes behind the curtain
//     stage->addChild(main);                   // the curtain and scenes now advance with the ticks
//
// The application events reach it through `onActivate`, `onDeactivate` and `onExiting`.
#include "GameContext.h"
#include "MainDef.h"
#include "runtime/Node.h"
#include "system/NativeWebViewPackage.h"

#include <memory>
#include <string>
#include <vector>

class Main : public rt::Node {
public:
    explicit Main(MainDef definition);
    ~Main() override;
    const char* kind() const override { return "Main"; }

    static Main* getInstance(); // the first Main constructed, null once it is destroyed

    GameContext& context() const { return *m_context; }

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

    const std::vector<std::string>& trace() const { return m_trace; } // start-up steps, in order

    // A pop-up of the started scene is open, or one that the application holds itself:
    // the desktop's web views then lie under it (platform::WebViewLayer::setCovered).
    bool popUpOpen() const;

private:
    void startUp();
    void openStore();
    void createWebViews();
    NativeWebViewPackage::Screen adScreen() const;
    void createAds();
    void createSceneController();
    void createPlayState();
    void createSound();
    void checkDataFiles(); // to stderr, and a failure on the save store's panel
    void dropUndrawnClasses();
    void note(const std::string& step) { m_trace.push_back(step); }
    void forget(); // no longer the running game

    std::shared_ptr<GameContext> m_context; // the game; parts hold it weakly
    GameContext& game = *m_context;         // the same, for the start-up
    std::vector<std::string> m_trace;       // start-up steps, in order
};
