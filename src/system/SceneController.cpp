/*
 * Carries a scene change from the request to the running scene. A request moves the held scenes
 * between their slots at once and calls `startChange`, which closes the curtain and registers a
 * tick. At the swap frame the tick deletes the old scenes and makes or re-attaches the next one,
 * then holds the curtain until the frame rate has settled and no interstitial is pending or
 * showing. `finishChange` opens the curtain and starts the scene. `changeDiv` carries the kind of
 * change through all of this, and no scene counts as started in between.
 */
#include "system/SceneController.h"

#include "GameContext.h"
#include "lib/MyClickManager.h"
#include "lib/SoundMaster.h"
#include "runtime/Clip.h"
#include "runtime/Picture.h"
#include "system/AdManager.h"
#include "system/MyOptIn.h"
#include "system/MySqlLite.h"
#include "system/VideoRewardBase.h"

#include <stdexcept>

namespace {

constexpr int MAX_STRIP = 500; // repetitions per container, so a stuck child never holds a change up

// Declared ahead because the two functions call each other, down through the whole tree.
void deleteObject(rt::Node& object);

// Deletes the children of `container` one by one, skipping a child that stays where it is.
void stripChildren(rt::Node& container) {
    // Counts the children at the front that would not go. If the first of three stays, the next
    // turn looks at index 1.
    int skipped = 0;
    for (int i = 0; i < MAX_STRIP && container.numChildren() > skipped; ++i) {
        rt::Node* child = container.childAt(skipped);
        deleteObject(*child);
        if (container.childAt(skipped) == child) ++skipped;
    }
}

// The tear-down rule for one display object; an error ends only this object's deletion.
void deleteObject(rt::Node& object) {
    try {
        if (auto* clip = dynamic_cast<rt::Clip*>(&object)) clip->stop();
        if (auto* picture = dynamic_cast<rt::Picture*>(&object))
            picture->setBitmap(nullptr); // pixels are shared and freed with their last holder
        stripChildren(object);
        object.removeFromParent();
    } catch (const std::exception&) {
    }
}

} // namespace

SceneController::SceneController(GameContext& app, AdManager& ads, ChangeCallback callback)
    : main(app), adManager(ads), callChangeFunction(std::move(callback)) {
    // One curtain serves all changes; it is rewound at each start, not made anew.
    loading = Loading::create(main.library());
}

SceneController::~SceneController() {
    if (tickListener != 0) main.loop().removeTickListener(tickListener);
}

void SceneController::registScence(std::string className, SceneFactory make) {
    // Names are not checked for duplicates; `makeScene` takes the first match.
    sceneArr.push_back({std::move(className), std::move(make)});
}

void SceneController::set_fps_ok_per(int per) {
    def_fps_ok_per = per / 100.0;
}
void SceneController::set_fps_ok_sec(double sec) {
    def_fps_ok_sec = sec;
}
void SceneController::onetime_set_fps_ok_per(int per) {
    // Given in percent, so 80 is kept as 0.8. It replaces the default for one change, and 0 counts
    // as not set.
    onetime_fps_ok_per = per / 100.0;
}
void SceneController::onetime_set_fps_ok_sec(double sec) {
    onetime_fps_ok_sec = sec;
}

void SceneController::toScene(const std::string& className) {
    changeDiv = REPLACE;
    // Before the swap of a running change there is no target scene yet. The scene already waiting
    // in beforeScene then stays there and is deleted at the swap.
    if (targetScene) {
        beforeScene = std::move(targetScene);
        beforeClass = targetClass;
        beforeScene.scene->_remove();
    }
    // Waiting scenes are only shut down here; `deleteScenes` deletes them once the curtain is
    // closed.
    for (Held* waiting : {&taikiScene, &taikiScene2})
        if (*waiting) waiting->scene->_remove();
    targetClass = className;
    targetScene = {};
    startChange();
}

void SceneController::addScene(const std::string& className) {
    // Thrown before anything is moved, so the running scene and the waiting ones stay as they
    // were.
    if (taikiScene2) throw std::runtime_error("★ERROR:addSceneは二回まで！！！");
    changeDiv = ADD;
    // The older waiting scene moves back first, or the current one would overwrite it. With A
    // running, adding B and then C leaves B in taikiScene and A in taikiScene2.
    taikiScene2 = std::move(taikiScene);
    taikiClass2 = taikiClass;
    if (targetScene) {
        taikiScene = std::move(targetScene);
        taikiClass = targetClass;
        taikiScene.scene->_taiki();
    }
    beforeClass = targetClass;
    targetClass = className;
    targetScene = {};
    startChange();
}

void SceneController::toTaikiFukki() {
    // Between a request for a new scene and its swap there is no target, so a return asked for
    // then is ignored.
    if (!targetScene) return;
    changeDiv = RETURN;
    beforeScene = std::move(targetScene);
    beforeClass = targetClass;
    beforeScene.scene->_remove();
    // The nearer waiting scene becomes the target and the farther one moves up: from C over B over
    // A, B returns and A keeps waiting.
    targetScene = std::move(taikiScene);
    targetClass = taikiClass;
    taikiScene = std::move(taikiScene2);
    taikiClass = taikiClass2;
    taikiScene2 = {};
    taikiClass2.clear();
    startChange();
}

void SceneController::toTaikiAndTaikiFukki() {
    if (!targetScene) return;
    changeDiv = RETURN;
    beforeScene = std::move(targetScene);
    beforeClass = targetClass;
    beforeScene.scene->_remove();
    if (taikiScene) taikiScene.scene->_remove();
    // beforeScene already holds the scene being left, so the skipped middle scene needs a slot of
    // its own until the swap deletes it.
    discardScene = std::move(taikiScene);
    targetScene = std::move(taikiScene2);
    targetClass = taikiClass2;
    taikiScene = {};
    taikiScene2 = {};
    taikiClass.clear();
    taikiClass2.clear();
    startChange();
}

IFScene* SceneController::getStartScene() const {
    // Null from the start of a change until `finishChange`, even when the new scene already
    // exists.
    return is_start && targetScene ? targetScene.scene : nullptr;
}

IFScene* SceneController::getTaikiScene() const {
    return taikiScene.scene;
}

std::int64_t SceneController::nowMs() const {
    // The loop counts in microseconds.
    return main.loop().now() / 1000;
}

void SceneController::startChange() {
    // Cleared before the callback runs, so an interstitial asked for through
    // `showInterSceneChange` from inside it is kept and chooses the curtain's frame below.
    showInterFlg = false;
    cm_disp_checkFlg = true;
    is_start = false;
    if (!beforeClass.empty()) ++adManager.kirikaeCntNow;
    callChangeFunction(beforeClass, targetClass); // "" before the first scene of the run
    adManager._stop_jishaZengamen();
    adManager._stop_jishaWall();
    adManager._stop_interAdMC();
    fpsCheckTime = nowMs();
    fpsCnt = 0;
    // Copied at the start of the change, so setting the limits later affects the next change only.
    use_fps_ok_per = onetime_fps_ok_per > 0 ? onetime_fps_ok_per : def_fps_ok_per;
    use_fps_ok_sec = onetime_fps_ok_sec > 0 ? onetime_fps_ok_sec : def_fps_ok_sec;
    // A request made during a change keeps the tick already registered; a second one would count
    // each frame twice.
    if (tickListener == 0) tickListener = main.loop().onTick([this] { onTick(); }, life);
    fps_ok_flg = 0;
    main.root().addChild(loading);
    loading->in()->showFrame(showInterFlg ? 2 : 1);
    loading->playFrom(2);
    main.soundMaster->sm.no_play_del_all();
}

void SceneController::onTick() {
    // While the application is paused the change stands still and no frames are counted.
    if (main.chudanFlg == 1) return;
    ++fpsCnt;
    const int frame = loading->currentFrame();
    if (frame < Loading::SWAP_FRAME) return;
    // `swap` has to move the curtain off this frame, or the next tick would swap again; it does so
    // by showing HOLD_FRAME.
    if (frame == Loading::SWAP_FRAME) swap();
    if (!fpsCheck()) return;
    if (holdForInterstitial()) return;
    finishChange();
}

// True once the check has passed; the tick that makes it pass ends the tick all the same.
bool SceneController::fpsCheck() {
    if (fps_ok_flg == 1) return true;
    // A machine that never reaches the wanted rate is let through once maxHold has passed since
    // the swap.
    if (main.loop().now() - swapTime >= maxHold) {
        fps_ok_flg = 1;
        return false;
    }
    // The frames that must arrive within the window: at 30 frames a second, 0.5 seconds and a
    // share of 0.8, that is 15 * 0.8 = 12 ticks in at most 500 ms.
    const double needed = static_cast<int>(main.fps * use_fps_ok_sec) * use_fps_ok_per;
    if (static_cast<double>(fpsCnt) < needed) return false;
    if (nowMs() - fpsCheckTime <= static_cast<std::int64_t>(1000 * use_fps_ok_sec)) {
        fps_ok_flg = 1;
    } else {
        // Enough frames came but too slowly, so a new window is measured from now.
        fpsCnt = 0;
        fpsCheckTime = nowMs();
    }
    return false;
}

// True while the curtain must stay on frame 11 for an interstitial.
bool SceneController::holdForInterstitial() {
    if (adManager._is_disp_interAdMC() || main.videoRewards->isPlayingVideo()) {
        loading->showFrame(Loading::HOLD_FRAME);
        return true;
    }
    if (!showInterFlg) return false;
    // Before the ad starts, the state goes from 0 to 2 and on to 3 after fps / 2.5 further ticks,
    // which is 12 ticks or 0.4 seconds at 30 frames a second.
    if (inter_hairu_flg == 0) {
        inter_hairu_flg = 2;
        inter_hairu_cnt = 0;
        return true;
    }
    if (inter_hairu_flg == 2) {
        if (++inter_hairu_cnt >= main.fps / 2.5) inter_hairu_flg = 3;
        return true;
    }
    // The ad is started once per change. When it is over, this lets the curtain open.
    if (!cm_disp_checkFlg) return false;
    cm_disp_checkFlg = false;
    startInterstitial();
    loading->showFrame(Loading::HOLD_FRAME);
    return true;
}

void SceneController::finishChange() {
    inter_hairu_flg = 0;
    inter_hairu_cnt = 0;
    loading->play();
    // Dropped before the scene starts, because a change requested from inside `_start` or `_fukki`
    // registers a tick of its own, which must not be removed here.
    main.loop().removeTickListener(tickListener);
    tickListener = 0;
    if (dataIkouDisplay) {
        const auto& data = main.so->data;
        // Both forms are accepted, since the save codec reads a plain number back as text.
        const bool waiting = data.contains("dataikou") && (data["dataikou"] == 1 || data["dataikou"] == "1");
        dataIkouDisplay(main.so->torikomiSaikidou || waiting);
    }
    // Set before the call below, so `getStartScene` already answers while the scene is starting.
    is_start = true;
    if (targetScene) {
        if (changeDiv == RETURN)
            targetScene.scene->_fukki();
        else
            targetScene.scene->_start();
    }
    // Safe to clear after the scene has started: a change it requested has already copied these
    // values.
    onetime_fps_ok_per = 0;
    onetime_fps_ok_sec = 0;
}

void SceneController::swap() {
    deleteScenes();
    createScene();
    main.so->backupEXE();
    // maxHold counts from here, so the time the curtain takes to close is not part of it.
    swapTime = main.loop().now();
    // Added again after the new scene, so the curtain lies over it; a showing ad goes on top of
    // both.
    main.root().addChild(loading);
    loading->showFrame(Loading::HOLD_FRAME);
    if (adManager._is_disp_interAdMC()) main.root().addChild(adManager.interAdMC);
}

void SceneController::deleteScenes() {
    // A scene left by an earlier request of this change is deleted whatever the kind, so a request
    // made during a change never leaves an undeleted scene on the display.
    if (beforeScene && beforeScene.node != taikiScene.node) deleteScene(beforeScene);
    beforeScene = {};
    if (changeDiv == REPLACE) {
        deleteScene(taikiScene);
        deleteScene(taikiScene2);
        taikiScene = {};
        taikiScene2 = {};
        taikiClass.clear();
        taikiClass2.clear();
    } else if (changeDiv == ADD && taikiScene) {
        // The waiting scene only leaves the display; its object is kept so that a return can show
        // it again.
        taikiScene.node->removeFromParent();
    }
    deleteScene(discardScene);
    discardScene = {};
}

void SceneController::createScene() {
    if (changeDiv == RETURN) {
        // A returning scene is the same object as before, so nothing is built.
        if (targetScene) main.root().addChild(targetScene.node);
        return;
    }
    if (firstLoadFlg == 0) {
        firstLoadFlg = 1;
        if (main.myOptIn->idfa) adManager.ad_id = *main.myOptIn->idfa; // none yet: the ads go without one
    }
    targetScene = makeScene(targetClass);
    main.root().addChild(targetScene.node);
}

SceneController::Held SceneController::makeScene(const std::string& className) {
    for (const SceneClass& entry : sceneArr) {
        if (entry.name != className) continue;
        Held held;
        held.node = entry.make(main);
        // The scene pointer is a second view of the node and owns nothing; it is valid only as
        // long as the node is held.
        held.scene = dynamic_cast<IFScene*>(held.node.get());
        if (!held.scene) throw std::logic_error("scene class " + className + " does not implement IFScene");
        held.node->setName(className);
        return held;
    }
    throw std::runtime_error("★ERROR:" + className + "はシーンコントローラーに登録されていません！！");
}

void SceneController::deleteScene(Held& held) {
    if (!held) return;
    // The paused scene is remembered by bare address, so it is forgotten here; a later scene could
    // be given the same address.
    if (chudanScene == held.scene) chudanScene = nullptr;
    // A scene that throws here is still unbound, stripped and taken off the display.
    try {
        held.scene->_delete();
    } catch (const std::exception&) {
    }
    main.myClickManager->removeEventListenerAll(*held.node);
    if (autoDelFlg) {
        if (auto* clip = dynamic_cast<rt::Clip*>(held.node.get())) clip->stop();
        stripChildren(*held.node);
    }
    held.node->removeFromParent();
    held = {};
}

void SceneController::showInterSceneChange() {
    // This only records the wish; the ad itself starts from the tick, behind the closed curtain.
    if (adManager._is_disp_interAdMC()) return;
    if (main.videoRewards->isAdAvailable_Inter() || adManager.sinsaCheck()) showInterFlg = true;
}

void SceneController::resetInterTiming() {
    adManager.resetSinceInter();
    adManager.houchiFPSCntNow = 0;
}

void SceneController::startInterstitial() {
    resetInterTiming();
    adManager.warapCallInterFunctionStart(true, 3);
    // The ad can end after the controller is gone. The callback holds only a weak reference to
    // `life` and does nothing once that has expired.
    std::weak_ptr<int> alive = life;
    main.videoRewards->playAd_Inter([this, alive](const std::string& result) {
        if (!alive.expired()) _interMovieEndFunction(result);
    });
}

void SceneController::_interMovieEndFunction(const std::string& result) {
    if (result == VideoRewardBase::VIDEO_FAILED) {
        // The own ad stands in for a video that failed. If it cannot start either, nothing holds
        // the curtain any longer and the change goes on.
        if (adManager._start_interAdMC()) {
            resetInterTiming();
            adManager.warapCallInterFunctionStart(false, 3);
        }
        return;
    }
    // Any result other than a failure counts as shown, and the ad timing is reset a second time at
    // its end.
    resetInterTiming();
    adManager.wrapCallInterFunctionEnd();
}

// A scene's own pause or resume failing must not stop the application's.
void SceneController::_chudan() {
    // During a change no scene is told of the pause; the tick stops itself through chudanFlg.
    if (!getStartScene()) return;
    chudanScene = targetScene.scene;
    try {
        chudanScene->_chudan();
    } catch (const std::exception&) {
    }
}

void SceneController::_active() {
    // Only the scene that was paused is resumed, not one that has taken its place since.
    if (!getStartScene() || targetScene.scene != chudanScene) return;
    try {
        chudanScene->_active();
    } catch (const std::exception&) {
    }
}
