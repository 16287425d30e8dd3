// What a player taps and sees in the first stages: YUKATA's chest opens its lock's view wherever it is
// tapped, every stage draws the same boy, and a person's photo shows the figure their stages draw.
#include "StageDefinitionFixture.h"

#include "Tables.h"
#include "runtime/SymbolDef.h"

#include <set>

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

// Every symbol `name` draws: itself, what it extends and what its children place, all the way down.
void addDrawn(const rt::Library& library, const std::string& name, std::set<std::string>& drawn) {
    const rt::SymbolDef* symbol = library.symbol(name);
    if (!symbol || !drawn.insert(name).second) return;
    if (!symbol->extends.empty()) addDrawn(library, symbol->extends, drawn);
    for (const rt::ChildDef& child : symbol->children)
        if (child.kind == rt::ChildKind::Symbol) addDrawn(library, child.symbol, drawn);
}

// Every symbol the stage of `tag` draws (its clips are STAGE_<tag> and STAGE_<tag>_...).
std::set<std::string> drawnByStage(const rt::Library& library, const std::string& tag) {
    std::set<std::string> drawn;
    const std::string clip = "STAGE_" + tag;
    for (const std::string& name : library.symbolNames())
        if (name == clip || name.rfind(clip + "_", 0) == 0) addDrawn(library, name, drawn);
    return drawn;
}

// The symbol a person's photo places as its "figure".
std::string photoFigure(const rt::Library& library, int slot) {
    const rt::SymbolDef* photo = library.symbol("CHAR_PHOTO_" + std::to_string(slot));
    if (!photo) return "";
    for (const rt::ChildDef& child : photo->children)
        if (child.name == "figure") return child.symbol;
    return "";
}

// A player who met someone in a stage finds the same person on their profile: the photo places the
// figure one of the person's stages draws. The greengrocer is named in KAIMONO's row but never stands
// in its stage, so his photo alone shows him.
TEST_F(StageDefinitionsTest, EachPersonsPhotoShowsTheFigureTheirStagesDraw) {
    const rt::Library& library = h.game().library();
    Tables& tables = *h.game()._tables;
    const std::set<std::string> notInTheirStages = {"八百屋のおじさん"};
    int checked = 0;
    for (int charNo = 1; charNo <= tables.getCharNum(); ++charNo) {
        const std::string name = tables.getCharName(charNo);
        const std::string figure = photoFigure(library, tables.getCharSaveKanriNo(charNo));
        SCOPED_TRACE(name + ": " + figure);
        ASSERT_FALSE(figure.empty());
        std::vector<std::string> tags;
        for (const auto& list :
             {tables.getCharExistStageTag(charNo), tables.getCharExistAfterStageTag(charNo)})
            for (const std::string& tag : list)
                if (tag != "none") tags.push_back(tag);
        if (tags.empty()) continue; // the boy, who is in every stage
        bool drawn = false;
        for (const std::string& tag : tags)
            drawn = drawn || drawnByStage(library, tag).count(figure) > 0;
        if (notInTheirStages.count(name)) {
            EXPECT_FALSE(drawn);
            EXPECT_EQ(library.symbol(figure)->file, "stage/figures/" + figure + ".json");
            continue;
        }
        EXPECT_TRUE(drawn);
        ++checked;
    }
    EXPECT_GE(checked, 30); // every row but the boy's and the greengrocer's
}

// The photos and the extra stories' pictures place the cast's shared figures, never a stand-in of
// their own.
TEST_F(StageDefinitionsTest, PhotosAndExtraStoryPicturesPlaceTheSharedFigures) {
    const rt::Library& library = h.game().library();
    int figures = 0;
    for (const std::string& name : library.symbolNames()) {
        if (name.rfind("CHAR_PHOTO_", 0) != 0 && name.rfind("ADD_ADD", 0) != 0) continue;
        for (const rt::ChildDef& child : library.symbol(name)->children) {
            if (child.kind != rt::ChildKind::Symbol || child.symbol.rfind("FIG_", 0) != 0) continue;
            SCOPED_TRACE(name + "." + child.name);
            EXPECT_EQ(library.symbol(child.symbol)->file, "stage/figures/" + child.symbol + ".json");
            ++figures;
        }
    }
    EXPECT_GE(figures, 60);
}

} // namespace
