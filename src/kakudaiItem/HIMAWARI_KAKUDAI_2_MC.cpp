/*
 * Counts the taps on three seeds, the central one shut off until the leaves are gone. `init` binds
 * the taps, `onLeaves` hides the leaves and enables the central seed after a short delay, and
 * `onTane` serves all three seeds, raising the count that `stageValue` reports. Children are
 * looked up by name at each use, and a missing one is skipped.
 */
#include "kakudaiItem/HIMAWARI_KAKUDAI_2_MC.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

namespace {

// Both the contract and the tap bindings run over this list, so its length is also the highest
// count the view can reach.
constexpr const char* TANE[] = {"_taneRightMC", "_taneLeftMC", "_taneCentralMC"};
constexpr double DELAY_SECONDS = 0.2; // before the seed under the leaves takes taps

} // namespace

rt::Contract HIMAWARI_KAKUDAI_2_MC::contract() {
    rt::Contract c;
    c.symbol = "HIMAWARI_KAKUDAI_2_MC";
    c.children = {{"_rakuyouMC", rt::ChildKind::Any}, {"_itemHitAreaMC", rt::ChildKind::Hit}};
    for (const char* name : TANE)
        c.children.push_back({name, rt::ChildKind::Any});
    c.sounds = {"SE_SUNA", "SE_ITEM_GET"};
    return c;
}

void HIMAWARI_KAKUDAI_2_MC::init() {
    // The picture of the leaves takes no touch itself; the tap on them belongs to
    // `_itemHitAreaMC`.
    if (rt::Node* leaves = childByName("_rakuyouMC")) Tutility::toEnabled(*leaves, false);
    if (rt::Node* area = childByName("_itemHitAreaMC")) {
        itemHitAreaMC = area->handle();
        tapOn<HIMAWARI_KAKUDAI_2_MC>(*area, [](HIMAWARI_KAKUDAI_2_MC& view) { view.onLeaves(); });
    }
    for (const char* name : TANE)
        if (rt::Node* tane = childByName(name))
            tapOn<HIMAWARI_KAKUDAI_2_MC>(*tane, [name](HIMAWARI_KAKUDAI_2_MC& view) { view.onTane(name); });
    if (rt::Node* central = childByName("_taneCentralMC")) Tutility::toEnabled(*central, false);
}

void HIMAWARI_KAKUDAI_2_MC::onLeaves() {
    // The hit area goes together with the leaves, so they are swept away only once; nothing here
    // shows them again.
    for (const char* name : {"_rakuyouMC", "_itemHitAreaMC"})
        if (rt::Node* mc = childByName(name)) mc->setVisible(false);
    if (game) game->soundMaster->playSE("SE_SUNA");
    animStat = STEP_DELAY;
    // Stays raised until the delayed step below clears it, in the same frame in which the central
    // seed is enabled.
    animFlg = 1;
    const int fps = game ? game->fps : 24;
    // The cast cuts the fraction: at 24 frames a second, also the rate used without a game, 24 x
    // 0.2 = 4.8 gives 4 frames.
    after(static_cast<int>(fps * DELAY_SECONDS), [this] {
        if (rt::Node* central = childByName("_taneCentralMC")) Tutility::toEnabled(*central, true);
        animStat = STEP_TAIKI;
        animFlg = 0;
    });
}

// A seed is hidden once taken, and a hidden one takes no touch: each counts once.
void HIMAWARI_KAKUDAI_2_MC::onTane(const char* name) {
    rt::Node* tane = childByName(name);
    if (!tane || !tane->visible()) return;
    tane->setVisible(false);
    ++taneGetNum;
    if (game) game->soundMaster->playSE("SE_ITEM_GET");
}

void register_HIMAWARI_KAKUDAI_2_MC(rt::Registry& registry) {
    registerKakudaiView<HIMAWARI_KAKUDAI_2_MC>(registry, "HIMAWARI_KAKUDAI_2_MC");
}
