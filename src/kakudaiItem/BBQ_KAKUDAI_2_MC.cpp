/*
 * Grills the pieces frame by frame and settles at most one tap per frame. A hit area stores its
 * number, `play_loop` takes it after all pieces have moved on, and `tap` turns the piece and asks
 * it for its new state. Taken pieces are counted, and `levelTest` turns the count into the flags
 * for the outside. After level 1 `setLevel2` has to be called to lay the pieces again and restart
 * the count.
 */
#include "kakudaiItem/BBQ_KAKUDAI_2_MC.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/ItemFoodMC.h"

#include <string>
#include <utility>

namespace {

const zoomdef::ZoomDef GRILL = {.name = "BBQ_KAKUDAI_2_MC", .file = __FILE__};

std::string pieceName(int no) {
    return "_food" + std::to_string(no) + "MC";
}
std::string areaName(int no) {
    return "_hitArea" + std::to_string(no) + "MC";
}

} // namespace

// Null when there is no such child or it is of another class; the callers here check for it.
ItemFoodMC* BBQ_KAKUDAI_2_MC::food(int no) const {
    return dynamic_cast<ItemFoodMC*>(childByName(pieceName(no)));
}

void BBQ_KAKUDAI_2_MC::init() {
    ZoomDriver::init();
    for (const char* mark : {"_getMarkMC", "_kogeMarkMC"})
        if (rt::Node* mc = childByName(mark)) Tutility::toEnabled(*mc, false);
    for (int no = 1; no <= FOOD_MAX; ++no) {
        if (ItemFoodMC* piece = food(no)) {
            Tutility::toEnabled(*piece, false);
            piece->setFood(FOOD_KIND_ARR[no - 1]);
        }
        if (rt::Node* area = childByName(areaName(no)))
            tapOn<BBQ_KAKUDAI_2_MC>(*area, [no](BBQ_KAKUDAI_2_MC& view) { view.buttonPushFlg = no; });
        // The level 1 table only decides what is shown, the kind comes from the full table: place
        // 1 holds 0 and is hidden, place 2 holds 1 and shows.
        showPiece(no, FOOD_KIND_LVEL1_ARR[no - 1] > 0);
    }
}

void BBQ_KAKUDAI_2_MC::showPiece(int no, bool shown) {
    for (const std::string& name : {pieceName(no), areaName(no)})
        if (rt::Node* mc = childByName(name)) mc->setVisible(shown);
}

void BBQ_KAKUDAI_2_MC::play_loop() {
    ZoomDriver::play_loop();
    // Taken before the state check, so a tap after the end is dropped; of two taps between frames
    // the later one counts.
    const int no = std::exchange(buttonPushFlg, 0);
    if (animStat != STEP_TAIKI) return;
    // Hidden pieces grill too; level 2 starts every piece afresh.
    for (int n = 1; n <= FOOD_MAX; ++n)
        if (ItemFoodMC* piece = food(n)) piece->play_loop();
    if (no > 0) tap(no);
}

void BBQ_KAKUDAI_2_MC::tap(int no) {
    ItemFoodMC* piece = food(no);
    if (!piece || piece->checkPlaying()) return; // still being replaced
    piece->reverseFood();
    if (game && game->soundMaster) game->soundMaster->playSE("SE_TAP");
    // Checked after the turn, so the piece is judged as it now lies.
    if (piece->checkGet()) {
        showMark("_getMarkMC", "GET_START", *piece);
        showPiece(no, false);
        ++getFoodCnt_;
        levelTest();
    } else if (piece->checkKoge()) {
        showMark("_kogeMarkMC", "KOGE_START", *piece);
    }
}

void BBQ_KAKUDAI_2_MC::showMark(const char* name, const char* label, const ItemFoodMC& piece) {
    auto* mark = dynamic_cast<rt::Clip*>(childByName(name));
    if (!mark) return;
    // One clip serves all pieces, so it is moved to the tapped one before it plays.
    mark->setPosition({piece.x(), piece.y() - MARK_RISE});
    mark->playFrom(label);
}

void BBQ_KAKUDAI_2_MC::levelTest() {
    // The count stays at 6 until `setLevel2` clears it; otherwise six more pieces would make 12
    // and end level 2 early.
    if (gameLevel == LEVEL_1 && getFoodCnt_ == KIND_MAX) {
        gameLevel = LEVEL_2;
        talkFlg = 1;
    } else if (gameLevel == LEVEL_2 && getFoodCnt_ == FOOD_MAX) {
        animStat = STEP_END;
        clearDentatuFlg = 1;
    }
}

void BBQ_KAKUDAI_2_MC::setLevel2() {
    for (int no = 1; no <= FOOD_MAX; ++no) {
        showPiece(no, true);
        if (ItemFoodMC* piece = food(no)) piece->setFood(FOOD_KIND_ARR[no - 1]);
    }
    getFoodCnt_ = 0;
}

void BBQ_KAKUDAI_2_MC::_remove() {
    for (int no = 1; no <= FOOD_MAX; ++no)
        if (ItemFoodMC* piece = food(no)) piece->_remove();
    ZoomDriver::_remove();
}

void register_BBQ_KAKUDAI_2_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, GRILL, [](const std::any& context) {
        return std::make_shared<BBQ_KAKUDAI_2_MC>(GRILL, context);
    });
}
