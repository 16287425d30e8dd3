#pragma once
// The memory match of stage MACHIAWASE: eight face-down cards in four pairs, placed in the stage's
// own drawing (not built by the item view) and run by the stage every frame of its puzzle step. Two
// cards are turned in a turn; a pair stays face up and its cards take no more taps, two different
// cards turn back 12 frames after they are judged. The pairs are fixed by position (card i shows
// motif (i mod 4) + 1). Reports to the stage through `bokuTalkFlg` (1 a pair that is not the last,
// 2 two different cards; the stage sets it back to 0) and `clearDentatuFlg` (the fourth pair).
//
// A card clip stops face down on frame 1, turns up from `CARD_OPEN`, stops face up on `OPEN_END`,
// turns down from `CARD_CLOSE` and stops face down again on its last frame.
#include "kakudaiItem/KakudaiBaseMC.h"

#include "runtime/Contract.h"

#include <array>

namespace rt {
class Registry;
}

class MACHIAWASE_KAKUDAI_1_MC : public KakudaiBaseMC {
public:
    using KakudaiBaseMC::KakudaiBaseMC;
    static constexpr int CARD_MAX = 8;
    static constexpr int GARA_MAX = 4; // motifs

    enum Stat { STEP_END, STEP_TAIKI, STEP_ANIM, STEP_HANTEI, STEP_DELAY, STEP_FAIL };
    enum Choice { FIRST_CHOICE = 1, SECOND_CHOICE = 2 };

    const char* kind() const override { return "MACHIAWASE_KAKUDAI_1_MC"; }
    static rt::Contract contract();
    static int garaOf(int cardNo) { return cardNo % GARA_MAX + 1; }

    void init(); // the cards and their tap areas bound
    void play_loop() override;
    void _remove() override;

    int getAnimStat() const { return animStat; }

    int bokuTalkFlg = 0; // 1 a pair found that is not the last, 2 two different cards

private:
    void onCard(int cardNo) { touchFlg = cardNo; }
    void choose(int cardNo);
    void judge();
    void clearSelection();
    std::shared_ptr<rt::Clip> card(int cardNo) const;
    void hideArea(int cardNo);

    std::array<rt::Handle, CARD_MAX> cards;
    std::array<rt::Handle, CARD_MAX> areas;
    int animStat = STEP_TAIKI;
    int choiceNum = FIRST_CHOICE;
    int cardSelectNo = 0;
    int cardOldSelectNo = 0;
    int matchFlg = 0;
    int matchNum = 0;
    int delayCnt = 0;
    int touchFlg = 0; // the card tapped since the last frame; 0 none
};

void register_MACHIAWASE_KAKUDAI_1_MC(rt::Registry& registry);
