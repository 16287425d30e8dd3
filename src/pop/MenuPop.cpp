/*
 * Slides a column of buttons in and carries out their presses once it stands still. `init` records
 * each button's drawn x, `popOpen` moves the column to the right and turns touch off, and
 * `slideStep` brings it back frame by frame until `slideEnd` turns touch on. `play_loop` drives
 * the slide, then the two child dialogs, then the pending press. `popAnimStat` and `btnMoveFlg`
 * carry the progress between these steps.
 */
#include "pop/MenuPop.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

#include <utility>

namespace {

constexpr const char* kColumn[] = {"_stageSelectBtn", "_lineBtn", "_osusumeBtn", "_shereBtn", "_soundWakuMC"};
// The share of its gap to `_stageSelectBtn` that each follower closes in a frame.
constexpr double kFollow[] = {1, 0.55, 0.45, 0.35, 0.25};

} // namespace

rt::Contract MenuPop::contract() {
    using K = rt::ChildKind;
    rt::Contract c;
    for (const char* name : kColumn)
        c.children.push_back({std::string("_dialogMC/") + name, K::Symbol});
    c.children.push_back({"_dialogMC/_soundWakuMC/_bgmBtn", K::Symbol, 2});
    c.children.push_back({"_dialogMC/_soundWakuMC/_seBtn", K::Symbol, 2});
    c.symbols = {"LineAtPop", "SharePop"};
    c.sounds = {"SE_TAP"};
    return c;
}

// The way to the selection plays "SE_TAP" itself as it leaves, so its press sound is off.
void MenuPop::init() {
    game->buttonManager->changeSoundEfect(bindPress("_stageSelectBtn", BTN_SELECT), "");
    bindPress("_lineBtn", BTN_LINE);
    bindPress("_osusumeBtn", BTN_OSUSUME);
    bindPress("_shereBtn", BTN_SHARE);
    bindPress("_soundWakuMC/_bgmBtn", BTN_BGM);
    bindPress("_soundWakuMC/_seBtn", BTN_SE);
    // Must run before the first `popOpen`, which moves the buttons: `endX` is what `slideEnd`
    // later puts them back to.
    for (std::size_t i = 0; i < column.size(); ++i) {
        column[i] = part(kColumn[i]).handle();
        endX[i] = part(kColumn[i]).x();
    }
}

void MenuPop::popOpen() {
    openCommon();
    btnDis = btnDisMax = SLIDE;
    btnMoveFlg = 1;
    // The whole column starts from one x, taken from the lead button, even where the drawn places
    // differ.
    for (std::size_t i = 0; i < column.size(); ++i)
        setColumnX(i, endX[0] + SLIDE);
    showSoundButtons();
    Tutility::toEnabled(*this, false);
}

rt::Clip& MenuPop::soundButton(const char* name) const {
    return dynamic_cast<rt::Clip&>(part((std::string("_soundWakuMC/") + name).c_str()));
}

void MenuPop::showSoundButtons() {
    game->pro->changeSoundBgmMC(soundButton("_bgmBtn"));
    game->pro->changeSoundSeMC(soundButton("_seBtn"));
}

bool MenuPop::play_loop() {
    if (stat == 0) return false;
    // Taken before the early returns, so a press made while the menu moves is lost and not kept
    // for later.
    const int flg = std::exchange(buttonFlg, 0);
    // Runs before the state tests because `slideEnd` may set STEP_END, which lets this same frame
    // go on to the idle part.
    if (btnMoveFlg == 1) slideStep();
    if (popAnimStat == STEP_FADE_IN) {
        // STEP_ANIM means the opening timeline is done but the column still slides; `slideEnd`
        // moves the state on from there.
        if (isOpenAnimEnd()) popAnimStat = STEP_ANIM;
        return true;
    }
    if (popAnimStat == STEP_ANIM || popAnimStat == STEP_FADE_OUT) return true;
    if (LineAtPop* line = lineAtPop.get()) line->play_loop();
    if (SharePop* share = sharePop.get()) share->play_loop();
    // Comes after the dialogs' steps, so a dialog opened by this press gets its first step in the
    // next frame.
    act(flg);
    return false;
}

// The control point of the slide's curve is the midpoint of its ends, so the curve is the straight
// line and the lead button stands `btnDis` right of its place.
void MenuPop::slideStep() {
    btnDis *= btnMoveSpeed;
    // The cast cuts off the fraction: 302 shrinks to 196.3 after one step and about 1.12 after 13,
    // and the 14th gives about 0.73, which counts as 0.
    if (static_cast<int>(btnDis) <= 0) {
        slideEnd();
        return;
    }
    const double leadX = endX[0] + btnDis;
    setColumnX(0, leadX);
    // Followers chase the lead's new x. In the first step the lead goes from 302 to 196.3 right of
    // its place, and the line button closes 0.55 of that 105.7, to about 243.9.
    for (std::size_t i = 1; i < column.size(); ++i)
        if (auto clip = column[i].lock()) clip->setX(clip->x() + (leadX - clip->x()) * kFollow[i]);
}

void MenuPop::setColumnX(std::size_t i, double x) {
    if (auto clip = column[i].lock()) clip->setX(x);
}

void MenuPop::slideEnd() {
    // The followers were heading for the lead's x, so each one still has to be put at its own
    // drawn x.
    for (std::size_t i = 0; i < column.size(); ++i)
        setColumnX(i, endX[i]);
    btnMoveFlg = 0;
    popAnimStat = STEP_END;
    Tutility::toEnabled(*this, true);
    openEnd();
}

void MenuPop::act(int flg) {
    switch (flg) {
    case BTN_SELECT:
        game->sceneController->toScene("SelectScene");
        game->soundMaster->playSE("SE_TAP");
        break;
    case BTN_LINE:
        lineAtPop.top(*this, *game).popOpen();
        break;
    case BTN_OSUSUME:
        game->adManager->_start_jishaWall();
        break;
    case BTN_SHARE:
        sharePop.top(*this, *game).popOpen("game");
        break;
    case BTN_BGM:
        game->pro->changeSoundBgmFlg(soundButton("_bgmBtn"));
        break;
    case BTN_SE:
        game->pro->changeSoundSeFlg(soundButton("_seBtn"));
        break;
    default:
        break;
    }
}

// Open dialogs are closed first. `get()` may give null for one not made yet, and one whose `stat`
// is not 1 is passed over.
void MenuPop::closeCommon() {
    for (BasePop* pop : {static_cast<BasePop*>(lineAtPop.get()), static_cast<BasePop*>(sharePop.get())})
        if (pop && pop->getStat() == 1) pop->closeCommon();
    BasePop::closeCommon();
}

void MenuPop::_remove() {
    // The dialogs are children of this menu, so they are released before the base class removes
    // it.
    lineAtPop.release();
    sharePop.release();
    BasePop::_remove();
}
