#pragma once
// Zoom view 4 of stage KAKIGORI: the ice shaver with the strawberry syrup and the condensed milk
// beside it. The block of ice (item 1) dropped into the shaver is used up; each turn of the handle
// shaves it a little more, and once it is shaved through (the shaved ice on its last frame) a tap on
// the shaved ice gives item 6 and empties the shaver. A turn with no ice only swings the handle; a
// turn past the last only draws the boy's remark. A tap takes the syrup (item 2) or the milk (item 4);
// `stageItemGetFlg`, the last one taken, goes to the stage, which hides its own picture of it.
// Every tap acts at once: no step, wait or input lock. No parent view.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiStageValue.h"

#include "runtime/Contract.h"

namespace rt {
class Registry;
}

class KAKIGORI_KAKUDAI_4_MC : public KakudaiBaseMC, public KakudaiStageValue {
public:
    static constexpr int ITEM_ICE = 1;
    static constexpr int ITEM_SYRUP = 2;
    static constexpr int ITEM_MILK = 4;
    static constexpr int ITEM_SHAVED = 6;

    explicit KAKIGORI_KAKUDAI_4_MC(const std::any& context) : KakudaiBaseMC(context) {}
    const char* kind() const override { return "KAKIGORI_KAKUDAI_4_MC"; }
    static rt::Contract contract();
    void init(); // the taps bound; the drop area and the handle take no touch

    bool hitTestSwipeItem(SwipeItemMC& item) override;
    int stageValue() const override { return stageItemGetFlg; }
    // The turns that shave one block: the shaved ice's frames after its first.
    int iceMax() const;

private:
    void onHandle();
    void onKakigori();
    void take(const char* name, int item);
    rt::Clip* child(const char* name) const { return dynamic_cast<rt::Clip*>(childByName(name)); }

    int iceSetFlg = 0;       // 1 while a block sits in the shaver
    int iceCnt = 0;          // turns made on the present block
    int stageItemGetFlg = 0; // 2 the syrup, 4 the milk: the last one taken
};

void register_KAKIGORI_KAKUDAI_4_MC(rt::Registry& registry);
