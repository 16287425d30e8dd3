/*
 * Puts the friend notice on screen, with button presses stored by number and carried out in
 * `play_loop`, which opens the browser page or starts the close.
 */
#include "pop/LineAtPop.h"

#include "GameContext.h"
#include "lib/DrawnPath.h"
#include "lib/MyUtil.h"
#include "lib/Tutility.h"

rt::Contract LineAtPop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_kokutiMC", rt::ChildKind::Any},
                  {"_dialogMC/_tuikaBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_closeBtn", rt::ChildKind::Symbol}};
    return c;
}

void LineAtPop::init() {
    Tutility::toEnabled(DrawnPath::at(*this, "_dialogMC/_kokutiMC"), false);
    bindPress("_tuikaBtn", BTN_TUIKA);
    bindPress("_closeBtn", BTN_CLOSE);
}

// Presses while the timeline still plays (opening or closing) are dropped.
bool LineAtPop::play_loop() {
    if (stat == 0) return false;
    // Taken before the animation test, so a press made during the animation is used up here and
    // can't act later.
    const int flg = takePress();
    if (isPlaying()) return true;
    if (flg == BTN_TUIKA)
        MyUtil::_line_friend(game->domain, game->appID);
    else if (flg == BTN_CLOSE)
        closeCommon();
    return true;
}
