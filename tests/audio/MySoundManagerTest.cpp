/*
 * Drives the sound manager against a backend that logs calls and a loop whose clock moves only
 * when a test advances it, so starts, stops and volume changes can be compared as exact text with
 * their times. A test calls the manager, lets time pass with `ms`, then reads the log or asks the
 * manager for its records, its cache and the current music. The manager learns of a pause through
 * a callback on the fixture's `paused` flag. Tests therefore raise the flag before the pausing
 * calls and lower it again before resuming, since most calls are refused while it is up.
 */
#include "system/MySoundManager.h"

#include "runtime/RecordingAudio.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Fixture ==============================================================================================

// Sounds with lengths picked for the tests: one-shot effects of 500 ms, a looping effect of 2 s, music
// of 10 s (so fades never meet the end of a play).
const char* const kBank = R"({"rate": 22050, "sounds": [
    {"name": "E1", "file": "E1.wav", "ms": 500, "hz": 401}, {"name": "E2", "file": "E2.wav", "ms": 500, "hz": 402},
    {"name": "E3", "file": "E3.wav", "ms": 500, "hz": 403}, {"name": "E4", "file": "E4.wav", "ms": 500, "hz": 404},
    {"name": "E5", "file": "E5.wav", "ms": 500, "hz": 405}, {"name": "E6", "file": "E6.wav", "ms": 500, "hz": 406},
    {"name": "AMB", "file": "AMB.wav", "ms": 2000, "hz": 300}, {"name": "TRIO", "file": "TRIO.wav", "ms": 100, "hz": 310},
    {"name": "MUSIC_A", "file": "MUSIC_A.wav", "ms": 10000, "hz": 110},
    {"name": "MUSIC_B", "file": "MUSIC_B.wav", "ms": 10000, "hz": 120}]})";

// Each test gets its own manager, log and clock, so times count from 0 and channel numbers from
// #1.
class SoundManagerTest : public ::testing::Test {
protected:
    // An add call takes the name, the asset, a number these tests leave at 0, the count of plays
    // and the volume. Eight effects are registered here, a total that the registration test builds
    // on.
    SoundManagerTest() {
        for (const char* name : {"E1", "E2", "E3", "E4", "E5", "E6"})
            sm.addSE(name, name, 0, 1, 1.0);
        // With 30000 plays of 2 s the ambience outlasts every test, so it ends only when something
        // stops it.
        sm.addSE("SE_AMB", "AMB", 0, 30000, 1.0);
        sm.addSE("SE_TRIO", "TRIO", 0, 3, 1.0);
        sm.addBGM("BGM_A", "MUSIC_A", 0, 30000, 1.0);
        // A volume below 1 shows that starts and fades scale to the record's own volume: a tenth
        // of this one is 0.07.
        sm.addBGM("BGM_B", "MUSIC_B", 0, 30000, 0.7);
    }

    // Ticks, fade steps and loop restarts that fall due in the span happen inside this call, in
    // order of time.
    void ms(int t) { loop.advanceBy(rt::Micros{1000} * t); }
    // `first` is clamped to the number of lines, so an index past the end gives an empty list.
    // Tests pass a count taken from `calls()`, which works because the log has one line for each
    // call.
    std::vector<std::string> linesFrom(std::size_t first) const {
        const auto all = audio.lines();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
    }
    // The spaces around the word keep out start lines, which say `vol`. The value is what follows
    // the last space: `125 volume #1 0.20` gives `0.20`.
    std::vector<std::string> volumesFrom(std::size_t first) const {
        std::vector<std::string> out;
        for (const auto& line : linesFrom(first)) {
            if (line.find(" volume ") != std::string::npos) out.push_back(line.substr(line.rfind(' ') + 1));
        }
        return out;
    }

    // 24 ticks a second, one every 41.666 ms. The step times expected below depend on this rate.
    rt::Loop loop{24};
    rt::RecordingAudio audio{loop};
    rt::SoundBank bank = rt::SoundBank::fromJson(nlohmann::json::parse(kBank), "test bank");
    // Raising the flag stops no sound by itself; it only changes what the manager answers from
    // then on.
    bool paused = false;
    // Declared last because it is built from the members above, and so it is also destroyed before
    // them.
    MySoundManager sm{{loop, audio, bank, [this] { return paused; }}};
};

// Registration =========================================================================================

TEST_F(SoundManagerTest, RegistrationKeepsTheFirstAndBoundsItsValues) {
    sm.addSE("E1", "E2", 0, 7, 0.5);         // a taken name is ignored
    sm.addSE("", "E1", 0, 1, 1.0);           // the empty name is ignored
    sm.addSE("LOUD", "E1", 0, 0, 9.0);       // volume at most 2.5, at least one play
    sm.addSE("GHOST", "NO_SUCH", 0, 1, 1.0); // no asset, no record
    EXPECT_EQ(sm.findSE("E1")->asset(), "E1");
    EXPECT_EQ(sm.findSE("LOUD")->volume(), 2.5);
    EXPECT_EQ(sm.findSE("LOUD")->plays(), 1);
    EXPECT_EQ(sm.findSE("GHOST"), nullptr);
    // The eight effects of the fixture and LOUD; the taken, empty and unknown entries add nothing.
    EXPECT_EQ(sm.countSE(), 9u);
}

// Music ================================================================================================

TEST_F(SoundManagerTest, TheSameMusicAgainIsANoOp) {
    sm.playBGM("BGM_A");
    ms(300);
    sm.playBGM("BGM_A");
    sm.playFadeBGM("BGM_A", 1000);
    EXPECT_EQ(audio.lines(), (std::vector<std::string>{"0 start #1 MUSIC_A from 0 vol 1.00"}));
    EXPECT_EQ(sm.currentBGM(), "BGM_A");
}

TEST_F(SoundManagerTest, AnotherMusicStopsTheCurrentOneFirst) {
    sm.playBGM("BGM_A");
    sm.stopFadeBGM(1000);
    ms(300);
    sm.playBGM("BGM_B"); // the fading music stops at once; two never sound together
    const auto lines = audio.lines();
    // Guards the index below. Only the last two lines are compared, since the fade has logged some
    // volume steps before them.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2], "300 stop #1");
    EXPECT_EQ(lines.back(), "300 start #2 MUSIC_B from 0 vol 0.70");
    EXPECT_FALSE(sm.findBGM("BGM_A")->loaded());
    EXPECT_EQ(sm.currentBGM(), "BGM_B");
}

// A fade of 1000 ms has ten steps of 0.10. The first comes on the first tick, the second at 125 ms
// because the tick at 83.333 is still within the first 100 ms. The tick at exactly 500 ms takes no
// step either; the sixth comes at 541.666. Nothing follows the tenth, although the clock runs on
// to 2000.
TEST_F(SoundManagerTest, FadeInTakesOneStepPer100msOfPlaying) {
    sm.playFadeBGM("BGM_A", 1000);
    ms(2000);
    // Each step falls on the first tick (every 41.666 ms) after a new 100 ms of playing has begun.
    EXPECT_EQ(audio.lines(), (std::vector<std::string>{
                                 "0 start #1 MUSIC_A from 0 vol 0.00",
                                 "41.666 volume #1 0.10",
                                 "125 volume #1 0.20",
                                 "208.333 volume #1 0.30",
                                 "333.333 volume #1 0.40",
                                 "416.666 volume #1 0.50",
                                 "541.666 volume #1 0.60",
                                 "625 volume #1 0.70",
                                 "708.333 volume #1 0.80",
                                 "833.333 volume #1 0.90",
                                 "916.666 volume #1 1.00",
                             }));
    EXPECT_FALSE(sm.findBGM("BGM_A")->fading());
}

TEST_F(SoundManagerTest, FadeStepCountsFollowTheFadeTime) {
    struct Case {
        const char* name;
        int fadeMs;
        std::size_t steps;
    };
    // The count is the fade time divided by 100, rounded down, so 650 ms gives 6 steps and not 7.
    // The last step must still land on full volume when the volume does not divide evenly.
    const Case cases[] = {{"1000 ms", 1000, 10}, {"800 ms", 800, 8}, {"600 ms", 600, 6}, {"650 ms", 650, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the next case would ask for music that is already current, which does
        // nothing.
        sm.stopBGM();
        const auto start = audio.calls().size();
        sm.playFadeBGM("BGM_A", c.fadeMs);
        ms(3000);
        const auto volumes = volumesFrom(start);
        EXPECT_EQ(volumes.size(), c.steps);
        EXPECT_EQ(volumes.back(), "1.00");
    }
}

TEST_F(SoundManagerTest, FadeOutEndsByClearingTheCurrentMusic) {
    sm.playBGM("BGM_B");
    ms(1000);
    // Taken after the start, so that what is read from here on belongs to the fade alone.
    const auto start = audio.calls().size();
    sm.stopFadeBGM(1000);
    ms(500);
    EXPECT_EQ(sm.currentBGM(), "BGM_B"); // current until the fade ends
    ms(1500);
    // Ten steps of 0.07 down from 0.70 leave nine volume lines; the tenth step is the stop itself,
    // with no line for 0.00.
    EXPECT_EQ(volumesFrom(start), (std::vector<std::string>{"0.63", "0.56", "0.49", "0.42", "0.35", "0.28",
                                                            "0.21", "0.14", "0.07"}));
    // Cuts off the time before the first space, so the check does not depend on which tick the
    // stop falls on.
    EXPECT_EQ(linesFrom(start).back().substr(linesFrom(start).back().find(' ')), " stop #1");
    EXPECT_EQ(sm.currentBGM(), "");
    EXPECT_FALSE(sm.findBGM("BGM_B")->loaded());
}

TEST_F(SoundManagerTest, TheSameMusicDuringItsFadeOutLetsTheFadeGoOn) {
    sm.playBGM("BGM_A");
    sm.stopFadeBGM(600);
    ms(300);
    // BGM_A is still the current music while it fades, so asking for it again neither restarts it
    // nor cancels the fade.
    sm.playBGM("BGM_A");
    ms(1000);
    EXPECT_EQ(sm.currentBGM(), "");
    EXPECT_EQ(audio.lines().front(), "0 start #1 MUSIC_A from 0 vol 1.00");
    EXPECT_EQ(audio.lines().back().substr(audio.lines().back().find(' ')), " stop #1");
}

TEST_F(SoundManagerTest, FadesShorterThanOneStepAreImmediate) {
    struct Case {
        const char* name;
        int fadeMs;
    };
    // All of these divide by 100 to zero steps, up to the last value below one step.
    const Case cases[] = {{"1 ms", 1}, {"50 ms", 50}, {"99 ms", 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With an emptied log, `back()` can only be a call made by this case.
        audio.clear();
        sm.playFadeBGM("BGM_A", c.fadeMs); // starts at full volume, no fade
        EXPECT_EQ(audio.calls().back().volume, 1.0);
        EXPECT_FALSE(sm.findBGM("BGM_A")->fading());
        ms(100);
        sm.stopFadeBGM(c.fadeMs); // stops at once
        EXPECT_EQ(audio.calls().back().op, rt::RecordingAudio::Op::Stop);
        EXPECT_EQ(sm.currentBGM(), "");
        ms(500);
    }
}

TEST_F(SoundManagerTest, FadeOutOfMusicWithNoChannelStopsAtOnceAndStaysCurrent) {
    sm.playBGM("BGM_A");
    paused = true;
    sm.chudanBGM();
    // The flag has to come down first, or the fade-out would be refused and the test would show
    // nothing.
    paused = false;
    sm.stopFadeBGM(1000);
    // The name stays although nothing sounds, unlike a stop of music that has a channel, which
    // clears it.
    EXPECT_EQ(sm.currentBGM(), "BGM_A");
    EXPECT_FALSE(sm.findBGM("BGM_A")->paused());
    sm.rePlayBGM(); // stopped, not paused: nothing to resume
    // The start and the call made by the pause; neither the fade-out nor the resume has added one.
    EXPECT_EQ(audio.calls().size(), 2u);
}

TEST_F(SoundManagerTest, FadeSurvivesPauseAndResume) {
    struct Case {
        const char* name;
        bool fadeIn;
        std::vector<std::string> volumesAfter;
    };
    const Case cases[] = {
        {"fade-in", true, {"0.60", "0.70", "0.80", "0.90", "1.00"}},
        {"fade-out", false, {"0.40", "0.30", "0.20", "0.10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sm.stopBGM();
        if (c.fadeIn) {
            sm.playFadeBGM("BGM_A", 1000);
        } else {
            sm.playBGM("BGM_A");
            sm.stopFadeBGM(1000);
        }
        // The steps fall in the 100 ms stretches begun at 0, 100, 200, 300 and 400, so both fades
        // stand at 0.50 here.
        ms(450); // five steps taken
        paused = true;
        sm.chudanBGM();
        // Far longer than the rest of the fade, which would be over by now if it followed the
        // clock.
        ms(5000);
        paused = false;
        // The index that the resuming start will get in the log.
        const auto resumed = audio.calls().size();
        sm.rePlayBGM();
        ASSERT_EQ(audio.calls().size(), resumed + 1);
        EXPECT_EQ(audio.calls().back().offset,
                  450'000); // where it stopped, at the volume the fade had reached
        EXPECT_DOUBLE_EQ(audio.calls().back().volume, 0.5);
        const rt::Micros resumedAt = loop.now();
        ms(2000);
        // The fade-in has five volume steps left; the fade-out has four and then its stop.
        EXPECT_EQ(volumesFrom(resumed), c.volumesAfter);
        // Keyed on the position: the next step waits until 500 ms of the sound have played.
        ASSERT_GT(audio.calls().size(), resumed + 1);
        // Resumed at 450 ms, the sound needs 50 ms more to reach 500. A fade that counted from the
        // resume would step on the first tick, which comes sooner.
        EXPECT_GT(audio.calls().at(resumed + 1).at, resumedAt + 50'000);
        EXPECT_EQ(sm.currentBGM(), c.fadeIn ? "BGM_A" : "");
    }
}

TEST_F(SoundManagerTest, MutedMusicStartsSilentAndItsFadeStandsStill) {
    // Muting treats the two fades differently. A fade-in asked for while muted is dropped, so
    // unmuting goes straight to full volume. A fade-out is kept and waits for the sound to come
    // back.
    sm.volOffBGM();
    sm.playFadeBGM("BGM_A", 1000);
    EXPECT_EQ(audio.lines().back(), "0 start #1 MUSIC_A from 0 vol 0.00");
    EXPECT_FALSE(sm.findBGM("BGM_A")->fading());
    ms(200);
    sm.volOnBGM(); // full volume at once
    EXPECT_EQ(audio.lines().back(), "200 volume #1 1.00");
    sm.volOffBGM();
    sm.stopFadeBGM(1000);
    ms(3000);
    EXPECT_EQ(sm.currentBGM(), "BGM_A"); // no progress while muted
    sm.volOnBGM();
    // Enough for all ten steps, which begin only now.
    ms(1100);
    EXPECT_EQ(sm.currentBGM(), "");
}

// Effects ==============================================================================================

TEST_F(SoundManagerTest, EffectStartedAgainRestartsFromItsBeginning) {
    sm.playSE("E1");
    ms(100);
    sm.playSE("E1");
    EXPECT_EQ(audio.lines(), (std::vector<std::string>{"0 start #1 E1 from 0 vol 1.00", "100 stop #1",
                                                       "100 start #2 E1 from 0 vol 1.00"}));
}

TEST_F(SoundManagerTest, LoopsByRestartAndEndsAfterItsPlays) {
    sm.playSE("SE_TRIO");
    ms(1000);
    // Each play takes a new channel, and there are no stop lines between them because a play that
    // reached its end needs none.
    EXPECT_EQ(audio.lines(), (std::vector<std::string>{"0 start #1 TRIO from 0 vol 1.00",
                                                       "100 start #2 TRIO from 0 vol 1.00",
                                                       "200 start #3 TRIO from 0 vol 1.00"}));
    const MySound& trio = *sm.findSE("SE_TRIO");
    EXPECT_FALSE(trio.playing());
    EXPECT_TRUE(trio.loaded()); // ended, still loaded and cached
    EXPECT_EQ(sm.cachedSE(), (std::vector<std::string>{"SE_TRIO"}));
}

// The third play is cut off at 250 ms by a stop, and the new plays start at 250, 350 and 450. If
// the old count went on, there would be no plays left after the first.
TEST_F(SoundManagerTest, AFreshStartPlaysItsFullCountAgain) {
    sm.playSE("SE_TRIO");
    ms(250); // in its third play
    sm.playSE("SE_TRIO");
    ms(1000);
    EXPECT_EQ(audio.calls().size(), 3u + 1u + 3u); // three starts, a stop, three starts
    EXPECT_EQ(audio.lines().back(), "450 start #6 TRIO from 0 vol 1.00");
}

// The cache holds five effects. Which one goes depends on its latest start, whether or not it
// still sounds.
TEST_F(SoundManagerTest, SixthEffectEvictsTheOneStartedLongestAgo) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> plays; // (ms since the previous play, name)
        const char* evicted;                            // null: nothing evicted
        // In order of entry: in the last case E1 is played again and keeps its first place.
        std::vector<std::string> cache;
    };
    // In the third case the ambience starts at 0 and E1 at 10 ms, but by the time E5 comes at 2140
    // the ambience has started over at 2000. E1 is then the oldest and has to go.
    const Case cases[] = {
        {"one-shots",
         {{0, "E1"}, {10, "E2"}, {10, "E3"}, {10, "E4"}, {10, "E5"}, {10, "E6"}},
         "E1",
         {"E2", "E3", "E4", "E5", "E6"}},
        {"a looping ambience still sounding",
         {{0, "SE_AMB"}, {10, "E2"}, {10, "E3"}, {10, "E4"}, {10, "E5"}, {10, "E6"}},
         "SE_AMB",
         {"E2", "E3", "E4", "E5", "E6"}},
        {"a loop counts as started at each play",
         {{0, "SE_AMB"}, {10, "E1"}, {10, "E2"}, {10, "E3"}, {10, "E4"}, {2100, "E5"}},
         "E1",
         {"SE_AMB", "E2", "E3", "E4", "E5"}},
        {"an ended effect",
         {{0, "E1"}, {600, "E2"}, {10, "E3"}, {10, "E4"}, {10, "E5"}, {10, "E6"}},
         "E1",
         {"E2", "E3", "E4", "E5", "E6"}},
        {"one in the cache evicts nothing",
         {{0, "E1"}, {10, "E2"}, {10, "E3"}, {10, "E4"}, {10, "E5"}, {10, "E1"}},
         nullptr,
         {"E1", "E2", "E3", "E4", "E5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must leave the cache empty, since the expected lists name only effects of their own
        // case.
        sm.stopSEAll();
        for (const auto& [wait, name] : c.plays) {
            ms(wait);
            sm.playSE(name);
        }
        EXPECT_EQ(sm.cachedSE(), c.cache);
        if (c.evicted) {
            EXPECT_FALSE(sm.findSE(c.evicted)->loaded());
            EXPECT_FALSE(sm.findSE(c.evicted)->playing());
        }
    }
}

// Pause, resume, release ===============================================================================

TEST_F(SoundManagerTest, PauseKeepsPositionsAndResumeGoesOnFromThem) {
    sm.playSE("SE_AMB");
    sm.playBGM("BGM_B");
    sm.playSE("E1");
    ms(2500); // the ambience is 500 ms into its second play; E1 has ended
    paused = true;
    sm.chudanBGM();
    sm.chudanSEAll();
    EXPECT_TRUE(sm.findSE("SE_AMB")->paused());
    EXPECT_FALSE(sm.findSE("E1")->loaded()); // not playing: released
    // A minute of pause must not move the positions: the log time goes from 2500 to 62500, the
    // offset of the music stays 2500.
    ms(60'000);
    paused = false;
    const auto resumed = audio.calls().size();
    sm.rePlayBGM();
    sm.rePlaySEAll();
    // Channels #1 to #4 went to the ambience, the music, E1 and the second play of the ambience,
    // so the resumed sounds get #5 and #6.
    EXPECT_EQ(linesFrom(resumed), (std::vector<std::string>{"62500 start #5 MUSIC_B from 2500 vol 0.70",
                                                            "62500 start #6 AMB from 500 vol 1.00"}));
    // What is left of the 2 s after the 500 ms already played; the loop then goes on from 0 as
    // usual.
    ms(1500);
    EXPECT_EQ(audio.lines().back(), "64000 start #7 AMB from 0 vol 1.00");
}

TEST_F(SoundManagerTest, EverythingButPausingIsRefusedWhilePaused) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture and take the
        // manager as an argument.
        void (*call)(MySoundManager&);
    };
    const Case cases[] = {
        {"playBGM", [](MySoundManager& m) { m.playBGM("BGM_B"); }},
        {"playFadeBGM", [](MySoundManager& m) { m.playFadeBGM("BGM_B", 1000); }},
        {"stopBGM", [](MySoundManager& m) { m.stopBGM(); }},
        {"stopFadeBGM", [](MySoundManager& m) { m.stopFadeBGM(1000); }},
        {"rePlayBGM", [](MySoundManager& m) { m.rePlayBGM(); }},
        {"playSE", [](MySoundManager& m) { m.playSE("E2"); }},
        {"stopSE", [](MySoundManager& m) { m.stopSE("E1"); }},
        {"stopSEAll", [](MySoundManager& m) { m.stopSEAll(); }},
        {"rePlaySEAll", [](MySoundManager& m) { m.rePlaySEAll(); }},
        {"volOffBGM", [](MySoundManager& m) { m.volOffBGM(); }},
        {"volOffSE", [](MySoundManager& m) { m.volOffSE(); }},
        {"no_play_del_all", [](MySoundManager& m) { m.no_play_del_all(); }},
    };
    sm.playBGM("BGM_A");
    sm.stopFadeBGM(1000); // a fade under way must not advance either
    sm.playSE("E1");
    paused = true;
    const auto before = audio.lines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(sm);
        // Twelve cases make 3600 ms, more than the fade needs and less than the 10 s of the music,
        // so neither a fade step nor a loop restart may show up in the log.
        ms(300);
        EXPECT_EQ(audio.lines(), before);
        EXPECT_EQ(sm.currentBGM(), "BGM_A");
        EXPECT_FALSE(sm.findBGM("BGM_A")->muted());
    }
    sm.chudanBGM(); // the pausing calls are not refused
    sm.chudanSEAll();
    EXPECT_TRUE(sm.findBGM("BGM_A")->paused());
}

TEST_F(SoundManagerTest, ReleaseAtSceneChangeStopsWhatIsNotPlaying) {
    sm.playBGM("BGM_A");
    sm.playSE("E1");
    sm.playSE("SE_AMB");
    ms(600); // E1 has ended
    paused = true;
    sm.chudanBGM();
    // Lowered again because the release is itself refused during a pause. The music keeps its
    // paused state, which is what the release is to find.
    paused = false;
    sm.no_play_del_all();
    EXPECT_EQ(sm.cachedSE(), (std::vector<std::string>{"SE_AMB"}));
    EXPECT_FALSE(sm.findSE("E1")->loaded());
    EXPECT_TRUE(sm.findSE("SE_AMB")->playing());
    // Counted after the release, so only a call made by the resume could change it.
    const auto before = audio.calls().size();
    sm.rePlayBGM(); // a paused record that met the release is not resumed
    EXPECT_EQ(audio.calls().size(), before);
    EXPECT_FALSE(sm.findBGM("BGM_A")->paused());
}

TEST_F(SoundManagerTest, MutingIsByVolumeAlone) {
    sm.playSE("SE_AMB");
    sm.volOffSE();
    ms(2100); // plays on, and its restart starts silent
    sm.playSE("E1");
    sm.volOnSE();
    // The first line, the start of the ambience, is skipped. E1 is heard again before the ambience
    // although it started later, and this comparison holds that order too.
    EXPECT_EQ(linesFrom(1), (std::vector<std::string>{"0 volume #1 0.00", "2000 start #2 AMB from 0 vol 0.00",
                                                      "2100 start #3 E1 from 0 vol 0.00",
                                                      "2100 volume #3 1.00", "2100 volume #2 1.00"}));
}

TEST_F(SoundManagerTest, UnknownNamesDoNothing) {
    // The last name has a space at its end: names must match exactly and are not trimmed.
    for (const char* name : {"", "SE_NONE", "BGM_A "}) {
        SCOPED_TRACE(name);
        sm.playSE(name);
        sm.stopSE(name);
        sm.playBGM(name);
        sm.playFadeBGM(name, 1000);
    }
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_EQ(sm.currentBGM(), "");
}

} // namespace
