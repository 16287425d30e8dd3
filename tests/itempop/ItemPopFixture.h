#pragma once
// The item view alone on the running game: a harness at the title, an `ItemPop` added on top of the
// application object, and zoom views of test classes registered for a stage tag. The frame step is
// driven by `step`, as the game scene would call it; presses go through real touches.
//
//     ItemPopFixture f;
//     f.addView("ITEMPOPTEST", 1, 0); // view 1, no parent
//     f.pop().popOpen("ITEMPOPTEST", 1, "focus");
//     f.settle();
#include "FixtureView.h"
#include "harness/Harness.h"
#include "mc/SwipeItemMC.h"
#include "pop/ItemPop.h"

#include <map>
#include <memory>
#include <string>

class ItemPopFixture {
public:
    static constexpr const char* TEST_TAG = "ITEMPOPTEST"; // a tag that no shipped stage has

    explicit ItemPopFixture(int selectStageNo = 1);

    ItemPop& pop() { return *m_pop; }
    Harness& h() { return m_harness; }

    // Registers class tag + "_KAKUDAI_" + no + "_MC" making a FixtureView with that parent.
    void addView(const std::string& tag, int no, int parent);
    FixtureView* view(const std::string& tag, int no) const; // the instance built, or null
    int builds(const std::string& tag, int no) const;        // instances made so far

    void step(int n = 1);                 // n frames, each followed by the item view's frame step
    void settle();                        // steps until the view rests (opening and item animation over)
    void press(const std::string& child); // a tap on a child of the dialog ("_closeBtn"), then a step
    void tapAt(rt::Point p);              // a tap at a stage point, then a step
    bool shown(const std::string& child) const; // child of the dialog visible
    rt::Point centreOf(const rt::Node& node) const;

    // A dragged item of `tag` and `no`, a 60 x 60 box centred on `at`.
    SwipeItemMC& dragged(const std::string& tag, int no, rt::Point at);

private:
    Harness m_harness;
    std::shared_ptr<ItemPop> m_pop;
    std::shared_ptr<SwipeItemMC> m_swipe;
    std::map<std::string, std::weak_ptr<FixtureView>> m_views; // by class name
    std::map<std::string, int> m_builds;
};
