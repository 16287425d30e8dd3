/*
 * Handles a tap in two steps: the click listener only stores the point and raises the flag, and
 * `play_loop` does the search later. Of two taps before one `play_loop`, the later point wins.
 */
#include "mc/CharPickPage.h"

#include "lib/MyClickManager.h"
#include "mc/CharWakuMC.h"
#include "runtime/HitTest.h"

CharPickPage::CharPickPage(const std::any& context) : game(context) {}

void CharPickPage::bindTap() {
    if (!game) return;
    game->myClickManager->addEventListener(
        *this, rt::whileAlive(*this, [](CharPickPage& page, const rt::PointerEvent& e) {
            page.touchFlg = 1;
            page.touchPos = e.stagePoint;
        }));
}

void CharPickPage::unbind() {
    if (game) game->myClickManager->removeEventListenerAll(*this);
}

// Hidden frames are hit as well, so a tap on a hidden frame's place picks nothing.
void CharPickPage::play_loop() {
    if (touchFlg == 0) return;
    touchFlg = 0;
    for (CharWakuMC* waku : searchOrder()) {
        if (!rt::boxContains(*waku, touchPos)) continue;
        // A locked frame ends the search too, and `selectCharNo` keeps its earlier value.
        if (waku->getStat() == 0) return;
        selectCharNo = waku->getCharNo();
        waku->changeVisibleNew();
        return;
    }
}
