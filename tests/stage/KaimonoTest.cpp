#include "kakudaiItem/KakudaiRestart.h"
#include "kakudaiItem/KakudaiStageValue.h"

#include "StageDefinitionFixture.h"

#include <string>
#include <vector>

namespace {

// The stage KAIMONO (row 21) and its shop, made by name from the game's library and touched on the
// stage root as the game scene and the item view would.
class KaimonoTest : public StageDefinitionsTest {
protected:
    static constexpr int ROW = 21;

    // What the frame after a tap on `target` gives: the item taken and the boy's remark.
    struct Taken {
        int item;
        std::string remark;
    };
    Taken tapShelf(KakudaiBaseMC& shop, const std::string& target) {
        tapOn(at(shop, target));
        shop.play_loop();
        Taken t{shop.getItemGetFlg(), shop.getChangeStepBokuTag()};
        shop.setItemGetFlg(0);
        shop.setChangeStepBokuTag("");
        return t;
    }
    static int basket(KakudaiBaseMC& shop) { return dynamic_cast<KakudaiStageValue&>(shop).stageValue(); }
    // A tap on the mother and the talk it asks for.
    std::string tapMother(StageDriver& s) {
        tapOn(at(s, "_char1HitAreaMC"));
        s.play_loop();
        s.chengeStep("nazotoki");
        return takeTalk(s);
    }
};

// The bag as the taps fill it: its state after each tap and what each tap gave.
TEST_F(KaimonoTest, TheBagIsRightWithExactlyThreeFriedTofu) {
    struct Tap {
        const char* target;
        int gives; // 0: nothing taken
        int basket;
    };
    struct Case {
        const char* name;
        std::vector<Tap> taps;
    } const cases[] = {
        {"three fried tofu", {{"_abrAge1MC", 5, 3}, {"_abrAge2MC", 5, 3}, {"_abrAge3MC", 5, 4}}},
        {"three fried tofu and a natto",
         {{"_abrAge1MC", 5, 3}, {"_abrAge2MC", 5, 3}, {"_abrAge3MC", 5, 4}, {"_nato1MC", 4, 3}}},
        {"a natto between the fried tofu",
         {{"_abrAge1MC", 5, 3}, {"_abrAge2MC", 5, 3}, {"_nato2MC", 4, 3}, {"_abrAge4MC", 5, 3}}},
        {"the first tofu area runs out and counts no try",
         {{"_tofuHitArea1MC", 3, 3},
          {"_tofuHitArea1MC", 3, 3},
          {"_tofuHitArea1MC", 3, 3},
          {"_tofuHitArea1MC", 0, 3},
          {"_tofuHitArea2MC", 3, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shop = view("KAIMONO_KAKUDAI_2_MC");
        EXPECT_EQ(basket(*shop), 2);
        for (const Tap& t : c.taps) {
            SCOPED_TRACE(t.target);
            const Taken taken = tapShelf(*shop, t.target);
            EXPECT_EQ(taken.item, t.gives);
            EXPECT_EQ(taken.remark, "");
            EXPECT_EQ(basket(*shop), t.basket);
        }
        h.stage().removeChild(*shop);
    }
}

// The first tofu area takes tofu 1 to 3 in turn; the fifth try and every later one finds the bag
// full: the boy's remark and nothing taken; the restart puts all back and empties the bag.
TEST_F(KaimonoTest, AFullBagTakesNothingUntilTheShelfIsFilledAgain) {
    auto shop = view("KAIMONO_KAKUDAI_2_MC");
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(tapShelf(*shop, "_tofuHitArea1MC").item, 3);
        EXPECT_FALSE(at(*shop, "_tofu" + std::to_string(n) + "MC").visible());
    }
    EXPECT_EQ(tapShelf(*shop, "_nato1MC").item, 4);
    for (const char* target : {"_abrAge1MC", "_abrAge2MC", "_tofuHitArea2MC"}) {
        const Taken t = tapShelf(*shop, target);
        EXPECT_EQ(t.item, 0) << target;
        EXPECT_EQ(t.remark, "boku_talk_1_2") << target;
    }
    EXPECT_TRUE(at(*shop, "_abrAge1MC").visible());
    EXPECT_TRUE(at(*shop, "_tofu4MC").visible());
    EXPECT_EQ(basket(*shop), 3);
    dynamic_cast<KakudaiRestart&>(*shop).restartStep();
    EXPECT_EQ(basket(*shop), 2);
    for (const char* clip : {"_tofu1MC", "_tofu3MC", "_nato1MC"})
        EXPECT_TRUE(at(*shop, clip).visible()) << clip;
    EXPECT_EQ(tapShelf(*shop, "_tofuHitArea1MC").item, 3);
    EXPECT_EQ(basket(*shop), 3);
}

// The handkerchief slides away with its sound; only then the memo under it is taken.
TEST_F(KaimonoTest, TheMemoLiesUnderTheHandkerchief) {
    auto table = view("KAIMONO_KAKUDAI_1_MC");
    tapOn(at(*table, "_memoMC")); // on the handkerchief over it
    EXPECT_EQ(table->getItemGetFlg(), 0);
    EXPECT_EQ(countSound("SE_SURAIDO"), 1);
    EXPECT_FALSE(at(*table, "_hankachiMC").visible());
    EXPECT_EQ(table->stageValue(), 0);
    tapOn(at(*table, "_memoMC"));
    EXPECT_EQ(table->getItemGetFlg(), 1);
    EXPECT_EQ(table->stageValue(), 1);
    EXPECT_FALSE(at(*table, "_memoMC").visible());
}

// The mother's talk follows the value the item view passes on every frame; with the right bag her
// tap clears at once, without a sound or a talk.
TEST_F(KaimonoTest, TheMothersTalkFollowsTheShopping) {
    auto s = stage("KAIMONO", ROW);
    struct Case {
        int value; // 0: none passed
        const char* talk;
    } const cases[] = {{0, "talk_1_1"}, {0, "talk_1_1"}, {1, "talk_1_3"}, {2, "talk_1_4"}, {3, "talk_1_2"},
                       {2, "talk_1_4"}, {1, "talk_1_4"}, {9, "talk_1_4"}, {3, "talk_1_2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        if (c.value > 0) s->changeBehavior(c.value);
        EXPECT_EQ(tapMother(*s), c.talk);
    }
    s->changeBehavior(4);
    const int taps = countSound("SE_TAP");
    EXPECT_EQ(tapMother(*s), "");
    EXPECT_EQ(s->clearDentatuFlg, 1);
    EXPECT_EQ(countSound("SE_TAP"), taps);
}

// The shop is out of reach until the memo is found; the dog barks at every tap; the memo shown to
// the mother, either face, gives her memo talk and stays in the bar.
TEST_F(KaimonoTest, TheShopWaitsForTheMemoAndTheDogBarks) {
    auto s = stage("KAIMONO", ROW);
    tapOn(at(*s, "_kakudai2HitAreaMC"));
    EXPECT_EQ(takeRemark(*s), "boku_talk_1_1");
    EXPECT_EQ(s->getKakudaiFlg(), 0);
    s->chengeStep("nazotoki");
    for (int face : {1, 2}) {
        swipe->itemSet("KAIMONO", face, 1);
        const rt::Rect box = at(*s, "_char1TalkMC").boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        EXPECT_FALSE(s->hitTestMC(*swipe)) << "the memo goes back to its slot";
        EXPECT_EQ(takeTalk(*s), "talk_1_3");
    }
    s->changeBehavior(1);
    s->chengeStep("nazotoki");
    tapOn(at(*s, "_kakudai2HitAreaMC"));
    EXPECT_EQ(s->getKakudaiFlg(), 2);
    for (int bark = 1; bark <= 2; ++bark) {
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char2HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), "");
        EXPECT_EQ(s->changeStep2Tag, "talk_2_1");
        s->changeStep2Tag.clear();
        EXPECT_EQ(countSound("SE_DOG"), bark);
    }
}

// The poses call by call, the after-story alone starting at the dog's; the dog's second clip fades in
// at every entry.
TEST_F(KaimonoTest, PosesGoInTurnAndAnAfterStoryAloneStartsAtTheDog) {
    struct Pose {
        const char* clip;
        int frame;
    };
    struct Case {
        bool after;
        std::vector<Pose> calls;
    } const cases[] = {
        {false,
         {{"_char1Scenario2MC", 2},
          {"_char1Scenario2MC", 1},
          {"_char2Scenario3MC", 2},
          {"_char2Scenario3MC", 1}}},
        {true, {{"_char2Scenario3MC", 2}, {"_char2Scenario3MC", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after ? "after-story alone" : "story");
        auto s = stage("KAIMONO", ROW, c.after);
        for (const Pose& p : c.calls) {
            s->changeChar();
            EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*s, p.clip)).currentFrame(), p.frame) << p.clip;
        }
        for (int entry = 0; entry < 2; ++entry) {
            s->charEnter();
            EXPECT_TRUE(at(*s, "_char2Scenario2MC").visible());
            EXPECT_DOUBLE_EQ(at(*s, "_char2Scenario2MC").alpha(), 0);
        }
        h.stage().removeChild(*s);
    }
}

} // namespace
