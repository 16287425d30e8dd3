/*
 * Lays dropped pieces into their gaps and raises `clearDentatuFlg` when none is left. There is no
 * separate count: a piece is laid when its clip is visible, so `init()` has to hide them all and
 * fill the handles before a drop can be judged.
 */
#include "kakudaiItem/PAZURU_KAKUDAI_1_MC.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/SwipeItemMC.h"
#include "runtime/HitTest.h"

#include <algorithm>

namespace {

std::string piece(int n) {
    return "_piece" + std::to_string(n) + "MC";
}
std::string area(int n) {
    return "_item" + std::to_string(n) + "HitAreaMC";
}

} // namespace

rt::Contract PAZURU_KAKUDAI_1_MC::contract() {
    rt::Contract c;
    c.symbol = "PAZURU_KAKUDAI_1_MC";
    for (int n = 1; n <= PIECE_MAX; ++n) {
        c.children.push_back({piece(n)});
        c.children.push_back({area(n), rt::ChildKind::Hit});
    }
    c.sounds = {"SE_PACHI"};
    return c;
}

void PAZURU_KAKUDAI_1_MC::init() {
    for (int n = 1; n <= PIECE_MAX; ++n) {
        if (rt::Node* mc = childByName(piece(n))) {
            Tutility::toEnabled(*mc, false);
            mc->setVisible(false);
            pieces[n - 1] = mc->handle();
        }
        // Gap n is kept at index n - 1 in both arrays. An area not found leaves an empty handle,
        // and drops for that gap are refused.
        if (rt::Node* mc = childByName(area(n))) areas[n - 1] = mc->handle();
    }
}

// The piece's position (its centre) must lie in the gap's box; the piece's own box does not count.
bool PAZURU_KAKUDAI_1_MC::hitTestSwipeItem(SwipeItemMC& item) {
    int gap = item.getItemNo();
    // This refusal must come before the renumbering below: item 6 becomes gap 4 (index 3), the
    // very number turned away here.
    if (gap == UPSIDE_DOWN_ITEM) return false;
    if (gap == TURNED_ITEM) gap = UPSIDE_DOWN_ITEM;
    if (gap < 1 || gap > PIECE_MAX) return false;
    auto target = areas[gap - 1].lock();
    if (!target || !rt::boxContains(*target, item.localToGlobal({0, 0}))) return false;
    if (game && game->soundMaster) game->soundMaster->playSE("SE_PACHI");
    Tutility::setShown(pieces[gap - 1], true);
    target->setVisible(false);
    // Asked after the piece is shown, so the one just laid counts too.
    if (checkSetAllItems()) clearDentatuFlg = 1;
    return true;
}

bool PAZURU_KAKUDAI_1_MC::checkSetAllItems() const {
    return std::all_of(pieces.begin(), pieces.end(), [](const rt::Handle& mc) {
        auto node = mc.lock();
        // A piece whose clip is missing counts as not laid, so the puzzle cannot then be solved.
        return node && node->visible();
    });
}

void PAZURU_KAKUDAI_1_MC::_remove() {
    pieces = {};
    areas = {};
    KakudaiBaseMC::_remove();
}

void register_PAZURU_KAKUDAI_1_MC(rt::Registry& registry) {
    registerKakudaiView<PAZURU_KAKUDAI_1_MC>(registry, "PAZURU_KAKUDAI_1_MC");
}
