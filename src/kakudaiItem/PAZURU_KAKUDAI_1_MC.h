#pragma once
// Zoom view 1 of stage PAZURU: the jigsaw with five gaps. A piece dropped with its position inside
// the box of its gap's drop area is laid there (shown, the area hidden) and used up; the fifth piece
// laid solves the stage. Item 4 is a piece lying upside down and fits nowhere; turned over in the
// item view it is item 6, which fits gap 4. Laid pieces stay when the view is closed and reopened.
#include "kakudaiItem/KakudaiBaseMC.h"

#include "runtime/Contract.h"

#include <array>

namespace rt {
class Registry;
}

class PAZURU_KAKUDAI_1_MC : public KakudaiBaseMC {
public:
    using KakudaiBaseMC::KakudaiBaseMC;
    static constexpr int PIECE_MAX = 5;
    static constexpr int UPSIDE_DOWN_ITEM = 4; // fits no gap
    static constexpr int TURNED_ITEM = 6;      // the same piece turned over: gap 4

    const char* kind() const override { return "PAZURU_KAKUDAI_1_MC"; }
    static rt::Contract contract();

    void init(); // the pieces hidden, the drop areas kept
    bool hitTestSwipeItem(SwipeItemMC& item) override;
    bool checkSetAllItems() const; // every piece laid
    void _remove() override;

private:
    std::array<rt::Handle, PIECE_MAX> pieces;
    std::array<rt::Handle, PIECE_MAX> areas;
};

void register_PAZURU_KAKUDAI_1_MC(rt::Registry& registry);
