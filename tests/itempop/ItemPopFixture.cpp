/*
 * Brings the game to its title, hangs an item view on the main node and drives it frame by frame.
 * Registered test views are found again by class name, through a weak reference and a build count
 * that the factory records. Touches are given to the harness, and step then runs the item view's
 * play_loop so that it can react to them.
 */
#include "ItemPopFixture.h"

#include "lib/Pro.h"
#include "runtime/Registry.h"
#include "system/SceneController.h"

#include <stdexcept>

namespace {
// The factory and both lookups share this key, so tag ITEMPOPTEST and number 1 give
// ITEMPOPTEST_KAKUDAI_1_MC everywhere.
std::string className(const std::string& tag, int no) {
    return tag + "_KAKUDAI_" + std::to_string(no) + "_MC";
}
} // namespace

ItemPopFixture::ItemPopFixture(int selectStageNo) {
    GameContext& app = m_harness.game();
    if (!m_harness.reach("TitleScene")) throw std::runtime_error("the title never started");
    app.pro->setSelectStageNo(selectStageNo);
    m_pop = ItemPop::create(app.library(), app.registryContext());
    m_harness.main().addChild(m_pop);
}

// The game's registry is read-only from outside on purpose; test views are added before any lookup.
void ItemPopFixture::addView(const std::string& tag, int no, int parent) {
    auto& registry = const_cast<rt::Registry&>(m_harness.game().registry());
    const std::string name = className(tag, no);
    // Captures this, so the fixture must outlive any build the registry makes; name and parent are
    // copied.
    registry.add(name, [this, name, parent](const rt::Library&, const std::any& context) {
        auto view = std::make_shared<FixtureView>(context, parent);
        // Held weakly: the fixture does not keep a view alive, and view() gives null once its
        // owners drop it.
        m_views[name] = view;
        ++m_builds[name];
        return view;
    });
}

FixtureView* ItemPopFixture::view(const std::string& tag, int no) const {
    auto it = m_views.find(className(tag, no));
    return it == m_views.end() ? nullptr : it->second.lock().get();
}

int ItemPopFixture::builds(const std::string& tag, int no) const {
    auto it = m_builds.find(className(tag, no));
    return it == m_builds.end() ? 0 : it->second;
}

void ItemPopFixture::step(int n) {
    for (int i = 0; i < n; ++i) {
        m_harness.frames(1);
        m_pop->play_loop();
    }
}

void ItemPopFixture::settle() {
    // Gives up after 100 frames, so an animation that never ends cannot hang the test.
    for (int i = 0; i < 100 && (m_pop->getAnimStat() != BasePop::STEP_END); ++i)
        step();
    // Runs even when the view already rests, so settle costs at least one frame.
    step();
}

rt::Point ItemPopFixture::centreOf(const rt::Node& node) const {
    const rt::Rect box = node.boundsIn(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

void ItemPopFixture::press(const std::string& child) {
    tapAt(centreOf(m_harness.at("_itemPop/_dialogMC/" + child)));
}

void ItemPopFixture::tapAt(rt::Point p) {
    // Press and release fall in separate frames, so a tap takes two steps.
    m_harness.down(p);
    step();
    m_harness.up(p);
    step();
}

bool ItemPopFixture::shown(const std::string& child) const {
    return m_harness.at("_itemPop/_dialogMC/" + child).visible();
}

SwipeItemMC& ItemPopFixture::dragged(const std::string& tag, int no, rt::Point at) {
    // Made once and reused; later calls change only its item and position.
    if (!m_swipe) {
        m_swipe = SwipeItemMC::create(m_harness.game().library(), m_harness.game().registryContext());
        m_swipe->addChild(std::make_shared<rt::Shape>(
            std::vector<rt::Primitive>{rt::Primitive::rect({-30, -30, 60, 60}, {90, 90, 90, 255})}));
        m_harness.main().addChild(m_swipe);
    }
    m_swipe->itemSet(tag, no, 1);
    m_swipe->useItemStart();
    m_swipe->setPosition(at);
    return *m_swipe;
}
