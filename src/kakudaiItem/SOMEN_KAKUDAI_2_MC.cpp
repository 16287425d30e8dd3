/*
 * Plays a catching game in rounds: a noodle flows by, a tap sends the hand down, and a catch fills
 * the meter by the noodle's colour number. `gameStart()` opens a round and `play_loop()` advances
 * it one frame at a time by `animStat`, from waiting to the catch and on to the clearing or back
 * to waiting. The steps change when the hand's clip stands on certain labels, so its timeline sets
 * the timing. `somenColor` is shared throughout: it picks the frames and labels and is also the
 * number of lamps won.
 */
#include "kakudaiItem/SOMEN_KAKUDAI_2_MC.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/MyUtil.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "runtime/HitTest.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

const char* const FLOW = "_somenAnimMC";
const char* const HAND = "_handAnimMC";
const char* const BOWL = "_somenInShiruMC";
const char* const METER = "_meter";

// Builds names such as "START_2" or, with a suffix, "_light3MC".
std::string numbered(const char* prefix, int n, const char* suffix = "") {
    return prefix + std::to_string(n) + suffix;
}

} // namespace

rt::Contract SOMEN_KAKUDAI_2_MC::contract() {
    rt::Contract c;
    c.symbol = "SOMEN_KAKUDAI_2_MC";
    rt::Contract::Child flow{FLOW, rt::ChildKind::Symbol};
    for (int colour = 1; colour <= SOMEN_TYPE_MAX; ++colour)
        for (const char* end : {"START_", "END_"})
            flow.labels.push_back(numbered(end, colour));
    rt::Contract::Child hand{HAND,
                             rt::ChildKind::Symbol,
                             1,
                             {"CATCH_START", "CLOSE_HASHI", "CATCH_END", "CLEAR_ANIM_START", "OPEN_HASHI"}};
    // Frame 1 is shown at rest and frame 2 when the chopsticks close; the labels hold a picture of
    // them with a noodle of each colour.
    rt::Contract::Child chopsticks{std::string(HAND) + "/_handMC", rt::ChildKind::Symbol, 2};
    for (int colour = 1; colour <= SOMEN_TYPE_MAX; ++colour)
        chopsticks.labels.push_back(numbered("SOMEN_", colour));
    c.children = {flow,
                  {std::string(FLOW) + "/_somenMC", rt::ChildKind::Symbol, SOMEN_TYPE_MAX},
                  {std::string(FLOW) + "/_hitAreaMC", rt::ChildKind::Any},
                  {"_somenHitAreaMC", rt::ChildKind::Any},
                  hand,
                  chopsticks,
                  {BOWL, rt::ChildKind::Symbol, SOMEN_TYPE_MAX},
                  {METER, rt::ChildKind::Symbol}};
    for (int n = 1; n <= LIGHT_MAX; ++n) {
        const std::string lamp = std::string(METER) + "/" + numbered("_light", n, "MC");
        c.children.push_back({lamp, rt::ChildKind::Symbol, 0, {"START_LIGHT"}});
        c.children.push_back({lamp + "/_lightMC", rt::ChildKind::Symbol, SOMEN_TYPE_MAX});
    }
    c.sounds = {"SE_SUITEKI"};
    return c;
}

void SOMEN_KAKUDAI_2_MC::init() {
    // A missing parent or child gives an empty handle, so lookups inside a missing part can be
    // chained without a check. Clips are stopped here so that they stay still until the game plays
    // them.
    const auto take = [](rt::Node* parent, const std::string& name) {
        rt::Node* mc = parent ? parent->childByName(name) : nullptr;
        if (!mc) return rt::Handle();
        Tutility::toEnabled(*mc, false);
        if (auto* clip = dynamic_cast<rt::Clip*>(mc)) clip->stop();
        return mc->handle();
    };
    somenAnimMC = take(this, FLOW);
    somenMC = take(childByName(FLOW), "_somenMC");
    hitAreaMC = take(childByName(FLOW), "_hitAreaMC");
    somenHitAreaMC = take(this, "_somenHitAreaMC");
    handAnimMC = take(this, HAND);
    handMC = take(childByName(HAND), "_handMC");
    somenInShiruMC = take(this, BOWL);
    Tutility::setShown(somenInShiruMC, false);
    rt::Node* meter = childByName(METER);
    if (meter) Tutility::toEnabled(*meter, false);
    for (int n = 1; n <= LIGHT_MAX; ++n) {
        lights[n - 1] = take(meter, numbered("_light", n, "MC"));
        lightColours[n - 1] = take(lights[n - 1].lock().get(), "_lightMC");
        // Hidden means unlit: `meterUpdate()` reads a lamp's visibility to tell whether it still
        // has to be lit.
        Tutility::setShown(lights[n - 1], false);
    }
    Tutility::setShown(somenAnimMC, false);
    // The tap is only noted here; `play_loop()` uses it on its next frame.
    tapOn<SOMEN_KAKUDAI_2_MC>(*this, [](SOMEN_KAKUDAI_2_MC& view) { view.touchFlg = 1; });
}

// Also called after a catch that leaves the meter unfilled. It shows the flow that the catch had
// hidden, and leaves `lightNum` alone so that the lamps won carry over.
void SOMEN_KAKUDAI_2_MC::gameStart() {
    animStat = STEP_TAIKI;
    Tutility::setShown(somenAnimMC, true);
    if (auto hand = part(handAnimMC)) hand->showFrame(1);
    if (auto chopsticks = part(handMC)) chopsticks->showFrame(1);
    isCatch = false;
    drawSomen();
}

void SOMEN_KAKUDAI_2_MC::drawSomen() {
    // One number ties the picture to its path: colour 2 shows frame 2 and plays from "START_2".
    somenColor = MyUtil::xGetRandom(1, SOMEN_TYPE_MAX);
    if (auto somen = part(somenMC)) somen->showFrame(somenColor);
    if (auto flow = part(somenAnimMC)) flow->playFrom(flow->frameOfLabel(numbered("START_", somenColor)));
}

void SOMEN_KAKUDAI_2_MC::play_loop() {
    KakudaiBaseMC::play_loop();
    // Read and cleared whatever the step, so a tap made while the hand is moving is lost and does
    // not start another catch later.
    const bool tapped = std::exchange(touchFlg, 0) != 0;
    switch (animStat) {
    case STEP_TAIKI:
        waitFrame(tapped);
        break;
    case STEP_CATCH_ANIM:
        catchFrame();
        break;
    case STEP_CLEAR_ANIM:
        clearFrame();
        break;
    default:
        break;
    }
}

// The noodle that reaches the end of its stretch flows by again, perhaps in another colour.
void SOMEN_KAKUDAI_2_MC::waitFrame(bool tapped) {
    if (tapped) {
        if (auto hand = part(handAnimMC)) hand->playFrom(hand->frameOfLabel("CATCH_START"));
        animStat = STEP_CATCH_ANIM;
    }
    auto flow = part(somenAnimMC);
    // Looked at on the frame of the tap as well, so a noodle just at its end is still replaced as
    // the hand sets out.
    if (flow && flow->currentFrame() == flow->frameOfLabel(numbered("END_", somenColor))) drawSomen();
}

// The catch is judged on the frame where the chopsticks close, not at the tap, so the player has
// to tap ahead of the noodle. The result waits in `isCatch` until the hand reaches "CATCH_END".
void SOMEN_KAKUDAI_2_MC::catchFrame() {
    auto hand = part(handAnimMC);
    if (!hand) return;
    if (hand->currentFrame() == hand->frameOfLabel("CLOSE_HASHI")) {
        if (auto chopsticks = part(handMC)) chopsticks->showFrame(2);
        auto zone = somenHitAreaMC.lock();
        auto noodle = hitAreaMC.lock();
        // If either area is missing, this counts as a miss.
        isCatch = zone && noodle && rt::boxesOverlap(*zone, *noodle);
        if (game && game->soundMaster) game->soundMaster->playSE("SE_SUITEKI");
        if (!isCatch) return;
        // Replaces the empty closed chopsticks of frame 2 with those holding this noodle, while
        // the flowing one is taken away below.
        if (auto chopsticks = part(handMC)) chopsticks->showFrame(numbered("SOMEN_", somenColor));
        if (auto flow = part(somenAnimMC)) {
            flow->stop();
            flow->setVisible(false);
        }
    } else if (hand->currentFrame() == hand->frameOfLabel("CATCH_END")) {
        if (isCatch) {
            hand->playFrom(hand->frameOfLabel("CLEAR_ANIM_START"));
            animStat = STEP_CLEAR_ANIM;
            return;
        }
        // After a miss the hand goes back to rest without drawing a new noodle, since the flow was
        // never stopped.
        hand->showFrame(1);
        if (auto chopsticks = part(handMC)) chopsticks->showFrame(1);
        animStat = STEP_TAIKI;
    }
}

void SOMEN_KAKUDAI_2_MC::clearFrame() {
    auto hand = part(handAnimMC);
    if (!hand) return;
    // The noodle is let go and the lamps are lit here, ahead of the clip's last frame, where
    // `clearJunbiFlg` decides between another round and the end.
    if (hand->currentFrame() == hand->frameOfLabel("OPEN_HASHI")) {
        if (auto chopsticks = part(handMC)) chopsticks->showFrame(1);
        if (auto bowl = part(somenInShiruMC)) {
            bowl->showFrame(somenColor);
            bowl->setVisible(true);
        }
        meterUpdate();
    } else if (hand->currentFrame() == hand->totalFrames()) {
        if (clearJunbiFlg != 1) {
            gameStart();
            return;
        }
        animStat = STEP_END;
        clearDentatuFlg = 1;
        // The view stops taking taps once the stage is solved.
        Tutility::toEnabled(*this, false);
    }
}

// Lamps lit earlier keep their colours; the new ones take this noodle's.
void SOMEN_KAKUDAI_2_MC::meterUpdate() {
    lightNum += somenColor;
    // The cap keeps the loop below within the lamps, however far the last noodle overshoots.
    // Otherwise the sum stands: with two lamps lit, colour 2 makes four, and lamps 3 and 4 light
    // up in it.
    if (lightNum >= LIGHT_MAX) {
        lightNum = LIGHT_MAX;
        clearJunbiFlg = 1;
    }
    for (int n = 0; n < lightNum; ++n) {
        auto lamp = part(lights[n]);
        // Skipping lamps already shown also keeps their lighting animation from starting again.
        if (!lamp || lamp->visible()) continue;
        lamp->setVisible(true);
        if (auto colour = part(lightColours[n])) colour->showFrame(somenColor);
        lamp->playFrom(lamp->frameOfLabel("START_LIGHT"));
    }
}

// The hand and the noodle stop with the view.
void SOMEN_KAKUDAI_2_MC::_remove() {
    // The clips must be stopped before the handles are emptied, as they are reached through them.
    for (const rt::Handle* mc : {&handAnimMC, &somenAnimMC})
        if (auto clip = part(*mc)) clip->stop();
    somenAnimMC = somenMC = hitAreaMC = somenHitAreaMC = handAnimMC = handMC = somenInShiruMC = {};
    lights = lightColours = {};
    KakudaiBaseMC::_remove();
}

void register_SOMEN_KAKUDAI_2_MC(rt::Registry& registry) {
    registerKakudaiView<SOMEN_KAKUDAI_2_MC>(registry, "SOMEN_KAKUDAI_2_MC");
}
