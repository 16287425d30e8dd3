// The star-sand bottle of stage HOSHI (item 7), shown live in the item view in place of its picture.
// The sand (item 2), the two shells (3, 4) and the coral (5) dropped on its opening go in, in any
// order: each of the first three leaves the item bar through the removal request, the fourth fills
// the bottle (frame 2, the star sand) and is used up, which solves the stage. The number of things
// in goes to the stage clip through the item view's glue.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiStageValue.h"
#include "lib/DrawnClass.h"
#include "lib/Tutility.h"
#include "mc/SwipeItemMC.h"
#include "runtime/HitTest.h"

namespace {

constexpr int FRAME_FULL = 2;
constexpr int THINGS = 4;

struct Content {
    int item;
    const char* child;
};
constexpr Content CONTENTS[] = {{2, "_sunaMC"}, {3, "_kaigara1MC"}, {4, "_kaigara2MC"}, {5, "_kaigara3MC"}};

class HOSHI_BIN_KAKUDAI_MC : public DrawnClass<HOSHI_BIN_KAKUDAI_MC, KakudaiBaseMC>,
                             public KakudaiStageValue {
public:
    static constexpr const char* SYMBOL = "HOSHI_BIN_KAKUDAI_MC";
    using DrawnClass::DrawnClass;

    static rt::Contract contract() {
        rt::Contract c;
        c.frames = FRAME_FULL;
        c.children = {{"_hitAreaMC", rt::ChildKind::Hit}};
        for (const Content& content : CONTENTS)
            c.children.push_back({content.child, rt::ChildKind::Any});
        return c;
    }

    // A thing that goes in is counted even on the drop that fills the bottle; a miss or another item
    // changes nothing, but a full bottle takes whatever comes.
    bool hitTestSwipeItem(SwipeItemMC& item) override {
        rt::Node* opening = childByName("_hitAreaMC");
        if (opening && rt::boxesOverlap(item, *opening))
            for (const Content& content : CONTENTS)
                if (content.item == item.getItemNo()) putIn(content);
        if (kanseiFlg < THINGS) return false;
        showFrame(FRAME_FULL);
        return true;
    }

    int stageValue() const override { return kanseiFlg; }

    int kanseiFlg = 0; // things put in

protected:
    void drawn() override {
        showFrame(1);
        for (const Content& content : CONTENTS)
            if (rt::Node* thing = childByName(content.child)) {
                thing->setVisible(false);
                Tutility::toEnabled(*thing, false);
            }
    }

private:
    void putIn(const Content& content) {
        if (rt::Node* thing = childByName(content.child)) thing->setVisible(true);
        ++kanseiFlg;
        itemRemoveFlg = content.item;
    }
};

} // namespace

void register_HOSHI_BIN_KAKUDAI_MC(rt::Registry& registry) {
    HOSHI_BIN_KAKUDAI_MC::regist(registry);
}
