/*
 * Turns the stage's row into calls on the item view and its zoom views. Each entry point that
 * reads the row first gives up with a neutral result while the stage tag is empty, then acts
 * through `Pop`. Views are cast to the role needed, so one that lacks it adds 0 or is passed over.
 * `checkFlg` is more than a query: it may move the focus or report the puzzle solved.
 */
#include "pop/ItemPopGlue.h"

#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiHub.h"
#include "kakudaiItem/KakudaiInsectCage.h"
#include "kakudaiItem/KakudaiLock.h"
#include "kakudaiItem/KakudaiRestart.h"
#include "kakudaiItem/KakudaiStageValue.h"
#include "pop/ItemPopRules.h"

#include <string>

namespace {

using Pop = ItemPopGlue::Pop;
using Number = StageRules::Number;

const StageRules::ItemView& rulesOf(const Pop& pop) {
    return StageRules::of(pop.itemStageTag()).itemView;
}

int reached(const Pop& pop, int no) {
    auto view = pop.builtView(no);
    return view ? view->stageDentatuFlg : 0;
}

// Of the listed views, the later built takes the place of the earlier one.
int lastBuilt(const Pop& pop, const std::vector<int>& views) {
    // A built view overrides even with 0: for views {2, 5} with values 3 and 0 the result is 0,
    // but it is 3 while view 5 is not built.
    int result = 0;
    for (int no : views)
        if (pop.builtView(no)) result = ItemPopGlue::value(pop, no);
    return result;
}

int sum(const Pop& pop, const std::vector<int>& views, int (*of)(const Pop&, int)) {
    int total = 0;
    for (int no : views)
        total += of(pop, no);
    return total;
}

int number(Pop& pop, const StageRules::StageNumber& rule) {
    const auto& views = rule.views;
    switch (rule.of) {
    case Number::None:
        return 0;
    case Number::Value:
        return lastBuilt(pop, views);
    case Number::Sum: {
        const int total = sum(pop, views, ItemPopGlue::value);
        // Only an exact match solves: with `solvedAt` 3, values 1 and 2 do, 2 and 2 do not.
        // `solve` is called again on each call for which the total still matches.
        if (rule.solvedAt > 0 && total == rule.solvedAt) pop.solve();
        return total;
    }
    case Number::Live: {
        auto live = pop.liveView();
        auto* clip = dynamic_cast<KakudaiStageValue*>(live.get());
        return clip ? clip->stageValue() : 0;
    }
    case Number::Reached:
        return sum(pop, views, reached);
    case Number::Lock:
        return views.empty() ? 0 : ItemPopGlue::lockFlg(pop, views.front());
    case Number::LeftValue: {
        // Counts only while the view left last is listed: for {3, 4}, leaving 4 gives its value,
        // leaving 1 gives 0.
        const int old = pop.oldNo();
        for (int no : views)
            if (no == old) return ItemPopGlue::value(pop, old);
        return 0;
    }
    }
    return 0;
}

} // namespace

int ItemPopGlue::value(const Pop& pop, int no) {
    auto* v = role<KakudaiStageValue>(pop, no);
    return v ? v->stageValue() : 0;
}

int ItemPopGlue::lockFlg(const Pop& pop, int no) {
    auto* lock = role<KakudaiLock>(pop, no);
    return lock ? lock->getGimicClearFlg() : 0;
}

void ItemPopGlue::handOver(Pop& pop, const StageRules::HandOver& rule) {
    auto* lock = role<KakudaiLock>(pop, rule.lock);
    if (!lock || lock->getGimicClearFlg() <= 0) return;
    for (int no : rule.hubs)
        if (auto* hub = role<KakudaiHub>(pop, no)) hub->gimicClear();
    pop.focus(rule.focus);
    // Cleared so that the next frame does not focus again. `lock` is a bare pointer used after
    // `focus`, which therefore has to keep the lock's view alive.
    lock->setGimicClearFlg(0);
}

int ItemPopGlue::checkFlg(Pop& pop) {
    if (pop.itemStageTag().empty()) return 0;
    const auto& rules = rulesOf(pop);
    // A stage's own code replaces both steps below, so it has to call `handOver` itself if it
    // needs one.
    if (rules.glue) return rules.glue(pop);
    // Runs first, so that the number is read from the views as the hand-over leaves them.
    if (rules.handOver.lock > 0) handOver(pop, rules.handOver);
    return number(pop, rules.number);
}

void ItemPopGlue::buildRule(Pop& pop, int no, KakudaiBaseMC& view) {
    if (pop.itemStageTag().empty()) return;
    if (const auto hook = rulesOf(pop).onBuild) hook(pop, no, view);
}

void ItemPopGlue::closeRule(Pop& pop) {
    if (pop.itemStageTag().empty()) return;
    switch (rulesOf(pop).viewClose) {
    case StageRules::ViewClose::Back:
        break;
    case StageRules::ViewClose::DisarmBack:
        pop.disarmBack();
        break;
    case StageRules::ViewClose::CloseAll:
        pop.onClose();
        break;
    }
}

// The item caught goes into the stage's cage, built for it when the cage was not shown yet, which is
// shown as if just gained.
void ItemPopGlue::itemOpenRule(Pop& pop, KakudaiBaseMC& view) {
    if (pop.itemStageTag().empty()) return;
    const int cageNo = rulesOf(pop).insectCage;
    if (cageNo == 0) return;
    const auto* rule = ItemPopRules::liveItem(pop.itemStageTag(), cageNo);
    auto cage = rule && pop.buildLiveView(rule->className) ? pop.liveView() : nullptr;
    if (auto* insects = dynamic_cast<KakudaiInsectCage*>(cage.get()))
        insects->setMushi(view.getItemOpenFlg());
    // The catch is read above before this clears it; a stage without a cage returns earlier and
    // leaves the flag as it was.
    view.setItemOpenFlg(0);
    pop.showCage();
}

void ItemPopGlue::iniKakudai(Pop& pop) {
    if (pop.itemStageTag().empty()) return;
    const int no = rulesOf(pop).restartView;
    if (auto* shop = no > 0 ? role<KakudaiRestart>(pop, no) : nullptr) shop->restartStep();
}

bool ItemPopGlue::closeBtnAfterTalk(const Pop& pop) {
    if (pop.itemStageTag().empty()) return true;
    // 0 means no such view; with 3 here, only zoom view 3 goes without the button.
    const int own = rulesOf(pop).noCloseAfterTalk;
    return own == 0 || pop.shownNo() != own;
}
