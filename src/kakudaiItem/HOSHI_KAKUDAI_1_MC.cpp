// Zoom view 1 of HOSHI, a pickup view: the beach. Three things lie buried in the sand; each tap digs
// one deeper (its clip goes to the next frame) and after 4, 5 and 5 digs the cherry-blossom shell,
// the spiral shell and the coral (items 3 to 5) come out. The shovel dropped anywhere on the view
// scoops up the sand (item 2) and is used up.
#include "kakudaiItem/ZoomDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"

#include <array>

namespace {

using namespace zoomdef;

const ZoomDef BEACH = {
    .name = "HOSHI_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"getSunaFlg"},
    .drops = {{1, nullptr, {}, {.gain = 2, .set = "getSunaFlg"}}},
};

// A buried thing: its clip, the digs that bring it out and the item it is.
struct Buried {
    const char* clip;
    int digs;
    int item;
};
constexpr std::array<Buried, 3> BURIED = {
    {{"_kaigara1MC", 4, 3}, {"_kaigara2MC", 5, 4}, {"_kaigara3MC", 5, 5}}};

class Beach : public ZoomDriver {
public:
    using ZoomDriver::ZoomDriver;

    void init() override {
        ZoomDriver::init();
        for (std::size_t i = 0; i < BURIED.size(); ++i)
            if (rt::Node* mc = childByName(BURIED[i].clip))
                tapOn<Beach>(*mc, [i](Beach& view) { view.dig(i); });
    }

private:
    // Frame k + 1 shows the thing after k digs; the last dig gives it and it takes no more.
    void dig(std::size_t i) {
        const Buried& thing = BURIED[i];
        if (taps[i] >= thing.digs) return;
        ++taps[i];
        if (game && game->soundMaster) game->soundMaster->playSE("SE_SUNA");
        if (auto* mc = dynamic_cast<rt::Clip*>(childByName(thing.clip))) mc->showFrame(taps[i] + 1);
        if (taps[i] == thing.digs) itemGetFlg = thing.item;
    }

    std::array<int, 3> taps = {}; // kaigara1TapNum to kaigara3TapNum
};

} // namespace

void register_HOSHI_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, BEACH,
                       [](const std::any& context) { return std::make_shared<Beach>(BEACH, context); });
}
