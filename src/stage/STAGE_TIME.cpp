// Stage 14, TIME: in the rain the post office's clock has stopped, and the postman cannot tell when
// the last collection is. His first talk hands over a telephone card; in the booth (zoom view 1) the
// phone book lies on the shelf (view 5), and the card telephone (view 2) calls the number on its
// back. The time heard, the boy's remark asks for the clock (zoom view 4), whose four wheels set to
// that time solve the stage.
#include "stage/StageDriver.h"

#include "kakudaiItem/KakudaiBookHolder.h"
#include "kakudaiItem/KakudaiBookReport.h"
#include "pop/ItemPopGlue.h"

namespace {

using namespace stagedef;

// The book taken out of the shelf (view 5) leaves the booth's drawing (view 1).
int bookLeavesTheBooth(ItemViewAccess& pop) {
    auto* book = ItemPopGlue::role<KakudaiBookReport>(pop, 5);
    if (book && book->getBookFlg() > 0) {
        if (auto* booth = ItemPopGlue::role<KakudaiBookHolder>(pop, 1)) booth->changeBookVisible();
        book->setBookFlg(0);
    }
    return 0;
}

const StageDef TIME = {
    .tag = "TIME",
    .file = __FILE__,
    .children = {{"_tokeiHitAreaMC", Slot::Stage, 1}, {"_ameMC"}},
    .flags = {"cardGet"},
    .steps = {{"scenario_1", {{"_char1Scenario1MC"}, {"_ameMC", 1, true}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai3HitAreaMC"},
                {"_tokeiHitAreaMC"},
                {"_ameMC", 1, true}}},
              {"scenario_2", {{"_char1Scenario2MC"}, {"_ameMC", 1, true}}},
              {"scenario_3", {{"_char1Scenario3MC"}, {"_haikeiAfterMC"}}}},
    .talks = {{1, "talk_1_2", {"cardGet", 0}, "cardGet"}, {1, "talk_1_3"}},
    .taps = {{.area = "_tokeiHitAreaMC", .remark = "boku_talk_1_1"}},
    .poses = {{{"_char1Scenario2MC", 2}},
              {{"_char1Scenario2MC", 1}},
              {{"_char1Scenario3MC", 2}},
              {{"_char1Scenario3MC", 1}}},
    .replayPose = 2,
    .rules = {.itemView = {.taps = {{.item = 2, .replaceBy = 3}, {.item = 3, .replaceBy = 2}},
                           .areas = {{.no = 3, .item = 3}}, // the notice: the back of the phone book
                           .glue = bookLeavesTheBooth}},
};

// The dialogue's "gimicStart" after the call asks for the clock.
class StageTime : public StageDriver {
public:
    using StageDriver::StageDriver;

    void stageChange() override { kakudaiFlg = 4; }
};

} // namespace

void register_STAGE_TIME(rt::Registry& registry) {
    StageDriver::regist(registry, TIME,
                        [](const std::any& context) { return std::make_shared<StageTime>(TIME, context); });
}
