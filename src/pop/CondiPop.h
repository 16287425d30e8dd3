#pragma once
// The conditions of one extra story, opened from the extra-story list: its number, name and
// description once unlocked, the stages whose after-stories open it (as rows that open the stage
// confirmation) with how many are done, and its characters. Its start button plays the story after
// one rewarded video, each time; a locked story shows the not-yet notice instead, in the test mode
// too. A finished video starts the extra-story scene over the waiting selection; the pop-up stays
// open under it and shows again as it was when the selection returns.
//
// Drawn in the selection as `_condiPop`, bound by the scene's start with `setCallBack`, opened through
// the list's callback; the scene runs `play_loop` every frame and pauses the list while it returns
// true. (condi condition, bunshi/bunbo numerator/denominator, setsumei description.)
#include "pop/PopClass.h"
#include "runtime/Contract.h"
#include "runtime/Geometry.h"

#include <functional>
#include <memory>
#include <string>

class CharStageMC;
class MyScroll;
class NgPop;
class NoAdPop;

class CondiPop : public PopClass<CondiPop> {
public:
    static constexpr const char* SYMBOL = "CondiPop";
    static constexpr int STEP_TAIKI = 5;
    static constexpr int CHAR_WAKU_MAX = 3;
    static constexpr double SUKIMA_HEIGHT = 116; // row spacing
    static constexpr double HAIKEI_BELOW = 64;   // the list's backing reaches this far below a row

    using ConfirmCallBack = std::function<void(int no, const std::string& mode)>;
    using TaikiCallBack = std::function<void(bool show)>;

    explicit CondiPop(const std::any& context);
    ~CondiPop() override;
    static rt::Contract contract();

    void setCallBack(ConfirmCallBack confirm, TaikiCallBack taiki);
    void popOpen(int addNo);
    bool popClose(); // false when already closed
    bool play_loop();
    void dogaCallBack(const std::string& result);
    void _remove() override;

    int getAddStageNo() const { return addStageNo; }
    CharStageMC& row(int no) const; // 1 to 4

protected:
    void drawn() override;

private:
    void fillRows();
    void fillChars();
    void startBtn();
    void taiki(bool show) const;

    int addStageNo = 0;
    int stageNum = 0;
    double firstRowY = 0, containerY = 0, haikeiHeight = 1;
    rt::Point touchPos;
    ConfirmCallBack confirmCallBack;
    TaikiCallBack taikiCallBack;
    std::unique_ptr<MyScroll> scroll;
    std::shared_ptr<NgPop> ngPop;
    std::shared_ptr<NoAdPop> noAdPop;
};
