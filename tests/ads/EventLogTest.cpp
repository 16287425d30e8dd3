// The services' event logs stay bounded over a long play: a ring of the last entries.
#include "system/EventLog.h"

#include "Main.h"
#include "harness/Harness.h"
#include "jp/tarnwillow/MyTenjin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EventLogTest, KeepsTheLastEntriesInOrderAndComparesAsAVector) {
    EventLog log;
    EXPECT_TRUE(log == std::vector<std::string>{});
    for (int i = 0; i < 100'000; ++i)
        log.push_back(std::to_string(i));
    ASSERT_EQ(log.size(), EventLog::LIMIT);
    EXPECT_EQ(log.front(), std::to_string(100'000 - EventLog::LIMIT));
    EXPECT_EQ(log.back(), "99999");
    const std::vector<std::string> copy = log;
    EXPECT_TRUE(log == copy);
    log.clear();
    EXPECT_TRUE(log.empty());
}

// A hundred thousand events asked of the attribution (about a season of clears), through the game.
TEST(EventLogTest, AServiceLogStaysAtItsBoundOverALongPlay) {
    Harness h;
    MyTenjin& attribution = *h.game().myTenjin;
    for (int i = 0; i < 100'000; ++i)
        attribution.sendEvent("clear_" + std::to_string(i % 40 + 1));
    EXPECT_EQ(attribution.log.size(), EventLog::LIMIT);
    EXPECT_EQ(attribution.log.back(), "sendEvent clear_40");
}

} // namespace
