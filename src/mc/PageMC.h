#pragma once
// One page of the stage selection: four stage frames (`_wakuAnim1MC` to `_wakuAnim4MC`, slots 1 to
// 4; the stage of slot i is (page - 1) * 4 + i). The page opens and closes its frames together (each
// slot three frames after the one before), finds the stages whose clear or unlock animation is due
// and starts them, moving those stages' states on, and reports a tap on a playable stage.
//
// The selection scene makes one page per four stages in `_start`, runs the shown page's `play_loop`
// every frame and calls `_remove` in its `_delete`. The page counts as opened once its first frame
// stands on its open pose ("OPEN_END"), while the other three still finish, and as closed once the
// last frame of slot 4 is reached. (waku frame, kaiho open.)
#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"

#include <array>
#include <functional>
#include <memory>

class SelectWakuBaseMC;

class PageMC : public DrawnClass<PageMC> {
public:
    static constexpr const char* SYMBOL = "PageMC";
    static constexpr int ONE_PAGE_MAX = 4;

    // `animStat`
    static constexpr int ANIM_NONE = 0;
    static constexpr int ANIM_CLOSE = 1;
    static constexpr int ANIM_OPEN = 2;
    static constexpr int ANIM_DONE = 3;

    using TapCallback = std::function<void(int stageNo)>;

    explicit PageMC(const std::any& context);
    static rt::Contract contract();
    // A drawn page whose taps on playable stages go to `onTap`; its frames stopped.
    static std::shared_ptr<PageMC> create(GameContext& game, TapCallback onTap);

    void setWaku(int pageNo);   // fills the slots with the page's stages
    void wakuAnimSet(int stat); // 1 closing (with the page sound), 2 opening
    int getAnimStat() const { return animStat; }
    void animEnd() { animStat = ANIM_NONE; }
    int getPageNo() const { return pageNo; }
    bool checkClearKaihoHako(); // starts the due clear animations; true if any
    bool checkKaihoHako();      // starts the due unlocks, with one fanfare; true if any
    bool checkIsClearKaiho() const;
    bool checkIsKaiho() const;
    void play_loop();
    void _remove();

    SelectWakuBaseMC* waku(int slot) const; // slot 1 to 4; null when the drawing lacks it

private:
    void onTap(rt::Point stagePoint);
    bool inUse(int slot) const; // the frame exists, is in use and its stage exists

    GameRef game;
    TapCallback tapCallback;
    std::array<std::shared_ptr<SelectWakuBaseMC>, ONE_PAGE_MAX + 1> WAKU_ARR{}; // slot 0 empty
    int pageNo = 1;
    int animStat = ANIM_NONE;
};
