/*
 * Plays the card matching as a state machine stepped once per frame. A tap on an area goes through
 * choose, which opens the card and disables the view; after the second card, judge either keeps
 * the pair or starts the delay that turns both back. The two selection numbers, choiceNum and
 * matchFlg describe the current turn and are reset before the next one, while matchNum counts
 * pairs over the whole game.
 */
#include "kakudaiItem/MACHIAWASE_KAKUDAI_1_MC.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

namespace {

std::string numbered(const char* prefix, int n) {
    return std::string(prefix) + std::to_string(n) + "MC";
}

constexpr double DELAY_SECONDS = 0.5; // two different cards stay face up this long

} // namespace

rt::Contract MACHIAWASE_KAKUDAI_1_MC::contract() {
    rt::Contract c;
    c.symbol = "MACHIAWASE_KAKUDAI_1_MC";
    for (int n = 1; n <= CARD_MAX; ++n) {
        c.children.push_back(
            {numbered("_card", n), rt::ChildKind::Symbol, 0, {"CARD_OPEN", "OPEN_END", "CARD_CLOSE"}});
        c.children.push_back({numbered("_hitArea", n), rt::ChildKind::Hit});
    }
    c.sounds = {"SE_MEKURU"};
    return c;
}

void MACHIAWASE_KAKUDAI_1_MC::init() {
    for (int n = 1; n <= CARD_MAX; ++n) {
        if (rt::Node* mc = childByName(numbered("_card", n))) {
            // The card itself is only a picture; taps come through its separate hit area, which
            // can be hidden once the card is paired.
            Tutility::toEnabled(*mc, false);
            cards[n - 1] = mc->handle();
        }
        if (rt::Node* area = childByName(numbered("_hitArea", n))) {
            areas[n - 1] = area->handle();
            tapOn<MACHIAWASE_KAKUDAI_1_MC>(*area, [n](MACHIAWASE_KAKUDAI_1_MC& view) { view.onCard(n); });
        }
    }
}

void MACHIAWASE_KAKUDAI_1_MC::play_loop() {
    // Taken in every state, so a tap stored during an animation is not replayed when the view
    // waits again.
    const int tapped = std::exchange(touchFlg, 0);
    switch (animStat) {
    case STEP_TAIKI:
        if (tapped > 0) choose(tapped);
        break;
    case STEP_ANIM:
        if (auto mc = card(cardSelectNo); mc && mc->currentLabel() == "OPEN_END") {
            if (choiceNum == FIRST_CHOICE) {
                Tutility::toEnabled(*this, true);
                choiceNum = SECOND_CHOICE;
                animStat = STEP_TAIKI;
            } else {
                animStat = STEP_HANTEI;
            }
        }
        break;
    case STEP_HANTEI:
        judge();
        break;
    case STEP_DELAY:
        // At 24 fps this is int(24 x 0.5) = 12 frames.
        if (++delayCnt >= static_cast<int>((game ? game->fps : 24) * DELAY_SECONDS)) {
            for (int n : {cardSelectNo, cardOldSelectNo})
                if (auto mc = card(n)) mc->playFrom("CARD_CLOSE");
            animStat = STEP_FAIL;
            delayCnt = 0;
        }
        break;
    case STEP_FAIL:
        // Both cards began closing in the same frame, and the one chosen last stands for both
        // here.
        if (auto mc = card(cardSelectNo); mc && mc->currentFrame() == mc->totalFrames()) {
            Tutility::toEnabled(*this, true);
            animStat = STEP_TAIKI;
            clearSelection();
        }
        break;
    default:
        break;
    }
}

// The card already face up in this turn is not chosen again.
void MACHIAWASE_KAKUDAI_1_MC::choose(int cardNo) {
    if (cardNo == cardSelectNo) return;
    // On the first choice this stores 0, as clearSelection left no card selected; on the second it
    // keeps the first card for the comparison.
    cardOldSelectNo = cardSelectNo;
    cardSelectNo = cardNo;
    if (auto mc = card(cardNo)) mc->playFrom("CARD_OPEN");
    if (game && game->soundMaster) game->soundMaster->playSE("SE_MEKURU");
    Tutility::toEnabled(*this, false);
    animStat = STEP_ANIM;
    // Cards 1 and 5 both give motif 2 (1 % 4 + 1 and 5 % 4 + 1) and match; cards 4 and 5 give 1
    // and 2 and do not.
    if (choiceNum == SECOND_CHOICE) matchFlg = garaOf(cardNo) == garaOf(cardOldSelectNo) ? 1 : 0;
}

// A pair stays face up with its areas hidden; the last pair solves the stage with the input off.
void MACHIAWASE_KAKUDAI_1_MC::judge() {
    if (matchFlg != 1) {
        bokuTalkFlg = 2;
        delayCnt = 0;
        animStat = STEP_DELAY;
        return;
    }
    if (++matchNum >= GARA_MAX) {
        animStat = STEP_END;
        // The view stays disabled from choose here, unlike in the branch below.
        clearDentatuFlg = 1;
    } else {
        Tutility::toEnabled(*this, true);
        bokuTalkFlg = 1;
        animStat = STEP_TAIKI;
    }
    // The areas must be hidden before clearSelection, which sets both card numbers to 0.
    hideArea(cardSelectNo);
    hideArea(cardOldSelectNo);
    clearSelection();
    matchFlg = 0;
}

void MACHIAWASE_KAKUDAI_1_MC::clearSelection() {
    cardSelectNo = 0;
    cardOldSelectNo = 0;
    touchFlg = 0;
    choiceNum = FIRST_CHOICE;
}

std::shared_ptr<rt::Clip> MACHIAWASE_KAKUDAI_1_MC::card(int cardNo) const {
    // Card number 0, meaning no selection, ends here as null, so callers test the result.
    if (cardNo < 1 || cardNo > CARD_MAX) return nullptr;
    return cards[cardNo - 1].as<rt::Clip>();
}

void MACHIAWASE_KAKUDAI_1_MC::hideArea(int cardNo) {
    if (cardNo >= 1 && cardNo <= CARD_MAX) Tutility::setShown(areas[cardNo - 1], false);
}

void MACHIAWASE_KAKUDAI_1_MC::_remove() {
    cards = {};
    areas = {};
    KakudaiBaseMC::_remove();
}

void register_MACHIAWASE_KAKUDAI_1_MC(rt::Registry& registry) {
    registerKakudaiView<MACHIAWASE_KAKUDAI_1_MC>(registry, "MACHIAWASE_KAKUDAI_1_MC");
}
