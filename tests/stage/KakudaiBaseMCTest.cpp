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
    using KakudaiBaseMC::shows;
    using KakudaiBaseMC::Touch;
    using KakudaiBaseMC::touchOn;
};

// A clip of 8 frames, labelled "FALL_START" at 3 and "LAND" at 6, stopping at 1 and 8.
rt::Library animLibrary() {
    return rt::Library::fromTexts(
        {{"anim/ANIM.json", R"({"frames": 8, "labels": {"FALL_START": 3, "LAND": 6}, "stops": [1, 8],
                                "look": {"shapes": [{"rect": [0, 0, 10, 10], "fill": "#808080"}]}})"}},
        R"({"pictures": {}})", "");
}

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
    const auto library = animLibrary();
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

// A label is shown on its own frame only, not on the frames after it; "" is the last frame.
TEST_F(KakudaiBaseMCTest, AClipShowsALabelOnItsOwnFrameAndTheEmptyLabelOnItsLast) {
    const auto library = animLibrary();
    auto anim = std::dynamic_pointer_cast<rt::Clip>(library.create("ANIM"));
    ASSERT_TRUE(anim);
    struct Case {
        int frame;
        const char* label;
        bool shown;
    } const cases[] = {
        {3, "FALL_START", true}, {4, "FALL_START", false}, {2, "FALL_START", false}, {6, "LAND", true},
        {8, "", true},           {7, "", false},           {1, "NO_SUCH", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + " " + c.label);
        anim->showFrame(c.frame);
        EXPECT_EQ(PlainView::shows(*anim, c.label), c.shown);
    }
}

// A press on the whole view reports its start, its moves away from the press point once a frame, and
// its end: a release over the view, or the finger leaving it; each with its stage point.
TEST_F(KakudaiBaseMCTest, ATouchOfTheWholeViewReportsItsStartMovesAndEnd) {
    const auto library = rt::Library::fromTexts(
        {{"view/VIEW.json", R"({"look": {"shapes": [{"rect": [0, 0, 200, 200], "fill": "#808080"}]}})"}},
        R"({"pictures": {}})", "");
    library.build(*view, "VIEW", h.game().registryContext());
    view->setPosition({100, 300});
    h.stage().addChild(view);
    std::vector<std::string> seen;
    view->touchOn<PlainView>([&](PlainView&, PlainView::Touch touch, rt::Point at) {
        const char* names[] = {"down", "move", "up", "out"};
        seen.push_back(std::string(names[static_cast<int>(touch)]) + " " + std::to_string(int(at.x)) + "," +
                       std::to_string(int(at.y)));
    });
    h.frames(3);
    struct Case {
        const char* gesture;
        std::vector<rt::Point> path; // the press, the moves (one a frame), the release
        std::vector<std::string> seen;
    } const cases[] = {
        {"a tap", {{150, 350}, {150, 350}}, {"down 150,350", "up 150,350"}},
        {"a drag inside",
         {{150, 350}, {150, 380}, {150, 420}, {150, 420}},
         {"down 150,350", "move 150,380", "move 150,420", "up 150,420"}},
        {"a drag out of the view",
         {{150, 350}, {150, 450}, {150, 560}, {150, 560}},
         {"down 150,350", "move 150,450", "out 150,560"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        seen.clear();
        h.down(c.path.front());
        h.frames(1);
        for (std::size_t n = 1; n + 1 < c.path.size(); ++n) {
            h.move(c.path[n]);
            h.frames(1);
        }
        h.up(c.path.back());
        h.frames(2);
        EXPECT_EQ(seen, c.seen);
    }
}

} // namespace
