/*
 * Taps leave a number in buttonPushFlg, and the next play_loop turns it into a change of rows or,
 * for the wanted jelly, into the remark and the end of the puzzle. Rows are kept per kind, so
 * jellies of one kind move together. layOut derives the positions and the wanted jelly's touch
 * state from rows, so it must follow every change to them.
 */
#include "kakudaiItem/DAGASHI_KAKUDAI_2_MC.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

#include <string>

namespace {

using namespace zoomdef;

const ZoomDef JELLY_BOX = {
    .name = "DAGASHI_KAKUDAI_2_MC",
    .file = __FILE__,
    .parent = 1,
    .fields = {"jellyGetFlg"},
    .opens = {{{.field = "jellyGetFlg", .is = 0}, {.remark = "boku_talk_2_1"}}},
};

std::string jellyName(int n) {
    return "_jelly" + std::to_string(n) + "MC";
}

} // namespace

void DAGASHI_KAKUDAI_2_MC::init() {
    ZoomDriver::init();
    // Read before layOut moves anything, since both rows are measured from this y.
    if (const rt::Node* first = childByName(jellyName(1))) upperY = first->y();
    for (int n = 1; n <= JELLY_MAX; ++n)
        if (rt::Node* jelly = childByName(jellyName(n))) {
            jelly->setTouchChildren(false);
            tapOn<DAGASHI_KAKUDAI_2_MC>(*jelly, [n](DAGASHI_KAKUDAI_2_MC& v) { v.buttonPushFlg = n; });
        }
    if (rt::Node* wanted = childByName("_clearJellyMC"))
        tapOn<DAGASHI_KAKUDAI_2_MC>(*wanted, [](DAGASHI_KAKUDAI_2_MC& v) { v.buttonPushFlg = CLEAR_JELLY; });
    layOut();
}

void DAGASHI_KAKUDAI_2_MC::play_loop() {
    ZoomDriver::play_loop();
    const int pushed = buttonPushFlg;
    // Cleared even when the step refuses the tap, so none is left over for a later frame.
    buttonPushFlg = 0;
    if (animStat != STEP_TAIKI || pushed == 0) return;
    if (game && game->soundMaster) game->soundMaster->playSE("SE_TAP");
    if (pushed != CLEAR_JELLY) return moveKinds(pushed);
    if (rt::Node* wanted = childByName("_clearJellyMC")) wanted->setVisible(false);
    talkBokuSet(3, 1);
    setField("jellyGetFlg", 1);
    animStat = STEP_END;
}

// Order of taps matters: jelly 4 (kind 1) lowers kind 3 but raises 2, then jelly 1 (kind 4) lowers
// 2 and frees the wanted jelly; the other way round, kind 2 ends up.
void DAGASHI_KAKUDAI_2_MC::moveKinds(int jelly) {
    const int kind = JELLY_KIND_ARR[jelly - 1];
    if (const int up = JELLY_MOVE_1_ARR[kind - 1]) rows[up - 1] = 1;
    if (const int down = JELLY_MOVE_2_ARR[kind - 1]) rows[down - 1] = 2;
    layOut();
}

void DAGASHI_KAKUDAI_2_MC::layOut() {
    for (int n = 1; n <= JELLY_MAX; ++n)
        if (rt::Node* jelly = childByName(jellyName(n)))
            jelly->setPosition({jelly->x(), upperY + (row(JELLY_KIND_ARR[n - 1]) == 2 ? ROW_GAP : 0)});
    if (rt::Node* wanted = childByName("_clearJellyMC"))
        Tutility::toEnabled(*wanted, row(2) == 2 && row(3) == 2);
}

void register_DAGASHI_KAKUDAI_2_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, JELLY_BOX, [](const std::any& context) {
        return std::make_shared<DAGASHI_KAKUDAI_2_MC>(JELLY_BOX, context);
    });
}
