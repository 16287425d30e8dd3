/*
 * Checks the sound table of SoundMaster against a second copy kept here, then drives plays, fades
 * and muting through it on a simulated loop. Each test gets a fresh loop, a recording audio back
 * end, the sound bank loaded from the asset folder and an empty JSON store. Calls go through
 * master to the recorder, and the tests read either the recorded calls or the state of the sound
 * objects found in master.sm. Time moves only when a test advances the loop.
 */
#include "lib/SoundMaster.h"

#include "lib/SoundDG.h"
#include "runtime/RecordingAudio.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Fixture ==============================================================================================

class SoundMasterTest : public ::testing::Test {
protected:
    void ms(int t) { loop.advanceBy(rt::Micros{1000} * t); }

    // The order of these members matters: master is built from loop, audio, bank and store, so
    // they must be declared before it, and they are then destroyed after it.
    rt::Loop loop{24};
    rt::RecordingAudio audio{loop};
    rt::SoundBank bank = rt::SoundBank::load(std::string(HINATA_ASSETS) + "/sounds.json");
    nlohmann::json store = nlohmann::json::object();
    SoundMaster master{{loop, audio, bank, [] { return false; }}, store};
};

// The table as the game's sound designer wrote it: plays per start, volume, names.
struct Group {
    int loops;
    double volume;
    const char* names;
};
// Every name stands in one group only, and the groups add up to the 69 effects that the count
// check expects, so a new effect needs an entry here and a new count. Literals split over lines
// are joined into one, so each piece but the last must end in a space or two names would merge.
const Group kEffectGroups[] = {
    {30000, 0.2, "SE_STAGE_1 SE_STAGE_2 SE_STAGE_6 SE_SENKOHANABI SE_HIGURASHI SE_FUMIKIRI"},
    {30000, 0.4, "SE_STAGE_3 SE_STAGE_4"},
    {30000, 0.6, "SE_STAGE_5 SE_MIZU"},
    {3000, 0.6, "SE_TAKIBI"},
    {1, 0.2, "SE_PON_SMALL SE_YABURU"},
    {1, 0.4, "SE_DENSHI_TAP SE_CALL"},
    {1, 0.5, "SE_SUNA"},
    {1, 0.6,
     "SE_PON SE_AOGI SE_AOGI_1 SE_AOGI_2 SE_GET_1 SE_GET_2 SE_GET_3 SE_GET_4 SE_GET_5 SE_SELECT_START"},
    {1, 0.8, "SE_SURAIDO SE_WASH SE_BUTTON SE_SWITCH"},
    {1, 1.0,
     "SE_MEKURU SE_DOG SE_KAMIBAKO_OPEN SE_PACHI SE_JAGUCHI SE_HANABI_HYU SE_WALK SE_JIHANKI_START "
     "SE_JIHANKI_GOAL SE_CAN_OPEN SE_EKITAI SE_KI_OPEN SE_TELL_1 SE_TELL_CARD SE_PACHINKO SE_NOKOGIRI "
     "SE_KAKUZAI SE_PUSH_CALL SE_KAJIRU SE_FIRE SE_BIRD SE_ITEM_GET SE_TAP SE_CAMERA_2 SE_KI_TAP SE_KATI "
     "SE_FUDEBAKO_ZIP SE_KAMI_MEKURU SE_STAGE_KAIHO"},
    {1, 1.2, "SE_KUMITATE SE_TOBIRA_OPEN SE_TANSAN"},
    {1, 1.4, "SE_GUITER SE_HANABI_DOKAN"},
    {1, 1.6, "SE_KINZOKU"},
    {1, 1.8, "SE_NURI"},
    {1, 2.0, "SE_GOKU SE_SUITEKI SE_AWA"},
};
const Group kMusicGroups[] = {
    {30000, 1.0, "BGM_SCENARIO BGM_SOTO_1 BGM_MINI_GAME"},
    {30000, 0.7, "BGM_SOTO_2 BGM_MATSURI"},
};

// Maps the names that borrow another sound's recording; the rest use an asset of their own name.
// SE_GET_3 gives SE_ITEM_GET, while SE_ITEM_GET itself does not match the prefix and is returned
// unchanged.
std::string assetOf(const std::string& name) {
    if (name == "SE_PON_SMALL") return "SE_PON";
    if (name == "SE_AOGI_1" || name == "SE_AOGI_2") return "SE_AOGI";
    if (name.starts_with("SE_GET_")) return "SE_ITEM_GET";
    return name;
}

void expectGroups(const MySoundManager& sm, std::span<const Group> groups, bool music) {
    for (const Group& group : groups) {
        std::istringstream names(group.names);
        for (std::string name; names >> name;) {
            SCOPED_TRACE(name);
            const MySound* sound = music ? sm.findBGM(name) : sm.findSE(name);
            // The checks below read through the pointer, so a missing name must end the helper
            // here; the calling test still goes on with its next statement.
            ASSERT_NE(sound, nullptr);
            EXPECT_EQ(sound->plays(), group.loops);
            EXPECT_DOUBLE_EQ(sound->volume(), group.volume);
            EXPECT_EQ(sound->asset(), assetOf(name));
        }
    }
}

// Table ================================================================================================

TEST_F(SoundMasterTest, EveryRowIsRegisteredAsTabled) {
    EXPECT_EQ(master.sm.countSE(), 69u);
    EXPECT_EQ(master.sm.countBGM(), 5u);
    expectGroups(master.sm, kEffectGroups, false);
    expectGroups(master.sm, kMusicGroups, true);
}

TEST_F(SoundMasterTest, EveryRowsSoundIsInTheShippedLibrary) {
    for (auto rows : {SoundMaster::effects(), SoundMaster::music()}) {
        for (const SoundMaster::Row& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_NE(bank.find(row.asset), nullptr);
        }
    }
}

TEST_F(SoundMasterTest, AnAliasAndItsOriginalSoundTogether) {
    master.playSE("SE_GET_3");
    master.playSE("SE_ITEM_GET");
    EXPECT_EQ(audio.lines(), (std::vector<std::string>{"0 start #1 SE_ITEM_GET from 0 vol 0.60",
                                                       "0 start #2 SE_ITEM_GET from 0 vol 1.00"}));
    EXPECT_TRUE(master.sm.findSE("SE_GET_3")->playing());
    EXPECT_TRUE(master.sm.findSE("SE_ITEM_GET")->playing());
}

TEST_F(SoundMasterTest, UnknownNamesDoNothing) {
    // Near misses are included: se_tap differs from SE_TAP only in case, and SE_GET_6 is one past
    // the last tabled SE_GET_5. Each name is tried on both the effect and the music calls.
    for (const char* name : {"", "SE_NONE", "BGM_NONE", "se_tap", "SE_GET_6"}) {
        SCOPED_TRACE(name);
        master.playSE(name);
        master.stopSE(name);
        master.playBGM(name);
        master.playFadeBGM(name);
    }
    EXPECT_TRUE(audio.calls().empty());
}

TEST_F(SoundMasterTest, TheBonfireEndsAfter3000PlaysTheAmbienceGoesOn) {
    loop.setFrameRate(0); // only the ends of plays matter here
    master.playSE("SE_TAKIBI");
    master.playSE("SE_STAGE_5");
    const rt::Micros play = bank.find("SE_TAKIBI")->length;
    ASSERT_EQ(play, bank.find("SE_STAGE_5")->length);
    // Half a play extra puts the clock past the end of play 3000 and, for the ambience with its
    // 30000 plays, in the middle of play 3001. The equal lengths asserted above let one stretch of
    // time serve both sounds.
    loop.advanceBy(play * 3000 + play / 2);
    std::size_t bonfire = 0;
    // Counts calls of whatever kind that name the bonfire, so 3000 also means that the end of a
    // play adds no call of its own.
    for (const auto& call : audio.calls())
        bonfire += call.sound == "SE_TAKIBI" ? 1 : 0;
    EXPECT_EQ(bonfire, 3000u);
    EXPECT_FALSE(master.sm.findSE("SE_TAKIBI")->playing());
    EXPECT_EQ(master.sm.findSE("SE_TAKIBI")->playsEnded(), 3000);
    EXPECT_TRUE(master.sm.findSE("SE_STAGE_5")->playing());
}

TEST_F(SoundMasterTest, DefaultFadesTakeOneSecond) {
    master.playFadeBGM("BGM_SCENARIO");
    ms(1000);
    master.stopFadeBGM();
    ms(1000);
    std::size_t steps = 0;
    for (const auto& call : audio.calls())
        steps += call.op == rt::RecordingAudio::Op::Volume ? 1 : 0;
    EXPECT_EQ(steps, 10u + 9u); // ten up; nine down, and the tenth stops it
    EXPECT_EQ(master.sm.currentBGM(), "");
}

// Mute key =============================================================================================

TEST_F(SoundMasterTest, StoredMuteKeyMutesOnlyWhenItIsOne) {
    struct Case {
        const char* name;
        nlohmann::json value; // null: the key is missing
        bool muted;
    };
    const Case cases[] = {
        {"missing", nullptr, false},
        {"1", 1, true},
        {"text 1 after a restart", "1", true},
        {"0", 0, false},
        {"text 0", "0", false},
        {"2", 2, false},
        {"not a number", "on", false},
        {"a list", nlohmann::json::array({1}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store = nlohmann::json::object();
        if (!c.value.is_null()) store["soundNg"] = c.value;
        master.muteSet();
        EXPECT_EQ(master.sm.findSE("SE_TAP")->muted(), c.muted);
        EXPECT_EQ(master.sm.findBGM("BGM_SCENARIO")->muted(), c.muted);
        // Lifts the mute set by muteSet(), so that a muted sound after regist() can only come from
        // regist() itself.
        master.volOnSE();
        master.volOnBGM();
        SoundDG::regist(master); // the static access point applies it the same way
        EXPECT_EQ(master.sm.findSE("SE_TAP")->muted(), c.muted);
    }
}

TEST_F(SoundMasterTest, AMutedTableSoundsAtVolumeZero) {
    store["soundNg"] = 1;
    master.muteSet();
    master.playSE("SE_DENSHI_TAP");
    // Muting does not keep a sound from starting: the play runs at volume 0, and lifting the mute
    // raises that same play #1 to its tabled 0.4.
    master.volOnSE();
    EXPECT_EQ(audio.lines(),
              (std::vector<std::string>{"0 start #1 SE_DENSHI_TAP from 0 vol 0.00", "0 volume #1 0.40"}));
}

} // namespace
