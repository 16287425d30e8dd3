/*
 * Plays a puzzle in which the butterflies must be tapped in ascending order. Taps wait in touchFlg
 * until play_loop hands them to onTap; a full correct run starts the closing animation and then
 * caught, while a wrong one swaps the butterflies for their fliers and fades them out in fly.
 * After a failure the butterflies stay hidden until open sets up a new try. activeFlg holds the
 * last accepted number and touchNum the count of accepted taps, and the order is right while the
 * two are equal.
 */
#include "kakudaiItem/MUSHI_KAKUDAI_2_MC.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr int FRAME_REST = 1;
constexpr int ALPHA_FULL = 100; // hundredths
constexpr int ALPHA_STEP = 5;   // lost a frame by each flier

std::string butterfly(int no) {
    return "_butterfly" + std::to_string(no) + "MC";
}
std::string flier(int no) {
    return "_fly" + std::to_string(no) + "MC";
}

} // namespace

rt::Contract MUSHI_KAKUDAI_2_MC::contract() {
    rt::Contract c;
    c.symbol = "MUSHI_KAKUDAI_2_MC";
    for (int no = 1; no <= BUTTERFLY_MAX; ++no) {
        c.children.push_back({butterfly(no), rt::ChildKind::Symbol, 1, {"PLAY_HABATAKI"}});
        c.children.push_back({flier(no), rt::ChildKind::Symbol});
    }
    c.sounds = {"SE_TAP"};
    c.steps = {"boku_talk_3_1", "boku_talk_3_2"};
    return c;
}

void MUSHI_KAKUDAI_2_MC::init() {
    for (int no = 1; no <= BUTTERFLY_MAX; ++no) {
        if (rt::Node* mc = childByName(butterfly(no))) {
            // Makes the whole butterfly one tap target, whatever child lies under the touch.
            mc->setTouchChildren(false);
            tapOn<MUSHI_KAKUDAI_2_MC>(*mc, [no](MUSHI_KAKUDAI_2_MC& view) { view.touchFlg = no; });
        }
        if (auto* mc = dynamic_cast<rt::Clip*>(childByName(flier(no)))) {
            Tutility::toEnabled(*mc, false);
            mc->stop();
            mc->setVisible(false);
        }
    }
    rest(true);
}

void MUSHI_KAKUDAI_2_MC::open() {
    // Acts only after a failed try, so opening the view again keeps a half-finished sequence, and
    // a solved view stays solved.
    if (animStat != STEP_TAIKI || failFlg != 1) return;
    failFlg = 0;
    touchNum = 0;
    activeFlg = 0;
    for (int no = 1; no <= BUTTERFLY_MAX; ++no) {
        if (rt::Node* mc = childByName(butterfly(no))) mc->setVisible(true);
        if (auto* mc = dynamic_cast<rt::Clip*>(childByName(flier(no)))) {
            mc->stop();
            mc->setVisible(false);
        }
    }
}

void MUSHI_KAKUDAI_2_MC::play_loop() {
    KakudaiBaseMC::play_loop();
    const int tapped = std::exchange(touchFlg, 0);
    switch (animStat) {
    case STEP_TAIKI:
        if (tapped > 0) onTap(tapped);
        return;
    case STEP_ANIM: {
        auto* last = dynamic_cast<rt::Clip*>(childByName(butterfly(BUTTERFLY_MAX)));
        // All butterflies start flapping in the same frame, and the last one serves as the clock
        // for the end.
        if (last && last->currentFrame() == last->totalFrames()) caught();
        return;
    }
    case STEP_FAIL:
        return fly();
    default:
        return;
    }
}

// A number not above the last one accepted is ignored without a sound; the k-th accepted tap must be
// on butterfly k.
void MUSHI_KAKUDAI_2_MC::onTap(int no) {
    if (no <= activeFlg) return;
    activeFlg = no;
    ++touchNum;
    if (game) game->soundMaster->playSE("SE_TAP");
    // Tapping 1 and then 3 gives activeFlg 3 but touchNum 2, so they fly away; tapping 1 twice
    // stops at the test above and costs nothing.
    if (activeFlg != touchNum) return flyAway();
    if (touchNum < PASSWORD_MAX) {
        if (auto* mc = dynamic_cast<rt::Clip*>(childByName(butterfly(no)))) mc->playFrom("PLAY_HABATAKI");
        return;
    }
    for (int n = 1; n <= BUTTERFLY_MAX; ++n)
        if (auto* mc = dynamic_cast<rt::Clip*>(childByName(butterfly(n)))) mc->playFrom("PLAY_HABATAKI");
    // Locks the input for the closing animation; caught releases it.
    animFlg = 1;
    animStat = STEP_ANIM;
}

void MUSHI_KAKUDAI_2_MC::flyAway() {
    for (int no = 1; no <= BUTTERFLY_MAX; ++no) {
        rt::Node* resting = childByName(butterfly(no));
        auto* mc = dynamic_cast<rt::Clip*>(childByName(flier(no)));
        if (!resting || !mc) continue;
        resting->setVisible(false);
        // Each flier starts where its butterfly rests. Position and opacity are set again on each
        // failure because fly has moved and faded the fliers.
        mc->setPosition({resting->x(), resting->y()});
        mc->setAlpha(1);
        mc->setVisible(true);
        mc->play();
    }
    flyAlpha = ALPHA_FULL;
    animStat = STEP_FAIL;
}

// The fliers fade together, so one count of hundredths stands for the opacity of each, the one tapped
// out of turn included: a node's opacity stops at 0, while the fly-away ends once it would be below.
void MUSHI_KAKUDAI_2_MC::fly() {
    // From 100 in steps of 5, the 20th call reaches 0 and still moves the fliers; the 21st reaches
    // -5 and ends the flight.
    flyAlpha -= ALPHA_STEP;
    for (int no = 1; no <= BUTTERFLY_MAX; ++no)
        if (rt::Node* mc = childByName(flier(no))) {
            // The clamp matters on that last call, when the count is already negative.
            mc->setAlpha(std::max(flyAlpha, 0) / 100.0);
            // The step is added on each call, so a flier travels 21 times its entry in all.
            const Move& step = MOVE_ARR[no - 1];
            mc->setPosition({mc->x() + step.x, mc->y() + step.y});
        }
    if (flyAlpha >= 0) return;
    for (int no = 1; no <= BUTTERFLY_MAX; ++no)
        if (auto* mc = dynamic_cast<rt::Clip*>(childByName(flier(no)))) {
            mc->stop();
            mc->setVisible(false);
        }
    talkBokuSet(3, 1);
    rest(false);
    // Lets the next open reset the counters, which still hold the failed try until then.
    failFlg = 1;
    animFlg = 0;
    animStat = STEP_TAIKI;
}

void MUSHI_KAKUDAI_2_MC::caught() {
    talkBokuSet(3, 2);
    itemOpenFlg = INSECT;
    stageDentatuFlg = 1;
    rest(false);
    animFlg = 0;
    // No branch of play_loop or open acts in this state, so the insect is given once.
    animStat = STEP_END;
}

void MUSHI_KAKUDAI_2_MC::rest(bool shown) {
    for (int no = 1; no <= BUTTERFLY_MAX; ++no)
        if (auto* mc = dynamic_cast<rt::Clip*>(childByName(butterfly(no)))) {
            // Returning to the first frame also undoes a flap that was under way, so butterflies
            // shown again by open are at rest.
            mc->showFrame(FRAME_REST);
            mc->setVisible(shown);
        }
}

void register_MUSHI_KAKUDAI_2_MC(rt::Registry& registry) {
    registerKakudaiView<MUSHI_KAKUDAI_2_MC>(registry, "MUSHI_KAKUDAI_2_MC");
}
