#pragma once
// A test-only zoom view that records the item view's calls and raises the base's flags on demand, as
// a view's tap handler would. It can stand for a hub (its `gimicClear` is counted) and for a lock
// (`gimicClearFlg`), and takes a parent number for the back button. Not drawn: a 200 x 200 box.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiHub.h"
#include "kakudaiItem/KakudaiLock.h"
#include "runtime/Primitive.h"
#include "runtime/Shape.h"

#include <memory>

class FixtureView : public KakudaiBaseMC, public KakudaiHub, public KakudaiLock {
public:
    FixtureView(const std::any& context, int parent) : KakudaiBaseMC(context) {
        kakudaiUwagakiFlg = parent;
        addChild(std::make_shared<rt::Shape>(
            std::vector<rt::Primitive>{rt::Primitive::rect({-100, -100, 200, 200}, {200, 200, 200, 255})}));
    }
    const char* kind() const override { return "FixtureView"; }

    void open() override { ++opens; }
    void close() override { ++closes; }
    void kaiwaEnd() override { ++kaiwaEnds; }
    void kakudaiChange() override { ++kakudaiChanges; }
    void gimicClear() override { ++gimicClears; }
    int getGimicClearFlg() const override { return gimicClearFlg; }
    void setGimicClearFlg(int flg) override { gimicClearFlg = flg; }

    void raiseItemGet(int no) { itemGetFlg = no; }
    void raiseKakudai(int no) { kakudaiFlg = no; }
    void raiseTalk(int a, int b) { talkBokuSet(a, b); }

    int opens = 0, closes = 0, kaiwaEnds = 0, kakudaiChanges = 0, gimicClears = 0;
    int gimicClearFlg = 0;
    int puzzleState = 0; // stands for whatever a view keeps between visits
};
