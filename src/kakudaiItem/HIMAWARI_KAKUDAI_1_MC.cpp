/*
 * Lays the seeds out as children of the view, then counts those the touch passes over. `init`
 * takes the radius from the head's hit area, puts a seed at each point of `taneLayout` and binds
 * one handler to both the touch down and its moves. The handler ends in `pick`, which raises
 * `taneGetNum`, the number `stageValue` reports, and steps `seFlg` to the next note.
 */
#include "kakudaiItem/HIMAWARI_KAKUDAI_1_MC.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/MyClickManager.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/ItemTaneMC.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr int RING_SEEDS = 60;     // seeds counted for the outer ring
constexpr int RING_SEEDS_LESS = 6; // fewer on each ring further in
constexpr double RING_INSET = 18;  // points between rings
constexpr const char* SE_GET = "SE_GET_";

} // namespace

rt::Contract HIMAWARI_KAKUDAI_1_MC::contract() {
    rt::Contract c;
    c.symbol = "HIMAWARI_KAKUDAI_1_MC";
    c.children = {{"_taneAddAreaMC", rt::ChildKind::Hit}};
    c.sounds = {"SE_ITEM_GET"}; // the five notes are the sound table's softer plays of it
    return c;
}

// The angle is kept in whole degrees, so the fraction of each step is lost.
std::vector<rt::Point> HIMAWARI_KAKUDAI_1_MC::taneLayout(double r0, int count) {
    // Seed 1 stands at 6 degrees and seed 59 at 354; seed 60 reaches 360 and so opens the next
    // ring at 0. That ring's step, 360 / 54 = 6.67, is cut to 6, so it holds 60 seeds, not 54.
    std::vector<rt::Point> places;
    int indexAngle = 0;
    int indexTaneNum = RING_SEEDS;
    double indexHankei = r0;
    for (int n = 1; n <= count; ++n) {
        indexAngle = static_cast<int>(indexAngle + 360.0 / indexTaneNum);
        if (indexAngle >= 360) {
            indexAngle = 0;
            indexHankei -= RING_INSET;
            if (indexHankei <= 0) indexHankei = r0;
            indexTaneNum -= RING_SEEDS_LESS;
            // The seed count must not stay at 0, as the next step divides by it.
            if (indexTaneNum <= 0) indexTaneNum = RING_SEEDS;
        }
        const double rad = indexAngle * std::numbers::pi / 180;
        places.push_back({indexHankei * std::cos(rad), indexHankei * std::sin(rad)});
    }
    return places;
}

void HIMAWARI_KAKUDAI_1_MC::init(const rt::Library& library) {
    rt::Node* head = childByName("_taneAddAreaMC");
    // Measured in the view's own coordinates, where the seeds are placed around its origin.
    // Without the area the radius is 0 and all seeds land on that one point.
    const double r0 = head ? head->boundsIn(this).width / 2 : 0;
    int n = 0;
    for (const rt::Point& at : taneLayout(r0)) {
        auto tane = ItemTaneMC::create(library);
        tane->setName("tane" + std::to_string(++n));
        tane->setPosition(at);
        Tutility::toEnabled(*tane, false); // the touch stays the view's
        addChild(tane);
        tanes.push_back(tane);
    }
    if (!game || !game->myClickManager) return;
    // The handler keeps a handle and looks the view up at each touch, so it does nothing once the
    // view can no longer be found.
    const auto onTouch = [self = handle()](const rt::PointerEvent& e) {
        if (auto view = self.as<HIMAWARI_KAKUDAI_1_MC>()) view->pick(e.stagePoint);
    };
    game->myClickManager->addEventListenerDown(*this, onTouch);
    game->myClickManager->addEventListenerMove(*this, onTouch);
}

void HIMAWARI_KAKUDAI_1_MC::pick(rt::Point stagePoint) {
    // The loop does not stop at the first hit: where seeds overlap, one touch can take several,
    // each with its own note.
    for (const auto& tane : tanes) {
        if (!tane->hitTest(stagePoint.x, stagePoint.y)) continue;
        ++taneGetNum;
        if (game) game->soundMaster->playSE(SE_GET + std::to_string(seFlg));
        // Runs 1 to 5 and round again: 5 % 5 + 1 = 1.
        seFlg = seFlg % SE_MAX + 1;
    }
}

void register_HIMAWARI_KAKUDAI_1_MC(rt::Registry& registry) {
    registerKakudaiView<HIMAWARI_KAKUDAI_1_MC>(registry, "HIMAWARI_KAKUDAI_1_MC");
}
