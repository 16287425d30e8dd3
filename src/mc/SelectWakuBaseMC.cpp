/*
 * Fills one stage frame from the stage's saved state and steps its two animations by watching
 * where their clips stand. changeSamune sets the still picture; startDissolve and startShutter
 * raise a flag and start the shine, and play_loop, run every frame, sees the clips reach their
 * labels or last frames, moves to the next phase and lowers the flag. The page can read those
 * flags to learn when an animation is over. The parts are held as handles taken once in _init, and
 * a missing part is skipped where it is used.
 */
#include "mc/SelectWakuBaseMC.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/SelectHakoMC.h"
#include "runtime/Registry.h"
#include "runtime/TextField.h"

#include <string>

namespace {

void setText(const rt::Handle& field, const std::string& text) {
    if (auto f = field.as<rt::TextField>()) f->setText(text);
}

} // namespace

SelectWakuBaseMC::SelectWakuBaseMC(const std::any& context) : game(context) {}

void SelectWakuBaseMC::regist(rt::Registry& registry) {
    for (const char* symbol : SLOT_SYMBOLS) {
        registry.add(
            symbol,
            [symbol](const rt::Library& library, const std::any& context) {
                auto clip = std::make_shared<SelectWakuBaseMC>(context);
                library.build(*clip, symbol, context);
                // Must follow the build, since the parts it looks up are children the build
                // creates.
                clip->_init();
                return clip;
            },
            contract());
    }
}

rt::Contract SelectWakuBaseMC::contract() {
    using K = rt::ChildKind;
    rt::Contract c;
    c.children = {{"_dialogMC", K::Symbol, 1},
                  {"_dialogMC/_stageSamuneMC", K::Symbol},
                  {"_dialogMC/_clearMarkMC", K::Symbol, 2},
                  {"_dialogMC/_maskMC", K::Any},
                  {"_dialogMC/_noZyuTxt", K::Text},
                  {"_dialogMC/_noItiTxt", K::Text},
                  {"_dialogMC/_stageTitleTxt", K::Text},
                  {"_dialogMC/_shineMC", K::Symbol, 0, {"KAIHO_START", "KAIHO_END", "CLEAR_KAIHO_START"}},
                  {"_dialogMC/_shineMC/_kaihoMaskMC", K::Any},
                  {"_dialogMC/_shutterMC", K::Symbol, 0, {"KAIHO_START", "PHOTO_CHANGE"}}};
    c.labels = {"OPEN_START", "OPEN_END", "CLOSE_START"};
    c.sounds = {"SE_CAMERA_2"};
    return c;
}

void SelectWakuBaseMC::_init() {
    rt::Node* dialog = childByName("_dialogMC");
    dialogMC = Tutility::childHandle(this, "_dialogMC");
    stageSamuneMC = Tutility::childHandle(dialog, "_stageSamuneMC");
    clearMarkMC = Tutility::childHandle(dialog, "_clearMarkMC");
    noZyuTxt = Tutility::childHandle(dialog, "_noZyuTxt");
    noItiTxt = Tutility::childHandle(dialog, "_noItiTxt");
    stageTitleTxt = Tutility::childHandle(dialog, "_stageTitleTxt");
    shineMC = Tutility::childHandle(dialog, "_shineMC");
    shutterMC = Tutility::childHandle(dialog, "_shutterMC");
    // The mask lies inside the shine, so it is looked up from there and not from the dialog.
    if (auto shine = shineMC.lock()) kaihoMaskMC = Tutility::childHandle(shine.get(), "_kaihoMaskMC");
    if (dialog) {
        Tutility::toEnabled(*dialog, false);
        if (rt::Node* mask = dialog->childByName("_maskMC")) mask->setVisible(false);
    }
}

rt::Clip* SelectWakuBaseMC::clip(const rt::Handle& h) const {
    return dynamic_cast<rt::Clip*>(h.lock().get());
}

void SelectWakuBaseMC::changeSamune(int no) {
    stageNo = no;
    GameContext& app = *game;
    // Slot 3 of page 3 asks for stage 11; with 10 stages it is hidden and takes no touch, and
    // useFlg 0 makes play_loop, popOpen and popClose return at once.
    if (no > app._tables->getStageNum()) {
        setVisible(false);
        Tutility::toEnabled(*this, false);
        showFrame(totalFrames());
        useFlg = 0;
        return;
    }
    auto box = stageSamuneMC.as<SelectHakoMC>();
    const int state = app.pro->getStageStatFlg(no);
    if (box) {
        // A stage still waiting for its unlock animation keeps the gray photo, and one waiting for
        // its clear animation the opened photo, so that each animation starts from the picture it
        // replaces.
        if (state <= Tables::STEP_KAIHO_TAIKI)
            box->changeGrayHako(no);
        else if (state <= Tables::STEP_CLEAR_TAIKI)
            box->changeHako(no);
        else
            box->changeClearHako(no);
    }
    Tutility::setShown(clearMarkMC, state >= Tables::STEP_CLEAR_TAIKI);
    if (auto* mark = clip(clearMarkMC)) mark->showFrame(app.pro->getDogaScenarioKaihoFlg(no) > 0 ? 2 : 1);
    // Stage 7 reads "0" and "7", stage 23 "2" and "3".
    setText(noZyuTxt, std::to_string(no > 9 ? no / 10 : 0));
    setText(noItiTxt, std::to_string(no % 10));
    setText(stageTitleTxt, app._tables->getStageName(no));
    Tutility::setShown(shineMC, false);
    Tutility::setShown(shutterMC, false);
}

void SelectWakuBaseMC::play_loop() {
    if (useFlg == 0) return;
    rt::Clip* shine = clip(shineMC);
    // The dissolve is over: the mask comes off so that the opened photo stands by itself, and
    // getIsDissolve falls back to 0.
    if (kaihoFlg == 1 && shine && shine->currentLabel() == "KAIHO_END") {
        hideShine();
        if (auto box = stageSamuneMC.as<SelectHakoMC>()) box->resetMask();
        kaihoFlg = 0;
    }
    if (clearKaihoFlg == 0) return;
    // The clear runs in two phases. While shineFlg is 1 the shine plays; on its last frame the
    // shutter and its sound start, and the return leaves the shutter's own checks to the next
    // call.
    if (shineFlg == 1 && shine && shine->currentFrame() == shine->totalFrames()) {
        hideShine();
        Tutility::setShown(shutterMC, true);
        if (auto* shutter = clip(shutterMC)) shutter->playFrom("KAIHO_START");
        game->soundMaster->playSE("SE_CAMERA_2");
        shineFlg = 0;
        return;
    }
    rt::Clip* shutter = clip(shutterMC);
    if (shineFlg == 1 || !shutter) return;
    // The photo changes in the middle of the shutter's run. Should the label still hold on the
    // next frame, the repeat is harmless, as the box reuses its clear picture.
    if (shutter->currentLabel() == "PHOTO_CHANGE") showClear();
    if (shutter->currentFrame() == shutter->totalFrames()) clearKaihoFlg = 0;
}

void SelectWakuBaseMC::showClear() {
    if (auto box = stageSamuneMC.as<SelectHakoMC>()) box->changeClearHako(stageNo);
    Tutility::setShown(clearMarkMC, true);
}

// The shine is hidden and flattened, so it covers nothing of the photo between its animations.
void SelectWakuBaseMC::hideShine() {
    if (auto shine = shineMC.lock()) {
        shine->setVisible(false);
        shine->setScaleX(0);
    }
}

void SelectWakuBaseMC::startDissolve() {
    kaihoFlg = 1;
    if (auto box = stageSamuneMC.as<SelectHakoMC>()) box->setKaihoBmp(kaihoMaskMC);
    if (auto* shine = clip(shineMC)) {
        // Undoes the flattening by hideShine, without which the shine would play with no width.
        shine->setScaleX(1);
        shine->setVisible(true);
        shine->playFrom("KAIHO_START");
    }
}

void SelectWakuBaseMC::startShutter() {
    clearKaihoFlg = 1;
    if (auto* shine = clip(shineMC)) {
        shine->setScaleX(1);
        shine->setVisible(true);
        shine->playFrom("CLEAR_KAIHO_START");
    }
    // Tells play_loop to wait for the shine before it looks at the shutter.
    shineFlg = 1;
}

void SelectWakuBaseMC::animStop() {
    Tutility::_stopAllMovieClips(*this);
    showFrame("OPEN_END");
    if (useFlg == 1)
        if (auto* dialog = clip(dialogMC)) dialog->showFrame(1);
}

void SelectWakuBaseMC::popOpen() {
    if (useFlg == 1) playFrom("OPEN_START");
}

void SelectWakuBaseMC::popClose() {
    if (useFlg == 1) playFrom("CLOSE_START");
}

void SelectWakuBaseMC::_remove() {
    // The box is cleared first, while its handle still leads to it.
    if (auto box = stageSamuneMC.as<SelectHakoMC>()) box->_remove();
    dialogMC = stageSamuneMC = clearMarkMC = noZyuTxt = noItiTxt = stageTitleTxt = shineMC = kaihoMaskMC =
        shutterMC = {};
    removeChildren();
}
