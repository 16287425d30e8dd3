// Zoom view 5 of stage TIME: the shelf under the telephone, with the phone book (item 2). Taking it
// is reported to the booth (view 1), which the back button returns to.
#include "kakudaiItem/KakudaiBookReport.h"
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef SHELF = {
    .name = "TIME_KAKUDAI_5_MC",
    .file = __FILE__,
    .parent = 1,
    .fields = {"getBookFlg"},
    .taps = {{"_bookMC", {}, {.gain = 2, .set = "getBookFlg", .hide = {"_bookMC"}}}},
};

class Shelf : public ZoomDriver, public KakudaiBookReport {
public:
    using ZoomDriver::ZoomDriver;

    int getBookFlg() const override { return field("getBookFlg"); }
    void setBookFlg(int flg) override { setField("getBookFlg", flg); }
};

} // namespace

void register_TIME_KAKUDAI_5_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, SHELF,
                       [](const std::any& context) { return std::make_shared<Shelf>(SHELF, context); });
}
