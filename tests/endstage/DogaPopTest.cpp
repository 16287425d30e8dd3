/*
 * Tests the video offer that stands before the result view: its picture, the timing of its opening
 * and closing, and what its two buttons report. Both pop-ups are placed on the stage, the result
 * first, and the offer is opened with two callbacks. One collects video results, the other notes
 * the scene name and opens the result view in front of the offer. The constructor waits until the
 * offer is at rest, so each test starts with an open offer.
 */
#include "pop/DogaPop.h"

#include "EndStageFixture.h"
#include "lib/DrawnPath.h"
#include "pop/ResultPop.h"
#include "runtime/Picture.h"

namespace {

class DogaPopTest : public EndStageFixture {
protected:
    DogaPopTest() {
        result = place(ResultPop::create(h.game().library(), h.game().registryContext()),
                       [](ResultPop& p) { p.play_loop(); });
        // The step is empty because the offer's opening and closing move with the frame advance
        // alone, while the result view needs its play_loop() on every tick.
        offer = place(DogaPop::create(h.game().library(), h.game().registryContext()), [](DogaPop&) {});
        offer->popOpen([this](const std::string& r) { results.push_back(r); },
                       [this](const std::string& scene) {
                           closeScene = scene;
                           result->popOpen(scene);
                       },
                       "TOMATO");
        h.frames(12);
    }

    rt::Node& part(const char* path) const { return DrawnPath::at(*offer, std::string("_dialogMC/") + path); }

    std::shared_ptr<ResultPop> result;
    std::shared_ptr<DogaPop> offer;
    std::vector<std::string> results;
    std::string closeScene;
};

TEST_F(DogaPopTest, ItShowsTheAfterStoryPictureOrThePlaceholder) {
    const auto placeholder = h.game().library().picture("HAKO_DUMMY_BMP");
    ASSERT_NE(placeholder, nullptr);
    for (const char* tag : {"TOMATO", "NO_SUCH_STAGE"}) {
        SCOPED_TRACE(tag);
        offer->popOpen(nullptr, nullptr, tag);
        // The offer is already open and is opened again for each tag, so exactly one child shows
        // that the earlier picture was replaced and not covered by another.
        ASSERT_EQ(part("_dogaPhotoMC").numChildren(), 1);
        auto* picture = dynamic_cast<rt::Picture*>(part("_dogaPhotoMC").childAt(0));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pictureName(), std::string("DOGA_") + tag + "_BMP");
        // An unknown tag keeps its own picture name, DOGA_NO_SUCH_STAGE_BMP, but carries the
        // placeholder's pixels, so only the pixels tell the two cases apart.
        EXPECT_EQ(picture->bitmap()->pixels() == placeholder->pixels(), tag != std::string("TOMATO"));
    }
}

// The offer opens more slowly than the other pop-ups: at rest on frame 14, closed on frame 21.
TEST_F(DogaPopTest, ItRestsOpenOnFrameFourteenAndEndsItsCloseOnTwentyOne) {
    EXPECT_EQ(offer->currentFrame(), 14); // the fixture's 12 frames from the opening's frame 2
    h.frames(3);
    EXPECT_EQ(offer->currentFrame(), 14);
    offer->closeCommon();
    EXPECT_EQ(offer->currentFrame(), 15);
    // Closing has jumped to frame 15, so five frames lead to 20, the last one on which the offer
    // still counts as open.
    h.frames(5);
    EXPECT_EQ(offer->currentFrame(), 20);
    EXPECT_EQ(offer->getStat(), 1);
    h.frames(1);
    EXPECT_EQ(offer->getStat(), 0) << "closed on frame 21";
}

TEST_F(DogaPopTest, ClosingOpensTheResultInFrontAndTheOfferStopsTakingTouches) {
    tapOn(part("_closeBtn"));
    EXPECT_EQ(closeScene, "scenario_doga");
    EXPECT_EQ(offer->getStat(), 1); // the offer does not close itself
    EXPECT_GT(h.stage().childIndex(*result), h.stage().childIndex(*offer));
    EXPECT_FALSE(offer->touchEnabled());
    // With a video ready, a tap that got through would add a request to the log, so an unchanged
    // log shows that the touch was dropped.
    videos().rewardReady = true;
    const auto requests = video().log.size();
    h.stage().setChildIndex(*offer, h.stage().numChildren() - 1); // even on top it takes no touch
    tapOn(part("_adBtn"));
    EXPECT_EQ(video().log.size(), requests);
    EXPECT_TRUE(results.empty());
}

TEST_F(DogaPopTest, TheVideoButtonPassesEachResultOnce) {
    struct Case {
        const char* name;
        bool ready;
        const char* result;
        bool notice; // the no-video notice opens
    };
    const Case cases[] = {{"no video ready", false, "", true},
                          {"finished", true, "finished", false},
                          {"canceled", true, "canceled", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        videos().rewardReady = c.ready;
        videos().rewardResult = c.result;
        tapOn(part("_adBtn"));
        EXPECT_EQ(DrawnPath::at(*offer, "_noAdPop").visible(), c.notice);
        if (c.notice) {
            EXPECT_TRUE(results.empty());
            // The notice must be closed, and its closing animation finished, before the next case
            // can tap the video button below it.
            tapOn(DrawnPath::at(*offer, "_noAdPop/_dialogMC/_closeBtn"));
            h.frames(10);
            continue;
        }
        EXPECT_FALSE(part("_adBtn").touchEnabled());
        EXPECT_FALSE(part("_closeBtn").touchEnabled()); // no closing while the video plays
        h.ms(5'100);
        // Comparing the whole list also catches a result passed twice. The list is cleared at the
        // start of each case.
        EXPECT_EQ(results, std::vector<std::string>{c.result});
        EXPECT_TRUE(part("_closeBtn").touchEnabled());
        offer->changeAdBtnEnabled(true); // as the game scene's callback does first
        EXPECT_TRUE(part("_adBtn").touchEnabled());
    }
}

TEST_F(DogaPopTest, OpenNoAdPopShowsTheNoticeOnce) {
    offer->openNoAdPop();
    offer->openNoAdPop(); // already open: nothing restarts
    h.frames(3);
    // The cast to a reference throws if the node is not a BasePop, so no null check is needed.
    auto& notice = dynamic_cast<BasePop&>(DrawnPath::at(*offer, "_noAdPop"));
    EXPECT_EQ(notice.getStat(), 1);
    EXPECT_TRUE(notice.visible());
}

} // namespace
