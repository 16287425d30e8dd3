#pragma once
// The zoom views of toy vegetables that have come apart: a vegetable's top lies in the view, its
// other half comes as an item. The drops are the definition's rows (a place takes only its own
// half, and only once the loose half lying over it has been taken); a fitting drop snaps the
// vegetable together ("SE_PACHI", its finished picture shown) and, 4 frames later under the input
// lock, the finished vegetable is given and its number becomes the view's `yasaiGetFlg` (yasai:
// vegetable), which the item view passes to the stage.
#include "kakudaiItem/ZoomDriver.h"

#include <vector>

// A place of the view: the half that fits it and what finishing it gives.
struct ToyVegetable {
    int fits;             // the item dropped there
    const char* finished; // the finished vegetable, shown by the drop's row
    const char* top;      // its top half, drawn in the view until it is finished
    int gives;            // the finished vegetable's item
    int yasai;            // its number: 1 tomato, 2 eggplant, 3 carrot, 4 daikon
};

class KakudaiToyVegetable : public ZoomDriver {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_DELAY = 1;
    static constexpr int DELAY_FRAMES = 4; // int(24 fps x 0.2 s)

    KakudaiToyVegetable(const zoomdef::ZoomDef& def, const std::vector<ToyVegetable>& toys,
                        const std::any& context);

    // Registers the view; its contract adds the tops to the definition's names.
    static void regist(rt::Registry& registry, const zoomdef::ZoomDef& def,
                       const std::vector<ToyVegetable>& toys);

    bool hitTestSwipeItem(SwipeItemMC& item) override;
    int getAnimStat() const { return animStat; }

private:
    void finish(const ToyVegetable& toy);

    const std::vector<ToyVegetable>& toys;
    int animStat = STEP_END;
};
