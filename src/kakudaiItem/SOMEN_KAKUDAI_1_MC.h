#pragma once
// The saw of stage SOMEN: a saw lying across a bamboo, dragged up and down by the finger. Placed in the
// stage's own drawing (not built by the item view) and shown by the stage; all of it happens in its
// touch handlers, the stage never runs a frame of it. A touch that goes down on the saw grips it; a
// stroke is a held touch that turns and goes more than 50 points from where the last stroke ended
// (down while the saw is up, up while it is down). Each stroke widens the cut by a point; the
// eleventh cuts the piece off: `gimicClearFlg` is raised for the stage and the saw is dead.
//
// Only a touch up on the view ends the grip: a gripping touch let go outside keeps it, and the next
// touch down anywhere on the view saws on.
#include "kakudaiItem/KakudaiBaseMC.h"

#include "runtime/Contract.h"

namespace rt {
class Registry;
struct PointerEvent;
} // namespace rt

class SOMEN_KAKUDAI_1_MC : public KakudaiBaseMC {
public:
    using KakudaiBaseMC::KakudaiBaseMC;
    static constexpr double STROKE = 50;       // a stroke is longer than this
    static constexpr int CUT_MAX = 11;         // the stroke that cuts the piece off
    static constexpr double FALL_SCALE = 0.85; // the piece cut off, lying farther down
    static constexpr double FALL_MOVE_X = 60;

    const char* kind() const override { return "SOMEN_KAKUDAI_1_MC"; }
    static rt::Contract contract();

    void init(); // the parts found, the cut set as the piece's mask, the touch of the whole view bound

    int getCutCnt() const { return cutCnt; }
    int getNokogiriMuki() const { return nokogiriMuki; }
    bool gripped() const { return touchFlg == 1; }

    int gimicClearFlg = 0; // 1 once the piece is cut off; the stage sets it back to 0

private:
    void onDown(const rt::PointerEvent& e);
    void onMove(const rt::PointerEvent& e);
    void onUp() { touchFlg = 0; }
    void stroke();

    rt::Handle nokogiriMC, fallTakeMC, maskKirekomiMC;
    double upY = 0, downY = 0; // the saw's two positions
    double maskWidth = 1;      // the cut's drawn width
    int cutCnt = 0;
    int nokogiriMuki = 0; // 0 up, 1 down
    int touchFlg = 0;     // 1 while gripped
    double stdPointY = 0; // where the last stroke ended, or the touch began
    double touchPointY = 0;
    double oldtTouchPointY = 0;
};

void register_SOMEN_KAKUDAI_1_MC(rt::Registry& registry);
