// The review request as the selection offers it: each way through its three steps, the page it
// opens, the answer kept across a restart, and its answers taken even while it animates.
#include "pop/ReviewPop.h"

#include "SelectTestGame.h"
#include "Tables.h"
#include "system/AdManager.h"
#include "system/MySqlLite.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include <filesystem>

namespace {

using T = Tables;
using Log = std::vector<std::string>;

// The selection of a save with three stages solved and the ad server's review check passed: the
// review request opens.
struct Offered {
    explicit Offered(HarnessDef def = {}) : g(def) {
        if (!g.reach("TitleScene")) throw std::runtime_error("no title");
        for (int stageNo = 1; stageNo <= 3; ++stageNo)
            g.setState(stageNo, T::STEP_CLEAR);
        g.h.game().adManager->checkOKFlg = 1;
        if (!g.enter() || !g.sel.waitIdle()) throw std::runtime_error("no selection");
        g.h.frames(3); // a new button takes no press in its first 100 ms; the dialog still opens
    }
    ReviewPop* review() { return dynamic_cast<ReviewPop*>(g.h.find("SelectScene/_reviewPop")); }
    void press(const char* button) { g.h.tap(std::string("SelectScene/_reviewPop/_dialogMC/") + button); }

    SelectTestGame g;
};

TEST(ReviewPop, EveryWayEndsOnTheThirdStepWithTheNoButtonAlone) {
    struct Case {
        const char* name;
        Log presses;
        Log opened; // browser pages
    };
    const std::string page = "http://api.hinatamichinoki.invalid/api_v1/review.php?app_id=170";
    const Case cases[] = {
        {"yes, yes: the review page", {"_yesBtn", "_yesBtn"}, {page}},
        {"no at once", {"_noBtn"}, {}},
        {"yes, then no", {"_yesBtn", "_noBtn"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Offered o;
        ReviewPop* review = o.review();
        ASSERT_TRUE(review);
        EXPECT_EQ(review->getReviewStat(), 1);
        for (const std::string& button : c.presses) {
            o.press(button.c_str()); // the answers of steps 1 and 2 act even while it opens
            o.g.h.frames(4);         // the buttons take one press in 100 ms
        }
        EXPECT_EQ(review->getReviewStat(), 3);
        EXPECT_EQ(o.g.h.opened(), c.opened);
        EXPECT_FALSE(o.g.h.at("SelectScene/_reviewPop/_dialogMC/_yesBtn").visible());
        EXPECT_EQ(o.g.h.at("SelectScene/_reviewPop/_dialogMC/_noBtn").x(), 320);
        EXPECT_EQ(o.g.h.frame("SelectScene/_reviewPop/_dialogMC/_txtMC"), 3);
        EXPECT_EQ(o.g.h.game().so->data["reviewFlg"].dump(), "100");
        o.g.h.frames(12);
        o.press("_noBtn");
        ASSERT_TRUE(o.g.h.until([&] { return review->getStat() == 0; }, 30)) << "the last no closes it";
    }
}

// A yes in step 1 alone keeps nothing; an answer is kept, and the request never comes again.
TEST(ReviewPop, TheAnswerSurvivesARestart) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hinata-review-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    HarnessDef def;
    def.saveFolder = folder;
    {
        Offered o(def);
        o.press("_yesBtn");
        o.g.h.frames(1);
        EXPECT_EQ(o.g.h.game().so->data.value("reviewFlg", nlohmann::json(0)).dump(), "0");
        o.press("_noBtn");
        ASSERT_TRUE(o.g.h.game().so->flush());
    }
    Offered o(def);
    o.g.h.frames(24);
    EXPECT_EQ(o.review(), nullptr);
    std::filesystem::remove_all(folder);
}

} // namespace
