// The live clip of HOSHI's open bottle (item 7), shown by the item view in place of its picture. The
// sand and the three shells dropped into its opening show inside it and count up `kanseiFlg`, which
// the item view hands to the stage clip; each of the first three leaves the item bar through the
// removal request, the fourth fills the bottle (frame 2, the star sand) and solves the stage.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiStageValue.h"

#include "mc/SwipeItemMC.h"
#include "runtime/Contract.h"
#include "runtime/HitTest.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <array>

namespace {

// The clip inside the bottle that each thing shows, by item number.
struct Content {
    int item;
    const char* clip;
};
constexpr std::array<Content, 4> CONTENTS = {
    {{2, "_sunaMC"}, {3, "_kaigara1MC"}, {4, "_kaigara2MC"}, {5, "_kaigara3MC"}}};
constexpr int FULL = 4;       // things that fill the bottle
constexpr int FRAME_FULL = 2; // the star sand

class HOSHI_BIN_KAKUDAI_MC : public KakudaiBaseMC, public KakudaiStageValue {
public:
    using KakudaiBaseMC::KakudaiBaseMC;
    const char* kind() const override { return "HOSHI_BIN_KAKUDAI_MC"; }

    static rt::Contract contract() {
        rt::Contract c;
        c.symbol = "HOSHI_BIN_KAKUDAI_MC";
        c.children = {{"_hitAreaMC", rt::ChildKind::Hit}};
        for (const Content& content : CONTENTS)
            c.children.push_back({content.clip, rt::ChildKind::Any});
        c.frames = FRAME_FULL;
        return c;
    }

    void init() {
        showFrame(1);
        for (const Content& content : CONTENTS)
            if (rt::Node* mc = childByName(content.clip)) mc->setVisible(false);
    }

    // The count is tested whether or not the drop hit the opening.
    bool hitTestSwipeItem(SwipeItemMC& item) override {
        rt::Node* opening = childByName("_hitAreaMC");
        if (opening && rt::boxesOverlap(item, *opening))
            for (const Content& content : CONTENTS) {
                rt::Node* mc = childByName(content.clip);
                if (content.item != item.getItemNo()) continue;
                if (mc) mc->setVisible(true);
                ++kanseiFlg;
                itemRemoveFlg = content.item;
            }
        if (kanseiFlg < FULL) return false;
        showFrame(FRAME_FULL);
        return true;
    }

    int stageValue() const override { return kanseiFlg; }

    int kanseiFlg = 0; // things put in
};

} // namespace

void register_HOSHI_BIN_KAKUDAI_MC(rt::Registry& registry) {
    registry.add(
        "HOSHI_BIN_KAKUDAI_MC",
        [](const rt::Library& library, const std::any& context) {
            auto clip = std::make_shared<HOSHI_BIN_KAKUDAI_MC>(context);
            library.build(*clip, "HOSHI_BIN_KAKUDAI_MC", context);
            clip->init();
            return clip;
        },
        HOSHI_BIN_KAKUDAI_MC::contract());
}
