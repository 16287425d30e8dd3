#pragma once
// One box of the extra-story list: the story's number picture and name, its state (locked, new or
// watched), its description once unlocked, how many of its condition stages are done, and photos of
// up to three of its characters. The box takes no touches of its own: its page tests a press against
// `_condiHitAreaMC` and scales the button `_condiBtn` while it is held. It shows the state read when
// its page was built; only `changeVisibleNew` changes it afterwards. (waku box, condi condition.)
#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "runtime/Geometry.h"

class AddWakuMC : public DrawnClass<AddWakuMC> {
public:
    static constexpr const char* SYMBOL = "AddWakuMC";
    static constexpr int PHOTO_MAX = 3;

    explicit AddWakuMC(const std::any& context);
    static rt::Contract contract();

    void changeWaku(int addNo);                         // shows the story
    bool condiHitTestPoint(rt::Point stagePoint) const; // inside the box's tappable area
    void changeBtnScale(double scale);                  // the button while held
    void changeVisibleNew();                            // watched: the tag, and no new mark
    int getStageNo() const { return stageNo; }
    void _remove();

protected:
    void drawn() override;

private:
    GameRef game;
    int stageNo = 0;
};
