// The stage-play classes, as the game registers them, declare contracts that hold against the
// shipped library: every child, kind, frame and sound they look up exists, and each instantiates
// headless.
#include "LibraryLint.h"
#include "StageTestBase.h"
#include "runtime/SoundBank.h"

namespace {

class StageContractsTest : public StageTestBase {};

TEST_F(StageContractsTest, StagePlayClassesHoldAgainstTheLibrary) {
    std::set<std::string> sounds;
    const rt::SoundBank bank = rt::SoundBank::load(HINATA_ASSETS "/sounds.json");
    for (const auto& sound : bank.sounds())
        sounds.insert(sound.name);
    const LibraryLint lint(h.game().library(), h.game().registry(), sounds);
    std::vector<std::string> problems = lint.checkContracts();
    const auto made = lint.instantiateAll();
    problems.insert(problems.end(), made.begin(), made.end());
    for (const char* cls : {"ItemMC", "ItemWakuMC", "SwipeItemMC", "STAGE_TOMATO"}) {
        SCOPED_TRACE(cls);
        EXPECT_TRUE(h.game().registry().has(cls));
        for (const auto& problem : problems)
            EXPECT_EQ(problem.find(std::string("class ") + cls + ":"), std::string::npos) << problem;
    }
}

// A lock's row and a zoom view's definition name their own file, so the lint reports a wrong name at
// its line there.
TEST_F(StageContractsTest, LocksAndZoomViewsNameTheFileThatDefinesThem) {
    for (const char* view : {"HIMITSU_KAKUDAI_2_MC", "ZARIGANI_KAKUDAI_1_MC"}) {
        SCOPED_TRACE(view);
        const std::string source = h.game().registry().contract(view)->source;
        EXPECT_TRUE(source.ends_with(std::string("src/kakudaiItem/") + view + ".cpp")) << source;
    }
}

} // namespace
