/*
 * Turns raw touches into events on nodes. After m_held is brought up to date, visit() searches the
 * tree for the target, and pathAt() fixes the line of ancestors from it. For the primary touch,
 * moveOver() compares that path with m_over and sends Leave and Enter before bubble() sends the
 * event itself. m_primary is cleared last on a release, because moveOver() and leaveAll() read it
 * without checking.
 */
#include "runtime/PointerDispatch.h"

#include "runtime/HitTest.h"
#include "runtime/Node.h"

#include <algorithm>

namespace rt {

namespace {

struct Visit {
    Node* target = nullptr; // touchable node found
    bool hit = false;       // something inside was hit, touchable or not
};

bool ownContentHit(const Node& node, Point stagePoint) {
    const Matrix toStage = node.globalMatrix();
    // A matrix with no inverse, such as one with a zero scale, gives no local point, so the node's
    // content counts as missed.
    return toStage.isInvertible() && node.contentContains(toStage.inverted().apply(stagePoint));
}

// Searches the subtree from the top of the drawing down (see the rules in the header).
Visit visit(Node& node, Point p) {
    if (!node.visible()) return {};
    const auto mask = node.mask().lock();
    if (mask && !shapeContains(*mask, p)) return {};
    const auto hitArea = node.hitArea().lock();
    bool hit = false;
    const auto& children = node.children();
    for (std::size_t i = children.size(); i-- > 0;) {
        Node& child = *children[i];
        if (&child == mask.get() || &child == hitArea.get()) continue;
        const Visit inner = visit(child, p);
        // A touchable descendant wins before this node's hit area is looked at, so a hit area does
        // not limit touchable children.
        if (inner.target && node.touchChildren()) return inner;
        hit = hit || inner.hit || inner.target;
        if (hit && !node.touchChildren()) break;
    }
    // The hit area overrules what the children gave: a hit on an untouchable child outside it is
    // dropped.
    if (hitArea)
        hit = shapeContains(*hitArea, p);
    else if (!hit)
        hit = ownContentHit(node, p);
    if (hit && node.isInteractive() && node.touchEnabled()) return {&node, true};
    return {nullptr, hit};
}

bool listed(const std::vector<Handle>& handles, const Handle& h) {
    return std::find(handles.begin(), handles.end(), h) != handles.end();
}

} // namespace

Node* PointerDispatch::targetAt(Point stagePoint) const {
    Node* target = visit(m_root, stagePoint).target;
    return target ? target : &m_root;
}

PointerDispatch::Path PointerDispatch::pathAt(Point stagePoint) const {
    Path path;
    // A node that no shared_ptr owns gives an empty lock() and is left out, so the path can lack
    // nodes or be empty.
    for (Node* n = targetAt(stagePoint); n; n = n->parent())
        if (auto held = n->weak_from_this().lock()) path.push_back(std::move(held));
    return path;
}

PointerEvent PointerDispatch::event(PointerEvent::Type type, int id, Point stagePoint, Node& target) const {
    PointerEvent e;
    e.type = type;
    e.pointerId = id;
    e.primary = m_primary == id;
    e.stagePoint = stagePoint;
    e.localPoint = target.globalToLocal(stagePoint);
    e.target = target.handle();
    return e;
}

void PointerDispatch::bubble(PointerEvent::Type type, int id, Point stagePoint, const Path& path) {
    if (path.empty()) return;
    const PointerEvent e = event(type, id, stagePoint, *path.front());
    for (const auto& node : path)
        node->deliver(e);
}

// With button, panel, stage in m_over and a new path of icon, panel, stage, the button gets Leave
// and the icon Enter; the other two get nothing.
void PointerDispatch::moveOver(const Path& path, Point stagePoint) {
    std::vector<Handle> now;
    for (const auto& node : path)
        now.push_back(node->handle());
    std::vector<Handle> left;
    for (const auto& h : m_over)
        if (!listed(now, h)) left.push_back(h);
    Path entered;
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if (!listed(m_over, (*it)->handle())) entered.push_back(*it);
    // The new state is in place before anyone is called, so a listener sees where the pointer is.
    m_over = std::move(now);
    const int id = *m_primary;
    for (const auto& h : left)
        if (auto node = h.lock()) node->deliver(event(PointerEvent::Type::Leave, id, stagePoint, *node));
    for (const auto& node : entered)
        node->deliver(event(PointerEvent::Type::Enter, id, stagePoint, *node));
}

void PointerDispatch::leaveAll(Point stagePoint) {
    // The list is emptied before the first listener runs, and handles are locked one by one, so a
    // node deleted by an earlier listener is passed over.
    const auto over = std::move(m_over);
    m_over.clear();
    const int id = *m_primary;
    for (const auto& h : over)
        if (auto node = h.lock()) node->deliver(event(PointerEvent::Type::Leave, id, stagePoint, *node));
}

void PointerDispatch::down(int id, Point stagePoint) {
    if (m_held.count(id)) return;
    m_held[id] = stagePoint;
    // The touch is already in m_held, so a size of 1 means it is alone. If fingers 1 and 2 are
    // down and 1 lifts, 2 is not promoted, and a new finger 3 makes the size 2: still no primary.
    if (!m_primary && m_held.size() == 1) m_primary = id;
    const Path path = pathAt(stagePoint);
    if (m_primary == id) {
        m_pointer = stagePoint;
        moveOver(path, stagePoint);
    }
    bubble(PointerEvent::Type::Down, id, stagePoint, path);
}

void PointerDispatch::move(int id, Point stagePoint) {
    auto it = m_held.find(id);
    if (it == m_held.end()) return;
    it->second = stagePoint;
    const Path path = pathAt(stagePoint);
    if (m_primary == id) {
        m_pointer = stagePoint;
        moveOver(path, stagePoint);
    }
    bubble(PointerEvent::Type::Move, id, stagePoint, path);
}

void PointerDispatch::up(int id, Point stagePoint) {
    if (!m_held.erase(id)) return;
    const Path path = pathAt(stagePoint);
    const bool primary = m_primary == id;
    if (primary) {
        m_pointer = stagePoint;
        moveOver(path, stagePoint); // a release away from the last move moves there first
    }
    bubble(PointerEvent::Type::Up, id, stagePoint, path);
    if (!primary) return;
    leaveAll(stagePoint);
    m_primary.reset();
}

} // namespace rt
