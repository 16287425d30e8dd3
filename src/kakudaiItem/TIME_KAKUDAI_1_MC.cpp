// Zoom view 1 of stage TIME: the telephone booth. Its upper part opens the card telephone (view 2),
// its lower part the shelf under it (view 5); the phone book drawn on the shelf goes once view 5
// reports it taken.
#include "kakudaiItem/KakudaiBookHolder.h"
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef BOOTH = {
    .name = "TIME_KAKUDAI_1_MC",
    .file = __FILE__,
    .taps = {{"_kakudaiHitArea1MC", {}, {.open = 2}}, {"_kakudaiHitArea2MC", {}, {.open = 5}}},
};

class Booth : public ZoomDriver, public KakudaiBookHolder {
public:
    using ZoomDriver::ZoomDriver;

    void changeBookVisible() override {
        if (rt::Node* book = childByName("_bookMC")) book->setVisible(false);
    }
};

} // namespace

void register_TIME_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, BOOTH,
                       [](const std::any& context) { return std::make_shared<Booth>(BOOTH, context); });
}
