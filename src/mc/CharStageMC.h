#pragma once
// One story row of a list: a main stage, an after-story or an extra story, with its number and name
// and, once it can be played, its go button (frame 1 for stages, 2 for extra stories); locked rows
// show their locked frame and answer no tap. The rows of the profile and of the extra-story condition
// pop-up are drawn in their lists' containers as `_stage` + n + `Btn`; the list fills them, tests a
// release against them with `myhitTest` and plays the clear stamp on a done condition.
#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "runtime/Geometry.h"

class CharStageMC : public DrawnClass<CharStageMC> {
public:
    static constexpr const char* SYMBOL = "CharStageMC";

    explicit CharStageMC(const std::any& context);
    static rt::Contract contract();

    void setNoStage();               // empty
    void setMainStage(int stageNo);  // a main story
    void setAfterStage(int stageNo); // an after-story
    void setAddStage(int addNo);     // an extra story
    void stampAnimStart();           // the clear stamp, with its sound
    int getStageNo() const { return stageNo; }
    bool checkAdd() const { return isAdd; }
    bool myhitTest(rt::Point stagePoint) const; // an answering row whose go button holds the point
    void _remove();

protected:
    void drawn() override;

private:
    void setStage(int no, const char* open, const char* locked);
    void setText(const char* path, const std::string& text, bool shown);

    GameRef game;
    int stageNo = 0;
    int buttonStat = 0; // 1 when the row answers taps
    bool isAdd = false;
};
