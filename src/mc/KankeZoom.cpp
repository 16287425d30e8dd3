/*
 * Fills the relation chart from the play state when it is drawn, then handles panning, zooming and
 * picking frame by frame. `drawn` collects handles to the places, names and arrows, on which
 * `showChars` and `showArrows` then work. The pointer listeners only record a press or release;
 * `play_loop` later turns a release into a call of `pick`, which leaves the character number in
 * `selectCharNo` for the owner to read and reset.
 */
#include "mc/KankeZoom.h"

#include "Tables.h"
#include "lib/DrawnPath.h"
#include "lib/MyClickManager.h"
#include "lib/MyMultiDraggable.h"
#include "lib/Pro.h"
#include "lib/StageRules.h"
#include "lib/Tutility.h"
#include "mc/CharPhotoMC.h"
#include "mc/KankeArrows.h"
#include "runtime/HitTest.h"
#include "runtime/TextField.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

constexpr int CHAR_SLOTS = 34; // places drawn on the chart

std::string placeName(int slot) {
    return "_zoomMC/_charWaku" + std::to_string(slot) + "MC";
}
std::string nameName(int slot) {
    return "_zoomMC/_charName" + std::to_string(slot) + "Txt";
}
std::string arrowName(int no) {
    return "_zoomMC/_yajirushi" + std::to_string(no) + "MC";
}

} // namespace

KankeZoom::KankeZoom(const std::any& context) : game(context) {}
// Defined here because the header only forward-declares `MyMultiDraggable`, and destroying the
// `unique_ptr` needs the complete type.
KankeZoom::~KankeZoom() = default;

rt::Contract KankeZoom::contract() {
    rt::Contract c;
    c.children = {{"_zoomMC", rt::ChildKind::Symbol}, {"_maskMC", rt::ChildKind::Any}};
    for (int slot = 1; slot <= CHAR_SLOTS; ++slot) {
        // The 2 for this place and for the arrows matches the second frame that `showChars` and
        // `showArrows` switch to.
        c.children.push_back({placeName(slot), rt::ChildKind::Symbol, slot == CharPhotoMC::BOY_SLOT ? 2 : 0});
        c.children.push_back({nameName(slot), rt::ChildKind::Text});
    }
    for (int no = 1; no <= KankeArrows::YAJIRUSHI_MAX; ++no)
        c.children.push_back({arrowName(no), rt::ChildKind::Symbol, 2});
    return c;
}

// Slot 0, slot 35 and a place that no longer exists all throw. After `_remove` the list is empty,
// so every slot does.
rt::Node& KankeZoom::place(int slot) const {
    if (slot < 1 || slot >= static_cast<int>(WAKU_ARR.size()) || WAKU_ARR[slot].expired())
        throw std::out_of_range("KankeZoom: no place for character slot " + std::to_string(slot));
    return *WAKU_ARR[slot].lock();
}

void KankeZoom::drawn() {
    rt::Node& zoom = DrawnPath::at(*this, "_zoomMC");
    zoom.setMask(DrawnPath::at(*this, "_maskMC").handle());
    // One entry more than there are places lets slot numbers from 1 serve as indexes directly.
    WAKU_ARR.assign(CHAR_SLOTS + 1, {});
    NAME_ARR.assign(CHAR_SLOTS + 1, {});
    YAJIRUSHI_ARR.assign(KankeArrows::YAJIRUSHI_MAX + 1, {});
    for (int slot = 1; slot <= CHAR_SLOTS; ++slot) {
        WAKU_ARR[slot] = DrawnPath::at(*this, placeName(slot)).handle();
        rt::Node& name = DrawnPath::at(*this, nameName(slot));
        Tutility::toEnabled(name, false);
        NAME_ARR[slot] = name.handle();
    }
    for (int no = 1; no <= KankeArrows::YAJIRUSHI_MAX; ++no) {
        rt::Node& arrow = DrawnPath::at(*this, arrowName(no));
        Tutility::toEnabled(arrow, false);
        YAJIRUSHI_ARR[no] = arrow.handle();
    }
    // Leaving here means no drag object and no listeners, so `play_loop` has nothing to do and
    // `pick` never runs without a game.
    if (!game) return; // drawn without a game (lint)
    GameContext& app = *game;
    drag = std::make_unique<MyMultiDraggable>(app.loop(), zoom, *this);
    drag->setViewArea(0, VIEW_BOTTOM, 0, VIEW_RIGHT);
    drag->setScaleLimit(SCALE_MIN, SCALE_MAX);
    drag->setScaleLimitOver(SCALE_MIN, SCALE_MAX);
    drag->_start();
    showChars();
    showArrows();
    app.myClickManager->addEventListenerDownUp(
        *this,
        rt::whileAlive(*this,
                       [](KankeZoom& map, const rt::PointerEvent& e) {
                           map.gamenTouchEventFlg = 1;
                           map.touchDownPoint = e.stagePoint;
                           map.touchTime = static_cast<double>(map.game->loop().now()) / 1000;
                       }),
        rt::whileAlive(*this, [](KankeZoom& map, const rt::PointerEvent& e) {
            map.gamenTouchEventFlg = 2;
            map.touchUpPoint = e.stagePoint;
        }));
}

// A slot outside the drawn places is a fault of the tables, reported by `place`.
void KankeZoom::showChars() {
    GameContext& app = *game;
    for (int c = 1; c <= app.pro->CHAR_MAX_; ++c) {
        // The chart is laid out by save slot, while state, name and photo go by character number,
        // so the two must not be mixed.
        const int slot = app._tables->getCharSaveKanriNo(c);
        rt::Node& waku = place(slot);
        auto& name = dynamic_cast<rt::TextField&>(*NAME_ARR[slot].lock());
        const bool open = app.pro->getCharStatFlg(c) >= Tables::STEP_CHAR_KAIHO;
        waku.setVisible(open);
        name.setText(open ? app._tables->getCharName(c) : "");
        if (!open) continue;
        if (auto* photo = dynamic_cast<CharPhotoMC*>(waku.childByName("_charPhotoMC"))) photo->changePhoto(c);
    }
    if (CharPhotoMC::isFinalCleared(app)) Tutility::showFrameClamped(place(CharPhotoMC::BOY_SLOT), 2);
}

void KankeZoom::showArrows() {
    GameContext& app = *game;
    // Hiding comes before the stages are applied; done afterwards it would hide arrows the player
    // has already earned.
    for (int no : KankeArrows::HIDDEN_AT_START)
        Tutility::setShown(YAJIRUSHI_ARR[no], false);
    auto apply = [this](const std::vector<StageRules::Arrow>& arrows) {
        for (const StageRules::Arrow& a : arrows) {
            // An arrow number beyond the list throws, while an empty handle is skipped. Applying
            // the same arrow for several stages is harmless, as each change sets a fixed result.
            auto arrow = YAJIRUSHI_ARR.at(a.no).lock();
            if (!arrow) continue;
            if (a.show)
                arrow->setVisible(true);
            else
                Tutility::showFrameClamped(*arrow, 2);
        }
    };
    for (int no = 1; no <= app.pro->STAGE_MAX; ++no) {
        if (app.pro->getStageStatFlg(no) < Tables::STEP_CLEAR_TAIKI) continue;
        const StageRules::Relations& told = StageRules::of(app._tables->getStageTag(no)).relations;
        apply(told.cleared);
        // The after-story's arrows are considered only for a stage that has already passed the
        // solved check above.
        if (app.pro->getDogaScenarioKaihoFlg(no) > 0) apply(told.after);
    }
}

void KankeZoom::play_loop() {
    // The flag is cleared on each frame, so one release picks once. Clearing a press loses
    // nothing, because its time and point are kept separately. Picking comes before the drag step,
    // so it tests the chart as it stood before this frame's movement.
    if (std::exchange(gamenTouchEventFlg, 0) == 2) pick();
    if (drag) drag->play_loop();
}

// A quick, short tap picks; the first place under it decides, a hidden one picking nothing.
void KankeZoom::pick() {
    GameContext& app = *game;
    // Time runs to the frame that handles the release, not to the release itself. A move of 6 by 8
    // points is a distance of exactly 10 and still counts as a tap; 200 ms does not.
    const double elapsed = static_cast<double>(app.loop().now()) / 1000 - touchTime;
    const double dx = touchUpPoint.x - touchDownPoint.x, dy = touchUpPoint.y - touchDownPoint.y;
    if (elapsed >= TAP_MS || std::hypot(dx, dy) > TAP_PX) return;
    for (int c = 1; c <= app.pro->CHAR_MAX_; ++c) {
        rt::Node& waku = place(app._tables->getCharSaveKanriNo(c));
        if (!rt::boxContains(waku, touchUpPoint)) continue;
        if (waku.visible()) selectCharNo = c;
        return;
    }
}

void KankeZoom::_remove() {
    if (game) game->myClickManager->removeEventListenerAll(*this);
    // The drag object works on the zoom clip, so it is shut down before the children go. Resetting
    // it also makes a later `play_loop` skip it.
    if (drag) drag->_remove();
    drag.reset();
    WAKU_ARR.clear();
    NAME_ARR.clear();
    YAJIRUSHI_ARR.clear();
    removeChildren();
}
