/*
 * Feeds small JSON texts to the library and checks what comes out: error messages, symbol
 * definitions, and the nodes and pictures built from them. errorsOf and libraryOf both call
 * Library::fromTexts with a map from relative path to JSON text; the first turns a LibraryError
 * into its messages, the second lets it escape and fail the test. A symbol is asked for by its
 * file name without folder or extension, so pop/BasePop.json becomes BasePop. Two tests go through
 * Library::load instead, which reads from disk what a LibraryDef names.
 */
#include "runtime/Library.h"

#include "harness/TestProgram.h"
#include "runtime/Clip.h"
#include "runtime/NodeDebug.h"
#include "runtime/Picture.h"
#include "runtime/Registry.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// ---- fixtures -------------------------------------------------------------------------------------

const std::string kPictures =
    R"({"pictures": {"HAKO_DUMMY_BMP": {"size": [20, 10], "color": "#c8b496", "label": "box"}}})";

// A fixture that cannot be opened gives an empty string, which the library then sees as an empty
// file and not as a missing one.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(HINATA_TEST_DATA) + "/library/broken/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The errors of loading the given files; empty when they load.
std::vector<std::string> errorsOf(const std::map<std::string, std::string>& files,
                                  const std::string& pictures = kPictures) {
    try {
        // The library itself is dropped; only whether the call throws matters here.
        rt::Library::fromTexts(files, pictures, "");
    } catch (const rt::LibraryError& e) {
        return e.errors();
    }
    return {};
}

rt::Library libraryOf(const std::map<std::string, std::string>& files,
                      const rt::Registry* registry = nullptr) {
    return rt::Library::fromTexts(files, kPictures, "", registry);
}

// Frames 2 to 10 open the popup and 11 to 17 close it, with stops on 1 and 10. The dialog's alpha
// climbs from 0 to 1 over the eight steps from frame 2 to 10, 0.125 a step, then falls back to 0
// over the six steps from 11 to 17. Several tests count on these numbers, so changing a frame or
// key here changes what they expect.
const std::string kPopTemplate = R"({
  "frames": 17, "labels": {"POP_OPEN": 2, "POP_ANIM_END": 10, "POP_CLOSE": 11}, "stops": [1, 10],
  "cues": {"17": "frameEnd"},
  "children": [{"name": "_dialogMC", "kind": "hit", "rect": [0, 0, 100, 100]},
               {"name": "_closeBtn", "kind": "hit", "rect": [0, 0, 40, 40], "x": 80}],
  "tracks": [{"child": "_dialogMC", "property": "alpha", "keys": [[2, 0], [10, 1], [11, 1], [17, 0]]}]})";

} // namespace

// ---- broken files: every error names the file and the JSON path ----------------------------------

TEST(LibraryTest, BrokenFilesNameFileAndPath) {
    struct Case {
        const char* name;
        const char* error;
    };
    // Paths count array entries from 0, while frames count from 1. In the overlap row, look[1]
    // covers frames 2-4 and look[0] frames 1-2, so both claim frame 2. Where a message names a
    // symbol, as in 'self_nesting', the name comes from the fixture's file name, so renaming a
    // fixture changes its expected text.
    const Case cases[] = {
        {"unknown_kind.json", "broken/unknown_kind.json: children[3].kind: unknown kind 'shap' (expected "
                              "shape, picture, text, symbol, hit)"},
        {"misspelt_key.json", "broken/misspelt_key.json: lables: unknown key; misspelt 'labels'? (expected "
                              "extends, frames, labels, stops, "
                              "cues, look, children, tracks)"},
        {"key_of_other_kind.json",
         "broken/key_of_other_kind.json: children[0].picture: unknown key for a text child"},
        {"bad_colour.json",
         "broken/bad_colour.json: look.shapes[0].fill: must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {"label_past_end.json",
         "broken/label_past_end.json: labels.POP_CLOSE: frame 11 is past the last frame (10)"},
        {"track_missing_child.json", "broken/track_missing_child.json: tracks[0].child: no child '_dialogMc' "
                                     "in 'track_missing_child'; misspelt "
                                     "'_dialogMC'?"},
        {"keys_not_rising.json",
         "broken/keys_not_rising.json: tracks[0].keys[1]: key frames must rise strictly"},
        {"looks_overlap.json", "broken/looks_overlap.json: look[1].frames: frames 2-4 overlap look[0] (1-2)"},
        {"duplicate_child.json",
         "broken/duplicate_child.json: children[1].name: duplicate child name '_item2' (also children[0])"},
        {"unknown_symbol.json", "broken/unknown_symbol.json: children[0].symbol: no symbol 'DemoButon'"},
        {"unknown_picture.json", "broken/unknown_picture.json: children[0].picture: no picture "
                                 "'HAKO_DUMY_BMP' in the picture list; misspelt "
                                 "'HAKO_DUMMY_BMP'?"},
        {"syntax_error.json", "broken/syntax_error.json: parse error at line 2"},
        {"missing_text_box.json", "broken/missing_text_box.json: children[0].height: missing"},
        {"self_nesting.json", "broken/self_nesting.json: children: 'self_nesting' contains itself"},
        {"extends_missing.json",
         "broken/extends_missing.json: extends: no symbol 'BasePopp'; misspelt 'BasePop'?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The template is loaded beside each fixture so that a fixture can refer to it. The
        // extends_missing row needs it for its message, which offers 'BasePop' as the nearest name
        // to 'BasePopp'.
        const auto errors = errorsOf(
            {{"pop/BasePop.json", kPopTemplate}, {std::string("broken/") + c.name, readFixture(c.name)}});
        // Calling front() on an empty list is undefined, so the test stops here if a fixture loads
        // without error.
        ASSERT_FALSE(errors.empty());
        // With position 0, rfind can match only at the very start, so this is a prefix test. A
        // message may go on after the expected text, as a parse error does with the parser's own
        // wording, and further errors may follow the first.
        EXPECT_EQ(errors.front().rfind(c.error, 0), 0u) << errors.front();
    }
}

TEST(LibraryTest, EveryFaultIsReportedNotOnlyTheFirst) {
    // Three separate faults in one file: a frame count of 0, a stop that is no number and a cue
    // key that is no number. The exact count also shows that the bad frame count neither hides the
    // later checks nor adds errors of its own.
    const auto errors = errorsOf({{"a.json", R"({"frames": 0, "stops": ["x"], "cues": {"one": "go"}})"}});
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "a.json: frames: must be a whole number of 1 or more");
    EXPECT_EQ(errors[1], "a.json: stops[0]: must be a whole number of 1 or more");
    EXPECT_EQ(errors[2], "a.json: cues.one: the key must be a frame number");
}

TEST(LibraryTest, PicturesAreCheckedAndPngNamesStayInsideTheirFolder) {
    struct Case {
        const char* name;
        const char* pictures;
        const char* error;
    };
    // The last row names a symbol "A" that does not exist here, yet its colour is the single error
    // expected: a drawn picture with a missing symbol does not stop the load.
    const Case cases[] = {
        {"folder in name", R"({"pictures": {"A_BMP": {"png": "../secret.png"}}})",
         "pictures.json: pictures.A_BMP.png: must be a plain file name ending in .png"},
        {"zero size", R"({"pictures": {"A_BMP": {"size": [0, 10]}}})",
         "pictures.json: pictures.A_BMP.size: must be whole numbers of pixels, 1 to 4096"},
        {"misspelt key", R"({"pictures": {"A_BMP": {"size": [1, 1], "colour": "#000000"}}})",
         "pictures.json: pictures.A_BMP.colour: unknown key; misspelt 'color'?"},
        {"drawn picture with a colour",
         R"({"pictures": {"A_BMP": {"size": [1, 1], "symbol": "A", "color": "#000000"}}})",
         "pictures.json: pictures.A_BMP.color: a drawn picture takes its colours from its symbol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No symbol files are given, so the one error has to come from the picture list.
        const auto errors = errorsOf({}, c.pictures);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    }
}

// ---- templates, repetition, tracks ---------------------------------------------------------------

TEST(LibraryTest, TemplateSharesTimelineAndChildrenMergeByName) {
    // MenuPop lists two children and the template two, but they share the name _closeBtn, so the
    // merge gives three. The child's own version takes the template's slot, index 1, and its x of
    // 200 replaces 80; the new _menuTxt goes to the end.
    const auto lib = libraryOf(
        {{"pop/BasePop.json", kPopTemplate}, {"pop/MenuPop.json", R"({"extends": "BasePop", "children": [
                                    {"name": "_closeBtn", "kind": "hit", "rect": [0, 0, 60, 60], "x": 200},
                                    {"name": "_menuTxt", "kind": "text", "width": 200, "height": 30}]})"}});
    const rt::SymbolDef* menu = lib.symbol("MenuPop");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->timeline.frames, 17);
    EXPECT_EQ(menu->timeline.labels,
              (std::map<std::string, int>{{"POP_ANIM_END", 10}, {"POP_CLOSE", 11}, {"POP_OPEN", 2}}));
    // The JSON key "17" is text and becomes a frame number. at() throws if the cue was not
    // inherited, which fails the test.
    EXPECT_EQ(menu->timeline.cues.at(17), "frameEnd");
    ASSERT_EQ(menu->children.size(), 3u);
    EXPECT_EQ(menu->children[0].name, "_dialogMC");
    EXPECT_EQ(menu->children[1].name, "_closeBtn"); // replaced in its place
    EXPECT_EQ(menu->children[1].x, 200);
    EXPECT_EQ(menu->children[2].name, "_menuTxt");
}

TEST(LibraryTest, TemplateCycleIsAnError) {
    const auto errors = errorsOf({{"a.json", R"({"extends": "b"})"}, {"b.json", R"({"extends": "a"})"}});
    ASSERT_FALSE(errors.empty());
    // Either file could be the one blamed for the cycle, so the message is searched for anywhere
    // instead of being tied to a file name.
    EXPECT_NE(errors[0].find("extends: template cycle"), std::string::npos) << errors[0];
}

TEST(LibraryTest, ForRepeatsNumberedChildren) {
    // Both ends of "for" count, so [1, 5] makes five children, and {n} in the name becomes the
    // number. "step" is added once for each child after the first: number 3 lands at x = 40 + 2 *
    // 100 = 240 and y = 10 + 2 * 5 = 20.
    const auto lib =
        libraryOf({{"Shelf.json", R"({"children": [{"for": [1, 5], "name": "_item{n}", "kind": "picture",
        "picture": "HAKO_DUMMY_BMP", "x": 40, "y": 10, "step": [100, 5]}]})"}});
    const rt::SymbolDef* shelf = lib.symbol("Shelf");
    ASSERT_EQ(shelf->children.size(), 5u);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const rt::ChildDef& c = shelf->children[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(c.name, "_item" + std::to_string(n));
        EXPECT_EQ(c.x, 40 + (n - 1) * 100);
        EXPECT_EQ(c.y, 10 + (n - 1) * 5);
    }
}

// Shows both sides of a track: it drives the child's alpha frame by frame, and it lets go once
// code has set that alpha itself.
TEST(LibraryTest, TracksAnimateChildrenUntilCodeClaimsTheProperty) {
    const auto lib = libraryOf({{"pop/BasePop.json", kPopTemplate}});
    auto pop = std::dynamic_pointer_cast<rt::Clip>(lib.create("BasePop"));
    ASSERT_NE(pop, nullptr);
    rt::Node* dialog = pop->childByName("_dialogMC");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(pop->isPlaying()); // frame 1 stops
    pop->playFrom("POP_OPEN");
    const int expected[] = {0,   125, 250, 375, 500,
                            625, 750, 875, 1000}; // frames 2..10, linear in thousandths
    // The alpha is read before each advance, so the first value belongs to frame 2, where playFrom
    // has just landed. Frame 5, for example, is three of eight steps along: 1000 * 3 / 8 = 375.
    // The ninth advance is made on frame 10, and the stop there holds the clip.
    for (int milli : expected) {
        EXPECT_EQ(dialog->alphaMilli(), milli) << "frame " << pop->currentFrame();
        pop->advance();
    }
    EXPECT_EQ(pop->currentFrame(), 10); // stopped at POP_ANIM_END
    // Setting the alpha from code claims the property. Without the claim, the advance from frame
    // 11 to 12 would bring the track's value, one sixth of the way down from 1, about 833 instead
    // of 500.
    dialog->setAlpha(0.5);
    pop->playFrom("POP_CLOSE");
    pop->advance();
    EXPECT_EQ(dialog->alphaMilli(), 500);
}

TEST(LibraryTest, CuesReachTheCueHandler) {
    const auto lib = libraryOf({{"pop/BasePop.json", kPopTemplate}});
    auto pop = std::dynamic_pointer_cast<rt::Clip>(lib.create("BasePop"));
    std::vector<std::string> cues;
    pop->onCue([&](const std::string& cue) { cues.push_back(cue); });
    pop->playFrom("POP_CLOSE");
    // Six advances lead from frame 11, where POP_CLOSE starts, to frame 17, the one frame with a
    // cue. The list must then hold that cue exactly once.
    for (int i = 0; i < 6; ++i)
        pop->advance();
    EXPECT_EQ(pop->currentFrame(), 17);
    EXPECT_EQ(cues, std::vector<std::string>{"frameEnd"});
}

// ---- instantiation ---------------------------------------------------------------------------------

TEST(LibraryTest, InstantiateBuildsTheTreeOfTheSymbol) {
    const auto lib = libraryOf({
        {"Button.json", R"({"frames": 2, "labels": {"up": 1, "down": 2}, "stops": [1, 2],
            "look": [{"frames": 1, "shapes": [{"rect": [0, 0, 100, 40], "fill": "#00ff00"}]},
                     {"frames": 2, "shapes": [{"rect": [0, 0, 100, 40], "fill": "#008800"}]}]})"},
        {"Scene.json", R"({"children": [
            {"name": "_bg", "kind": "shape", "label": "sky", "shapes": [{"rect": [0, 0, 640, 400], "fill": "#88ccff"}]},
            {"name": "_photo", "kind": "picture", "picture": "HAKO_DUMMY_BMP", "x": 10, "y": 20, "alpha": 0.5},
            {"name": "_titleTxt", "kind": "text", "width": 300, "height": 40, "text": "hello", "visible": false},
            {"name": "_okBtn", "kind": "symbol", "symbol": "Button", "x": 100, "y": 300, "scaleX": 2, "scaleY": 2},
            {"name": "_stageItem1MC", "kind": "hit", "rect": [0, 0, 50, 50], "x": 5}]})"},
    });
    const auto scene = lib.create("Scene");
    ASSERT_NE(scene, nullptr);
    // The dump checks the whole tree at once: children in the order of the file, each kind with
    // its node type, a hit area as a plain Clip. Alpha, scale and hidden are printed only where
    // they differ from the default. The root has no name because names come from the child entry
    // that places a symbol.
    EXPECT_EQ(rt::NodeDebug::dumpTree(*scene),
              "Clip \"\" (0, 0) frame 1/1\n"
              "  Shape \"_bg\" (0, 0) label \"sky\"\n"
              "  Picture \"_photo\" (10, 20) picture \"HAKO_DUMMY_BMP\" alpha 0.5\n"
              "  TextField \"_titleTxt\" (0, 0) text \"hello\" hidden\n"
              "  Clip \"_okBtn\" (100, 300) frame 1/2 [up] scale 2x2\n"
              "  Clip \"_stageItem1MC\" (5, 0) frame 1/1\n");
    auto* button = scene->childAs<rt::Clip>("_okBtn");
    button->showFrame("down");
    EXPECT_EQ(button->look(), button->look()); // a look exists on each frame
    ASSERT_NE(button->look(), nullptr);
    // The field is hidden by its JSON, not by code. If building the tree counted as a claim, a
    // track could no longer drive a property that the file had given a starting value.
    EXPECT_FALSE(scene->childByName("_titleTxt")->claimedByCode(rt::NodeProperty::Visible));
    // The hit area is a touch target that covers its box even though nothing shows.
    rt::Node* hit = scene->childByName("_stageItem1MC");
    EXPECT_TRUE(hit->isInteractive());
    // Points are in the hit area's own coordinates, so its x of 5 plays no part. The 50 by 50 box
    // includes 49 but not 50: the far edges lie outside.
    EXPECT_TRUE(hit->contentContains({49, 49}));
    EXPECT_FALSE(hit->contentContains({50, 10}));
}

TEST(LibraryTest, PicturesAreSharedAndMissingNamesAreNone) {
    const auto lib = libraryOf({});
    const auto first = lib.picture("HAKO_DUMMY_BMP");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 20);
    EXPECT_EQ(first->height(), 10);
    EXPECT_EQ(first->pixel(2, 2).toRgb(), 0xc8b496u) << "inside the frame: the picture's colour";
    // The frame's colour is worked out channel by channel: 200 * 3 / 5 = 120 (0x78), 180 * 3 / 5 =
    // 108 (0x6c) and 150 * 3 / 5 = 90 (0x5a).
    EXPECT_EQ(first->pixel(0, 0).toRgb(), 0x786c5au) << "the frame: three fifths of it";
    EXPECT_EQ(lib.picture("HAKO_DUMMY_BMP"), first); // one instance for every caller
    // Asking for an unknown picture or symbol gives null, which callers have to check. Building
    // into an existing clip has no result to return as null, so there an unknown name throws.
    EXPECT_EQ(lib.picture("NO_SUCH_BMP"), nullptr);
    EXPECT_EQ(lib.create("NoSuchSymbol"), nullptr);
    rt::Clip clip;
    EXPECT_THROW(lib.build(clip, "NoSuchSymbol"), std::invalid_argument);
}

// A drawn picture is its symbol's first frame with the symbol's origin at the picture's centre; a
// placeholder's label is never drawn; a picture whose symbol is missing is no picture.
TEST(LibraryTest, DrawnPicturesShowTheirSymbolAndPlaceholdersNoCaption) {
    // The 20 by 10 picture has its centre at (10, 5). Dot's rect runs from -2 to 2 around its
    // origin, so it fills x 8 to 11 and y 3 to 6: pixels (9, 4) and (10, 5) are red, and (7, 4) is
    // just outside.
    const std::string pictures = R"({"pictures": {
        "DRAWN_BMP": {"size": [20, 10], "symbol": "Dot"},
        "LOST_BMP": {"size": [20, 10], "symbol": "NoSuchSymbol"},
        "HAKO_DUMMY_BMP": {"size": [40, 20], "color": "#c8b496", "label": "WWWW"}}})";
    const auto lib = rt::Library::fromTexts(
        {{"Dot.json", R"({"look": {"shapes": [{"rect": [-2, -2, 4, 4], "fill": "#ff0000"}]}})"}}, pictures,
        "");
    const auto drawn = lib.picture("DRAWN_BMP");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->pixel(9, 4).toRgb(), 0xff0000u);
    EXPECT_EQ(drawn->pixel(10, 5).toRgb(), 0xff0000u);
    EXPECT_EQ(drawn->pixel(7, 4).a, 0) << "outside the symbol's drawing: clear";
    // The missing symbol shows up here as null; fromTexts above accepted the list without an
    // error.
    EXPECT_EQ(lib.picture("LOST_BMP"), nullptr);
    const auto placeholder = lib.picture("HAKO_DUMMY_BMP");
    ASSERT_NE(placeholder, nullptr);
    // The loops leave out two pixels along each edge, where the frame is drawn. A caption would
    // show as a pixel of another colour inside.
    for (int y = 2; y < 18; ++y)
        for (int x = 2; x < 38; ++x)
            ASSERT_EQ(placeholder->pixel(x, y).toRgb(), 0xc8b496u) << x << ", " << y;
}

// A look says words for the player ("text") or names itself for debugging ("label"), never both.
TEST(LibraryTest, LooksHaveWordsOrADebuggingName) {
    const auto lib =
        libraryOf({{"Btn.json", R"({"look": {"shapes": [{"rect": [0, 0, 80, 40], "fill": "#ffffff"}],
                                              "text": "とじる", "textSize": 20},
        "children": [{"name": "art", "kind": "shape", "label": "the faucet",
                      "shapes": [{"rect": [0, 0, 4, 4], "fill": "#000000"}]}]})"}});
    EXPECT_EQ(rt::NodeDebug::dumpTree(*lib.create("Btn")), "Clip \"\" (0, 0) frame 1/1 words \"とじる\"\n"
                                                           "  Shape \"art\" (0, 0) label \"the faucet\"\n");
    // Text and label in one look give a single error, placed on the label.
    const auto errors =
        errorsOf({{"a.json", R"({"look": {"shapes": [{"rect": [0, 0, 1, 1], "fill": "#000000"}],
                                               "text": "とじる", "label": "close"}})"}});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "a.json: look.label: a drawing has either words (\"text\") or a debugging name (\"label\")");
}

TEST(LibraryTest, RegisteredClassMakesSymbolChildren) {
    // Overrides kind() and nothing else; its frames and children still come from the symbol's
    // JSON.
    struct Button : rt::Clip {
        const char* kind() const override { return "Button"; }
    };
    rt::Registry registry;
    registry.add("Button", [](const rt::Library& library, const std::any& context) {
        auto button = std::make_shared<Button>();
        // build fills the object just made, so it keeps its own class, and the context is handed
        // on for children made during the build.
        library.build(*button, "Button", context);
        return button;
    });
    const auto lib = libraryOf(
        {{"Button.json", R"({"frames": 2})"},
         {"Scene.json", R"({"children": [{"name": "_okBtn", "kind": "symbol", "symbol": "Button"}]})"}},
        &registry);
    const auto scene = lib.create("Scene");
    // The cast shows that the factory made the child, and the two frames below show that build
    // applied Button.json to it.
    auto* button = dynamic_cast<Button*>(scene->childByName("_okBtn"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->totalFrames(), 2);
}

TEST(LibraryTest, AnUnreadablePicturesFileIsAnErrorNamingIt) {
    const std::filesystem::path folder = TestProgram::ownTempDir("unreadable-pictures");
    std::filesystem::create_directories(folder / "pictures.json"); // opens, but reads as nothing
    rt::LibraryDef def;
    def.picturesFile = (folder / "pictures.json").string();
    try {
        rt::Library::load(def);
        // A load that does not throw would otherwise pass, since the check sits in the catch
        // block.
        ADD_FAILURE() << "loaded";
    } catch (const rt::LibraryError& e) {
        EXPECT_EQ(e.errors(), std::vector<std::string>{"pictures.json: cannot be read"});
    }
    std::filesystem::remove_all(folder);
}

TEST(LibraryTest, ABrokenPicturesFileNamesItsLineAndColumn) {
    const auto errors = errorsOf({}, "{\n  \"pictures\": {\n    ,\n  }\n}\n");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("pictures.json", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("line 3, column 5"), std::string::npos) << errors[0];
}

TEST(LibraryTest, ShippedLibraryLoads) {
    // An empty def keeps its defaults, which name the shipped library. Creating each scene below
    // also builds its children, which goes further than loading alone.
    const auto lib = rt::Library::load({});
    for (const char* name : {"BasePop", "TitleScene", "SelectScene", "GameScene"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(lib.create(name), nullptr);
    }
    EXPECT_NE(lib.picture("HAKO_DUMMY_BMP"), nullptr);
    EXPECT_NE(lib.picture("CHAR_DUMMY_BMP"), nullptr);
}
