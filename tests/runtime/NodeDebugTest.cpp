/*
 * Checks looking up nodes by a slash-separated path and printing a tree as text. The lookups share
 * one small tree in which a name occurs twice, so they also fix which match wins and what a failed
 * search reports.
 */
#include "runtime/NodeDebug.h"

#include <gtest/gtest.h>

#include "runtime/Clip.h"
#include "runtime/Node.h"

namespace {

// Names a child, attaches it and returns it so that calls can be nested. Without a node to attach
// it makes a plain one.
std::shared_ptr<rt::Node> add(rt::Node& parent, const char* name, std::shared_ptr<rt::Node> n = nullptr) {
    if (!n) n = std::make_shared<rt::Node>();
    n->setName(name);
    parent.addChild(n);
    return n;
}

struct Tree {
    std::shared_ptr<rt::Node> root = std::make_shared<rt::Node>();
    Tree() {
        auto scene = add(*root, "GameScene");
        auto menu = add(*scene, "_menuPop");
        auto dialog = add(*menu, "_dialogMC");
        add(*dialog, "_closeBtn");
        add(*scene, "_closeBtn"); // a later, shallower match must not win over the first in tree order
        add(*menu, "_bg");
    }
};

TEST(NodeDebug, FindsByPathWithWildcards) {
    Tree t;
    const struct Case {
        const char* path;
        // Two nodes are called _closeBtn, so the parent's name is what tells them apart.
        const char* expectedParent; // name of the found node's parent, "" for a miss
    } cases[] = {
        {"GameScene/_menuPop/_dialogMC/_closeBtn", "_dialogMC"},
        {"GameScene/**/_closeBtn", "_dialogMC"},
        {"**/_bg", "_menuPop"},
        {"GameScene/**/_dialogMC/**/_closeBtn", "_dialogMC"},
        {"GameScene/_closeBtn", "GameScene"},
        {"GameScene/**/_nothing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const rt::FindResult r = rt::NodeDebug::find(*t.root, c.path);
        EXPECT_EQ(r.node ? r.node->parent()->name() : "", c.expectedParent);
        // A result carries either a node or an error text, not both and not neither.
        EXPECT_EQ(r.error.empty(), r.node != nullptr);
    }
}

TEST(NodeDebug, AMissNamesTheDeepestMatchAndItsChildren) {
    Tree t;
    // The button is a grandchild of _menuPop, and without a wildcard a step looks only at direct
    // children. The match therefore ends at _menuPop, whose two children the error lists.
    const rt::FindResult r = rt::NodeDebug::find(*t.root, "GameScene/_menuPop/_closeBtn");
    EXPECT_EQ(r.node, nullptr);
    EXPECT_NE(r.error.find("'GameScene/_menuPop'"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("\"_dialogMC\""), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("\"_bg\""), std::string::npos) << r.error;
}

TEST(NodeDebug, DumpShowsKindsFramesAndFlags) {
    auto root = std::make_shared<rt::Node>();
    root->setName("root");
    rt::Timeline timeline;
    timeline.frames = 5;
    // The label sits on frame 2 and the clip is shown at frame 3: a label stays in force on later
    // frames, so the dump still prints it.
    timeline.labels = {{"POP_OPEN", 2}};
    auto clip = std::make_shared<rt::Clip>(std::make_shared<const rt::Timeline>(timeline));
    add(*root, "_pop", clip);
    clip->showFrame(3);
    clip->setVisible(false);
    clip->setAlpha(0.5);
    EXPECT_EQ(rt::NodeDebug::dumpTree(*root),
              "Node \"root\" (0, 0)\n  Clip \"_pop\" (0, 0) frame 3/5 [POP_OPEN] hidden alpha 0.5\n");
}

} // namespace
