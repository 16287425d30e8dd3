#pragma once
// Zoom view 2 of DAGASHI, below the shelf (view 1): the jelly box. Seven jellies of four kinds stand
// in two rows; a tap on a jelly brings one kind up and sends another down, by the jelly's kind. With
// kinds 2 and 3 both down the wanted jelly at the back can be tapped, and the boy's remark hands it
// over. Taps are only recorded; the frame loop takes the last one of the frame.
#include "kakudaiItem/ZoomDriver.h"

#include <array>

class DAGASHI_KAKUDAI_2_MC : public ZoomDriver {
public:
    static constexpr int JELLY_MAX = 7;
    static constexpr int KIND_MAX = 4;
    static constexpr int CLEAR_JELLY = 8; // the tap on the wanted jelly
    static constexpr int STEP_END = 0;
    static constexpr int STEP_TAIKI = 1;
    static constexpr double ROW_GAP = 180; // points from the upper row down to the lower

    // The kind of jelly n (index n - 1), and what a tap on a jelly of kind k (index k - 1) raises and
    // lowers; 0 = no kind.
    static constexpr std::array<int, JELLY_MAX> JELLY_KIND_ARR = {4, 2, 3, 1, 2, 1, 3};
    static constexpr std::array<int, KIND_MAX> JELLY_MOVE_1_ARR = {2, 4, 1, 0};
    static constexpr std::array<int, KIND_MAX> JELLY_MOVE_2_ARR = {3, 1, 0, 2};

    using ZoomDriver::ZoomDriver;

    void init() override;
    void play_loop() override;

    int row(int kind) const { return rows[kind - 1]; } // 1 upper, 2 lower
    int getJellyGetFlg() const { return field("jellyGetFlg"); }

private:
    void moveKinds(int jelly);
    void layOut(); // each jelly to its kind's row; the wanted jelly takes taps when 2 and 3 are down

    std::array<int, KIND_MAX> rows = {1, 1, 1, 1};
    double upperY = 0;     // jelly 1's placed y
    int buttonPushFlg = 0; // the last tap since the last frame: 1-7 a jelly, 8 the wanted one, 0 none
    int animStat = STEP_TAIKI;
};
