#pragma once
// Zoom view 3 of HOTARU: the notebook on the desk, with the pencil holder (item 1) beside it. The
// cover and then the first page turn over on a tap, each under the input lock; the page beneath
// keeps the writing pressed into it, which the pencil in its holder (item 3) rubs out: the number of
// the lock of view 2. Every forward entry closes the notebook again; the rubbed writing stays.
// Glossary: hyoshi cover, mekuri turning, pass the pressed-in code.
#include "kakudaiItem/ZoomDriver.h"

class HOTARU_KAKUDAI_3_MC : public ZoomDriver {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_TAIKI = 1;
    static constexpr int STEP_HYOSHI_ANIM = 2;
    static constexpr int STEP_PAGE_ANIM = 3;
    static constexpr int STEP_PASS_TAIKI = 4;
    static constexpr int STEP_PASS_ANIM = 5;

    using ZoomDriver::ZoomDriver;

    void init() override;
    bool hitTestSwipeItem(SwipeItemMC& item) override;
    void open() override;

    int getStep() const { return animStat; }
    int getPassGetFlg() const { return passGetFlg; }

private:
    // Plays `clip` from `label` under the input lock, with its sound; `done` at its last frame.
    void turn(const char* clip, const char* label, int step, std::function<void()> done);
    void show(const char* name, bool shown);

    int animStat = STEP_TAIKI;
    int passGetFlg = 0; // 1 once the writing is rubbed out
};
