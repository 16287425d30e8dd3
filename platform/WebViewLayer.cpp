/*
 * Keeps a weak view and its panel at the same index of two lists that grow together in
 * createWebView. Each refresh, run on the loop's tick, first settles the layer among its siblings,
 * then decides for each pair whether the panel shows, and has place update position, drawing and
 * title for the shown ones. Panels pull their state from the views; control goes the other way
 * only on a pointer release, which calls follow on the view.
 */
#include "platform/WebViewLayer.h"

#include "runtime/Shape.h"
#include "runtime/TextField.h"

#include <algorithm>

namespace platform {

namespace {

constexpr rt::Color kPaper{255, 250, 240, 255};
constexpr rt::Color kFrame{160, 120, 90, 255};
constexpr rt::Color kInk{80, 60, 50, 255};
constexpr double kFrameWidth = 3;
constexpr double kTitleSize = 24;

} // namespace

// One panel: the frame and the title, a touch target of its own.
struct WebViewLayer::Panel : rt::Node {
    const char* kind() const override { return "WebViewPanel"; }
    std::shared_ptr<rt::Shape> frame = std::make_shared<rt::Shape>();
    std::shared_ptr<rt::TextField> title;
    rt::Rect placed;
};

WebViewLayer::WebViewLayer(HttpClient& http, rt::Loop& loop, double pixelsPerPoint, rt::Point origin)
    : m_http(http), m_loop(loop), m_scale(pixelsPerPoint > 0 ? pixelsPerPoint : 1), m_origin(origin) {
    setName("WebViewLayer");
}

std::shared_ptr<WebView> WebViewLayer::createWebView() {
    // Entries are never removed from m_views, so it is empty only on the first call and one tick
    // callback serves all the views.
    if (m_views.empty()) m_loop.onTick([this] { refresh(); }, weak_from_this());
    auto view = std::make_shared<HttpWebView>(m_http, m_loop);
    auto panel = std::make_shared<Panel>();
    panel->setName("WebViewPanel" + std::to_string(m_panels.size() + 1));
    panel->addChild(panel->frame);
    panel->setVisible(false);
    // The listener holds the view weakly: once its owners let go of it, a tap does nothing and
    // refresh hides the panel.
    std::weak_ptr<HttpWebView> target = view;
    panel->addPointerListener(rt::PointerEvent::Type::Up, [target](const rt::PointerEvent&) {
        if (auto tapped = target.lock()) tapped->follow();
    });
    addChild(panel);
    m_views.push_back(view);
    m_panels.push_back(panel);
    refresh();
    return view;
}

void WebViewLayer::lieAbove(rt::Handle game) {
    m_game = std::move(game);
    keepPlace();
}

void WebViewLayer::setCovered(std::function<bool()> test) {
    m_covered = std::move(test);
}

// Just above the game once it is on the same parent; on top while it is not (yet).
void WebViewLayer::keepPlace() {
    Node* above = parent();
    if (!above) return;
    const auto game = m_game.lock();
    if (!game || game->parent() != above) {
        // Added again only when not already last, so that an unchanged order costs no tree change
        // on each tick.
        if (above->children().back().get() != this) above->addChild(shared_from_this());
        return;
    }
    // Moving the layer up from below the game shifts the game down by one, so the game's old index
    // is then the slot just above it. Layer at 0 and game at 2 gives 2; layer at 3 and game at 1
    // gives 1 + 1 = 2.
    const int place =
        above->childIndex(*game) + (above->childIndex(*this) < above->childIndex(*game) ? 0 : 1);
    if (above->childIndex(*this) != place) above->setChildIndex(*this, place);
}

void WebViewLayer::refresh() {
    keepPlace();
    const bool covered = m_covered && m_covered();
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        const auto view = m_views[i].lock();
        const rt::Rect pixels = view ? view->viewPort() : rt::Rect{};
        const bool shown = !covered && view && view->visible() && !view->location().empty() &&
                           pixels.y >= 0 && pixels.width >= 1 && pixels.height >= 1;
        m_panels[i]->setVisible(shown);
        if (shown) place(*m_panels[i], *view);
    }
}

void WebViewLayer::place(Panel& panel, const HttpWebView& view) {
    const rt::Rect pixels = view.viewPort();
    const rt::Rect box{m_origin.x + pixels.x / m_scale, m_origin.y + pixels.y / m_scale,
                       pixels.width / m_scale, pixels.height / m_scale};
    panel.setPosition({box.x, box.y});
    // Only a change of size redraws; a mere move is done by the position above. The first placing
    // has to pass here too, as it creates the title that the last line uses.
    if (box.width != panel.placed.width || box.height != panel.placed.height) {
        rt::Primitive frame = rt::Primitive::roundRect({0, 0, box.width, box.height}, 8, kPaper);
        frame.stroke = kFrame;
        frame.strokeWidth = kFrameWidth;
        panel.frame->setPrimitives({frame});
        if (panel.title) panel.title->removeFromParent();
        rt::TextFieldDef def;
        def.width = box.width;
        def.height = std::min(box.height, kTitleSize * 1.5);
        def.format.size = kTitleSize;
        def.format.color = kInk;
        def.format.align = rt::TextAlign::Center;
        panel.title = std::make_shared<rt::TextField>(def);
        // Centred vertically: a box 100 high gets a title 36 high at y 32, one 20 high a title 20
        // high at y 0.
        panel.title->setPosition({0, (box.height - def.height) / 2});
        panel.addChild(panel.title);
        panel.placed = box;
    }
    if (panel.title->text() != view.title()) panel.title->setText(view.title());
}

} // namespace platform
