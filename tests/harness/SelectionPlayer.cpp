/*
 * Plays the stage selection through the harness by tapping paths in the node tree. `choose` relies
 * on `turnTo`, which waits for `idle` before it reads the page or taps, and `idle` looks up the
 * scene and the stage states afresh on each check.
 */
#include "harness/SelectionPlayer.h"

#include "SelectScene.h"
#include "Tables.h"
#include "lib/Pro.h"

#include <algorithm>

std::string SelectionPlayer::pagePath(int pageNo) {
    return "SelectScene/_page" + std::to_string(pageNo);
}

std::string SelectionPlayer::framePath(int stageNo) {
    // Four frames to a page: stage 8 is on page (8 - 1) / 4 + 1 = 2 and is frame 7 % 4 + 1 = 4
    // there.
    return pagePath(pageOf(stageNo)) + "/_wakuAnim" + std::to_string((stageNo - 1) % 4 + 1) + "MC";
}

SelectScene* SelectionPlayer::scene() const {
    return dynamic_cast<SelectScene*>(h.find("SelectScene"));
}

// Idle also means that no clear or unlock of the shown page is still due: it would start next frame.
bool SelectionPlayer::idle() const {
    const SelectScene* s = scene();
    if (!s || s->getSceneStat() != SelectScene::STEP_TAIKI || s->getMoveFlg() > 0) return false;
    if (!h.shown(pagePath(s->getPageNo()))) return false;
    const rt::Node* notice = h.find("SelectScene/_noticePop");
    if (notice && notice->visible()) return false;
    const int stages = h.game()._tables->getStageNum();
    // The last page may be short: with 6 stages, page 2 looks at stages 5 and 6 and stops.
    for (int stageNo = (s->getPageNo() - 1) * 4 + 1; stageNo <= std::min(stages, s->getPageNo() * 4);
         ++stageNo) {
        const int state = h.game().pro->getStageStatFlg(stageNo);
        if (state == Tables::STEP_KAIHO_TAIKI || state == Tables::STEP_CLEAR_TAIKI) return false;
    }
    return true;
}

bool SelectionPlayer::waitIdle(int maxFrames) {
    return h.until([&] { return idle(); }, maxFrames);
}

bool SelectionPlayer::turnTo(int pageNo) {
    // The bound ends the loop when the taps do not bring the page nearer.
    for (int turns = 0; turns < 20; ++turns) {
        if (!waitIdle()) return false;
        const int now = scene()->getPageNo();
        if (now == pageNo) return true;
        h.tap(now < pageNo ? "SelectScene/_footerMC/_rightBtn" : "SelectScene/_footerMC/_leftBtn");
        // Gives the tap time to start the turn; without it the next wait could still find the old
        // page idle and tap again.
        h.frames(2);
    }
    return false;
}

bool SelectionPlayer::choose(int stageNo) {
    if (!turnTo(pageOf(stageNo))) return false;
    h.tap(framePath(stageNo));
    // True means that the frame was tapped, not that the stage has opened.
    return true;
}
