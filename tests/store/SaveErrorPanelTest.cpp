#include "GameSession.h"

#include "Main.h"
#include "runtime/FreeTypeFont.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "system/MySqlLite.h"

#include "StoreFixture.h"

namespace {

constexpr rt::Color kSheet = rt::Color::rgb(0xFFFFFF); // the panel's background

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
    rt::Node* panelNode() { return session->stage().childByName("sqlErrorPanel"); }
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
    rt::Stage& stage = session->stage();
    EXPECT_EQ(stage.childIndex(*panelNode()), stage.numChildren() - 1)
        << "on top of the game and its banners";
    EXPECT_NE(message().find("セーブデータの読み込みに失敗しました。"), std::string::npos);
    rt::Node& button = *panelNode()->childByName("_btn");
    ASSERT_TRUE(button.visible());
    EXPECT_EQ(button.childAs<rt::TextField>("_label")->text(), "バックアップデータを使う");

    session->loop().frames(48); // the title's scenes come and go below it
    EXPECT_EQ(stage.childIndex(*panelNode()), stage.numChildren() - 1);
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

// Every character of the message is drawn from the font or is room (the line breaks, the tab after
// "エラーコード：1　"), so no missing-glyph box shows anywhere in the panel.
TEST_F(SaveErrorPanelTest, ItsMessageShowsNoMissingGlyphBox) {
    goodSaveAndBackup();
    writeFile(db(), std::string(8192, '\x5a'));
    startGame();
    ASSERT_NE(panelNode(), nullptr);
    const auto& field = *panelNode()->childAs<rt::TextField>("_txt");
    ASSERT_NE(field.text().find("エラーコード：1\u3000\t"), std::string::npos);
    const rt::Bitmap shot = rt::Renderer().render(session->stage());
    const auto font = rt::FreeTypeFont::shipped();
    int blanks = 0;
    for (const rt::TextField::Glyph& g : field.glyphs()) {
        if (font->hasGlyph(g.code)) continue;
        EXPECT_LT(g.code, U' ') << "no glyph for U+" << std::hex << static_cast<std::uint32_t>(g.code);
        if (g.box.width < 1) continue;
        ++blanks;
        const rt::Point from = field.localToGlobal({g.box.x, g.box.y});
        for (int y = static_cast<int>(from.y); y < static_cast<int>(from.y + g.box.height); ++y)
            for (int x = static_cast<int>(from.x); x < static_cast<int>(from.x + g.box.width); ++x)
                ASSERT_EQ(shot.pixel(x, y), kSheet) << "something drawn at " << x << ", " << y;
    }
    EXPECT_EQ(blanks, 1) << "the tab takes room";
}

TEST_F(SaveErrorPanelTest, AGoodSaveShowsNoPanel) {
    goodSaveAndBackup();
    startGame();
    EXPECT_EQ(panelNode(), nullptr);
}

} // namespace
