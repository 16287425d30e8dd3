/*
 * Adds a fixed order of page turns to the table-driven zoom view: cover, first page, then the
 * rubbing of the page beneath. Each stage hides its own hit area, plays a clip through `turn`, and
 * the callback at the clip's end sets the next `animStat` and, for the two turns, shows the next
 * hit area. `open` puts this sequence back to its start, while `passGetFlg` outlives it. The
 * holder's tap and the short pencil's drop stay with the table and `ZoomDriver`.
 */
#include "kakudaiItem/HOTARU_KAKUDAI_3_MC.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/SwipeItemMC.h"
#include "runtime/HitTest.h"

namespace {

using namespace zoomdef;

constexpr int SHORT_PENCIL = 2;
constexpr int PENCIL_IN_HOLDER = 3;
constexpr const char* PASS_AREA = "_passHitAreaMC";

const ZoomDef NOTEBOOK = {
    .name = "HOTARU_KAKUDAI_3_MC",
    .file = __FILE__,
    .hidden = {"_pageHitAreaMC", PASS_AREA},
    .taps = {{"_holderMC", {}, {.gain = 1, .hide = {"_holderMC"}}}},
    .drops = {{SHORT_PENCIL, PASS_AREA, {}, {.remark = "boku_talk_2_1"}, false}},
};

} // namespace

void HOTARU_KAKUDAI_3_MC::init() {
    ZoomDriver::init();
    // These clips are only played; the taps belong to the separate hit areas.
    for (const char* anim : {"_hyoshiAnimMC", "_pageAnimMC", "_passAnimMC"})
        if (rt::Node* mc = childByName(anim)) Tutility::toEnabled(*mc, false);
    if (rt::Node* cover = childByName("_hyoshiHitAreaMC"))
        tapOn<HOTARU_KAKUDAI_3_MC>(*cover, [](HOTARU_KAKUDAI_3_MC& v) {
            // Hidden before the clip starts, so that a second tap cannot start the same turn
            // again.
            v.show("_hyoshiHitAreaMC", false);
            v.turn("_hyoshiAnimMC", "MEKURI_START", STEP_HYOSHI_ANIM, [&v] {
                v.show("_pageHitAreaMC", true);
                v.animStat = STEP_TAIKI;
            });
        });
    if (rt::Node* page = childByName("_pageHitAreaMC"))
        tapOn<HOTARU_KAKUDAI_3_MC>(*page, [](HOTARU_KAKUDAI_3_MC& v) {
            v.show("_pageHitAreaMC", false);
            v.turn("_pageAnimMC", "MEKURI_START", STEP_PAGE_ANIM, [&v] {
                v.show(PASS_AREA, true);
                // Only this state lets the holder's pencil rub, so both turns must have ended
                // first.
                v.animStat = STEP_PASS_TAIKI;
            });
        });
}

// Only the pencil in its holder rubs, and only on the open page beneath; the overlap test does not
// ask whether that page's area shows, so the short pencil gets its remark on the closed book too.
bool HOTARU_KAKUDAI_3_MC::hitTestSwipeItem(SwipeItemMC& item) {
    const rt::Node* area = childByName(PASS_AREA);
    if (!area || !rt::boxesOverlap(item, *area)) return false;
    // Every other item goes to the base class, which knows the drops in the table.
    if (item.getItemNo() != PENCIL_IN_HOLDER) return ZoomDriver::hitTestSwipeItem(item);
    // Also refuses a second drop while the rubbing plays or after it has ended, since `animStat`
    // is then STEP_PASS_ANIM or STEP_END.
    if (animStat != STEP_PASS_TAIKI) return false;
    turn("_passAnimMC", "PENCIL_START", STEP_PASS_ANIM, [this] {
        // Ends the rubbing sound with the clip, so that it does not run on over the finished
        // writing.
        if (game && game->soundMaster) game->soundMaster->stopSE("SE_NURI");
        animStat = STEP_END;
        passGetFlg = 1;
    });
    return true;
}

void HOTARU_KAKUDAI_3_MC::open() {
    animFlg = 0;
    animStat = STEP_TAIKI;
    for (const char* anim : {"_hyoshiAnimMC", "_pageAnimMC"})
        if (auto* mc = dynamic_cast<rt::Clip*>(childByName(anim))) mc->showFrame(1);
    // The last frame shows the writing fully rubbed out. Once the pages are turned again the
    // pencil can be dropped again, which replays the clip and leaves the flag at 1.
    if (auto* pass = dynamic_cast<rt::Clip*>(childByName("_passAnimMC")); pass && passGetFlg == 1)
        pass->showFrame(pass->totalFrames());
    show("_hyoshiHitAreaMC", true);
    show("_pageHitAreaMC", false);
    show(PASS_AREA, false);
}

void HOTARU_KAKUDAI_3_MC::turn(const char* clip, const char* label, int step, std::function<void()> done) {
    rt::Node* mc = childByName(clip);
    // Without the clip there is no sound, `animStat` keeps its value and `done` is not called.
    if (!mc) return;
    if (game && game->soundMaster)
        game->soundMaster->playSE(step == STEP_PASS_ANIM ? "SE_NURI" : "SE_KAMI_MEKURU");
    // Holds for the length of the clip; `done` has to set the state that follows.
    animStat = step;
    playLocked(mc->handle(), label, std::move(done));
}

void HOTARU_KAKUDAI_3_MC::show(const char* name, bool shown) {
    if (rt::Node* mc = childByName(name)) mc->setVisible(shown);
}

void register_HOTARU_KAKUDAI_3_MC(rt::Registry& registry) {
    // The factory builds this class instead of a plain `ZoomDriver`, so that the overrides above
    // take part.
    ZoomDriver::regist(registry, NOTEBOOK, [](const std::any& context) {
        return std::make_shared<HOTARU_KAKUDAI_3_MC>(NOTEBOOK, context);
    });
}
