#include "Tables.h"
#include "harness/Harness.h"
#include "harness/TestProgram.h"
#include "lib/Pro.h"
#include "system/MySqlLite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The game's files with one table spoiled, in a folder of the test's own.
class PlayStateStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(HINATA_ASSETS, root / "assets", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root); }
    HarnessDef game(bool spoiled) {
        HarnessDef def;
        def.saveFolder = root / "save";
        if (spoiled) def.adjust = [this](MainDef& main) { main.assets = root / "assets"; };
        return def;
    }
    const fs::path root = TestProgram::ownTempDir(
        "play-state-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// Started once on a spoiled table, the game stores no stage or character states; started again on
// the whole files, it makes them as on a first start: stage 1 open.
TEST_F(PlayStateStartTest, ATableWithoutRowsCreatesNoPlayStateAndTheNextStartDoes) {
    for (const char* table : {"stageData.txt", "charData.txt"}) {
        SCOPED_TRACE(table);
        fs::remove_all(root / "save");
        for (const bool emptied : {true, false}) {
            const fs::path file = root / "assets" / "textfile" / table;
            if (emptied)
                std::ofstream(file, std::ios::trunc);
            else
                fs::remove(file); // unreadable
            {
                Harness h(game(true));
                h.frames(30);
                EXPECT_FALSE(h.game().so->data.contains("iniStage"));
                EXPECT_FALSE(h.game().so->data.contains("iniStageDataArr") &&
                             !h.game().so->data["iniStageDataArr"].empty());
            }
            fs::copy_file(fs::path(HINATA_ASSETS) / "textfile" / table, file,
                          fs::copy_options::overwrite_existing);
        }
        Harness h(game(false));
        h.frames(30);
        EXPECT_EQ(h.game().pro->getStageStatFlg(1), Tables::STEP_TAIKI);
    }
}

} // namespace
