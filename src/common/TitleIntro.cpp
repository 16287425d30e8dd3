/*
 * Runs the title card's intro as a small state machine that counts frames, not time. headerLoop
 * steps the timed states, and its result tells the scene whether to go on with the rest of its
 * frame. The last timed state hands over to headerMoveLoop, which the scene calls while
 * headerMoving is true. headerEnd then hides the clips and reports to the owner. Clips are held by
 * handle and locked at each use, so one that is gone is passed over.
 */
#include "common/TitleIntro.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StageRules.h"
#include "lib/Tutility.h"
#include "runtime/TextField.h"
#include "system/Ad.h"

#include <cmath>
#include <utility>

namespace {

constexpr double OUT_OF_VIEW_X = 2000; // the backdrop, once the card rests
constexpr double TITLE_START_Y = 475;  // the card's first place
// A full fade takes 20 frames at this step, which fits into the 24 frames of the fade-in state at
// the default rate.
constexpr double FADE_STEP = 0.05;     // opacity per frame of the card and the backdrop
constexpr double FOOTER_HEIGHT = 100;

// Does nothing when the parent is gone or has no text field of that name.
void setText(const rt::Node* parent, const char* name, const std::string& text) {
    if (auto* f = parent ? parent->childAs<rt::TextField>(name) : nullptr) f->setText(text);
}

} // namespace

TitleIntro::TitleIntro(Owner& o, Def d) : owner(o), def(std::move(d)) {
    if (auto title = def.titleMC.lock()) {
        title->setY(title->y() - def.saHeight);
        Tutility::toEnabled(*title, false);
        // Must be read after the shift and before the card goes to its start: a card laid out at
        // 100 with a saHeight of 30 rests at 70.
        headerStandardY = title->y();
        title->setY(TITLE_START_Y);
        title->setAlpha(0);
    }
    if (auto mini = def.miniTitleMC.lock()) {
        mini->setY(mini->y() - def.saHeight);
        Tutility::toEnabled(*mini, false);
    }
    if (auto backdrop = def.headerFadeMC.lock()) {
        backdrop->setPosition({0, 0});
        backdrop->setVisible(true);
    }
}

void TitleIntro::writeTitleTexts(int selectNo, const std::string& stageName) {
    const std::string no = Tables::getTwoDigitNo(selectNo);
    auto title = def.titleMC.lock();
    setText(title.get(), "_stageNoTxt", no);
    setText(title.get(), "_stageNameTxt", stageName);
    setText(def.miniTitleMC.lock().get(), "_stageNameTxt", "ステージ" + no + "\u3000" + stageName);
}

bool TitleIntro::headerLoop() {
    switch (headerStatFlg) {
    case 0:
        return waitFrame();
    case 1:
        return fadeInFrame();
    case 2:
        return holdFrame();
    // From state 3 on the intro no longer holds back the frame step; the glide runs through
    // headerMoveLoop alone.
    default:
        return true;
    }
}

// The first second; at its end the character pop-up is prepared for this scene.
bool TitleIntro::waitFrame() {
    // Counts before it compares, so at 24 fps the 24th call changes the state.
    if (++headerStatDelayCnt < def.fps) return false;
    nextState();
    if (auto chars = def.charSelectPop.as<CharSelectPop>()) {
        chars->setPage();
        chars->setCallBack(def.pickCallBack);
    }
    return false;
}

// The second second: the card fades in; then the ambient sound starts.
bool TitleIntro::fadeInFrame() {
    Tutility::addAlpha(def.titleMC, FADE_STEP);
    if (++headerStatDelayCnt < def.fps) return false;
    nextState();
    // The state has already advanced, so a replay skips only the sound.
    if (def.checkAfterFlg) return false;
    SoundMaster& sound = *game().soundMaster;
    sound.stopSEAll();
    if (def.stageSeNo > 0) sound.playSE("SE_STAGE_" + std::to_string(def.stageSeNo));
    return false;
}

// The card stands for 1.5 s, while the rest of the frame step runs; then the music changes and
// the card starts to move. In a replay the frame of the change ends there.
bool TitleIntro::holdFrame() {
    // Multiplies before the integer division: 24 fps gives 36 frames, 25 gives 37.
    if (++headerStatDelayCnt < def.fps * 3 / 2) return true;
    nextState();
    headerMoveStart();
    SoundMaster& sound = *game().soundMaster;
    sound.stopBGM();
    if (def.checkAfterFlg) {
        sound.playBGM("BGM_SOTO_" + std::to_string(def.stageEndBgmNo));
        if (auto chars = def.charSelectPop.as<CharSelectPop>()) chars->setAfterFWaku();
        return false;
    }
    sound.playBGM(StageRules::of(def.stageTag).scenarioBgm);
    return true;
}

void TitleIntro::nextState() {
    ++headerStatFlg;
    headerStatDelayCnt = 0;
}

void TitleIntro::headerMoveStart() {
    auto title = def.titleMC.lock();
    // Without a card the start equals the end, the distance is 0 and the first headerMoveLoop ends
    // the intro, so the owner is still told.
    headerStartY = title ? title->y() : headerStandardY;
    headerEndY = headerStandardY;
    headerMoveAll = headerMoveRest = std::abs(headerEndY - headerStartY);
    headerMoveFlg = true;
}

// Eases out: the remaining distance shrinks to 0.8 of itself each frame. From 475 to 75 it goes
// 400, 320, 256, so the card stands at 395 and then 331, and the move ends on the 27th frame.
void TitleIntro::headerMoveLoop() {
    headerMoveRest *= headerMoveSpeed;
    auto title = def.titleMC.lock();
    // The distance is a divisor below, so a move of length 0 must not get there.
    if (title && headerMoveAll > 0)
        title->setY(headerStartY + (headerEndY - headerStartY) * (1 - headerMoveRest / headerMoveAll));
    Tutility::addAlpha(def.titleMC, -FADE_STEP);
    Tutility::addAlpha(def.headerFadeMC, -FADE_STEP);
    // The cast drops the fraction, so the move ends once less than one point remains.
    if (static_cast<int>(headerMoveRest) <= 0) headerEnd();
}

void TitleIntro::headerEnd() {
    // Cleared before the owner is called, so headerMoving is already false inside its callback.
    headerMoveFlg = false;
    if (auto title = def.titleMC.lock()) {
        // Covers the last fraction of a point that the easing leaves. Opacity returns to 1 only
        // after the card is hidden, so it does not flash up.
        title->setY(headerEndY);
        title->setVisible(false);
        title->setAlpha(1);
    }
    if (auto backdrop = def.headerFadeMC.lock()) {
        backdrop->setVisible(false);
        backdrop->setX(OUT_OF_VIEW_X);
        backdrop->setAlpha(1);
    }
    owner.titleIntroEnded();
    if (!def.checkAfterFlg) startFooter();
}

void TitleIntro::startFooter() {
    GameContext& m = game();
    if (!m.ad_fotter) return;
    const double stdY = m.pro->getStdY();
    // A strip centred on the stage along the bottom of the display: a stage 1000 wide with a
    // display of 900 puts its left edge at 50.
    m.ad_fotter->_start({(m.stageWidth - m.displayWidth) / 2.0, stdY + m.displayHeight - FOOTER_HEIGHT,
                         static_cast<double>(m.displayWidth), FOOTER_HEIGHT});
}
