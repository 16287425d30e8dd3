#pragma once
// The relation map of the character pop-up: one large chart (`_zoomMC`) of every character, with the
// arrows between them, panned with one finger and pinched with two inside a window of 590 x 758
// (the map clip's own space, masked by `_maskMC`). A character's place and name show once it is open;
// an arrow takes its second form (or shows) once the stage that tells it is solved, some only once
// its after-story is open (`KankeArrows`). A quick tap on a shown place picks that character.
//
// Drawn in the pop-up's dialog as `_charKankeiMC` and so built with its scene, it reads the play state
// once then. The pop-up runs `play_loop` on every frame while the relation tab shows and waits for
// input, reads the pick and resets it, and calls `_remove` when it is removed. Position and zoom stay
// as the player left them. (kankei relation, waku place, yajirushi arrow.)
#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "runtime/Geometry.h"
#include "runtime/Handle.h"

#include <memory>
#include <string>
#include <vector>

class MyMultiDraggable;

class KankeZoom : public DrawnClass<KankeZoom> {
public:
    static constexpr const char* SYMBOL = "KankeZoom";
    static constexpr double VIEW_RIGHT = 590, VIEW_BOTTOM = 758; // the window
    static constexpr double SCALE_MIN = 0.8, SCALE_MAX = 1.6;
    static constexpr int TAP_MS = 200;   // a release this late is no tap
    static constexpr double TAP_PX = 10; // nor one this far from the press

    explicit KankeZoom(const std::any& context);
    ~KankeZoom() override;
    static rt::Contract contract();

    void play_loop(); // one frame step: a pick, then the pan and zoom
    int getSelectCharNo() const { return selectCharNo; }
    void setSelectCharNo(int no) { selectCharNo = no; }
    void _remove();

    rt::Node& place(int slot) const; // `_charWaku` + slot + `MC`

protected:
    void drawn() override;

private:
    void showChars();
    void showArrows();
    void pick();

    GameRef game;
    std::vector<rt::Handle> WAKU_ARR, NAME_ARR; // by save slot; entry 0 empty
    std::vector<rt::Handle> YAJIRUSHI_ARR;      // arrows 1 to 28; entry 0 empty
    int selectCharNo = 0;
    int gamenTouchEventFlg = 0; // 1 pressed, 2 released
    double touchTime = 0;       // ms of the press
    rt::Point touchDownPoint, touchUpPoint;
    std::unique_ptr<MyMultiDraggable> drag;
};
