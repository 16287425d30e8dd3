/*
 * Runs the machine from lit buttons to the can given. A tap merely leaves its button's number in
 * `buttonFlg`; the reaction belongs to `onFrame()`, which goes by the key it is handed and by
 * `animStat`. The juice key darkens the machine and starts a wait counted in frames, and the end
 * of that wait sets the item and the end step together.
 */
#include "kakudaiItem/MUSHI_KAKUDAI_3_MC.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/MyClickManager.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

#include <string>

namespace {

constexpr double FALL_SECONDS = 0.1; // from the choice to the can's sound
constexpr double OUT_SECONDS = 1.2;  // from the choice to the can given
constexpr int FRAME_UNLIT = 1;
constexpr int FRAME_LIT = 2;

std::string button(int i) {
    return "_button" + std::to_string(i) + "MC";
}

} // namespace

MUSHI_KAKUDAI_3_MC::MUSHI_KAKUDAI_3_MC(const std::any& context)
    : KakudaiSlotMachine(context, {"_coinHitAreaMC", 2, "SE_JIHANKI_START", 2}) {}

rt::Contract MUSHI_KAKUDAI_3_MC::contract() {
    rt::Contract c;
    c.symbol = "MUSHI_KAKUDAI_3_MC";
    for (int i = 1; i <= BUTTON_MAX; ++i)
        c.children.push_back({button(i), rt::ChildKind::Symbol, FRAME_LIT});
    c.children.push_back({"_coinHitAreaMC", rt::ChildKind::Hit});
    c.children.push_back({"_lumpMC", rt::ChildKind::Any});
    c.sounds = {"SE_JIHANKI_START", "SE_DENSHI_TAP", "SE_JIHANKI_GOAL"};
    return c;
}

void MUSHI_KAKUDAI_3_MC::init() {
    if (rt::Node* lamp = childByName("_lumpMC")) {
        Tutility::toEnabled(*lamp, false);
        lamp->setVisible(false);
    }
    // The lamp is dealt with first, so it is hidden even when there is no click manager to bind
    // the buttons to.
    if (!game || !game->myClickManager) return;
    for (int i = 1; i <= BUTTON_MAX; ++i)
        if (rt::Node* mc = childByName(button(i))) {
            Tutility::toEnabled(*mc, true);
            game->myClickManager->setKey(*mc, i);
            // The listener holds a handle instead of `this`, so a tap arriving after the view has
            // gone finds nothing and does no harm.
            game->myClickManager->addEventListener(*mc, [self = handle()](const rt::PointerEvent& e) {
                auto view = self.as<MUSHI_KAKUDAI_3_MC>();
                if (view && view->game) view->buttonFlg = view->game->myClickManager->getKey(e);
            });
        }
}

void MUSHI_KAKUDAI_3_MC::light(bool on) {
    // A button that is missing or is no clip has no frames to show and is passed over.
    for (int i = 1; i <= BUTTON_MAX; ++i)
        if (auto* mc = dynamic_cast<rt::Clip*>(childByName(button(i))))
            mc->showFrame(on ? FRAME_LIT : FRAME_UNLIT);
    if (rt::Node* lamp = childByName("_lumpMC")) lamp->setVisible(on);
}

void MUSHI_KAKUDAI_3_MC::onReady() {
    light(true);
}

void MUSHI_KAKUDAI_3_MC::onFrame(int key) {
    // The juice is tested before the general `key > 0`, which leaves buttons 1, 3 and 4 for the
    // remark. Key 0 matches neither, and during the delay step keys are not looked at.
    if (animStat == STEP_BUTTON_TAIKI && key == BUTTON_JUICE) {
        if (game) game->soundMaster->playSE("SE_DENSHI_TAP");
        light(false);
        lockFor(STEP_BUTTON_DELAY);
    } else if (animStat == STEP_BUTTON_TAIKI && key > 0) {
        talkBokuSet(4, 1);
    } else if (animStat == STEP_BUTTON_DELAY) {
        const int frame = frameOfWait();
        // An exact match, so the sound is not repeated on later frames of the wait; the test for
        // the can is a lower bound instead.
        if (frame == waitFrames(FALL_SECONDS) && game) game->soundMaster->playSE("SE_JIHANKI_GOAL");
        if (frame < waitFrames(OUT_SECONDS)) return;
        itemGetFlg = ITEM_CAN;
        animStat = STEP_END;
        animFlg = 0;
    }
}

void register_MUSHI_KAKUDAI_3_MC(rt::Registry& registry) {
    registerKakudaiView<MUSHI_KAKUDAI_3_MC>(registry, "MUSHI_KAKUDAI_3_MC");
}
