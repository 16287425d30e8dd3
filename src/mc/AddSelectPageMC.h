#pragma once
// A page of the extra-story list: three boxes (`_waku1MC` to `_waku3MC`) for three consecutive
// stories; a box past the last story is hidden. It keeps the latest touch event since its last frame
// step (press, move, release) and acts on it then: a press on a shown box holds it (its button
// shrinks), a move out of the held box lets go, a release inside it hands the story over.
// Made, filled and removed by the list (`AddPop`).
#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "runtime/Geometry.h"

class AddWakuMC;

class AddSelectPageMC : public DrawnClass<AddSelectPageMC> {
public:
    static constexpr const char* SYMBOL = "AddSelectPageMC";
    static constexpr int WAKU_MAX = 3;

    explicit AddSelectPageMC(const std::any& context);
    static rt::Contract contract();

    void setPage(int no);
    void play_loop();
    int getCondiStageNo() const { return condiStageNo; }
    void setCondiStageNo(int no) { condiStageNo = no; }
    void changeVisibleNew(int waku); // box 1 to 3
    AddWakuMC& waku(int no) const;
    void _remove();

protected:
    void drawn() override;

private:
    enum Event { NONE, PRESS, MOVE, RELEASE };
    void record(Event e, rt::Point p);

    GameRef game;
    int pageNo = 0;
    int eventFlg = NONE;
    rt::Point touchPos;
    int touchFlg = 0;    // 1 while a box is held
    int touchWakuNo = 0; // that box
    int condiStageNo = 0;
};
