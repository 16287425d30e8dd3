/*
 * Checks the scene node: its stored properties, its place in the tree, its lifetime as seen
 * through handles, its coordinate spaces and its listeners. Parents keep their children alive
 * through shared pointers, while a handle only observes, so several tests drop the last owner and
 * look at what handles and wrapped callbacks do then.
 */
#include "runtime/Node.h"

#include <gtest/gtest.h>

#include "runtime/Shape.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// A handle may be copied freely because it owns nothing. A node can be neither copied nor moved,
// so its identity stays with one object.
static_assert(std::is_copy_constructible_v<rt::Handle> && std::is_copy_assignable_v<rt::Handle>);
static_assert(!std::is_copy_constructible_v<rt::Node> && !std::is_copy_assignable_v<rt::Node>);
static_assert(!std::is_move_constructible_v<rt::Node>);

std::shared_ptr<rt::Node> named(const char* name) {
    auto n = std::make_shared<rt::Node>();
    n->setName(name);
    return n;
}

TEST(Node, TenStepsOfATenthReachExactlyOne) {
    rt::Node n;
    n.setAlpha(0);
    for (int i = 0; i < 10; ++i)
        n.setAlpha(n.alpha() + 0.1);
    // Alpha is kept in whole thousandths. Adding 0.1 ten times in plain doubles gives slightly
    // less than 1, but here each step is rounded to a multiple of 0.001, so the sum is exact.
    EXPECT_EQ(n.alphaMilli(), 1000);
    EXPECT_EQ(n.alpha(), 1.0);
    // A fade by 0.05 reaches exactly 0 on step 20 and goes below it on step 21 (not clamped).
    for (int i = 0; i < 20; ++i)
        n.setAlpha(n.alpha() - 0.05);
    EXPECT_EQ(n.alphaMilli(), 0);
    n.setAlpha(n.alpha() - 0.05);
    EXPECT_EQ(n.alphaMilli(), -50);
    n.setAlpha(1.0 / 3);
    EXPECT_EQ(n.alphaMilli(), 333);
}

TEST(Node, AddingMovesAndRejectsCycles) {
    auto a = named("a"), b = named("b"), c = named("c");
    a->addChild(b);
    a->addChild(c);
    a->addChild(b); // already a child: moves to the top
    EXPECT_EQ(a->childAt(0), c.get());
    EXPECT_EQ(a->childAt(1), b.get());
    c->addChild(b); // moves across parents
    EXPECT_EQ(a->numChildren(), 1);
    EXPECT_EQ(b->parent(), c.get());
    // The tree is now a, c, b from the top down, so taking a as a child of b would close a loop. A
    // node is refused as its own child for the same reason.
    EXPECT_THROW(b->addChild(a), std::invalid_argument);
    EXPECT_THROW(b->addChild(b), std::invalid_argument);
    // Only c is left under a, so index 5 lies past the end.
    EXPECT_THROW(a->addChildAt(named("d"), 5), std::out_of_range);
    EXPECT_EQ(a->childByName("c"), c.get());
    EXPECT_TRUE(a->isAncestorOf(*b));
}

TEST(Node, RemovedNodeLivesWhileHeldAndHandlesSeeItGo) {
    auto parent = named("p");
    parent->addChild(named("kid"));
    rt::Handle h = parent->childAt(0)->handle();
    // The removed child is handed back as an owner. It lives on without a parent until that
    // pointer is reset.
    auto kept = parent->removeChildAt(0);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_FALSE(h.expired());
    kept.reset();
    EXPECT_TRUE(h.expired());
    EXPECT_EQ(h.lock(), nullptr);
    EXPECT_EQ(h.as<rt::Shape>(), nullptr);
}

TEST(Node, HandleIsTypedAndComparesByNode) {
    auto shape = std::make_shared<rt::Shape>();
    const rt::Handle h = shape->handle();
    const rt::Handle copy = h;
    EXPECT_EQ(copy, h);
    EXPECT_EQ(h.as<rt::Shape>(), shape);
    EXPECT_FALSE(copy == std::make_shared<rt::Node>()->handle());
}

// A handler kept past its node (in a binding or a timer) reaches the node while it lives, with the
// handler's arguments, as a function or a member function, and does nothing once it is gone.
TEST(Node, AHandlerWhileAliveRunsOnlyWhileTheNodeLives) {
    auto node = named("owner");
    std::vector<std::string> calls;
    // The wrapper passes the node as the first argument and the caller's own arguments after it.
    const auto record = rt::whileAlive(
        *node, [&calls](rt::Node& n, int times) { calls.push_back(n.name() + " " + std::to_string(times)); });
    const auto hide = rt::whileAlive(*node, [](rt::Node& n) { n.setVisible(false); });
    record(2);
    hide();
    EXPECT_FALSE(node->visible());
    // The member function takes its bool from the call, and the wrapped result still fits an
    // ordinary std::function.
    const auto show = std::function<void(bool)>(rt::whileAlive(*node, &rt::Node::setVisible));
    show(true);
    EXPECT_TRUE(node->visible());
    // This drops the last owner. The three calls below must then neither touch the node nor add to
    // the log.
    node.reset();
    record(3);
    hide();
    show(false);
    EXPECT_EQ(calls, std::vector<std::string>{"owner 2"});
}

TEST(Node, BoundsInAnySpaceAndConversions) {
    auto root = named("root");
    auto group = named("group");
    auto box = std::make_shared<rt::Shape>(
        std::vector{rt::Primitive::rect({0, 0, 10, 20}, rt::Color::rgb(0xFF0000))});
    root->addChild(group);
    group->addChild(box);
    group->setPosition({100, 50});
    group->setScale(2);
    box->setX(5);
    box->setVisible(false); // bounds ignore visibility
    // The box starts at x = 5 in a group scaled by 2 and placed at (100, 50): 5 * 2 + 100 = 110,
    // and its 10 by 20 becomes 20 by 40.
    EXPECT_EQ(box->boundsIn(nullptr), (rt::Rect{110, 50, 20, 40}));
    EXPECT_EQ(box->boundsIn(group.get()), (rt::Rect{5, 0, 10, 20}));
    EXPECT_EQ(group->boundsIn(box.get()), (rt::Rect{0, 0, 10, 20}));
    // Width is measured in the parent's space, so the group's own scale counts: 10 * 2.
    EXPECT_EQ(group->width(), 20);
    // The corner (10, 20) moves to (15, 20) in the group, doubles to (30, 40) and lands at (130,
    // 90). The next line goes the same way back.
    EXPECT_EQ(box->localToGlobal({10, 20}), (rt::Point{130, 90}));
    EXPECT_EQ(box->globalToLocal({130, 90}), (rt::Point{10, 20}));
}

TEST(Node, SetterClaimsThePropertyEvenWithTheSameValue) {
    rt::Node n;
    n.setByTimeline(rt::NodeProperty::X, 5);
    EXPECT_FALSE(n.claimedByCode(rt::NodeProperty::X));
    // The value is already 5, yet the call must still mark X as set by code. Skipping equal values
    // before that mark would lose the claim.
    n.setX(5);
    EXPECT_TRUE(n.claimedByCode(rt::NodeProperty::X));
    EXPECT_FALSE(n.claimedByCode(rt::NodeProperty::Y));
}

TEST(Node, ListenerRemovedByAnEarlierOneDoesNotRun) {
    auto n = named("n");
    std::string log;
    rt::Node::ListenerId second = 0;
    n->addPointerListener(rt::PointerEvent::Type::Down, [&](const rt::PointerEvent& e) {
        log += "1";
        // The event passed in is empty, so it is the delivery that fills in the current target.
        EXPECT_EQ(e.currentTarget.lock(), n);
        n->removePointerListener(second);
        // A listener added during a delivery waits for the next one. The first delivery logs "1",
        // the second logs "1" and one "3", though it adds yet another.
        n->addPointerListener(rt::PointerEvent::Type::Down, [&](const rt::PointerEvent&) { log += "3"; });
    });
    second =
        n->addPointerListener(rt::PointerEvent::Type::Down, [&](const rt::PointerEvent&) { log += "2"; });
    n->deliver({});
    EXPECT_EQ(log, "1");
    n->deliver({});
    EXPECT_EQ(log, "113");
}

TEST(Node, LightnessTransform) {
    const rt::Color grey{100, 100, 100, 200};
    EXPECT_EQ(rt::ColorTransform::lightness(0).apply(grey), grey);
    EXPECT_EQ(rt::ColorTransform::lightness(-0.5).apply(grey), (rt::Color{50, 50, 50, 200}));
    // A positive value moves each channel that share of the way to 255: 100 + 155 / 2 = 177.5,
    // rounded to 178. A negative one moves towards 0, and alpha stays as it was.
    EXPECT_EQ(rt::ColorTransform::lightness(0.5).apply(grey), (rt::Color{178, 178, 178, 200}));
    EXPECT_TRUE(rt::ColorTransform::lightness(0).isIdentity());
}

} // namespace
