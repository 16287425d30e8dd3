#include "pop/ItemPopGlue.h"

#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiBookHolder.h"
#include "kakudaiItem/KakudaiBookReport.h"
#include "kakudaiItem/KakudaiHub.h"
#include "kakudaiItem/KakudaiInsectCage.h"
#include "kakudaiItem/KakudaiKingyoJunbi.h"
#include "kakudaiItem/KakudaiLightView.h"
#include "kakudaiItem/KakudaiLock.h"
#include "kakudaiItem/KakudaiPinball.h"
#include "kakudaiItem/KakudaiPinballGate.h"
#include "kakudaiItem/KakudaiRestart.h"
#include "kakudaiItem/KakudaiStageValue.h"
#include "mc/ItemMC.h"
#include "pop/ItemPop.h"
#include "pop/ItemPopRules.h"

#include <initializer_list>
#include <string_view>

namespace {

constexpr int HIMAWARI_SEEDS = 400; // all seeds picked: the solution
constexpr int MUSHI_CAGE = 1;       // the item the insect cage stands for

template <class Role> Role* role(const ItemPop& pop, int no);

} // namespace

// Reaches the private table of the item view for the rules below.
class ItemPopGlueAccess {
public:
    static std::shared_ptr<KakudaiBaseMC> view(const ItemPop& pop, int no) { return pop.kakudai(no); }
    static std::shared_ptr<KakudaiBaseMC> built(ItemPop& pop, int no) { return pop.buildKakudai(no); }
    static std::shared_ptr<KakudaiBaseMC> live(const ItemPop& pop) { return pop.liveItem(); }
    // The stage's live clip of `item`, built now if the item was not shown yet.
    static std::shared_ptr<KakudaiBaseMC> builtLive(ItemPop& pop, int item) {
        const auto* rule = ItemPopRules::liveItem(tag(pop), item);
        return rule && pop.buildLiveItem(rule->className) ? pop.liveItem() : nullptr;
    }
    static std::string tag(const ItemPop& pop) {
        auto item = pop.itemMC();
        return item ? item->getStageTag() : std::string();
    }
    static int shownNo(const ItemPop& pop) { return pop.kakudaiNo; }
    static int oldNo(const ItemPop& pop) { return pop.oldKakudaiNo; }
    static void focus(ItemPop& pop, int no) { pop.popOpen(tag(pop), no, "focus"); }
    static void blockOpen(ItemPop& pop) { pop.openNgFlg = 1; }
    static void disarmBack(ItemPop& pop) { pop.kakudaiBackFlg = 0; }
    static void solve(ItemPop& pop) { pop.clearDentatu(); }
    static void showCage(ItemPop& pop) { pop.showCageGet(); }
};

namespace {

using Access = ItemPopGlueAccess;

template <class Role> Role* role(const ItemPop& pop, int no) {
    auto view = Access::view(pop, no);
    return dynamic_cast<Role*>(view.get());
}

int value(const ItemPop& pop, int no) {
    auto* v = role<KakudaiStageValue>(pop, no);
    return v ? v->stageValue() : 0;
}

int dentatu(const ItemPop& pop, int no) {
    auto view = Access::view(pop, no);
    return view ? view->stageDentatuFlg : 0;
}

// The later built view takes the place of the earlier one.
int lastBuilt(const ItemPop& pop, std::initializer_list<int> views) {
    int result = 0;
    for (int no : views)
        if (Access::view(pop, no)) result = value(pop, no);
    return result;
}

// A lock solved: its hubs open and the item view focuses the one the player sees it happen in.
void handOver(ItemPop& pop, int lockNo, std::initializer_list<int> hubs, int focusNo) {
    auto* lock = role<KakudaiLock>(pop, lockNo);
    if (!lock || lock->getGimicClearFlg() <= 0) return;
    for (int no : hubs)
        if (auto* hub = role<KakudaiHub>(pop, no)) hub->gimicClear();
    Access::focus(pop, focusNo);
    lock->setGimicClearFlg(0);
}

int lockFlg(const ItemPop& pop, int no) {
    auto* lock = role<KakudaiLock>(pop, no);
    return lock ? lock->getGimicClearFlg() : 0;
}

int himawari(ItemPop& pop) {
    const int seeds = value(pop, 1) + value(pop, 2);
    if (seeds == HIMAWARI_SEEDS) Access::solve(pop);
    return seeds;
}

int omamagoto(ItemPop& pop) {
    const int old = Access::oldNo(pop);
    return old == 1 || old == 2 ? value(pop, old) : 0;
}

int bird(ItemPop& pop) {
    const int lid = lockFlg(pop, 1);
    if (lid > 0) {
        Access::blockOpen(pop);
        Access::built(pop, 2);
        if (auto* finder = role<KakudaiHub>(pop, 2)) finder->gimicClear();
        role<KakudaiLock>(pop, 1)->setGimicClearFlg(0);
    }
    return lid;
}

int hanabi(ItemPop& pop) {
    const int light = value(pop, 1);
    if (Access::view(pop, 1))
        for (int no : {2, 3}) {
            Access::built(pop, no);
            if (auto* dark = role<KakudaiLightView>(pop, no)) dark->setLightFlg(light);
        }
    return light;
}

int mushi(ItemPop& pop) {
    int insects = 0;
    for (int no = 1; no <= ItemPop::KAKUDAI_MAX; ++no)
        insects += dentatu(pop, no);
    return insects;
}

int time(ItemPop& pop) {
    auto* book = role<KakudaiBookReport>(pop, 5);
    if (book && book->getBookFlg() > 0) {
        if (auto* shelf = role<KakudaiBookHolder>(pop, 1)) shelf->changeBookVisible();
        book->setBookFlg(0);
    }
    return 0;
}

int yoyo(ItemPop& pop) {
    if (!Access::view(pop, 1)) return 0;
    Access::built(pop, 2);
    auto* gate = role<KakudaiPinballGate>(pop, 1);
    auto* pinball = role<KakudaiPinball>(pop, 2);
    if (gate && gate->getPinBallJunbiFlg() > 0) {
        gate->setPinBallJunbiFlg(0);
        if (pinball) pinball->changeStepTaiki();
    }
    if (pinball && pinball->getYoyoJunbiFlg() > 0) {
        if (gate) gate->setYoyoJunbiFlg(pinball->getYoyoJunbiFlg());
        pinball->setYoyoJunbiFlg(0);
    }
    return 0;
}

int hoshi(ItemPop& pop) {
    auto live = Access::live(pop);
    auto* bottle = dynamic_cast<KakudaiStageValue*>(live.get());
    return bottle ? bottle->stageValue() : 0;
}

struct StageGlue {
    std::string_view stage;
    int (*check)(ItemPop& pop);
};

const StageGlue STAGE_GLUE[] = {
    {"YUKATA",
     [](ItemPop& p) {
         return lastBuilt(p, {3, 2});
     }},
    {"KINGYO", [](ItemPop& p) { return value(p, 2); }},
    {"HOSHI", hoshi},
    {"SUIKA", [](ItemPop& p) { return value(p, 4); }},
    {"HIMAWARI", himawari},
    {"OMAMAGOTO", omamagoto},
    {"KAIMONO",
     [](ItemPop& p) {
         return lastBuilt(p, {1, 2});
     }},
    {"HIMITSU", [](ItemPop& p) { return handOver(p, 2, {1}, 1), 0; }},
    {"BIRD", bird},
    {"HOTARU", [](ItemPop& p) { return handOver(p, 2, {1}, 1), value(p, 4); }},
    {"HANABI", hanabi},
    {"MUSHI", mushi},
    {"FRIEND", [](ItemPop& p) { return handOver(p, 2, {1}, 1), dentatu(p, 1); }},
    {"TIME", time},
    {"TARO", [](ItemPop& p) { return value(p, 1); }},
    {"YOYO", yoyo},
    {"SOAP", [](ItemPop& p) { return value(p, 2); }},
    {"BBQ", [](ItemPop& p) { return lockFlg(p, 1); }},
    {"KAKIGORI", [](ItemPop& p) { return handOver(p, 2, {1}, 1), value(p, 4); }},
    {"KAIDAN",
     [](ItemPop& p) {
         return handOver(p, 4, {2, 3}, 3), 0;
     }},
    {"TAKARA", [](ItemPop& p) { return handOver(p, 4, {3}, 3), dentatu(p, 1); }},
};

} // namespace

int ItemPopGlue::checkFlg(ItemPop& pop) {
    const std::string tag = Access::tag(pop);
    if (tag.empty()) return 0;
    for (const auto& glue : STAGE_GLUE)
        if (glue.stage == tag) return glue.check(pop);
    return 0;
}

// KINGYO: view 1 learns how far the hose and water were set up in view 2.
void ItemPopGlue::buildRule(ItemPop& pop, int no, KakudaiBaseMC& view) {
    if (Access::tag(pop) != "KINGYO" || no != 1) return;
    auto* tub = dynamic_cast<KakudaiKingyoJunbi*>(&view);
    auto* hose = role<KakudaiKingyoJunbi>(pop, 2);
    if (tub && hose && tub->getKingyoJunbiFlg() != 2) tub->setKingyoJunbiFlg(hose->getKingyoJunbiFlg());
}

void ItemPopGlue::closeRule(ItemPop& pop) {
    const std::string tag = Access::tag(pop);
    if (tag == "HANABI")
        Access::disarmBack(pop);
    else if (tag == "TAKARA")
        pop.onClose();
}

// MUSHI: the insect caught goes into the cage (item 1), built for it when the cage was not shown
// yet, which is shown as if just gained.
void ItemPopGlue::itemOpenRule(ItemPop& pop, KakudaiBaseMC& view) {
    if (Access::tag(pop) != "MUSHI") return;
    if (auto* cage = dynamic_cast<KakudaiInsectCage*>(Access::builtLive(pop, MUSHI_CAGE).get()))
        cage->setMushi(view.getItemOpenFlg());
    view.setItemOpenFlg(0);
    Access::showCage(pop);
}

void ItemPopGlue::iniKakudai(ItemPop& pop) {
    if (Access::tag(pop) != "KAIMONO") return;
    if (auto* shop = role<KakudaiRestart>(pop, 2)) shop->restartStep();
}

// TAKARA's view 1 closes the item view itself when the talk about its box ends.
bool ItemPopGlue::closeBtnAfterTalk(const ItemPop& pop) {
    return !(Access::tag(pop) == "TAKARA" && Access::shownNo(pop) == 1);
}
