/*
 * A tap on the app lights the view and starts a short counted wait, after which the remark is set
 * and the view is flagged to close. The tap handler only arms the wait through animStat; play_loop
 * counts it and finishes. animFlg stays up from the first tap until the remark.
 */
#include "kakudaiItem/HANABI_KAKUDAI_1_MC.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

namespace {

constexpr double DELAY_SECONDS = 0.4; // from the tap to the remark

} // namespace

rt::Contract HANABI_KAKUDAI_1_MC::contract() {
    rt::Contract c;
    c.symbol = "HANABI_KAKUDAI_1_MC";
    c.children = {{"_haikeiMC", rt::ChildKind::Symbol, FRAME_LIT},
                  {"_lightAppMC", rt::ChildKind::Symbol, FRAME_LIT}};
    c.sounds = {"SE_TAP"};
    return c;
}

void HANABI_KAKUDAI_1_MC::init() {
    showFrame(1);
    if (rt::Node* picture = childByName("_haikeiMC")) Tutility::toEnabled(*picture, false);
    if (rt::Node* app = childByName("_lightAppMC"))
        tapOn<HANABI_KAKUDAI_1_MC>(*app, [](HANABI_KAKUDAI_1_MC& view) { view.onLightApp(); });
}

// Every tap sounds; only the first switches the light on.
void HANABI_KAKUDAI_1_MC::onLightApp() {
    if (game) game->soundMaster->playSE("SE_TAP");
    if (lightFlg != 0) return;
    lightFlg = 1;
    for (const char* name : {"_lightAppMC", "_haikeiMC"})
        if (auto* mc = dynamic_cast<rt::Clip*>(childByName(name))) mc->showFrame(FRAME_LIT);
    animFlg = 1;
    delayCnt = 0;
    animStat = STEP_DELAY;
}

void HANABI_KAKUDAI_1_MC::play_loop() {
    KakudaiBaseMC::play_loop();
    // The count advances only in STEP_DELAY; at 24 fps the limit is 9.6 cut to 9, so the ninth
    // counted frame goes on.
    if (animStat != STEP_DELAY || ++delayCnt < static_cast<int>((game ? game->fps : 24) * DELAY_SECONDS))
        return;
    talkBokuSet(2, 1);
    animFlg = 0;
    kakudaiCloseFlg = 1;
    // Leaving STEP_DELAY keeps the remark from being set again next frame.
    animStat = STEP_END;
}

void register_HANABI_KAKUDAI_1_MC(rt::Registry& registry) {
    registerKakudaiView<HANABI_KAKUDAI_1_MC>(registry, "HANABI_KAKUDAI_1_MC");
}
