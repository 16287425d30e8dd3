/*
 * Prepares the title screen, then runs its frame loop and the hand-over to play. `_start` calls
 * `layOut` before it raises the footer, shows the strip or lifts the band, since all three work
 * through the handles taken there. A press travels from its handler through `pendingPress` to
 * `act`, and `sceneStat` closes both ends: at STEP_END no press is stored and `play_loop` returns
 * at once. Leaving by `_remove` or `_taiki` stops the ads, and `_delete` releases the pop-ups.
 */
#include "TitleScene.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "Tables.h"
#include "lib/DrawnPath.h"
#include "lib/MyUtil.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "runtime/PointerEvent.h"
#include "runtime/TextField.h"
#include "system/Ad.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

#include <utility>

namespace {

// The button numbers of the frame loop.
enum Button { PRI = 1, SHARE, SINTYAKU, OSUSUME, START, APP_A, APP_B };

struct Binding {
    const char* path;
    int button;
};
constexpr Binding kButtons[] = {
    {"_headerMC/_priBtn", PRI},         {"_footerMC/_shareBtn", SHARE}, {"_footerMC/_sintyakuBtn", SINTYAKU},
    {"_footerMC/_osusumeBtn", OSUSUME}, {"_startBtn", START},           {"_yudoMC/_otherAppABtn", APP_A},
    {"_yudoMC/_otherAppBBtn", APP_B}};

constexpr double PRESS_SCALE = 0.9;
constexpr double TEST_MODE_X = 320;

} // namespace

TitleScene::TitleScene(GameContext& game) : SceneClip(game, "TitleScene") {
    // The sign is turned: a `getStdY` of -75 gives 75, the distance `layOut` takes from the
    // header's y and adds to that of the lower clips.
    saHeight = -game.pro->getStdY();
}

void TitleScene::_start() {
    GameContext& app = game();
    app._tables->loadStageData();
    app._tables->loadAddStageData();
    app._tables->loadCharData();
    app.pro->setCheckAfterFlg(false);
    startLoop();
    if (app.adManager->zengamenCnt == 0) app.adManager->_start_jishaZengamen();
    layOut();
    bindButtons();
    if (app.ad_fotter) app.ad_fotter->_reload_sec_over();
    if (app.ad_rectan_600) app.ad_rectan_600->_reload_sec_over();
    app.adManager->showFotter();
    app.soundMaster->playBGM("BGM_SCENARIO");
    if (app.pro->checkInterConditions(3)) {
        Tutility::setShown(yudoMC, true);
        auto footer = footerMC.lock(), strip = yudoMC.lock();
        // Replaces the y that `layOut` gave the footer. The strip's y already holds `saHeight`, so
        // the footer follows it: a strip drawn at 900 with 75 extra stands at 975 and puts the
        // footer at 743.
        if (footer && strip) footer->setY(strip->y() - FOOTER_ABOVE_STRIP);
    }
    showTestMode();
    bringObiToTop();
}

// The header goes up and the footer and the strip down by the visible area's extra height.
void TitleScene::layOut() {
    headerMC = Tutility::childHandle(this, "_headerMC");
    footerMC = Tutility::childHandle(this, "_footerMC");
    yudoMC = Tutility::childHandle(this, "_yudoMC");
    obiMC = Tutility::childHandle(this, "_obiMC");
    Tutility::toEnabled(obiMC, false);
    if (auto header = headerMC.lock()) header->setY(header->y() - saHeight);
    for (const rt::Handle* lower : {&footerMC, &yudoMC})
        if (auto clip = lower->lock()) clip->setY(clip->y() + saHeight);
    Tutility::setShown(yudoMC, false);
}

// The start button is silent: what it starts plays its own sound.
void TitleScene::bindButtons() {
    ButtonManager& buttons = *game().buttonManager;
    for (const Binding& b : kButtons) {
        rt::Node& button = DrawnPath::at(*this, b.path);
        buttons.addEventListenerDownUp(
            button,
            rt::whileAlive(*this,
                           [code = b.button](TitleScene& scene, const rt::PointerEvent&) {
                               // One slot, not a queue: when two buttons are pressed between
                               // frames, the later number replaces the earlier one.
                               if (scene.sceneStat == STEP_TAIKI) scene.pendingPress = code;
                           }),
            PRESS_SCALE);
        if (b.button == START) buttons.changeSoundEfect(button, "");
    }
}

void TitleScene::showTestMode() {
    auto* text = childAs<rt::TextField>("_testModeTxt");
    if (!text) return;
    text->setText("テストモード：" + std::to_string(game().TEST_MODE));
    text->setVisible(game().TEST_MODE != 0);
    // Centres the field on TEST_MODE_X: a width of 200 gives x 220.
    if (game().TEST_MODE != 0) text->setX(TEST_MODE_X - text->width() / 2);
}

void TitleScene::bringObiToTop() {
    if (auto obi = obiMC.lock()) addChild(obi);
}

void TitleScene::play_loop() {
    if (sceneStat == STEP_END) return;
    popsLoop();
    // The slot is emptied before `act` runs, so a press acts once, and 0 falls to the default
    // case. As this comes after `popsLoop`, a pop-up opened here gets its first step in the next
    // frame.
    act(std::exchange(pendingPress, 0));
}

void TitleScene::popsLoop() {
    if (LineAtPop* line = lineAtPop.get()) line->play_loop();
    if (SharePop* share = sharePop.get()) share->play_loop();
}

void TitleScene::act(int button) {
    GameContext& app = game();
    switch (button) {
    case PRI:
        MyUtil::webOpen(PRIVACY_PAGE);
        break;
    case SHARE:
        sharePop.top(*this, app).popOpen("title");
        break;
    case SINTYAKU:
        lineAtPop.top(*this, app).popOpen();
        break;
    case OSUSUME:
        app.adManager->_start_jishaWall();
        break;
    case START:
        startPlay();
        break;
    case APP_A:
    case APP_B:
        // `domain` has to be a bare host: the scheme is put before it and both paths bring their
        // own leading slash.
        MyUtil::webOpen("http://" + app.domain + (button == APP_A ? OTHER_APP_A : OTHER_APP_B));
        break;
    default:
        break;
    }
}

void TitleScene::startPlay() {
    GameContext& app = game();
    sceneStat = STEP_END;
    if (app.pro->getTutorialFlg()) {
        // The stage number is set before the scene change, so that the game scene finds it. The
        // music is faded out on this path only; the way to the selection leaves it playing.
        app.pro->setSelectStageNo(1);
        app.sceneController->toScene("GameScene");
        app.soundMaster->playSE("SE_SELECT_START");
        app.soundMaster->stopFadeBGM();
        return;
    }
    app.sceneController->toScene("SelectScene");
    app.soundMaster->playSE("SE_TAP");
}

void TitleScene::_remove() {
    game().adManager->_adStopAll();
    SceneClip::_remove();
}

void TitleScene::_delete() {
    sharePop.release();
    lineAtPop.release();
    SceneClip::_delete();
}

void TitleScene::_taiki() {
    game().adManager->_adStopAll();
    game().soundMaster->stopBGM();
    SceneClip::_taiki();
}
