/*
 * Drives clips tick by tick and compares what they did, mostly through a text log. In the table
 * each case builds its clips on a fresh Scene, whose loop advances the stage's clips; cues, frame
 * actions and the watch() probe append to the same log, so one string proves both the frames
 * reached and the order of events. The later tests use clips without a stage and move them by
 * showFrame() or advance(), to check labels, clamping, endless frame changes, property tracks and
 * looks.
 */
#include "runtime/Clip.h"

#include <gtest/gtest.h>

#include "runtime/Loop.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

#include <functional>
#include <string>

namespace {

// Region: fixture. A stage on a 24 fps loop and a log that frame actions and a per-tick probe write.
struct Scene {
    // Declared before the stage, which is built on it and so must also be destroyed before it.
    rt::Loop loop{24};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(loop);
    std::string log;

    // Puts a clip on the stage, or under parent when one is given, and logs its cues as "name:cue
    // ". The handler keeps the name pointer and this, so pass a string literal and let the Scene
    // outlive the clip's use.
    std::shared_ptr<rt::Clip> clip(const char* name, rt::Timeline t, rt::Node* parent = nullptr) {
        auto c = std::make_shared<rt::Clip>(std::make_shared<const rt::Timeline>(std::move(t)));
        c->setName(name);
        c->onCue([this, name](const std::string& cue) { log += std::string(name) + ":" + cue + " "; });
        (parent ? parent : stage.get())->addChild(c);
        return c;
    }
    // After each tick, writes "name=frame" for each watched clip, then "|".
    void watch(std::vector<std::shared_ptr<rt::Clip>> clips) {
        // The probe holds its own shared pointers, so a watched clip stays readable even after it
        // leaves the tree.
        loop.onTick([this, clips] {
            for (const auto& c : clips)
                log += c->name() + "=" + std::to_string(c->currentFrame()) + " ";
            log += "| ";
        });
    }
};

rt::Timeline frames(int n) {
    rt::Timeline t;
    t.frames = n;
    return t;
}

// Four frames whose cues name them, so that the log shows which clip moved when.
rt::Timeline counted() {
    rt::Timeline t = frames(4);
    // Frame 1 has no cue, so a wrap back to it would leave nothing in the log.
    t.cues = {{2, "2"}, {3, "3"}, {4, "4"}};
    return t;
}

TEST(Clip, TimelineTable) {
    const struct Case {
        const char* name;
        std::function<void(Scene&)> run;
        std::string expected;
    } cases[] = {
        {"a new clip plays and wraps to 1",
         [](Scene& s) {
             // The clip stands on frame 1 before the first tick, so four ticks show 2, 3, 1, 2.
             auto a = s.clip("a", frames(3));
             s.watch({a});
             s.loop.frames(4);
         },
         "a=2 | a=3 | a=1 | a=2 | "},
        {"a one-frame clip does not play",
         [](Scene& s) {
             auto a = s.clip("a", frames(1));
             s.log += a->isPlaying() ? "playing " : "stopped ";
             s.watch({a});
             s.loop.frames(2);
         },
         "stopped a=1 | a=1 | "},
        {"a stop frame stops, and its cue runs after the stop",
         [](Scene& s) {
             auto t = frames(4);
             t.stops = {2};
             t.cues = {{2, "end"}};
             auto a = s.clip("a", t);
             // This replaces the handler that clip() set, which is why the log has no "a:end". It
             // captures a plain pointer, as a shared one inside the clip's own handler would keep
             // the clip alive for ever.
             a->onCue([&s, c = a.get()](const std::string& cue) {
                 s.log += cue + (c->isPlaying() ? "+playing " : "+stopped ");
             });
             s.watch({a});
             s.loop.frames(3);
         },
         "end+stopped a=2 | a=2 | a=2 | "},
        {"a stop on frame 1 holds a new clip",
         [](Scene& s) {
             auto t = frames(3);
             t.stops = {1};
             t.cues = {{1, "first"}};
             auto a = s.clip("a", t); // entering frame 1 on creation runs no cue
             s.watch({a});
             s.loop.frames(2);
         },
         "a=1 | a=1 | "},
        {"showFrame by number goes and stops, running that frame's cue",
         [](Scene& s) {
             auto t = frames(5);
             t.cues = {{4, "four"}};
             auto a = s.clip("a", t);
             s.watch({a});
             s.loop.frames(1);
             // Called between ticks, it runs the cue at once: "a:four" is logged before the next
             // tick's "a=4". The clip is then stopped, so the second tick shows 4 again.
             a->showFrame(4);
             s.loop.frames(2);
         },
         "a=2 | a:four a=4 | a=4 | "},
        {"playFrom a label goes and plays on",
         [](Scene& s) {
             auto t = frames(5);
             t.labels = {{"POP_OPEN", 4}};
             auto a = s.clip("a", t);
             a->stop();
             // Starts the stopped clip again, on frame 4, so the three ticks give 5, then 1 after
             // the wrap, then 2.
             a->playFrom("POP_OPEN");
             s.log += a->currentLabel() + " ";
             s.watch({a});
             s.loop.frames(3);
         },
         "POP_OPEN a=5 | a=1 | a=2 | "},
        {"going to the frame already shown runs nothing",
         [](Scene& s) {
             auto t = frames(3);
             t.cues = {{2, "two"}};
             auto a = s.clip("a", t);
             a->showFrame(2);
             a->showFrame(2);
             // Runs no cue, as frame 2 is already shown, but still starts the clip that
             // showFrame() stopped; that is why the tick reaches frame 3.
             a->playFrom(2);
             s.watch({a});
             s.loop.frames(1);
         },
         "a:two a=3 | "},
        {"a code action replaces the cue of its frame, and removing it brings the cue back",
         [](Scene& s) {
             auto t = frames(3);
             t.cues = {{2, "cue2"}, {3, "cue3"}};
             auto a = s.clip("a", t);
             a->onFrame(2, [&s] { s.log += "code2 "; });
             // Three ticks pass frames 2 and 3 and end on 1, so the action is removed before frame
             // 2 comes round again and the next two ticks log both cues.
             s.loop.frames(3);
             a->onFrame(2, nullptr);
             s.loop.frames(2);
         },
         "code2 a:cue3 a:cue2 a:cue3 "},
        {"nested clips advance in tree order, parent first, visible or not",
         [](Scene& s) {
             auto t = frames(3);
             t.cues = {{2, "2"}, {3, "3"}};
             auto parent = s.clip("p", t);
             auto child = s.clip("c", t, parent.get());
             auto sibling = s.clip("s", t);
             // Hiding the child must change nothing: its cues still come between those of its
             // parent and its sibling.
             child->setVisible(false);
             s.loop.frames(2);
         },
         "p:2 c:2 s:2 p:3 c:3 s:3 "},
        {"a clip added during a tick waits for the next tick",
         [](Scene& s) {
             auto t = frames(3);
             t.cues = {{2, "add"}};
             auto a = s.clip("a", t);
             std::shared_ptr<rt::Clip> added;
             // The action stands in for the cue "add", so the log has no "a:add". The new clip
             // comes last in the tree and would still have its turn in this tick if the rule did
             // not hold it on frame 1.
             a->onFrame(2, [&s, &added] { added = s.clip("n", frames(3)); });
             s.loop.frames(1);
             s.log += "n=" + std::to_string(added->currentFrame()) + " ";
             s.loop.frames(1);
             s.log += "n=" + std::to_string(added->currentFrame()) + " ";
         },
         "n=1 n=2 "},
        {"a clip moved by an earlier clip's action stays where it was sent in that tick",
         [](Scene& s) {
             auto t = frames(6);
             auto a = s.clip("a", t);
             auto b = s.clip("b", t);
             // The action runs before b's own turn. If b also took that turn, the first tick would
             // show b=6 instead of 5.
             a->onFrame(2, [b] { b->playFrom(5); });
             s.watch({a, b});
             s.loop.frames(2);
         },
         "a=2 b=5 | a=3 b=6 | "},
        {"a clip stopped or removed before its turn does not move",
         [](Scene& s) {
             auto t = frames(6);
             auto a = s.clip("a", t);
             auto b = s.clip("b", t);
             auto c = s.clip("c", t);
             // Both changes are made while the loop is going through the clips, so it must look at
             // each clip's state when its turn comes, not at a list fixed when the tick began. The
             // captured pointer keeps c alive once it has left the tree.
             a->onFrame(2, [b, c] {
                 b->stop();
                 c->removeFromParent();
             });
             s.loop.frames(1);
             s.log += "b=" + std::to_string(b->currentFrame()) + " c=" + std::to_string(c->currentFrame());
         },
         "b=1 c=1"},
        {"a clip started between ticks moves on the next tick",
         [](Scene& s) {
             auto a = s.clip("a", counted());
             a->stop();
             // A tick with no clip playing comes first, so the loop must notice the later play()
             // rather than rely on what it found in this tick.
             s.loop.frames(1);
             a->play();
             s.loop.frames(1);
         },
         "a:2 "},
        {"a clip given a timeline that plays between ticks moves on the next tick",
         [](Scene& s) {
             auto a = s.clip("a", frames(1));
             s.loop.frames(1);
             // The one-frame clip was not playing and nothing calls play(): the new timeline of
             // four frames sets it going from frame 1.
             a->setTimeline(std::make_shared<const rt::Timeline>(counted()));
             s.loop.frames(1);
         },
         "a:2 "},
        {"clips reordered between ticks advance in the new tree order",
         [](Scene& s) {
             auto a = s.clip("a", counted());
             auto b = s.clip("b", counted());
             s.loop.frames(1);
             // Moves b in front of a, so the second tick logs b:3 before a:3.
             s.stage->setChildIndex(*b, 0);
             s.loop.frames(1);
         },
         "a:2 b:2 b:3 a:3 "},
        {"a clip added between ticks advances from the next tick, in its place in the tree",
         [](Scene& s) {
             auto a = s.clip("a", counted());
             auto b = s.clip("b", counted());
             auto n = s.clip("n", counted());
             // Takes n off the stage before the first tick, so it is still on frame 1 when it
             // returns as a child of a. Its turn then falls after a and before b.
             n->removeFromParent();
             s.loop.frames(1);
             a->addChild(n);
             s.loop.frames(1);
         },
         "a:2 b:2 a:3 n:2 b:3 "},
        {"a clip off the stage does not advance",
         [](Scene& s) {
             auto a = std::make_shared<rt::Clip>(std::make_shared<const rt::Timeline>(frames(3)));
             s.loop.frames(2);
             s.log += std::to_string(a->currentFrame());
         },
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new loop, stage and log for each case, so no clip or probe carries over.
        Scene s;
        c.run(s);
        EXPECT_EQ(s.log, c.expected);
    }
}

TEST(Clip, UnknownLabelNamesClipAndLabelAndFramesClamp) {
    rt::Clip c(std::make_shared<const rt::Timeline>(frames(4)));
    c.setName("_menuPop");
    try {
        c.showFrame("POP_CLOSE");
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        // The message must name both the label and the clip, so that a wrong label can be traced
        // among many clips.
        EXPECT_NE(std::string(e.what()).find("POP_CLOSE"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("_menuPop"), std::string::npos);
    }
    // Numbers are clamped where an unknown label throws: with four frames 99 becomes 4, and -3
    // becomes 1.
    c.showFrame(99);
    EXPECT_EQ(c.currentFrame(), 4);
    c.showFrame(-3);
    EXPECT_EQ(c.currentFrame(), 1);
}

TEST(Clip, ActionsThatKeepChangingFramesAreReported) {
    auto t = frames(3);
    rt::Clip c(std::make_shared<const rt::Timeline>(t));
    // The two actions send the clip back and forth between frames 2 and 3 without end; showFrame()
    // must give up with an exception instead of hanging.
    c.onFrame(2, [&c] { c.showFrame(3); });
    c.onFrame(3, [&c] { c.showFrame(2); });
    EXPECT_THROW(c.showFrame(2), std::logic_error);
}

TEST(Clip, TracksLeaveAPropertyAloneOnceCodeSetsIt) {
    rt::Timeline t = frames(5);
    t.tracks = {{"_kid", rt::NodeProperty::X, {{1, 0}, {3, 100}}},
                {"_kid", rt::NodeProperty::Alpha, {{1, 0}, {5, 1}}},
                {"_kid", rt::NodeProperty::Visible, {{1, 0}, {4, 1}}}};
    auto clip = std::make_shared<rt::Clip>();
    auto kid = std::make_shared<rt::Node>();
    kid->setName("_kid");
    clip->addChild(kid);
    // Setting the timeline applies frame 1 at once, which hides the child before any advance.
    clip->setTimeline(std::make_shared<const rt::Timeline>(t));
    EXPECT_FALSE(kid->visible());
    clip->advance();
    // On frame 2 X is halfway between its keys on frames 1 and 3, so 50; alpha is a quarter of the
    // way from frame 1 to frame 5, so 250 thousandths.
    EXPECT_EQ(kid->x(), 50);
    EXPECT_EQ(kid->alphaMilli(), 250);
    // From here on X belongs to code. On frame 4 its track would give 100, yet 7 stays, while
    // alpha, which code has not touched, goes on to 750.
    kid->setX(7);
    clip->advance();
    clip->advance();
    EXPECT_EQ(kid->x(), 7);
    EXPECT_EQ(kid->alphaMilli(), 750);
    EXPECT_TRUE(kid->visible()); // visible steps at its key, never in between
    clip->advance();
    EXPECT_EQ(kid->x(), 7);
    EXPECT_EQ(kid->alphaMilli(), 1000);
}

TEST(Clip, ShowsTheLookOfItsFrame) {
    rt::Timeline t = frames(3);
    // One entry per frame, each an index into the list given to setLooks(): frame 1 shows the
    // small shape, frame 2 the large one, and -1 on frame 3 shows none.
    t.looks = {0, 1, -1};
    auto clip = std::make_shared<rt::Clip>(std::make_shared<const rt::Timeline>(t));
    auto small = std::make_shared<rt::Shape>(std::vector{rt::Primitive::rect({0, 0, 10, 10}, rt::Color{})});
    auto large = std::make_shared<rt::Shape>(std::vector{rt::Primitive::rect({0, 0, 50, 50}, rt::Color{})});
    clip->setLooks({small, large});
    EXPECT_EQ(clip->look(), small.get());
    EXPECT_EQ(clip->numChildren(), 0); // looks are not children
    EXPECT_EQ(small->parent(), clip.get());
    clip->showFrame(2);
    // The bounds follow the shown look alone; on frame 3, with no look and no children, they are
    // empty.
    EXPECT_EQ(clip->boundsIn(nullptr), (rt::Rect{0, 0, 50, 50}));
    clip->showFrame(3);
    EXPECT_EQ(clip->look(), nullptr);
    EXPECT_TRUE(clip->boundsIn(nullptr).isEmpty());
}

} // namespace
