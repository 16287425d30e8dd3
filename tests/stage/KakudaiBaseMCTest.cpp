#include "kakudaiItem/KakudaiBaseMC.h"

#include "StageTestBase.h"
#include "lib/MyClickManager.h"
#include "mc/SwipeItemMC.h"

namespace {

// A view that overrides nothing, with its protected request flags in reach.
class PlainView : public KakudaiBaseMC {
public:
    using KakudaiBaseMC::after;
    using KakudaiBaseMC::itemHitAreaMC;
    using KakudaiBaseMC::KakudaiBaseMC;
    using KakudaiBaseMC::onLabel;
    using KakudaiBaseMC::playLocked;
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

// The helpers run only while the owner runs the view: a timer counts play_loop calls, a watch and
// a locked play follow an animation child that runs on its own.
TEST_F(KakudaiBaseMCTest, HelpersActOnTheirFrameLabelAndLastFrame) {
    const auto library = rt::Library::fromTexts(
        {{"anim/ANIM.json", R"({"frames": 8, "labels": {"FALL_START": 3, "LAND": 6}, "stops": [1, 8],
                                "look": {"shapes": [{"rect": [0, 0, 10, 10], "fill": "#808080"}]}})"}},
        R"({"pictures": {}})", "");
    auto anim = std::dynamic_pointer_cast<rt::Clip>(library.create("ANIM"));
    ASSERT_TRUE(anim);
    view->addChild(anim);
    h.stage().addChild(view);
    std::vector<std::string> acts;
    view->after(2, [&] { acts.push_back("timer"); });
    view->play_loop();
    EXPECT_TRUE(acts.empty());
    view->play_loop();
    EXPECT_EQ(acts, std::vector<std::string>{"timer"});

    view->onLabel(anim->handle(), "LAND", [&] { acts.push_back("landed"); });
    view->playLocked(anim->handle(), "FALL_START", [&] { acts.push_back("done"); });
    EXPECT_EQ(view->getAnimFlg(), 1);
    std::vector<int> landedAt, doneAt;
    for (int frame = 0; frame < 12; ++frame) {
        const std::size_t before = acts.size();
        h.frames(1);
        view->play_loop();
        for (std::size_t i = before; i < acts.size(); ++i)
            (acts[i] == "landed" ? landedAt : doneAt).push_back(anim->currentFrame());
    }
    EXPECT_EQ(landedAt, std::vector<int>{6});
    EXPECT_EQ(doneAt, std::vector<int>{8});
    EXPECT_EQ(view->getAnimFlg(), 0);
}

} // namespace
