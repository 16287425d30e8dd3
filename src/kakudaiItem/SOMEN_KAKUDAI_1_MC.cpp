/*
 * Turns an up and down drag into saw strokes. `onDown()` sets the grip and the reference height,
 * `onMove()` compares the touch with both the last report and that reference, and `stroke()`
 * widens the cut and ends the play at the last one. `init()` must run first, as it measures the
 * saw's and the cut's starting sizes and positions.
 */
#include "kakudaiItem/SOMEN_KAKUDAI_1_MC.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/MyClickManager.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "runtime/HitTest.h"

#include <cmath>
#include <utility>

namespace {

const char* const SAW = "_nokogiriMC";
const char* const PIECE = "_fallTakeMC";
const char* const CUT = "_maskKirekomiMC";

} // namespace

rt::Contract SOMEN_KAKUDAI_1_MC::contract() {
    rt::Contract c;
    c.symbol = "SOMEN_KAKUDAI_1_MC";
    c.children = {{SAW, rt::ChildKind::Any}, {PIECE, rt::ChildKind::Any}, {CUT, rt::ChildKind::Any}};
    c.sounds = {"SE_NOKOGIRI", "SE_KAKUZAI"};
    return c;
}

void SOMEN_KAKUDAI_1_MC::init() {
    for (auto [name, slot] : {std::pair{SAW, &nokogiriMC}, {PIECE, &fallTakeMC}, {CUT, &maskKirekomiMC}})
        if (rt::Node* mc = childByName(name)) {
            Tutility::toEnabled(*mc, false);
            *slot = mc->handle();
        }
    if (auto saw = nokogiriMC.lock()) {
        // The saw's travel equals the least length of a stroke: drawn at y 200, it moves between
        // 200 and 250.
        upY = saw->y();
        downY = upY + STROKE;
    }
    if (auto cut = maskKirekomiMC.lock()) {
        // Dividing by the scale gives the width at scale 1: a cut 100 wide at scale 2 counts as
        // 50. `stroke()` sets an absolute scale from this, so it must be measured before the first
        // stroke.
        maskWidth = cut->width() / cut->scaleX();
        if (auto piece = fallTakeMC.lock()) piece->setMask(maskKirekomiMC);
    }
    if (!game || !game->myClickManager) return;
    // Wraps a member function as a listener that reaches the view through its handle, so a touch
    // after the view's end is dropped.
    const auto bind = [self = handle()](void (SOMEN_KAKUDAI_1_MC::*on)(const rt::PointerEvent&)) {
        return [self, on](const rt::PointerEvent& e) {
            if (auto view = self.as<SOMEN_KAKUDAI_1_MC>()) (view.get()->*on)(e);
        };
    };
    MyClickManager& touch = *game->myClickManager;
    touch.addEventListenerDown(*this, bind(&SOMEN_KAKUDAI_1_MC::onDown));
    touch.addEventListenerMove(*this, bind(&SOMEN_KAKUDAI_1_MC::onMove));
    touch.addEventListenerUP(*this, [self = handle()](const rt::PointerEvent&) {
        if (auto view = self.as<SOMEN_KAKUDAI_1_MC>()) view->onUp();
    });
}

// Gripped or not, the touch's y is where the next stroke is measured from.
void SOMEN_KAKUDAI_1_MC::onDown(const rt::PointerEvent& e) {
    if (auto saw = nokogiriMC.lock(); saw && rt::boxContains(*saw, e.stagePoint)) touchFlg = 1;
    touchPointY = e.stagePoint.y;
    stdPointY = touchPointY;
}

// A stroke needs the touch to move the saw's way since the last report and to lie more than a
// stroke's length from where the last stroke ended.
void SOMEN_KAKUDAI_1_MC::onMove(const rt::PointerEvent& e) {
    if (touchFlg != 1) return;
    oldtTouchPointY = touchPointY;
    touchPointY = e.stagePoint.y;
    const bool down = nokogiriMuki == 0;
    const bool turned = down ? touchPointY > oldtTouchPointY : touchPointY < oldtTouchPointY;
    // With the saw up and the touch begun at 300, moving down to 350 is not enough; 351 brings the
    // saw down and becomes the new reference. The way back then counts from 300, which is 51 away.
    if (!turned || std::abs(touchPointY - stdPointY) <= STROKE) return;
    if (auto saw = nokogiriMC.lock()) saw->setY(down ? downY : upY);
    nokogiriMuki = down ? 1 : 0;
    stdPointY = touchPointY;
    stroke();
}

void SOMEN_KAKUDAI_1_MC::stroke() {
    ++cutCnt;
    // The scale comes from the count, not from the previous scale, so no rounding builds up: with
    // a width of 50, the first stroke gives 51 / 50 = 1.02.
    if (auto cut = maskKirekomiMC.lock()) cut->setScaleX((maskWidth + cutCnt) / maskWidth);
    SoundMaster* sound = game ? game->soundMaster.get() : nullptr;
    if (cutCnt < CUT_MAX) {
        if (sound) sound->playSE("SE_NOKOGIRI");
        return;
    }
    gimicClearFlg = 1;
    touchFlg = 0;
    // With the listeners gone no further stroke can come, so the count stays at `CUT_MAX` and the
    // piece is shifted once.
    if (game && game->myClickManager) game->myClickManager->removeEventListenerAll(*this);
    if (auto piece = fallTakeMC.lock()) {
        piece->setScale(FALL_SCALE);
        piece->setX(piece->x() + FALL_MOVE_X);
    }
    if (sound) sound->playSE("SE_KAKUZAI");
}

void register_SOMEN_KAKUDAI_1_MC(rt::Registry& registry) {
    registerKakudaiView<SOMEN_KAKUDAI_1_MC>(registry, "SOMEN_KAKUDAI_1_MC");
}
