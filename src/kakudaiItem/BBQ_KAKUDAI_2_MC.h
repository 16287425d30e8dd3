#pragma once
// The grill of BBQ, placed in the stage's own drawing and run by the stage: pieces of food grill on
// their lower side, a tap turns a piece over, a piece with both sides grilled is taken at the tap
// that turns it, and a burnt side turned up has the piece replaced by a fresh raw one. Level 1 lays
// six pieces (one of each kind), level 2 all twelve; the stage reads `talkFlg` and `clearDentatuFlg`.
// Taps only record the piece; the frame loop acts. Glossary: koge burnt.
#include "kakudaiItem/ZoomDriver.h"

#include <array>

class ItemFoodMC;

class BBQ_KAKUDAI_2_MC : public ZoomDriver {
public:
    static constexpr int KIND_MAX = 6;
    static constexpr int FOOD_MAX = 12;
    static constexpr std::array<int, FOOD_MAX> FOOD_KIND_ARR = {6, 1, 3, 2, 1, 2, 4, 6, 5, 3, 4, 5};
    static constexpr std::array<int, FOOD_MAX> FOOD_KIND_LVEL1_ARR = {0, 1, 0, 2, 0, 0, 4, 6, 5, 3, 0, 0};
    static constexpr int STEP_END = 0;
    static constexpr int STEP_TAIKI = 1;
    static constexpr int LEVEL_1 = 1;
    static constexpr int LEVEL_2 = 2;
    static constexpr double MARK_RISE = 20; // the marks stand this far above the piece

    using ZoomDriver::ZoomDriver;

    void init() override;
    void play_loop() override;
    void setLevel2(); // every piece back on the grill, fresh and raw
    void _remove() override;

    ItemFoodMC* food(int no) const; // piece 1 to 12, or null
    int getGameLevel() const { return gameLevel; }
    int getFoodCnt() const { return getFoodCnt_; }

    int talkFlg = 0; // 1: level 1 is done; the stage sets it back

private:
    void tap(int no);
    void showMark(const char* name, const char* label, const ItemFoodMC& piece);
    void levelTest();
    void showPiece(int no, bool shown);

    int animStat = STEP_TAIKI;
    int gameLevel = LEVEL_1;
    int getFoodCnt_ = 0;   // pieces taken in this level
    int buttonPushFlg = 0; // the piece tapped since the last frame; 0 none
};
