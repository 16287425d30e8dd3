/*
 * Has Scaffold::write turn short child specs into the text of a symbol file, then loads that text
 * through the real library, so the output is judged by what it means and not by its layout.
 * Malformed specs must throw before any text is returned.
 */
#include "Scaffold.h"

#include "runtime/Library.h"

#include <gtest/gtest.h>

TEST(ScaffoldTest, WrittenFileLoadsWithTheNamedChildren) {
    // A spec is a name, then optionally a colon and a kind, then for pictures and symbols an
    // equals sign and a target. A bare name gives a shape.
    const std::string text = Scaffold::write({"_bgMC", "_titleTxt:text", "_stageItem1MC:hit",
                                              "_photo:picture=HAKO_DUMMY_BMP", "_okBtn:symbol=Button"},
                                             {.frames = 3});
    // Button and the picture must exist, or the load would refuse the children that name them.
    const auto lib = rt::Library::fromTexts({{"Button.json", "{}"}, {"stage/STAGE_NEW.json", text}},
                                            R"({"pictures": {"HAKO_DUMMY_BMP": {"size": [2, 2]}}})", "");
    const rt::SymbolDef* s = lib.symbol("STAGE_NEW");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->timeline.frames, 3);
    const std::pair<const char*, rt::ChildKind> expected[] = {{"_bgMC", rt::ChildKind::Shape},
                                                              {"_titleTxt", rt::ChildKind::Text},
                                                              {"_stageItem1MC", rt::ChildKind::Hit},
                                                              {"_photo", rt::ChildKind::Picture},
                                                              {"_okBtn", rt::ChildKind::Symbol}};
    ASSERT_EQ(s->children.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(s->children[i].name, expected[i].first);
        EXPECT_EQ(s->children[i].kind, expected[i].second);
    }
}

TEST(ScaffoldTest, MalformedSpecsAreRefused) {
    // In order: no name, no picture target, an empty symbol target and an unknown kind.
    for (const char* spec : {":text", "_a:picture", "_a:symbol=", "_a:shap"}) {
        SCOPED_TRACE(spec);
        EXPECT_THROW(Scaffold::write({spec}, {}), std::invalid_argument);
    }
}
