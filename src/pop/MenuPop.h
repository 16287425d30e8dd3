#pragma once
// The in-game menu: a column of buttons that slides in from the right over the stage. It leads back
// to the stage selection (`_stageSelectBtn`), opens the LINE notice (`_lineBtn`), the own app wall
// (`_osusumeBtn`) and the share dialog for the current stage (`_shereBtn`), and switches the music
// and the sound effects (`_bgmBtn` and `_seBtn` in the sound frame `_soundWakuMC`; frame 1 on,
// 2 off; each setting is saved at once, so it survives a restart). Glossary: shere share, waku frame.
//
// The slide: the column starts 302 to the right of its drawn place; each frame the rest of the
// distance is multiplied by 0.65, so `_stageSelectBtn` stands that far right of its place and the
// followers close a fixed share of their gap to it (the line button 0.55 down to the sound frame
// 0.25), fanning in. On the 14th step the rest cuts to 0: the column snaps into place and the menu
// is idle. While it opens or slides it takes no touch, and a press taken meanwhile is dropped.
//
// The game scene draws one as `_menuPop`, calls `init` once when it starts, opens and closes it from
// its menu button (set with `setGameSceneOpenBtn`, which takes no touch while the menu moves), and
// calls `play_loop` every frame; its removal calls `_remove`. The LINE and share dialogs are made on
// their first use as the menu's children and closed with it.
#include "pop/LineAtPop.h"
#include "pop/OwnedPop.h"
#include "pop/PopClass.h"
#include "pop/SharePop.h"
#include "runtime/Contract.h"
#include "runtime/Handle.h"

#include <array>

class MenuPop : public PopClass<MenuPop> {
public:
    using PopClass::PopClass;
    // Pending presses.
    static constexpr int BTN_SELECT = 1;
    static constexpr int BTN_LINE = 2;
    static constexpr int BTN_OSUSUME = 3;
    static constexpr int BTN_SHARE = 4;
    static constexpr int BTN_BGM = 5;
    static constexpr int BTN_SE = 6;
    static constexpr double SLIDE = 302; // the column's start, right of its place
    static constexpr double btnMoveSpeed = 0.65;

    static constexpr const char* SYMBOL = "MenuPop";

    static rt::Contract contract(); // its own names

    void init(); // binds the buttons and takes the column's places; once
    void popOpen();
    bool play_loop(); // true while the menu opens, slides or closes
    void closeCommon() override;
    void _remove() override;

    int getBtnMoveFlg() const { return btnMoveFlg; }

private:
    void slideStep();
    void slideEnd();
    void setColumnX(std::size_t i, double x);
    void act(int flg);
    void showSoundButtons();
    rt::Clip& soundButton(const char* name) const;

    int btnMoveFlg = 0;
    double btnDis = 0, btnDisMax = 0;
    // The column: `_stageSelectBtn` first, then its followers; their drawn x.
    std::array<rt::Handle, 5> column;
    std::array<double, 5> endX{};
    OwnedPop<LineAtPop> lineAtPop;
    OwnedPop<SharePop> sharePop;
};
