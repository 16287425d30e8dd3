/*
 * Builds a view from a table row: tap areas that request zoom views and, where the row has one, a
 * hidden prize. A tap acts through fields of the view such as `kakudaiFlg` and `itemGetFlg`.
 * `gimicClear` hides the areas and starts a count in `play_loop`, at whose end the lid or the view
 * itself opens and the prize is shown.
 */
#include "kakudaiItem/KakudaiHubView.h"

#include "GameContext.h"
#include "lib/MyClickManager.h"
#include "lib/SoundMaster.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <memory>

namespace {

constexpr int FRAME_OPEN = 2;

void show(rt::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

} // namespace

KakudaiHubView::KakudaiHubView(const std::any& context, const HubRow& hubRow)
    : KakudaiBaseMC(context), row(hubRow) {
    kakudaiUwagakiFlg = row.parent;
}

rt::Contract KakudaiHubView::contract(const HubRow& row) {
    rt::Contract c;
    c.symbol = row.symbol;
    for (const auto& [area, no] : row.areas)
        c.children.push_back({area, rt::ChildKind::Any});
    // An empty name means none, hence the test of the first character; the pointer itself must not
    // be null.
    if (*row.prize) {
        c.children.push_back({row.prize, rt::ChildKind::Any});
        c.sounds = {row.openSound};
        if (*row.lid)
            c.children.push_back({row.lid, rt::ChildKind::Symbol, FRAME_OPEN});
        else
            c.frames = FRAME_OPEN;
    }
    return c;
}

// The factory and the views it makes keep a reference to `row`, not a copy, so the row must
// outlive them.
void KakudaiHubView::regist(rt::Registry& registry, const HubRow& row) {
    registry.add(
        row.symbol,
        [&row](const rt::Library& library, const std::any& context) {
            auto view = std::make_shared<KakudaiHubView>(context, row);
            library.build(*view, row.symbol, context);
            view->init();
            return view;
        },
        contract(row));
}

void KakudaiHubView::init() {
    showFrame(1);
    if (rt::Node* lid = *row.lid ? childByName(row.lid) : nullptr) {
        lid->setTouchEnabled(false);
        lid->setTouchChildren(false);
    }
    for (const auto& [area, no] : row.areas)
        bindTap(
            area, [](KakudaiHubView& v, int zoom) { v.kakudaiFlg = zoom; }, no);
    if (!*row.prize) return;
    show(childByName(row.prize), false);
    bindTap(
        row.prize,
        [](KakudaiHubView& v, int item) {
            v.itemGetFlg = item;
            show(v.childByName(v.row.prize), false);
            if (v.row.clear) v.clearDentatuFlg = 1;
        },
        row.item);
}

// The listener keeps a handle instead of a pointer and does nothing when the handle no longer
// yields the view. `onTap` captures nothing, so what differs from tap to tap travels in `value`.
void KakudaiHubView::bindTap(const std::string& child, void (*onTap)(KakudaiHubView&, int), int value) {
    rt::Node* node = childByName(child);
    if (!node || !game) return;
    game->myClickManager->addEventListener(*node, [self = handle(), onTap, value](const rt::PointerEvent&) {
        if (auto view = self.as<KakudaiHubView>()) onTap(*view, value);
    });
}

void KakudaiHubView::gimicClear() {
    gimicClearFlg = 1;
    for (const auto& [area, no] : row.areas)
        show(childByName(area), false);
    delayCnt = 0;
    animStat = STEP_ANIM;
    animFlg = 1;
}

void KakudaiHubView::play_loop() {
    // The count goes up before the test: with a wait of 12 the twelfth call opens, and a wait of 0
    // or 1 opens on the first.
    if (animStat != STEP_ANIM || ++delayCnt < row.wait) return;
    if (game) game->soundMaster->playSE(row.openSound);
    if (auto* lid = dynamic_cast<rt::Clip*>(childByName(row.lid)))
        lid->showFrame(FRAME_OPEN);
    else if (!*row.lid)
        showFrame(FRAME_OPEN);
    show(childByName(row.prize), true);
    animStat = STEP_END;
    animFlg = 0;
}

void KakudaiHubView::open() {
    // `gimicClear` sets the flag at once, so the remark and the stage field stop during the wait
    // already, before the opening is seen.
    if (gimicClearFlg != 0) return;
    if (row.talkWhileClosed) talkBokuSet(1, 1);
    if (row.dentatuWhileClosed) stageDentatuFlg = 1;
}
