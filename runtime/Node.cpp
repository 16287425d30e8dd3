/*
 * Keeps a tree of display nodes with their placement, pointer listeners and bounds. Parents own
 * their children through shared pointers, while a child holds a plain pointer back, so each change
 * to the child list must update m_parent as well. Setters used by code claim a property and then
 * share setProperty with the timeline. Placement changes only mark the local matrix dirty;
 * matrix() rebuilds it when next asked, and globalMatrix, the point conversions and the bounds
 * build on it.
 */
#include "runtime/Node.h"

#include "runtime/Stage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt {

Node::Node() = default;

Node::~Node() {
    drawingChanged(); // it may have served as a mask
    // Children outlive us only if someone else holds them; they must not point back at a dead parent.
    for (auto& child : m_children)
        child->m_parent = nullptr;
}

void Node::setName(std::string name) {
    m_name = std::move(name);
}

Handle Node::handle() {
    // weak_from_this is empty until a shared_ptr owns the node, so a handle taken in a constructor
    // would refer to nothing.
    return Handle(weak_from_this());
}

// Stores a value without claiming it. An equal value returns early, so the matrix is not marked
// dirty for nothing.
void Node::setProperty(NodeProperty property, double value) {
    double* field = nullptr;
    switch (property) {
    case NodeProperty::X:
        field = &m_x;
        break;
    case NodeProperty::Y:
        field = &m_y;
        break;
    case NodeProperty::ScaleX:
        field = &m_scaleX;
        break;
    case NodeProperty::ScaleY:
        field = &m_scaleY;
        break;
    case NodeProperty::Rotation:
        field = &m_rotation;
        break;
    case NodeProperty::Alpha:
        // Alpha is kept in whole thousandths: 0.3337 becomes 334, and smaller differences do not
        // count as a change.
        return change(m_alphaMilli, static_cast<int>(std::lround(value * 1000.0)));
    case NodeProperty::Visible:
        return change(m_visible, value != 0);
    }
    if (field == nullptr || *field == value) return; // null only for a value outside the enum
    *field = value;
    markTransformDirty();
}

// Neither sets nor consults the claims; a caller that wants the value set by code to win must ask
// claimedByCode first.
void Node::setByTimeline(NodeProperty property, double value) {
    setProperty(property, value);
}

bool Node::claimedByCode(NodeProperty property) const {
    return m_claimed.test(static_cast<std::size_t>(property));
}

void Node::setX(double x) {
    // The claim is made even when the value stays the same, so setting the current x still marks
    // it as set by code.
    claim(NodeProperty::X);
    setProperty(NodeProperty::X, x);
}

void Node::setY(double y) {
    claim(NodeProperty::Y);
    setProperty(NodeProperty::Y, y);
}

void Node::setPosition(Point p) {
    setX(p.x);
    setY(p.y);
}

void Node::setScaleX(double s) {
    claim(NodeProperty::ScaleX);
    setProperty(NodeProperty::ScaleX, s);
}

void Node::setScaleY(double s) {
    claim(NodeProperty::ScaleY);
    setProperty(NodeProperty::ScaleY, s);
}

void Node::setScale(double s) {
    setScaleX(s);
    setScaleY(s);
}

void Node::setRotation(double degrees) {
    claim(NodeProperty::Rotation);
    setProperty(NodeProperty::Rotation, degrees);
}

void Node::setAlpha(double alpha) {
    claim(NodeProperty::Alpha);
    setProperty(NodeProperty::Alpha, alpha);
}

void Node::setVisible(bool visible) {
    claim(NodeProperty::Visible);
    setProperty(NodeProperty::Visible, visible ? 1 : 0);
}

void Node::setColorTransform(const ColorTransform& transform) {
    change(m_colorTransform, transform);
}

const Matrix& Node::matrix() const {
    if (m_matrixDirty) {
        // The rightmost factor applies first: scale, then rotation, then position. With scaleX 2,
        // x 10 and no rotation, local x 3 lands at 16. Another order would scale or turn the
        // position too.
        m_matrix = Matrix::translation(m_x, m_y) * Matrix::rotation(m_rotation) *
                   Matrix::scaling(m_scaleX, m_scaleY);
        m_matrixDirty = false;
    }
    return m_matrix;
}

Matrix Node::globalMatrix() const {
    Matrix m = matrix();
    // Each ancestor goes on the left, so its transform applies after those of the nodes below it.
    for (const Node* p = m_parent; p; p = p->m_parent)
        m = p->matrix() * m;
    return m;
}

void Node::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
}

void Node::setTouchChildren(bool enabled) {
    m_touchChildren = enabled;
}

Node::ListenerId Node::addPointerListener(PointerEvent::Type type, PointerListener listener) {
    const ListenerId id = m_nextListenerId++;
    // The function is shared so that the copies made in deliver keep it alive while it runs, even
    // if it removes itself.
    m_listeners.push_back({id, type, std::make_shared<PointerListener>(std::move(listener))});
    return id;
}

void Node::removePointerListener(ListenerId id) {
    std::erase_if(m_listeners, [id](const Listener& l) { return l.id == id; });
}

void Node::removePointerListeners() {
    m_listeners.clear();
}

bool Node::hasPointerListener(PointerEvent::Type type) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [type](const Listener& l) { return l.type == type; });
}

// The event is taken by value, so currentTarget is set on a copy and the caller's event stays as
// it was. Listeners added during delivery are not in `turn` and wait for the next event.
void Node::deliver(PointerEvent event) {
    // A listener may remove others (or this node's last owner may drop): take the ids first, keep the
    // node alive, and call only listeners still registered when their turn comes.
    auto self = weak_from_this().lock();
    event.currentTarget = handle();
    std::vector<Listener> turn;
    for (const auto& l : m_listeners)
        if (l.type == event.type) turn.push_back(l);
    for (const auto& l : turn) {
        const bool registered = std::any_of(m_listeners.begin(), m_listeners.end(),
                                            [&l](const Listener& current) { return current.id == l.id; });
        if (registered) (*l.fn)(event);
    }
}

void Node::checkCanAdopt(const Node& child) const {
    // Both tests are needed: isAncestorOf starts at the parent and so is false for the node
    // itself. A cycle would make the walks up to the root endless.
    if (&child == this || child.isAncestorOf(*this))
        throw std::invalid_argument("cannot add node '" + child.m_name + "' inside itself");
}

void Node::addChild(std::shared_ptr<Node> child) {
    if (!child) throw std::invalid_argument("addChild: null node");
    checkCanAdopt(*child);
    // Detached before numChildren() is read: adding the first of three children again must use
    // index 2, as only two are left.
    if (child->m_parent) child->m_parent->removeChild(*child);
    addChildAt(std::move(child), numChildren());
}

void Node::addChildAt(std::shared_ptr<Node> child, int index) {
    if (!child) throw std::invalid_argument("addChildAt: null node");
    checkCanAdopt(*child);
    // The index counts the list without the child: putting A of A, B, C at 2 gives B, C, A.
    if (child->m_parent) child->m_parent->removeChild(*child);
    if (index < 0 || index > numChildren())
        throw std::out_of_range("addChildAt: index " + std::to_string(index) + " out of 0.." +
                                std::to_string(numChildren()) + " in '" + m_name + "'");
    child->m_parent = this;
    m_children.insert(m_children.begin() + index, std::move(child));
    treeChanged();
}

// The index must be valid; callers check it. The returned pointer may be the last owner, so
// dropping it can destroy the node.
std::shared_ptr<Node> Node::detachAt(std::size_t index) {
    auto child = std::move(m_children[index]);
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
    child->m_parent = nullptr;
    treeChanged();
    return child;
}

std::shared_ptr<Node> Node::removeChild(Node& child) {
    const int index = childIndex(child);
    return index < 0 ? nullptr : detachAt(static_cast<std::size_t>(index));
}

std::shared_ptr<Node> Node::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    return detachAt(static_cast<std::size_t>(index));
}

void Node::removeChildren() {
    // Detach all first, destroy after: a destructor then never sees a half-emptied list.
    auto removed = std::move(m_children);
    m_children.clear();
    for (auto& child : removed)
        child->m_parent = nullptr;
    // Reported once for the whole batch, and before `removed` lets go of the nodes.
    if (!removed.empty()) treeChanged();
}

std::shared_ptr<Node> Node::removeFromParent() {
    // Taken before the parent drops its reference, which may be the last one. A node without a
    // parent is returned just the same.
    auto self = weak_from_this().lock();
    if (m_parent) m_parent->removeChild(*this);
    return self;
}

void Node::setChildIndex(Node& child, int index) {
    const int from = childIndex(child);
    if (from < 0 || index < 0 || index >= numChildren())
        throw std::out_of_range("setChildIndex: bad child or index " + std::to_string(index) + " in '" +
                                m_name + "'");
    auto held = std::move(m_children[static_cast<std::size_t>(from)]);
    m_children.erase(m_children.begin() + from);
    // The index is the final position, as the child has already been taken out: moving A of A, B,
    // C to 2 gives B, C, A. The parent stays the same, so m_parent is left alone.
    m_children.insert(m_children.begin() + index, std::move(held));
    if (from != index) treeChanged();
}

int Node::childIndex(const Node& child) const {
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == &child) return static_cast<int>(i);
    return -1;
}

Node* Node::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return m_children[static_cast<std::size_t>(index)].get();
}

// Looks at direct children only; among equal names the first in child order wins.
Node* Node::childByName(std::string_view name) const {
    for (const auto& child : m_children)
        if (child->m_name == name) return child.get();
    return nullptr;
}

bool Node::isAncestorOf(const Node& other) const {
    for (const Node* p = other.m_parent; p; p = p->m_parent)
        if (p == this) return true;
    return false;
}

Node* Node::root() {
    Node* n = this;
    while (n->m_parent)
        n = n->m_parent;
    return n;
}

Stage* Node::stage() {
    // Null when the topmost node is not a Stage, as in a tree that is not attached to one.
    return dynamic_cast<Stage*>(root());
}

void Node::setMask(Handle mask) {
    m_mask = std::move(mask);
    drawingChanged();
}

void Node::setHitArea(Handle area) {
    m_hitArea = std::move(area);
}

Point Node::localToGlobal(Point local) const {
    return globalMatrix().apply(local);
}

Point Node::globalToLocal(Point global) const {
    return globalMatrix().inverted().apply(global);
}

Rect Node::boundsIn(const Node* space) const {
    // A null space means global coordinates.
    const Matrix toSpace = (space ? space->globalMatrix().inverted() : Matrix{}) * globalMatrix();
    Rect box = toSpace.applyToBox(contentBounds());
    // Each child is measured straight into `space` rather than through this node's box, so rotated
    // boxes are not boxed twice and do not grow. Visibility is not asked: hidden children count
    // too.
    for (const auto& child : m_children)
        box = box.united(child->boundsIn(space));
    return box;
}

// Measured in the parent's space, so the node's own scale and rotation count: content 100 wide at
// scaleX 2, unrotated and without children, gives 200.
double Node::width() const {
    return boundsIn(m_parent).width;
}

double Node::height() const {
    return boundsIn(m_parent).height;
}

} // namespace rt
