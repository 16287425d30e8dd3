#pragma once
// Changes the current scene behind the curtain `Loading`: lets the old scene stop, swaps the scenes on
// curtain frame 10 while the curtain hides them, holds the curtain on frame 11 until the display runs
// smoothly again (the frame-rate check) and any interstitial is over, then starts the new scene. A
// scene can wait under another one (`addScene`) and be returned to with its state (`toTaikiFukki`),
// two levels deep. It tears deleted scenes down, passes pause and resume on to the started scene and
// backs the save database up at every swap. Glossary: taiki wait, fukki return, chudan pause.
//
// The application object creates it at start-up with the game context, the ad manager and its scene-change
// callback, and owns it for the run. Scenes are registered by class name with a factory; changes
// name the class. The controller owns every scene it holds (current, waiting, being left); a scene
// off the display lives on while it waits. The per-tick handler and the video callback carry the
// controller's lifetime token, so they never run after it is gone.
//
// One fix to the game's rule: the curtain never holds for ever on a slow display. Once `maxHold`
// has passed since the swap, the frame-rate check counts as passed.
#include "Loading.h"
#include "runtime/Loop.h"
#include "runtime/Node.h"
#include "system/IFScene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AdManager;
class GameContext;

class SceneController {
public:
    // Makes a node that is an IFScene, for the game.
    using SceneFactory = std::function<std::shared_ptr<rt::Node>(GameContext& game)>;
    using ChangeCallback = std::function<void(const std::string& maeScene, const std::string& tugiScene)>;

    // Creates the curtain (on its frame 1, `_in` on frame 1) and takes the save store.
    SceneController(GameContext& game, AdManager& adManager, ChangeCallback callChangeFunction);
    ~SceneController();
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;

    // Set-up -------------------------------------------------------------------------------------
    void registScence(std::string className, SceneFactory make); // appends a class
    void set_fps_ok_per(int per = 80);                           // standard pass fraction, per cent
    void set_fps_ok_sec(double sec = 0.5);                       // standard window, seconds
    void onetime_set_fps_ok_per(int per = 80);                   // for the next change only
    void onetime_set_fps_ok_sec(double sec = 0.5);               //

    // Requests -----------------------------------------------------------------------------------
    void toScene(const std::string& className); // replaces the current scene; waiting ones are discarded
    // Puts the current scene to wait and starts a new one over it. Throws std::runtime_error
    // "★ERROR:addSceneは二回まで！！！" when two scenes wait already, before anything changes.
    void addScene(const std::string& className);
    void toTaikiFukki();         // back to the first waiting scene; nothing without a current scene
    void toTaikiAndTaikiFukki(); // back to the second waiting scene, discarding the first

    // State --------------------------------------------------------------------------------------
    IFScene* getStartScene() const; // the current scene while started, else null
    IFScene* getTaikiScene() const; // the first waiting scene, or null
    // Class name of the started scene ("" during a change): what pop-ups compare to choose a layout.
    std::string getStartSceneClass() const { return getStartScene() ? targetClass : std::string(); }
    bool isChanging() const { return tickListener != 0; }

    // Interstitial -------------------------------------------------------------------------------
    void showInterSceneChange(); // from the scene-change callback only
    void _interMovieEndFunction(const std::string& result);

    // Pause and resume, from the application's pause handling.
    void _chudan();
    void _active();

    std::shared_ptr<Loading> loading; // the curtain, on the application object during a change
    bool autoDelFlg = false;          // tear-down strips the children of deleted scenes
    rt::Micros maxHold = 5'000'000;   // longest hold on frame 11 for the frame-rate check, from the swap
    // Shows (true) or closes (false) the data-transfer dialog at the end of every change.
    std::function<void(bool show)> dataIkouDisplay;

private:
    // A scene held by the controller: the node owns it, `scene` is the same object as an IFScene.
    struct Held {
        std::shared_ptr<rt::Node> node;
        IFScene* scene = nullptr;
        explicit operator bool() const { return node != nullptr; }
    };
    enum ChangeDiv { REPLACE = 0, ADD = 1, RETURN = 2 };

    void startChange();
    void onTick();
    bool fpsCheck();
    bool holdForInterstitial();
    void finishChange();
    void swap();
    void deleteScenes();
    void createScene();
    Held makeScene(const std::string& className);
    void deleteScene(Held& held);
    void startInterstitial();
    void resetInterTiming();
    std::int64_t nowMs() const;

    GameContext& main;
    Held beforeScene;        // the scene being left
    std::string beforeClass; // its class; stays set after the change
    Held taikiScene, taikiScene2;
    std::string taikiClass, taikiClass2;
    Held targetScene; // the current scene; none during a change until the swap
    std::string targetClass;
    Held discardScene; // the first waiting scene dropped by toTaikiAndTaikiFukki
    IFScene* chudanScene = nullptr;
    std::int64_t fpsCnt = 0;
    std::int64_t fpsCheckTime = 0; // ms on the loop's clock
    rt::Micros swapTime = 0;
    bool is_start = false;
    AdManager& adManager;
    double def_fps_ok_per = 0.8, onetime_fps_ok_per = 0, use_fps_ok_per = 0.8;
    double def_fps_ok_sec = 0.5, onetime_fps_ok_sec = 0, use_fps_ok_sec = 0.5;
    ChangeDiv changeDiv = REPLACE;
    int firstLoadFlg = 0;
    bool cm_disp_checkFlg = false;
    int inter_hairu_flg = 0, inter_hairu_cnt = 0;
    int fps_ok_flg = 0;
    ChangeCallback callChangeFunction;
    bool showInterFlg = false;
    struct SceneClass {
        std::string name;
        SceneFactory make;
    };
    std::vector<SceneClass> sceneArr;
    rt::Loop::Id tickListener = 0;                        // the per-tick handler while a change runs
    std::shared_ptr<int> life = std::make_shared<int>(0); // owner token of the handler and callbacks
};
