#include "kakudaiItem/KakudaiBaseMC.h"

#include "StageTestBase.h"
#include "mc/SwipeItemMC.h"
#include "system/MyClickManager.h"

namespace {

// A view that overrides nothing, with its protected request flags in reach.
class PlainView : public KakudaiBaseMC {
public:
    using KakudaiBaseMC::itemHitAreaMC;
    using KakudaiBaseMC::KakudaiBaseMC;
};

class KakudaiBaseMCTest : public StageTestBase {
protected:
    std::shared_ptr<PlainView> view = std::make_shared<PlainView>(h.game().registryContext());
};

TEST_F(KakudaiBaseMCTest, BoyTalkTags) {
    struct Case {
        int item, no;
        const char* tag;
    };
    const Case cases[] = {{3, 0, "boku_talk_3_0"}, {1, 2, "boku_talk_1_2"}, {12, 10, "boku_talk_12_10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        view->talkBokuSet(c.item, c.no);
        EXPECT_EQ(view->getChangeStepBokuTag(), c.tag);
    }
    view->talkBokuSet(3);
    EXPECT_EQ(view->getChangeStepBokuTag(), "boku_talk_3_0");
}

TEST_F(KakudaiBaseMCTest, DefaultsRefuseEveryItemAndOfferNoBackLink) {
    auto swipe = SwipeItemMC::create(h.game().library(), h.game().registryContext());
    swipe->itemSet("TOMATO", 1, 1);
    EXPECT_FALSE(view->hitTestSwipeItem(*swipe));
    EXPECT_EQ(view->getKakudaiUwagakiFlg(), 0);
    EXPECT_FALSE(view->getItemUseCheck());
    EXPECT_TRUE(view->checkClosePop(1));
}

TEST_F(KakudaiBaseMCTest, OpenStateAndVisibility) {
    view->changeStat(true);
    EXPECT_EQ(view->getOpenStat(), 1);
    view->changeStat(false);
    EXPECT_EQ(view->getOpenStat(), 0);
    view->changeVisible(false);
    EXPECT_FALSE(view->visible());
}

TEST_F(KakudaiBaseMCTest, FlagRaisedTwiceIsSeenWithTheLastValue) {
    view->setItemGetFlg(2);
    view->setItemGetFlg(3);
    EXPECT_EQ(view->getItemGetFlg(), 3);
}

TEST_F(KakudaiBaseMCTest, RemoveStopsClipsAndDropsBindings) {
    auto inner = std::make_shared<rt::Clip>();
    view->addChild(inner);
    view->itemHitAreaMC = inner->handle();
    int taps = 0;
    h.game().myClickManager->addEventListener(*inner, [&](const rt::PointerEvent&) { ++taps; });
    inner->play();
    view->_remove();
    EXPECT_FALSE(inner->isPlaying());
    EXPECT_TRUE(view->itemHitAreaMC.expired() || !view->itemHitAreaMC.lock());
    EXPECT_FALSE(h.game().myClickManager->hitCheck(*inner));
}

} // namespace
