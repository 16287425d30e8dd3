/*
 * Walks `reviewStat` from 1 to 3 as the buttons are pressed, and closes from 3. `play_loop` takes
 * at most one press a frame; a no in the first two steps or the second yes goes through
 * `lastStep`, which stores the answer and leaves only the no button.
 */
#include "pop/ReviewPop.h"

#include "GameContext.h"
#include "lib/MyUtil.h"
#include "lib/Pro.h"

namespace {

constexpr double CENTRE_X = 320; // the lone no button of step 3

} // namespace

rt::Contract ReviewPop::contract() {
    using K = rt::ChildKind;
    rt::Contract c;
    c.children = {{"_dialogMC/_txtMC", K::Symbol, 3},
                  {"_dialogMC/_yesBtn", K::Symbol, 3},
                  {"_dialogMC/_noBtn", K::Symbol, 3}};
    return c;
}

void ReviewPop::init() {
    part("_txtMC").setTouchEnabled(false);
    bindPress("_yesBtn", BTN_YES);
    bindPress("_noBtn", BTN_NO);
}

bool ReviewPop::play_loop() {
    if (stat == 0) return false;
    const int btn = takePress();
    if (btn == BTN_YES && reviewStat == 1) {
        reviewStat = 2;
    } else if (btn == BTN_YES && reviewStat == 2) {
        MyUtil::_review(game->domain, game->appID);
        lastStep();
    } else if (btn == BTN_NO && reviewStat < 3) {
        // The step test sends a no in step 3 on to the closing branch below.
        lastStep();
    } else if (btn == BTN_NO && !isPlaying()) {
        closeCommon();
        return true;
    } else {
        return true;
    }
    // Reached only when the step has just changed, since the closing and idle branches have
    // returned by now.
    for (const char* name : {"_txtMC", "_yesBtn", "_noBtn"})
        if (auto* clip = dynamic_cast<rt::Clip*>(&part(name))) clip->showFrame(reviewStat);
    return true;
}

void ReviewPop::lastStep() {
    reviewStat = 3;
    game->pro->setReviewFlg(REVIEW_DONE);
    part("_yesBtn").setVisible(false);
    part("_noBtn").setX(CENTRE_X);
}
