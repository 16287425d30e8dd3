/*
 * Checks the log that other tests rely on: its times, its text format and its channel numbers. The
 * first test runs the recorder alone, the second in front of another backend, whose numbers it
 * must hand back.
 */
#include "runtime/RecordingAudio.h"

#include "runtime/NullAudio.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordingAudio, LogsEveryCallWithTheLoopTime) {
    rt::Loop loop(24);
    rt::RecordingAudio audio(loop);
    const auto first = audio.start("SE_TAP", 0, 1.0);
    loop.frames(1);
    audio.setVolume(first, 0.1);
    loop.advanceTo(1'500'000);
    // Offsets are given in microseconds and logged in milliseconds, with three decimals only where
    // there is a fraction: 450'500 becomes 450.500.
    const auto second = audio.start("BGM_SCENARIO", 450'500, 0.7);
    audio.stop(first);
    audio.stopAll();
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(audio.lines(), (std::vector<std::string>{
                                 "0 start #1 SE_TAP from 0 vol 1.00",
                                 "41.666 volume #1 0.10",
                                 "1500 start #2 BGM_SCENARIO from 450.500 vol 0.70",
                                 "1500 stop #1",
                                 "1500 stopAll",
                             }));
}

TEST(RecordingAudio, PassesCallsOnAndLogsTheirChannels) {
    rt::Loop loop;
    rt::NullAudio inner;
    inner.start("SE_TAP", 0, 1.0); // the inner backend's numbering is the one that counts
    rt::RecordingAudio audio(loop, &inner);
    EXPECT_EQ(audio.start("SE_TAP", 0, 1.0), 2u);
    audio.clear();
    EXPECT_TRUE(audio.calls().empty());
    // Clearing empties the log but does not reset the numbering.
    EXPECT_EQ(audio.start("SE_TAP", 0, 1.0), 3u);
}

} // namespace
