/*
 * Checks how the stage turns touches into events on nodes, how it ties clip playback to the loop,
 * and which area it reports as visible. Pointer calls only queue input. When the loop runs, the
 * stage finds the target under the point and sends events to it and its ancestors, and the
 * fixture's listeners write them to one log. The order of that log is part of what is tested.
 */
#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include "runtime/Clip.h"
#include "runtime/Loop.h"
#include "runtime/Shape.h"

#include <functional>
#include <map>
#include <string>

namespace {

// Region: fixture. stage > scene > {back (full-screen), panel > {icon at 100..200, icon2 at 300..400},
// cover (over icon)}. Every node is a plain Node drawing one rectangle through a Shape child, so the
// Node itself is the target.
struct Tree {
    // The stage is built from the loop, so the loop has to be declared before it. Members are
    // destroyed in reverse order, which keeps the loop alive while the stage pointer is released.
    rt::Loop loop{24};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(loop);
    std::map<std::string, std::shared_ptr<rt::Node>> nodes;
    std::string log;

    Tree() {
        auto scene = add("scene", *stage, {});
        add("back", *scene, {0, 0, 640, 1120});
        auto panel = add("panel", *scene, {});
        add("icon", *panel, {100, 100, 100, 100});
        add("icon2", *panel, {300, 100, 100, 100});
        // The cover lies over the icon but starts hidden, so touches reach the icon unless a case
        // shows the cover.
        add("cover", *scene, {100, 100, 100, 100})->setVisible(false);
    }
    std::shared_ptr<rt::Node> add(const char* name, rt::Node& parent, rt::Rect box) {
        auto n = std::make_shared<rt::Node>();
        n->setName(name);
        // With an empty box the node gets no shape and has no region of its own. It then takes
        // part only through its children.
        if (!box.isEmpty())
            n->addChild(std::make_shared<rt::Shape>(std::vector{rt::Primitive::rect(box, {})}));
        parent.addChild(n);
        // The map is a second owner next to the parent. A node goes away only when both have let
        // go of it.
        nodes[name] = n;
        return n;
    }
    // An unknown name throws here, where the map's own indexing would add a null entry.
    rt::Node& operator[](const std::string& name) { return *nodes.at(name); }

    // Logs "D:panel<icon" (type, id if not 0, node, target for bubbling types) for every delivery.
    void listen(const std::string& name) {
        static const std::pair<rt::PointerEvent::Type, char> types[] = {{rt::PointerEvent::Type::Down, 'D'},
                                                                        {rt::PointerEvent::Type::Move, 'M'},
                                                                        {rt::PointerEvent::Type::Up, 'U'},
                                                                        {rt::PointerEvent::Type::Enter, 'E'},
                                                                        {rt::PointerEvent::Type::Leave, 'L'}};
        for (auto [type, letter] : types) {
            (*this)[name].addPointerListener(type, [this, name, letter](const rt::PointerEvent& e) {
                log += letter;
                if (e.pointerId != 0) log += std::to_string(e.pointerId);
                log += ":" + name;
                // Down, move and up bubble, so the target can differ from the node that listens.
                // Enter and leave concern just the listening node, and its name is enough.
                if (letter == 'D' || letter == 'M' || letter == 'U') log += "<" + e.target.lock()->name();
                log += " ";
            });
        }
    }
};

struct Step {
    char kind; // 'd' down, 'm' move, 'u' up
    int id;
    rt::Point p;
};

// The first point lies on icon and cover, the second on icon2, and the third on the full-screen
// back node alone.
constexpr rt::Point kIcon{150, 150};
constexpr rt::Point kIcon2{350, 150};
constexpr rt::Point kBack{600, 1000};

// Enter goes from the outer node inwards, while down, move, up and leave go from the inner node
// outwards. Sliding from icon to icon2 logs a leave and an enter for those two but nothing for
// panel, which holds both. Panel gets its leave only when the touch moves on to back.
TEST(Stage, InputTable) {
    const struct Case {
        const char* name;
        std::function<void(Tree&)> setup;
        std::vector<std::string> listen;
        std::vector<Step> steps;
        std::string expected;
    } cases[] = {
        {"press on a child reaches a bound parent",
         [](Tree&) {},
         {"panel"},
         {{'d', 0, kIcon}, {'u', 0, kIcon}},
         "E:panel D:panel<icon U:panel<icon L:panel "},
        {"hidden nodes take no touch",
         [](Tree& t) { t["icon"].setVisible(false); },
         {"panel", "back"},
         {{'d', 0, kIcon}, {'u', 0, kIcon}},
         "E:back D:back<back U:back<back L:back "},
        {"alpha-0 nodes do",
         [](Tree& t) { t["icon"].setAlpha(0); },
         {"icon"},
         {{'d', 0, kIcon}, {'u', 0, kIcon}},
         "E:icon D:icon<icon U:icon<icon L:icon "},
        {"touch off lets the touch through to what lies below",
         [](Tree& t) {
             t["cover"].setVisible(true);
             t["cover"].setTouchEnabled(false);
         },
         {"cover", "icon"},
         {{'d', 0, kIcon}, {'u', 0, kIcon}},
         "E:icon D:icon<icon U:icon<icon L:icon "},
        {"a touchable cover takes it",
         [](Tree& t) { t["cover"].setVisible(true); },
         {"cover", "icon"},
         {{'d', 0, kIcon}, {'u', 0, kIcon}},
         "E:cover D:cover<cover U:cover<cover L:cover "},
        {"touch off goes to a touchable ancestor",
         [](Tree& t) { t["icon"].setTouchEnabled(false); },
         {"icon", "panel"},
         {{'d', 0, kIcon}},
         "E:panel D:panel<panel "},
        {"touch-children off makes the container the target",
         [](Tree& t) { t["panel"].setTouchChildren(false); },
         {"icon", "panel"},
         {{'d', 0, kIcon}, {'u', 0, kIcon}},
         "E:panel D:panel<panel U:panel<panel L:panel "},
        {"leave once per subtree",
         [](Tree&) {},
         {"icon", "icon2", "panel"},
         {{'d', 0, kIcon}, {'m', 0, kIcon2}, {'m', 0, kBack}, {'u', 0, kBack}},
         "E:panel E:icon D:icon<icon D:panel<icon L:icon E:icon2 M:icon2<icon2 M:panel<icon2 L:icon2 "
         "L:panel "},
        {"up before leave",
         [](Tree&) {},
         {"icon", "scene"},
         {{'d', 0, kIcon}, {'u', 0, kIcon}},
         "E:scene E:icon D:icon<icon D:scene<icon U:icon<icon U:scene<icon L:icon L:scene "},
        {"a release elsewhere sends no up to the pressed node",
         [](Tree&) {},
         {"icon"},
         {{'d', 0, kIcon}, {'u', 0, kBack}},
         "E:icon D:icon<icon L:icon "},
        {"moves and releases of a touch not held are ignored",
         [](Tree&) {},
         {"icon"},
         {{'m', 0, kIcon}, {'u', 0, kIcon}},
         ""},
        {"other touches carry their ids and take no part in enter and leave",
         [](Tree&) {},
         {"icon", "icon2"},
         {{'d', 0, kIcon}, {'d', 1, kIcon2}, {'m', 1, kIcon}, {'u', 1, kIcon}, {'u', 0, kIcon}},
         "E:icon D:icon<icon D1:icon2<icon2 M1:icon<icon U1:icon<icon U:icon<icon L:icon "},
        {"masks clip hits",
         [](Tree& t) {
             // The mask covers 100 to 120 on both axes. The press at (150, 150) is on the icon but
             // outside the mask, so it falls through to back, while (110, 110) is inside both.
             auto mask = t.add("mask", t["scene"], {100, 100, 20, 20});
             t["panel"].setMask(mask->handle());
             // The mask is the last child of the scene and lies on top. With touch on, it would
             // take the press at (110, 110) itself.
             mask->setTouchEnabled(false);
         },
         {"icon", "back"},
         {{'d', 0, kIcon}, {'u', 0, kIcon}, {'d', 0, {110, 110}}},
         "E:back D:back<back U:back<back L:back E:icon D:icon<icon "},
        {"a hit area replaces the node's own region",
         [](Tree& t) {
             // The area is a child of icon2, whose own origin is at (0, 0), so it covers 0 to 50
             // on the stage. A press on the drawn square now misses and one at (20, 20) hits,
             // although the area is hidden.
             auto area = t.add("area", t["icon2"], {0, 0, 50, 50});
             area->setVisible(false);
             t["icon2"].setHitArea(area->handle());
         },
         {"icon2"},
         {{'d', 0, kIcon2}, {'u', 0, kIcon2}, {'d', 0, {20, 20}}},
         "E:icon2 D:icon2<icon2 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new tree and loop, so a touch left pressed at the end of one row cannot
        // affect the next.
        Tree t;
        // Setup comes before listening because it may add nodes or change which ones can be
        // touched.
        c.setup(t);
        for (const auto& name : c.listen)
            t.listen(name);
        for (const Step& s : c.steps) {
            if (s.kind == 'd') t.stage->pointerDown(s.id, s.p);
            if (s.kind == 'm') t.stage->pointerMove(s.id, s.p);
            if (s.kind == 'u') t.stage->pointerUp(s.id, s.p);
        }
        EXPECT_EQ(t.log, "") << "input waits for the loop";
        t.loop.runPending();
        EXPECT_EQ(t.log, c.expected);
    }
}

TEST(Stage, AHandlerMayDeleteItsOwnScene) {
    Tree t;
    // The handle does not keep the scene alive, so it can show whether the scene was really
    // destroyed.
    rt::Handle scene = t["scene"].handle();
    // Panel is the icon's parent and hears the press after it. It is still logged, so the nodes on
    // the path stay alive until the current dispatch ends.
    t.listen("panel");
    t["icon"].addPointerListener(rt::PointerEvent::Type::Down, [&t](const rt::PointerEvent&) {
        t.stage->removeChildren();
        t.nodes.clear(); // the last owners go: the scene dies once the dispatch lets go of it
    });
    t.stage->pointerDown(0, kIcon);
    // The move and the release are already queued when the press handler deletes the scene, so
    // they are processed with their former target gone.
    t.stage->pointerMove(0, kIcon2);
    t.stage->pointerUp(0, kIcon2);
    t.loop.runPending();
    EXPECT_TRUE(scene.expired());
    EXPECT_EQ(t.log, "E:panel D:panel<icon "); // nothing reaches the deleted nodes afterwards
    // With no children left, the stage itself is the target.
    EXPECT_EQ(t.stage->targetAt(kIcon), t.stage.get());
}

TEST(Stage, FrameAdvanceRunsOnTicksAndStopsWithTheStage) {
    rt::Loop loop(24);
    auto stage = std::make_shared<rt::Stage>(loop);
    rt::Timeline timeline;
    timeline.frames = 10;
    auto clip = std::make_shared<rt::Clip>(std::make_shared<const rt::Timeline>(timeline));
    stage->addChild(clip);
    loop.frames(3);
    // A clip starts on frame 1, so three ticks bring it to frame 4.
    EXPECT_EQ(clip->currentFrame(), 4);
    // The clip survives through the local pointer. Its frame must then stand still, because the
    // stage was what advanced it.
    stage.reset();
    loop.frames(2); // the loop outlives the stage; nothing is advanced any more
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST(Stage, VisibleAreaIsCentredAndCapped) {
    rt::Loop loop(24);
    auto stage = std::make_shared<rt::Stage>(loop);
    EXPECT_EQ(stage->visibleArea(), (rt::Rect{0, 0, 640, 1120}));
    stage->setVisibleSize(640, 1400);
    // The height stops at 1270 although 1400 was asked for. Centred on the 1120 high stage, the
    // extra 150 splits into 75 above and 75 below, hence y = -75.
    EXPECT_EQ(stage->visibleArea(), (rt::Rect{0, -75, 640, 1270}));
}

} // namespace
