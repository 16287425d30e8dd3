// game_shot --open-up-to N starts from a save on which stages 1 to N - 1 are cleared as a player
// would have cleared them: each shown as cleared, stage N playable, the first-play tutorial over once
// a stage is cleared, and the game starting on it again as on any save of its own.
#include "GameSession.h"
#include "Main.h"
#include "Tables.h"
#include "harness/TestProgram.h"
#include "lib/Pro.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(OpenedSaveTest, GameShotClearsTheStagesBeforeTheOneNamed) {
    const std::filesystem::path dir = TestProgram::ownTempDir("opened-save");
    for (int stageNo : {1, 2, 5}) {
        SCOPED_TRACE(stageNo);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "save");
        std::ofstream(dir / "wait.txt") << "wait 1\n";
        ASSERT_EQ(TestProgram::run("'" GAME_SHOT_PATH "' --script '" + (dir / "wait.txt").string() +
                                   "' --out '" + dir.string() + "' --save '" + (dir / "save").string() +
                                   "' --open-up-to " + std::to_string(stageNo) + " > /dev/null"),
                  0);
        GameSessionDef def;
        def.saveFolder = dir / "save";
        def.replayable = true;
        GameSession session(def);
        session.loop().frames(30);
        const Pro& pro = *session.game().pro;
        for (int cleared = 1; cleared < stageNo; ++cleared)
            EXPECT_EQ(pro.getStageStatFlg(cleared), Tables::STEP_CLEAR) << "stage " << cleared;
        EXPECT_EQ(pro.getStageStatFlg(stageNo), Tables::STEP_TAIKI);
        EXPECT_EQ(pro.getTutorialFlg(), stageNo == 1) << "pending until a first clear";
    }
    EXPECT_NE(TestProgram::run("'" GAME_SHOT_PATH "' --script '" + (dir / "wait.txt").string() + "' --out '" +
                               dir.string() + "' --open-up-to 0 2> /dev/null"),
              0);
    std::filesystem::remove_all(dir);
}

} // namespace
