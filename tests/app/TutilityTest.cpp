/*
 * Checks two helpers that act on display objects: one switches touch input, the other stops clips
 * throughout a tree.
 */
#include "lib/Tutility.h"

#include "runtime/Clip.h"
#include "runtime/Timeline.h"

#include <gtest/gtest.h>

namespace {

// Five frames give the clip something to play, so it is running from the start.
std::shared_ptr<rt::Clip> playingClip() {
    auto timeline = std::make_shared<rt::Timeline>();
    timeline->frames = 5;
    return std::make_shared<rt::Clip>(timeline);
}

TEST(Tutility, ToEnabledSwitchesTheClipAndItsChildren) {
    auto mc = std::make_shared<rt::Clip>();
    // Going through both values means that a call without effect fails one of the rounds.
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        Tutility::toEnabled(*mc, enabled);
        EXPECT_EQ(mc->touchEnabled(), enabled);
        EXPECT_EQ(mc->touchChildren(), enabled);
    }
}

TEST(Tutility, StopAllMovieClipsReachesClipsInsidePlainContainers) {
    auto root = playingClip();
    // The plain node between the clips is no clip itself, so the walk has to pass through it to
    // reach the inner one.
    auto box = std::make_shared<rt::Node>();
    auto inner = playingClip();
    box->addChild(inner);
    root->addChild(box);
    ASSERT_TRUE(root->isPlaying());
    ASSERT_TRUE(inner->isPlaying());
    Tutility::_stopAllMovieClips(*root);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(inner->isPlaying());
}

} // namespace
