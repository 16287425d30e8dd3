#include "Main.h"

#include "harness/Harness.h"
#include "harness/TestProgram.h"
#include "lib/Pro.h"
#include "system/SceneController.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The shipped assets with one stage's drawing taken away: start-up names the class and leaves it
// out, and entering the stage goes back to the selection instead of throwing.
TEST(ClassSymbolCheck, AStageClassWithoutItsSymbolIsFoundAtStartUpAndNotEntered) {
    const fs::path root = TestProgram::ownTempDir("class-symbol-check");
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(HINATA_ASSETS, root / "assets", fs::copy_options::recursive);
    fs::remove(root / "assets" / "library" / "stage" / "STAGE_ZARIGANI.json");
    HarnessDef def;
    def.adjust = [&](MainDef& main) { main.assets = root / "assets"; };

    testing::internal::CaptureStderr();
    {
        Harness h(def);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("class STAGE_ZARIGANI has no symbol 'STAGE_ZARIGANI'"), std::string::npos)
            << said;
        EXPECT_FALSE(h.game().registry().has("STAGE_ZARIGANI"));
        EXPECT_TRUE(h.game().registry().has("STAGE_TOMATO"));

        SceneController& scenes = *h.game().sceneController;
        ASSERT_TRUE(h.until([&] { return scenes.getStartSceneClass() == "TitleScene"; }, 240));
        h.game().pro->setSelectStageNo(2); // ZARIGANI's row
        scenes.toScene("GameScene");
        EXPECT_TRUE(h.until([&] { return scenes.getStartSceneClass() == "SelectScene"; }, 480));
    }
    fs::remove_all(root);
}

} // namespace
