/*
 * Runs the SDL backend with real playback and checks how long it keeps sound files loaded. Plays
 * end on the audio thread, which posts a report to the loop, and a file is released when the loop
 * handles that report. The tests therefore pump the loop with `until` before they expect the count
 * to drop.
 */
#include "runtime/sdl/SdlAudio.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// SDL's silent driver runs the real mixer and its audio thread without a sound card.
class SdlAudioTest : public ::testing::Test {
protected:
    // Set before a test opens its device, and replacing any value already in the environment.
    SdlAudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Handles end reports until `pred` holds; the audio thread's reports come in real time.
    template <class Pred> bool until(Pred pred) {
        // At most 100 waits of 50 ms, about five seconds, so a report that never comes fails the
        // test and does not hang it.
        for (int i = 0; i < 100 && !pred(); ++i) {
            loop.waitForPost(std::chrono::milliseconds(50));
            loop.runPending();
        }
        return pred();
    }

    rt::Loop loop{24};
    rt::SoundBank bank = rt::SoundBank::load(std::string(HINATA_ASSETS) + "/sounds.json");
};

TEST_F(SdlAudioTest, AFileIsHeldOnlyWhileItPlays) {
    rt::SdlAudio audio(loop, bank, HINATA_SOUND_DIR);
    if (!audio.isOpen()) GTEST_SKIP() << "no SDL audio driver";
    const auto first = audio.start("SE_TAP", 0, 1.0);
    const auto second = audio.start("SE_TAP", 100'000, 1.0); // from 100 ms in, sharing the file
    audio.start("BGM_SCENARIO", 0, 0.3);
    // Three plays but two files, as both plays of SE_TAP share one.
    EXPECT_EQ(audio.loadedSounds(), 2u);
    audio.stop(first);
    audio.setVolume(second, 0.5);
    audio.stopAll();
    EXPECT_TRUE(until([&] { return audio.loadedSounds() == 0; }));
}

TEST_F(SdlAudioTest, APlayEndsByItselfAndIsReleasedOnTheLoop) {
    rt::SdlAudio audio(loop, bank, HINATA_SOUND_DIR);
    if (!audio.isOpen()) GTEST_SKIP() << "no SDL audio driver";
    audio.start("SE_KATI", 0, 1.0); // 120 ms
    // Nothing has run the loop since the start, so the file still counts as loaded.
    EXPECT_EQ(audio.loadedSounds(), 1u);
    EXPECT_TRUE(until([&] { return audio.loadedSounds() == 0; }));
}

TEST_F(SdlAudioTest, NothingToPlayHoldsNothing) {
    rt::SdlAudio audio(loop, bank, HINATA_SOUND_DIR);
    if (!audio.isOpen()) GTEST_SKIP() << "no SDL audio driver";
    const auto past = audio.start("SE_TAP", 10'000'000, 1.0); // beyond its end
    const auto unknown = audio.start("SE_NONE", 0, 1.0);
    // A start that plays nothing still gets a channel number of its own.
    EXPECT_NE(past, unknown);
    EXPECT_EQ(audio.loadedSounds(), 0u);
    audio.stop(unknown); // ignored
}

TEST_F(SdlAudioTest, ASecondDeviceStaysSilent) {
    rt::SdlAudio audio(loop, bank, HINATA_SOUND_DIR);
    if (!audio.isOpen()) GTEST_SKIP() << "no SDL audio driver";
    rt::SdlAudio second(loop, bank, HINATA_SOUND_DIR);
    EXPECT_FALSE(second.isOpen());
    // Callers get a usable number even when the device is not open.
    EXPECT_NE(second.start("SE_TAP", 0, 1.0), 0u);
    EXPECT_EQ(second.loadedSounds(), 0u);
}

} // namespace
