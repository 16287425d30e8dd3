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
#include "pop/ItemPopRules.h"

#include <initializer_list>
#include <string_view>

namespace {

constexpr int HIMAWARI_SEEDS = 400; // all seeds picked: the solution
constexpr int MUSHI_CAGE = 1;       // the item the insect cage stands for

using Pop = ItemPopGlue::Pop;

// The stage's live clip of `item`, built now if the item was not shown yet.
std::shared_ptr<KakudaiBaseMC> builtLive(Pop& pop, int item) {
    const auto* rule = ItemPopRules::liveItem(pop.itemStageTag(), item);
    return rule && pop.buildLiveView(rule->className) ? pop.liveView() : nullptr;
}

template <class Role> Role* role(const Pop& pop, int no) {
    auto view = pop.builtView(no);
    return dynamic_cast<Role*>(view.get());
}

int value(const Pop& pop, int no) {
    auto* v = role<KakudaiStageValue>(pop, no);
    return v ? v->stageValue() : 0;
}

int dentatu(const Pop& pop, int no) {
    auto view = pop.builtView(no);
    return view ? view->stageDentatuFlg : 0;
}

// The later built view takes the place of the earlier one.
int lastBuilt(const Pop& pop, std::initializer_list<int> views) {
    int result = 0;
    for (int no : views)
        if (pop.builtView(no)) result = value(pop, no);
    return result;
}

// A lock solved: its hubs open and the item view focuses the one the player sees it happen in.
void handOver(Pop& pop, int lockNo, std::initializer_list<int> hubs, int focusNo) {
    auto* lock = role<KakudaiLock>(pop, lockNo);
    if (!lock || lock->getGimicClearFlg() <= 0) return;
    for (int no : hubs)
        if (auto* hub = role<KakudaiHub>(pop, no)) hub->gimicClear();
    pop.focus(focusNo);
    lock->setGimicClearFlg(0);
}

int lockFlg(const Pop& pop, int no) {
    auto* lock = role<KakudaiLock>(pop, no);
    return lock ? lock->getGimicClearFlg() : 0;
}

int himawari(Pop& pop) {
    const int seeds = value(pop, 1) + value(pop, 2);
    if (seeds == HIMAWARI_SEEDS) pop.solve();
    return seeds;
}

int omamagoto(Pop& pop) {
    const int old = pop.oldNo();
    return old == 1 || old == 2 ? value(pop, old) : 0;
}

int bird(Pop& pop) {
    const int lid = lockFlg(pop, 1);
    if (lid > 0) {
        pop.blockOpen();
        pop.buildView(2);
        if (auto* finder = role<KakudaiHub>(pop, 2)) finder->gimicClear();
        role<KakudaiLock>(pop, 1)->setGimicClearFlg(0);
    }
    return lid;
}

int hanabi(Pop& pop) {
    const int light = value(pop, 1);
    if (pop.builtView(1))
        for (int no : {2, 3}) {
            pop.buildView(no);
            if (auto* dark = role<KakudaiLightView>(pop, no)) dark->setLightFlg(light);
        }
    return light;
}

int mushi(Pop& pop) {
    int insects = 0;
    for (int no = 1; no <= Pop::VIEW_MAX; ++no)
        insects += dentatu(pop, no);
    return insects;
}

int time(Pop& pop) {
    auto* book = role<KakudaiBookReport>(pop, 5);
    if (book && book->getBookFlg() > 0) {
        if (auto* shelf = role<KakudaiBookHolder>(pop, 1)) shelf->changeBookVisible();
        book->setBookFlg(0);
    }
    return 0;
}

int yoyo(Pop& pop) {
    if (!pop.builtView(1)) return 0;
    pop.buildView(2);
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

int hoshi(Pop& pop) {
    auto live = pop.liveView();
    auto* bottle = dynamic_cast<KakudaiStageValue*>(live.get());
    return bottle ? bottle->stageValue() : 0;
}

struct StageGlue {
    std::string_view stage;
    int (*check)(Pop& pop);
};

const StageGlue STAGE_GLUE[] = {
    {"YUKATA",
     [](Pop& p) {
         return lastBuilt(p, {3, 2});
     }},
    {"KINGYO", [](Pop& p) { return value(p, 2); }},
    {"HOSHI", hoshi},
    {"SUIKA", [](Pop& p) { return value(p, 4); }},
    {"HIMAWARI", himawari},
    {"OMAMAGOTO", omamagoto},
    {"KAIMONO",
     [](Pop& p) {
         return lastBuilt(p, {1, 2});
     }},
    {"HIMITSU", [](Pop& p) { return handOver(p, 2, {1}, 1), 0; }},
    {"BIRD", bird},
    {"HOTARU", [](Pop& p) { return handOver(p, 2, {1}, 1), value(p, 4); }},
    {"HANABI", hanabi},
    {"MUSHI", mushi},
    {"FRIEND", [](Pop& p) { return handOver(p, 2, {1}, 1), dentatu(p, 1); }},
    {"TIME", time},
    {"TARO", [](Pop& p) { return value(p, 1); }},
    {"YOYO", yoyo},
    {"SOAP", [](Pop& p) { return value(p, 2); }},
    {"BBQ", [](Pop& p) { return lockFlg(p, 1); }},
    {"KAKIGORI", [](Pop& p) { return handOver(p, 2, {1}, 1), value(p, 4); }},
    {"KAIDAN",
     [](Pop& p) {
         return handOver(p, 4, {2, 3}, 3), 0;
     }},
    {"TAKARA", [](Pop& p) { return handOver(p, 4, {3}, 3), dentatu(p, 1); }},
};

} // namespace

int ItemPopGlue::checkFlg(Pop& pop) {
    const std::string tag = pop.itemStageTag();
    if (tag.empty()) return 0;
    for (const auto& glue : STAGE_GLUE)
        if (glue.stage == tag) return glue.check(pop);
    return 0;
}

// KINGYO: view 1 learns how far the hose and water were set up in view 2.
void ItemPopGlue::buildRule(Pop& pop, int no, KakudaiBaseMC& view) {
    if (pop.itemStageTag() != "KINGYO" || no != 1) return;
    auto* tub = dynamic_cast<KakudaiKingyoJunbi*>(&view);
    auto* hose = role<KakudaiKingyoJunbi>(pop, 2);
    if (tub && hose && tub->getKingyoJunbiFlg() != 2) tub->setKingyoJunbiFlg(hose->getKingyoJunbiFlg());
}

void ItemPopGlue::closeRule(Pop& pop) {
    const std::string tag = pop.itemStageTag();
    if (tag == "HANABI")
        pop.disarmBack();
    else if (tag == "TAKARA")
        pop.onClose();
}

// MUSHI: the insect caught goes into the cage (item 1), built for it when the cage was not shown
// yet, which is shown as if just gained.
void ItemPopGlue::itemOpenRule(Pop& pop, KakudaiBaseMC& view) {
    if (pop.itemStageTag() != "MUSHI") return;
    if (auto* cage = dynamic_cast<KakudaiInsectCage*>(builtLive(pop, MUSHI_CAGE).get()))
        cage->setMushi(view.getItemOpenFlg());
    view.setItemOpenFlg(0);
    pop.showCage();
}

void ItemPopGlue::iniKakudai(Pop& pop) {
    if (pop.itemStageTag() != "KAIMONO") return;
    if (auto* shop = role<KakudaiRestart>(pop, 2)) shop->restartStep();
}

// TAKARA's view 1 closes the item view itself when the talk about its box ends.
bool ItemPopGlue::closeBtnAfterTalk(const Pop& pop) {
    return !(pop.itemStageTag() == "TAKARA" && pop.shownNo() == 1);
}
