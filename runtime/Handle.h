#pragma once
// A weak reference to a node: the one way to refer to a node outside the tree's own edges. Copy it
// freely, keep it in fields, timers and deferred handlers; resolve it with `lock()` (or the typed
// `as<T>()`) right before use, and do nothing when the node is gone.
//
//     rt::Handle h = node->handle();
//     loop.after(1000, [h] { if (auto n = h.lock()) n->setVisible(false); }, h.owner());
//
// An empty handle (default, or from a node not held by a shared_ptr) never resolves.
#include "runtime/Loop.h"

#include <functional>
#include <memory>
#include <utility>

namespace rt {

class Node;

class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Node> node) : m_node(std::move(node)) {}

    std::shared_ptr<Node> lock() const { return m_node.lock(); } // null once the node is gone
    // The node as T, or null when gone or of another type. T must be complete where this is used.
    template <class T> std::shared_ptr<T> as() const { return std::dynamic_pointer_cast<T>(m_node.lock()); }
    bool expired() const { return m_node.expired(); }
    // A lifetime token for Loop::after and Loop::onTick: the callback is dropped with the node.
    Owner owner() const { return m_node; }

    // Same node (or both empty). A gone node compares unequal to a live one.
    friend bool operator==(const Handle& a, const Handle& b) {
        return !a.m_node.owner_before(b.m_node) && !b.m_node.owner_before(a.m_node);
    }

private:
    std::weak_ptr<Node> m_node; // the node, not kept alive
};

// A handler for a binding, timer or callback of `node` that may outlive it: it calls
// `handler(node, args...)` (a function or a member function of T) only while the node lives, and
// does nothing once it is gone. What such a handler captures in place of `this`.
//
//     buttons.addEventListenerDownUp(close, rt::whileAlive(*this, [](SharePop& pop, const rt::PointerEvent&)
//     {
//         pop.buttonFlg = BTN_CLOSE;
//     }));
//     pop->open(rt::whileAlive(*this, &GameScene::profileCallBackfunc));
template <class T, class F> auto whileAlive(T& node, F handler) {
    return [owner = node.handle(), handler = std::move(handler)](auto&&... args) {
        if (auto self = owner.template as<T>())
            std::invoke(handler, *self, std::forward<decltype(args)>(args)...);
    };
}

} // namespace rt
