#pragma once
// The extra-story list of the selection: the 18 extra stories in pages of three boxes, turned by the
// arrows or the scene's swipe with a slide of 12 frames, one page dot per page. Tapping a box hands
// its story to the scene's callback, which opens its conditions (`CondiPop`).
//
// Drawn in the selection as `_addPop`; the scene calls `setIniPage` once at its start, opens and
// closes it with its extra-story button, runs `play_loop` every frame while it is open, forwards
// swipes through `checkPageMove` and `pageMoveFlg`, and on return from a story marks the watched box
// (`changeVisibleNew`). Pages are built once with the pop-up and show the states read then; the page
// shown stays between openings. Requests that come while it opens, while a page slides or in the
// frame of a hand-over are dropped.
#include "pop/PopClass.h"
#include "runtime/Contract.h"
#include "runtime/Handle.h"

#include <functional>
#include <memory>
#include <vector>

class AddSelectPageMC;

class AddPop : public PopClass<AddPop> {
public:
    static constexpr const char* SYMBOL = "AddPop";
    static constexpr int STEP_TAIKI = 5;   // open and waiting for input
    static constexpr double PAGE_Y = 500;  // a page at rest
    static constexpr double AWAY_X = 2000; // a page put away
    static constexpr double DOT_DIM = 0.5;
    static constexpr double SLIDE_FADE = 0.1; // the old page, a frame

    using CondiCallBack = std::function<void(int addNo)>;

    explicit AddPop(const std::any& context) : PopClass(context) {}
    static rt::Contract contract();

    void setIniPage(CondiCallBack callback); // opens on the page of the last extra story
    bool popOpen();
    bool popClose(); // false when closed, animating or sliding
    bool play_loop();
    bool checkPageMove(int direction) const; // 1 next, 2 previous
    void changeVisibleNew(int addNo);
    void _remove() override;

    int pageMoveFlg = 0; // 1 next, 2 previous; the arrows and the scene's swipe set it

    int getPageNo() const { return pageNo; }
    int getPageMax() const { return PAGE_MAX; }
    bool sliding() const { return moveFlg > 0; }
    AddSelectPageMC& page(int no) const { return *PAGE_ARR.at(no); }

protected:
    void drawn() override;

private:
    void makePages();
    void layoutDots();
    void setArrowsAndDots();
    void slideStart(int direction);
    bool slideStep();
    rt::Node& footer() const { return part("_footerMC"); }

    double saHeight = 0;
    int pageNo = 1;
    int PAGE_MAX = 1;
    std::vector<std::shared_ptr<AddSelectPageMC>> PAGE_ARR; // pages 1 to PAGE_MAX; entry 0 empty
    std::vector<rt::Handle> DOT_ARR;                        // likewise
    double defaultPageX = 0;
    int moveFlg = 0, moveFlgOld = 0;
    double moveSpeedX = 0, moveSpeedXOld = 0;
    CondiCallBack callBackFunc;
};
