// Zoom view 1 of BIRD, a navigation and tap view: grandfather's old camera box on the shelf. Its lid
// lifted off (once) reports to the item view, which wakes the finder (view 2); the bird carved on
// the box looks through that finder.
#include "kakudaiItem/KakudaiLock.h"
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef CAMERA_BOX = {
    .name = "BIRD_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"gimicClearFlg"},
    .taps = {{"_toriHitAreaMC", {}, {.open = 2}},
             {"_futaMC", {}, {.sound = "SE_KAMIBAKO_OPEN", .set = "gimicClearFlg", .hide = {"_futaMC"}}}},
};

// The lid's report, read and reset by the item view's glue of the stage.
class CameraBox : public ZoomDriver, public KakudaiLock {
public:
    using ZoomDriver::ZoomDriver;

    int getGimicClearFlg() const override { return field("gimicClearFlg"); }
    void setGimicClearFlg(int flg) override { setField("gimicClearFlg", flg); }
};

} // namespace

void register_BIRD_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, CAMERA_BOX, [](const std::any& context) {
        return std::make_shared<CameraBox>(CAMERA_BOX, context);
    });
}
