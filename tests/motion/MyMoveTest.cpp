/*
 * Checks the eased mover: moveSet gives it a node, an end point, a factor and an end function, and
 * each play_loop call brings the node closer until it lands and the function runs. The tests call
 * play_loop themselves, with no stage or clock, so ticks can be counted exactly. They also cover
 * replacing, chaining and stopping a move, and losing the node.
 */
#include "lib/MyMove.h"

#include "runtime/Node.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Ticks the mover until it is idle; returns the ticks taken (capped, so a runaway move fails).
int ticksUntilIdle(MyMove& move) {
    int ticks = 0;
    while (move.getMoveFlg() > 0 && ticks < 1000) {
        move.play_loop();
        ++ticks;
    }
    return ticks;
}

TEST(MyMove, EndsExactlyOnTheTargetOnTheFirstTickUnderOnePoint) {
    struct Case {
        const char* name;
        rt::Point from, to;
        int ticks;
    };
    // Each tick leaves 0.8 of the distance. From 10 points, 1.07 remain after 10 ticks and 0.86
    // after 11, so the eleventh tick ends the move. A move of no length still takes one tick to
    // report its end.
    const Case cases[] = {
        {"10 points", {0, 0}, {10, 0}, 11},
        {"100 points", {50, 50}, {50, 150}, 21},
        {"640 points diagonal", {0, 0}, {640 * 0.6, 640 * 0.8}, 29},
        {"already there", {7, 7}, {7, 7}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = std::make_shared<rt::Node>();
        node->setPosition(c.from);
        MyMove move;
        int ends = 0;
        move.moveSet(*node, c.to.x, c.to.y, 0.8, [&] { ++ends; });
        EXPECT_EQ(ticksUntilIdle(move), c.ticks);
        // Exact equality holds because the last tick puts the node on the end point; the factor
        // alone would always leave a remainder.
        EXPECT_EQ(node->x(), c.to.x);
        EXPECT_EQ(node->y(), c.to.y);
        EXPECT_EQ(ends, 1);
    }
}

TEST(MyMove, EachTickCoversAFifthOfTheRemainingWay) {
    auto node = std::make_shared<rt::Node>();
    MyMove move;
    // Without a factor the move eases as with 0.8: 100 points remain, then 80, then 64.
    move.moveSet(*node, 100, 0);
    move.play_loop();
    EXPECT_DOUBLE_EQ(node->x(), 20);
    move.play_loop();
    EXPECT_DOUBLE_EQ(node->x(), 36);
}

TEST(MyMove, ANewMoveReplacesTheOneUnderWayAndDropsItsEndFunction) {
    auto node = std::make_shared<rt::Node>();
    MyMove move;
    int firstEnds = 0, secondEnds = 0;
    move.moveSet(*node, 100, 0, 0.8, [&] { ++firstEnds; });
    move.play_loop();
    move.moveSet(*node, 20, 100, 0.8, [&] { ++secondEnds; });
    move.play_loop(); // continues from x 20 towards the new end point
    EXPECT_DOUBLE_EQ(node->x(), 20);
    EXPECT_DOUBLE_EQ(node->y(), 20);
    ticksUntilIdle(move);
    EXPECT_EQ(node->x(), 20);
    EXPECT_EQ(node->y(), 100);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(secondEnds, 1);
}

TEST(MyMove, AMoveChainedFromTheEndFunctionRuns) {
    auto node = std::make_shared<rt::Node>();
    MyMove move;
    int legs = 0;
    // The fish's back-and-forth: each end starts the way back.
    std::function<void()> turn = [&] {
        ++legs;
        // This starts a move while the previous one is still reporting its end, so the mover must
        // not clear its state after calling the function. The third call starts nothing, which
        // lets the mover go idle.
        if (legs < 3) move.moveSet(*node, node->x() == 0 ? 100 : 0, 0, 0.8, turn);
    };
    move.moveSet(*node, 100, 0, 0.8, turn);
    EXPECT_EQ(ticksUntilIdle(move), 3 * 21);
    EXPECT_EQ(legs, 3);
    EXPECT_EQ(node->x(), 100);
}

TEST(MyMove, StopAndIdleCases) {
    auto node = std::make_shared<rt::Node>();
    MyMove move;
    int ends = 0;
    move.play_loop(); // idle: changes nothing
    EXPECT_EQ(node->x(), 0);

    move.moveSet(*node, 300, 40, 0.8, [&] { ++ends; });
    move.play_loop();
    // Stopping jumps to the end point at once but does not call the end function.
    move.moveAllStop();
    EXPECT_EQ(node->x(), 300);
    EXPECT_EQ(node->y(), 40);
    EXPECT_EQ(move.getMoveFlg(), 0);
    EXPECT_EQ(ends, 0);

    move.moveSet(*node, 0, 0, 0.8, [&] { ++ends; });
    node.reset(); // the node is gone: the next tick finds no clip and idles
    move.play_loop();
    EXPECT_EQ(move.getMoveFlg(), 0);
    EXPECT_EQ(ends, 0);
}

} // namespace
