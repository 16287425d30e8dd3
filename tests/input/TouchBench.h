#pragma once
// Region: fixture shared by the touch and button tests. A stage on a 24 fps loop, a scene node under
// it, and helpers to add boxes (a node drawing one rectangle through a Shape child, so the node itself
// is the touch target), to drive the primary touch and to log handler calls with their loop time.
#include "runtime/Loop.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace touchtest {

struct Touch {
    char kind; // 'd' down, 'm' move, 'u' up
    rt::Point at;
};

struct TouchBench {
    rt::Loop loop{24};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(loop);
    std::shared_ptr<rt::Node> scene = addTo(*stage, std::make_shared<rt::Node>());
    std::vector<std::string> log; // "name@ms" per handler call

    static std::shared_ptr<rt::Node> addTo(rt::Node& parent, std::shared_ptr<rt::Node> node) {
        parent.addChild(node);
        return node;
    }
    // A node at `origin` in `parent` drawing `box` (in its own space).
    static std::shared_ptr<rt::Node> box(rt::Node& parent, rt::Point origin, rt::Rect box) {
        auto node = std::make_shared<rt::Node>();
        node->setPosition(origin);
        node->addChild(
            std::make_shared<rt::Shape>(std::vector{rt::Primitive::rect(box, rt::Color{0, 0, 0, 255})}));
        return addTo(parent, node);
    }

    // "name@11" at 11 ms; a time between whole milliseconds shows in microseconds ("name@41666us").
    std::string stamp(const std::string& name) const {
        const rt::Micros t = loop.now();
        return name + "@" + (t % 1000 == 0 ? std::to_string(t / 1000) : std::to_string(t) + "us");
    }
    // A handler that logs its name and the loop time of its call.
    auto logger(const std::string& name) {
        return [this, name](const rt::PointerEvent&) { log.push_back(stamp(name)); };
    }

    // Delivers one touch of the primary pointer now and checks that no handler ran during delivery.
    void touch(const Touch& t) {
        const std::size_t before = log.size();
        if (t.kind == 'd') stage->pointerDown(0, t.at);
        if (t.kind == 'm') stage->pointerMove(0, t.at);
        if (t.kind == 'u') stage->pointerUp(0, t.at);
        loop.runPending();
        EXPECT_EQ(log.size(), before) << "a handler ran while the touch was being delivered";
    }
    // The touches 10 ms apart from now on, then 5 ms more so every queued call has run.
    void play(const std::vector<Touch>& touches) {
        for (const Touch& t : touches) {
            touch(t);
            loop.advanceBy(10'000);
        }
        loop.advanceBy(5'000);
    }
    void advanceMs(int ms) { loop.advanceBy(rt::Micros{1000} * ms); }
    void advanceToMs(int ms) { loop.advanceTo(rt::Micros{1000} * ms); }
};

} // namespace touchtest
