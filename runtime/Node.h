#pragma once
// The base of the display tree. A node has a transform (position, scale, rotation), an opacity, a
// visibility, a colour transform, touch flags, and an ordered list of children that it owns. Nodes are
// always made with std::make_shared; the tree edges (parent to child) are the owning references, the
// parent link is a plain back pointer, and everything else refers to a node through a `Handle`.
//
// A node removed from its parent lives on while someone holds it (a waiting scene, a pop-up kept for
// later); it is destroyed with its last owner. Destructors never call listeners or game code.
//
// Transform: the truth is x, y, scaleX, scaleY, rotation; the local matrix (scale, then rotate, then
// translate) is a cache rebuilt when one of them changes. Setters return early when nothing changes.
// Opacity is kept in integer thousandths, rounded when set and not clamped (a fade may step below 0
// or above 1; the renderer clamps), so ten steps of +0.1 from 0 reach exactly 1.
//
// Timeline tracks animate named children through `setByTimeline`. The public setters also "claim" the
// property for code, even when the value does not change: from then on tracks leave it alone.
//
// Touch: a hidden node takes no touches, nor does anything inside it; an alpha-0 node does. With
// touchEnabled off the node itself is never the target, so touches go to a touchable ancestor or pass
// through to what lies below. With touchChildren off the node is the target of touches on anything
// inside it. A mask clips hits as well as drawing; a hit area replaces the node's own hit region.
#include "runtime/ColorTransform.h"
#include "runtime/Geometry.h"
#include "runtime/Handle.h"
#include "runtime/NodeProperty.h"
#include "runtime/PointerEvent.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Clip;
class Stage;

class Node : public std::enable_shared_from_this<Node> {
public:
    using ListenerId = std::uint64_t; // names a pointer listener; 0 is never used
    using PointerListener = std::function<void(const PointerEvent&)>;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Identity ----------------------------------------------------------------------------------
    const std::string& name() const { return m_name; } // "" by default; paths look nodes up by name
    void setName(std::string name);
    virtual const char* kind() const { return "Node"; } // class name shown by dumpTree
    // The node as a clip, or null: the walks made every frame (ticks, drawing) ask it of every node,
    // where a dynamic_cast would cost more than the rest of the walk.
    virtual const Clip* ifClip() const { return nullptr; }
    Handle handle(); // empty if the node is not held by a shared_ptr

    // Transform (in the parent's space) ----------------------------------------------------------
    double x() const { return m_x; }
    double y() const { return m_y; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    double rotation() const { return m_rotation; } // degrees clockwise, as set (not normalised)
    void setX(double x);
    void setY(double y);
    void setPosition(Point p); // sets x and y
    void setScaleX(double s);
    void setScaleY(double s);
    void setScale(double s); // sets both scales
    void setRotation(double degrees);
    const Matrix& matrix() const; // local to parent; cached, valid until the next transform change
    Matrix globalMatrix() const;  // local to the root of the tree the node is in (the stage)

    // Appearance ---------------------------------------------------------------------------------
    double alpha() const { return m_alphaMilli / 1000.0; } // default 1
    int alphaMilli() const { return m_alphaMilli; }        // the exact stored value, thousandths
    void setAlpha(double alpha);                           // rounded to thousandths
    bool visible() const { return m_visible; }             // default true
    void setVisible(bool visible);
    const ColorTransform& colorTransform() const { return m_colorTransform; } // default identity
    void setColorTransform(const ColorTransform& transform);

    // Timeline control. Sets a property without claiming it for code; the library uses it to place
    // children and clips to apply their tracks. Visible takes value != 0.
    void setByTimeline(NodeProperty property, double value);
    bool claimedByCode(NodeProperty property) const; // a public setter has set it since creation

    // Touch --------------------------------------------------------------------------------------
    bool touchEnabled() const { return m_touchEnabled; } // default true: the node may be a target
    void setTouchEnabled(bool enabled);
    bool touchChildren() const { return m_touchChildren; } // default true: children may be targets
    void setTouchChildren(bool enabled);
    // Whether this kind of node can be a touch target at all. Drawings (Shape, Picture) cannot: a
    // touch on them goes to their nearest touchable ancestor.
    virtual bool isInteractive() const { return true; }

    // Pointer listeners, called when the stage delivers an event of that type to this node. A
    // listener may change or delete any part of the tree, itself included.
    ListenerId addPointerListener(PointerEvent::Type type, PointerListener listener);
    void removePointerListener(ListenerId id); // unknown ids are ignored
    void removePointerListeners();             // all of this node's, not its children's
    bool hasPointerListener(PointerEvent::Type type) const;
    // Calls this node's listeners of the event's type, as the stage does during dispatch; event
    // .currentTarget is set to this node. Listeners added during the call wait for the next event.
    void deliver(PointerEvent event);

    // Tree ---------------------------------------------------------------------------------------
    // Adding a node that already has a parent moves it (removed there first). Adding the node itself
    // or one of its ancestors throws std::invalid_argument; an index out of 0..numChildren throws
    // std::out_of_range.
    void addChild(std::shared_ptr<Node> child);              // on top
    void addChildAt(std::shared_ptr<Node> child, int index); // 0 is the bottom
    std::shared_ptr<Node> removeChild(Node& child);          // null if it is not a child
    std::shared_ptr<Node> removeChildAt(int index);          // null if out of range
    void removeChildren();
    std::shared_ptr<Node> removeFromParent();   // the node itself (still alive through the result)
    void setChildIndex(Node& child, int index); // throws std::out_of_range for a bad index or non-child
    int childIndex(const Node& child) const;    // -1 if not a child
    int numChildren() const { return static_cast<int>(m_children.size()); }
    // Lookups return a raw pointer valid while the child stays in the tree; keep a Handle for later.
    Node* childAt(int index) const;                 // null if out of range
    Node* childByName(std::string_view name) const; // first child (from the bottom) with that name
    template <class T> T* childAs(std::string_view name) const { return dynamic_cast<T*>(childByName(name)); }
    // The children, bottom first. Invalid after any change to them: copy before calling out.
    const std::vector<std::shared_ptr<Node>>& children() const { return m_children; }
    Node* parent() const { return m_parent; }
    bool isAncestorOf(const Node& other) const; // strictly above it in the tree
    Node* root();                               // topmost ancestor, or the node itself
    Stage* stage();                             // the stage this node is attached to, or null
    bool isOnStage() { return stage() != nullptr; }

    // Mask and hit area, held weakly. The mask node's drawn shape (in stage space) clips this node's
    // drawing and hits; it is not drawn itself while it masks. The hit area's drawn shape replaces this
    // node's own region for touches, whether the hit area is visible or not; it takes no touch itself.
    void setMask(Handle mask);
    Handle mask() const { return m_mask; }
    void setHitArea(Handle area);
    Handle hitArea() const { return m_hitArea; }

    // Changes ----------------------------------------------------------------------------------
    // Counts the changes to any node that can alter a drawing: a drawn property, the tree, a mask, what
    // a drawing kind draws, a node going away. While the count stays where it was when a stage was
    // drawn, drawing it again gives the same picture, so the window skips such frames. One count for
    // every tree on the game's thread; a change off the stage costs no more than a frame drawn again.
    static std::uint64_t drawGeneration() { return s_drawGeneration; }
    // Counts the changes that can alter which clips a stage advances, or in what order: any list of
    // children, and a clip starting or stopping. While it stays, a stage's list of playing clips holds.
    static std::uint64_t playGeneration() { return s_playGeneration; }

    // Space conversions and bounds --------------------------------------------------------------
    Point localToGlobal(Point local) const;  // to the root's (the stage's) space
    Point globalToLocal(Point global) const; // from the root's space
    // Box around this node's drawn content and all its descendants (visible or not, masks ignored),
    // in the space of `space`; null means the root's space. Empty for a node that draws nothing.
    Rect boundsIn(const Node* space) const;
    double width() const;  // width of boundsIn(parent)
    double height() const; // height of boundsIn(parent)

    // What the node itself draws, in its own space, children excluded. Overridden by drawing kinds.
    virtual Rect contentBounds() const { return {}; }
    // Whether the node's own drawing covers the local point (shape primitives, picture box, text box).
    virtual bool contentContains(Point /*local*/) const { return false; }

protected:
    // Drawing kinds call it when what they draw changes.
    static void drawingChanged() { ++s_drawGeneration; }
    // Clips call it when they start or stop playing.
    static void playingChanged() { ++s_playGeneration; }
    // Sets `field` to `value`, counting a drawing change when they differ.
    template <class T> static void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        drawingChanged();
    }

    // For kinds that keep nodes outside their children (a clip's looks): makes `parent` the node's
    // parent for space conversion and stage lookup without listing it as a child.
    static void linkOutside(Node& node, Node* parent) { node.m_parent = parent; }

private:
    struct Listener {
        ListenerId id;
        PointerEvent::Type type;
        std::shared_ptr<PointerListener> fn;
    };

    void claim(NodeProperty property) { m_claimed.set(static_cast<std::size_t>(property)); }
    void setProperty(NodeProperty property, double value);
    void markTransformDirty() {
        m_matrixDirty = true;
        drawingChanged();
    }
    // A list of children changed: what is drawn, and which clips play in what order.
    static void treeChanged() {
        drawingChanged();
        playingChanged();
    }
    void checkCanAdopt(const Node& child) const;
    std::shared_ptr<Node> detachAt(std::size_t index);

    std::string m_name;                            // name for lookups
    double m_x = 0, m_y = 0;                       // position in the parent
    double m_scaleX = 1, m_scaleY = 1;             // scale factors
    double m_rotation = 0;                         // degrees clockwise
    int m_alphaMilli = 1000;                       // opacity in thousandths
    bool m_visible = true;                         // drawn and touchable
    bool m_touchEnabled = true;                    // may be the touch target
    bool m_touchChildren = true;                   // children may be targets
    ColorTransform m_colorTransform;               // re-colouring of the drawing
    std::bitset<kNodePropertyCount> m_claimed;     // properties set by code; tracks skip them
    mutable Matrix m_matrix;                       // cache of the local matrix
    mutable bool m_matrixDirty = false;            // m_matrix needs rebuilding
    Node* m_parent = nullptr;                      // back link, not owning
    std::vector<std::shared_ptr<Node>> m_children; // owned, bottom first
    Handle m_mask;                                 // clips drawing and hits
    Handle m_hitArea;                              // replaces the own hit region
    std::vector<Listener> m_listeners;             // pointer listeners in order of adding
    ListenerId m_nextListenerId = 1;               // next id handed out

    inline static std::uint64_t s_drawGeneration = 0; // see drawGeneration()
    inline static std::uint64_t s_playGeneration = 0; // see playGeneration()
};

} // namespace rt
