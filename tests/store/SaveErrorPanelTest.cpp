#include "GameSession.h"

#include "Main.h"
#include "runtime/TextField.h"
#include "system/MySqlLite.h"

#include "StoreFixture.h"

namespace {

// The game as the desktop window and game_shot start it, on a save folder prepared by the test.
class SaveErrorPanelTest : public StoreFixture {
protected:
    void startGame() {
        GameSessionDef def;
        def.saveFolder = saves;
        def.replayable = true;
        session = std::make_unique<GameSession>(def);
        session->loop().frames(30);
    }
    // A save with one value and its backup, both as the game's own store writes them.
    void goodSaveAndBackup() {
        OneSQLDef store;
        store.storageFolder = saves;
        store.installedFolder = HINATA_ASSETS;
        auto written = MySqlLite::getLocal(store);
        written->data["a"] = 1;
        ASSERT_TRUE(written->flush());
        written->backupEXE();
    }
    rt::Node* panelNode() { return session->main().childByName("sqlErrorPanel"); }
    std::string message() { return panelNode()->childAs<rt::TextField>("_txt")->text(); }
    void tapButton() {
        rt::Node& button = *panelNode()->childByName("_btn");
        const rt::Rect box = button.boundsIn(nullptr);
        const rt::Point centre{box.x + box.width / 2, box.y + box.height / 2};
        session->stage().pointerDown(0, centre);
        session->loop().frames(1);
        session->stage().pointerUp(0, centre);
        session->loop().frames(1);
    }
    void TearDown() override {
        session.reset();
        StoreFixture::TearDown();
    }
    std::unique_ptr<GameSession> session;
};

TEST_F(SaveErrorPanelTest, ADamagedSaveCoversTheGameWithThePanelAndItsButtonRestoresTheBackup) {
    goodSaveAndBackup();
    writeFile(db(), std::string(8192, '\x5a'));
    fs::last_write_time(backup(), fs::last_write_time(db()) - std::chrono::hours(1));
    startGame();
    ASSERT_NE(panelNode(), nullptr);
    Main& game = session->main();
    EXPECT_EQ(game.childIndex(*panelNode()), game.numChildren() - 1) << "on top of the game";
    EXPECT_NE(message().find("セーブデータの読み込みに失敗しました。"), std::string::npos);
    rt::Node& button = *panelNode()->childByName("_btn");
    ASSERT_TRUE(button.visible());
    EXPECT_EQ(button.childAs<rt::TextField>("_label")->text(), "バックアップデータを使う");

    session->loop().frames(48); // the title's scenes come and go below it
    EXPECT_EQ(game.childIndex(*panelNode()), game.numChildren() - 1);
    tapButton();
    EXPECT_EQ(message(), "バックアップデータからの復旧に成功しました。\nアプリを再起動してください。");
    EXPECT_FALSE(button.visible());
    EXPECT_EQ(readFile(db()), readFile(backup()));

    session->windowClosed(); // the game saves nothing over the restored file
    EXPECT_EQ(readFile(db()), readFile(backup()));
    session.reset();
    startGame();
    EXPECT_TRUE(panelNode() == nullptr || !panelNode()->isOnStage());
}

TEST_F(SaveErrorPanelTest, AGoodSaveShowsNoPanel) {
    goodSaveAndBackup();
    startGame();
    EXPECT_EQ(panelNode(), nullptr);
}

} // namespace
