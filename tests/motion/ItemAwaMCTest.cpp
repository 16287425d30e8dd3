/*
 * Checks the bubble clip's cycle: a scripted draw of 3 picks the first bubble, play_loop runs
 * after each tick to pass the turn on, and stopAwa hides whatever is showing.
 */
#include "mc/ItemAwaMC.h"

#include "EffectFixture.h"

namespace {

class ItemAwaMCTest : public EffectFixture {};

// The bubble clip shown, 0 for none.
int shownBubble(const ItemAwaMC& awa) {
    int shown = 0;
    // A second visible bubble turns the result into -1, and further ones leave it there, so
    // overlapping bubbles match no expected number.
    for (int no = 1; no <= ItemAwaMC::AWA_MAX; ++no)
        if (awa.childByName("_awa" + std::to_string(no) + "MC")->visible()) shown = shown ? -1 : no;
    return shown;
}

TEST_F(ItemAwaMCTest, TheBubblesFollowOneAnotherFromARandomOne) {
    scriptDraws({{3, 1, 4}});
    auto awa = ItemAwaMC::create(library);
    own(awa, [&awa] { awa->play_loop(); });
    EXPECT_EQ(shownBubble(*awa), 0);
    EXPECT_FALSE(awa->touchEnabled());
    awa->startAwa();
    EXPECT_EQ(awa->getStat(), 1);
    // Each bubble plays from "AWA_START" (2) to "AWA_END" (24): 22 frames.
    for (int expected : {3, 4, 1, 2, 3}) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(shownBubble(*awa), expected);
        loop.frames(22);
    }
    awa->stopAwa();
    EXPECT_EQ(shownBubble(*awa), 0);
    EXPECT_EQ(awa->getStat(), 0);
    // The last 22 frames passed the turn from 3 to 4, so stopAwa caught bubble 4 in play and sent
    // it back to frame 1.
    EXPECT_EQ(awa->childAs<rt::Clip>("_awa4MC")->currentFrame(), 1);
    awa->_remove();
    EXPECT_EQ(awa->numChildren(), 0);
}

} // namespace
