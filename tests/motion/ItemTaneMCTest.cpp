/*
 * Checks that a seed is taken by the first point inside its box, which hides it and sets its state
 * to 1.
 */
#include "mc/ItemTaneMC.h"

#include "EffectFixture.h"

namespace {

class ItemTaneMCTest : public EffectFixture {};

TEST_F(ItemTaneMCTest, ASeedIsTakenOnceByAPointInsideItsBox) {
    auto tane = ItemTaneMC::create(library);
    tane->setPosition({100, 100}); // drawn from (-6, -9), 12 by 18
    stage->addChild(tane);
    struct Case {
        const char* name;
        rt::Point at;
        bool taken;
    };
    // The box spans x 94 to 106 and excludes its right edge. Order matters, because the second
    // case takes the seed.
    const Case cases[] = {
        {"outside, right edge", {106, 100}, false},
        {"inside, top-left corner", {94, 91}, true},
        {"inside again, already taken", {100, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tane->hitTest(c.at.x, c.at.y), c.taken);
    }
    EXPECT_EQ(tane->getStat(), 1);
    EXPECT_FALSE(tane->visible());
}

} // namespace
