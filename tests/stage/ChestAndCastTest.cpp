// What a player taps and sees in the first stages: YUKATA's chest opens its lock's view wherever it is
// tapped, and every stage draws the same boy.
#include "StageDefinitionFixture.h"

#include "runtime/SymbolDef.h"

namespace {

// The chest is a box of three drawers with the lock on the top one; a player taps any of it.
TEST_F(StageDefinitionsTest, YukataChestOpensItsLockViewWhereverItIsTapped) {
    struct Case {
        const char* name;
        rt::Point at;
    } const cases[] = {
        {"the lock", {400, 348}},
        {"the top drawer's left end", {310, 300}},
        {"the middle drawer", {400, 380}},
        {"the bottom drawer's right end", {490, 460}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = stage("YUKATA", 3);
        h.down(c.at);
        h.frames(1);
        h.up(c.at);
        h.frames(2);
        EXPECT_EQ(s->getKakudaiFlg(), 1);
        s->_remove();
        h.stage().removeChild(*s);
    }
}

// Whether `name` is the boy's figure, extends it, or places it among its children (a scene's clip of
// the boy beside someone).
bool drawsTheBoy(const rt::Library& library, const std::string& name) {
    const rt::SymbolDef* symbol = library.symbol(name);
    if (!symbol) return false;
    if (name == "FIG_BOKU" || symbol->extends == "FIG_BOKU") return true;
    for (const rt::ChildDef& child : symbol->children)
        if (child.kind == rt::ChildKind::Symbol && child.symbol == "FIG_BOKU") return true;
    return false;
}

TEST_F(StageDefinitionsTest, EveryStageAndTheTitleDrawTheOneBoy) {
    const rt::Library& library = h.game().library();
    int clips = 0;
    for (const std::string& name : library.symbolNames()) {
        if (name.rfind("STAGE_", 0) != 0 && name != "TitleScene") continue;
        for (const rt::ChildDef& child : library.symbol(name)->children) {
            if (child.name.rfind("_boku", 0) != 0 && child.name != "boy") continue;
            SCOPED_TRACE(name + "." + child.name);
            EXPECT_TRUE(drawsTheBoy(library, child.symbol)) << child.symbol;
            ++clips;
        }
    }
    EXPECT_GE(clips, 30); // three clips a playable stage, and the title's
}

} // namespace
