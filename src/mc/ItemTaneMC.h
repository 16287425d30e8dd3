#pragma once
// One sunflower seed of the HIMAWARI zoom view, which makes 397 in code and tests every one on each
// press and move of the finger, so one stroke picks every seed it passes over. A seed is taken once:
// after that it is hidden and answers every hit test with false. It keeps its input. Glossary: tane
// seed.
#include "lib/DrawnClass.h"

#include <any>
#include <memory>

class ItemTaneMC : public DrawnClass<ItemTaneMC> {
public:
    static constexpr const char* SYMBOL = "ItemTaneMC";

    // A stage point: true, once, when it lies inside the seed's box (the seed is then taken and
    // hidden); false for a point outside and for a seed already taken.
    bool hitTest(double x, double y);
    int getStat() const { return stat; } // 0 on the flower, 1 taken
    void _remove();

private:
    int stat = 0; // 0 on the flower, 1 taken
};
