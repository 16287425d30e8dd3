// A damaged data file stops the game at start on the save store's panel, which names the file, the
// line and the field, and the save is left exactly as it was: never written from a failed table.
#include "GameSession.h"

#include "Main.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include "StoreFixture.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

// A copy of the shipped assets, one file of which a case damages.
class DamagedDataFilesTest : public StoreFixture {
protected:
    // Works on a copy under the fixture's `root`, so a case can damage files freely while
    // HINATA_ASSETS stays whole for the starts that need good data.
    void SetUp() override {
        StoreFixture::SetUp();
        assets = root / "assets";
        fs::copy(HINATA_ASSETS, assets, fs::copy_options::recursive);
    }
    void TearDown() override {
        // The game goes before the fixture is torn down, because it was started on the fixture's
        // `saves` folder.
        session.reset();
        StoreFixture::TearDown();
    }
    // Starts a game on the given assets and runs 30 frames. The save folder is the same each time,
    // so calling this twice in one test acts as a restart on the save the first game left.
    void startGame(const fs::path& from) {
        // The old game must end first: a plain assignment would build the new one while the old
        // one still had the same save folder open.
        session.reset();
        GameSessionDef def;
        def.saveFolder = saves;
        def.replayable = true;
        def.adjust = [from](MainDef& game) { game.assets = from; };
        session = std::make_unique<GameSession>(def);
        session->loop().frames(30);
    }
    // Null when no panel is up, which is how a good start is recognised. `message()` follows the
    // pointer unchecked, so a test asserts the panel before it reads the text.
    rt::Node* panelNode() { return session->stage().childByName("sqlErrorPanel"); }
    std::string message() { return panelNode()->childAs<rt::TextField>("_txt")->text(); }
    fs::path textfile(const char* name) const { return assets / "textfile" / name; }
    // Rewrites the cells of a data file's line (1 is the header).
    void editLine(const char* file, int line, const std::function<void(std::vector<std::string>&)>& edit) {
        std::vector<std::string> lines;
        std::string text = readFile(textfile(file));
        // With `<=` a text ending in a line break yields one last empty line, so joining restores
        // the break: "a\nb\n" splits into "a", "b" and "". `min` turns a failed search into the
        // end of the text.
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        std::string& chosen = lines.at(static_cast<std::size_t>(line - 1));
        // The carriage return is taken off before the split and put back after the join. Otherwise
        // it would belong to the last cell, and cutting cells off the row would lose it.
        const bool cr = !chosen.empty() && chosen.back() == '\r';
        if (cr) chosen.pop_back();
        std::vector<std::string> cells;
        // Empty cells are kept, the last one too, so an index into `cells` is the column's place
        // in the row, counted from 0.
        for (std::size_t at = 0; at <= chosen.size();) {
            const std::size_t end = std::min(chosen.find('\t', at), chosen.size());
            cells.push_back(chosen.substr(at, end - at));
            at = end + 1;
        }
        edit(cells);
        chosen.clear();
        // The first cell is known by its address and not by its text, so a later cell with equal
        // text still gets its tab.
        for (const std::string& cell : cells)
            chosen += (&cell == &cells.front() ? "" : "\t") + cell;
        if (cr) chosen += '\r';
        text.clear();
        for (const std::string& l : lines)
            text += (&l == &lines.front() ? "" : "\n") + l;
        writeFile(textfile(file), text);
    }
    // Parses the whole file and writes it out again. The layout may change, but the content
    // differs only by what `edit` did.
    void editJson(const fs::path& file, const std::function<void(nlohmann::json&)>& edit) {
        nlohmann::json json = nlohmann::json::parse(readFile(file));
        edit(json);
        writeFile(file, json.dump(1));
    }
    fs::path assets;
    std::unique_ptr<GameSession> session;
};

// One way to damage the assets, and what the panel must then say. `name` also becomes part of the
// test's name, so it must be unique and hold only letters, digits and underscores.
struct Damage {
    const char* name;
    // Takes the base class because the derived one needs Damage complete as its parameter. The
    // casts in the table hold because the test passes itself, a DamagedDataFilesCases.
    std::function<void(DamagedDataFilesTest&)> apply;
    const char* file;
    int line;          // 0: the file as a whole
    const char* field; // "" when no column is at fault
};

// GoogleTest finds this by the argument's type and prints the name in place of the struct's raw
// bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// The first rows of the shipped tables: TOMATO on line 2 and ZARIGANI on line 3 of stageData.txt.
class DamagedDataFilesCases : public DamagedDataFilesTest, public ::testing::WithParamInterface<Damage> {
public:
    using DamagedDataFilesTest::editJson;
    using DamagedDataFilesTest::editLine;
    using DamagedDataFilesTest::textfile;
    fs::path library() const { return assets / "library"; }
    fs::path pictures() const { return assets / "pictures" / "pictures.json"; }
};

TEST_P(DamagedDataFilesCases, ShowThePanelWithFileAndLineAndLeaveTheSaveAsItWas) {
    const Damage& damage = GetParam();
    startGame(HINATA_ASSETS); // a save of the whole tables, with its backup
    ASSERT_EQ(panelNode(), nullptr);
    // The game is closed before the files are read, so the bytes kept for comparison include
    // whatever it writes on closing.
    session.reset();
    const std::string save = readFile(db()), saved = readFile(backup());
    ASSERT_FALSE(save.empty());
    damage.apply(*this);
    startGame(assets);
    ASSERT_NE(panelNode(), nullptr) << "the game stops on the panel";
    rt::Stage& stage = session->stage();
    EXPECT_EQ(stage.childIndex(*panelNode()), stage.numChildren() - 1) << "on top of the game";
    const std::string text = message();
    EXPECT_NE(text.find("データファイルの読み込みに失敗しました。"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("ファイル：") + damage.file), std::string::npos) << text;
    const std::string line = damage.line > 0 ? "行：" + std::to_string(damage.line) : "ファイル：";
    const std::string field = *damage.field ? std::string("項目：") + damage.field : "ファイル：";
    EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_NE(text.find(field), std::string::npos) << text;
    EXPECT_FALSE(panelNode()->childByName("_btn")->visible()) << "no way on but a mended install";
    // The stopped game runs on and is then closed, so a write at either moment would show in the
    // comparison below.
    session->loop().frames(240);
    session.reset();
    EXPECT_EQ(readFile(db()), save) << "byte for byte";
    EXPECT_EQ(readFile(backup()), saved);
}

const Damage DAMAGES[] = {
    {"duplicate_slot",
     [](DamagedDataFilesTest& t) {
         static_cast<DamagedDataFilesCases&>(t).editLine("stageData.txt", 3,
                                                         [](auto& cells) { cells[0] = "1"; });
     },
     "stageData.txt", 3, "no"},
    {"missing_hotspot",
     [](DamagedDataFilesTest& t) {
         // The damage lies in the stage's library file, but the panel must name the row of
         // stageData.txt that leads to it.
         auto& c = static_cast<DamagedDataFilesCases&>(t);
         c.editJson(c.library() / "stage" / "STAGE_TOMATO.json", [](nlohmann::json& json) {
             auto& children = json["children"];
             for (auto it = children.begin(); it != children.end(); ++it)
                 if ((*it)["name"] == "_kakudai1HitAreaMC") {
                     // Erasing makes the iterator invalid, so the loop has to stop here.
                     children.erase(it);
                     break;
                 }
         });
     },
     "stageData.txt", 2, "tag"},
    {"missing_picture",
     [](DamagedDataFilesTest& t) {
         auto& c = static_cast<DamagedDataFilesCases&>(t);
         c.editJson(c.pictures(), [](nlohmann::json& json) { json["pictures"].erase("ITEM_TOMATO_2_BMP"); });
     },
     "stageData.txt", 2, "ItemName2"},
    {"half_cut_row",
     [](DamagedDataFilesTest& t) {
         // Keeps the first three cells, so the row ends early and the field named is one that is
         // no longer there.
         static_cast<DamagedDataFilesCases&>(t).editLine("charData.txt", 3,
                                                         [](auto& cells) { cells.resize(3); });
     },
     "charData.txt", 3, "アフターストーリー"},
    {"unknown_sound",
     [](DamagedDataFilesTest& t) {
         static_cast<DamagedDataFilesCases&>(t).editLine("stageData.txt", 2,
                                                         [](auto& cells) { cells[7] = "9"; });
     },
     "stageData.txt", 2, "endBgmNo"},
    {"unreadable_stage_table",
     [](DamagedDataFilesTest& t) {
         const fs::path file = static_cast<DamagedDataFilesCases&>(t).textfile("stageData.txt");
         // A folder under the table's name exists but cannot be read as a file, whatever rights
         // the test runs with. The file has to go first, or the folder could not be made.
         fs::remove(file);
         fs::create_directory(file);
     },
     "stageData.txt", 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Damages, DamagedDataFilesCases, ::testing::ValuesIn(DAMAGES),
                         [](const ::testing::TestParamInfo<Damage>& row) {
                             return std::string(row.param.name);
                         });

// At the first start an unreadable table leaves no save behind: the next start is a first start
// again, and with the files mended it plays as any first start.
TEST_F(DamagedDataFilesTest, AnUnreadableTableAtTheFirstStartWritesNoSave) {
    for (const char* name : {"stageData.txt", "charData.txt"}) {
        SCOPED_TRACE(name);
        // The round before ended with a good start that wrote a save; left in place, it would make
        // this one no first start.
        fs::remove_all(saves);
        // Clears the folder that stood in for the last table. The copy below also refuses to
        // overwrite existing files.
        fs::remove_all(assets);
        fs::copy(HINATA_ASSETS, assets, fs::copy_options::recursive);
        fs::remove(textfile(name));
        fs::create_directory(textfile(name));
        startGame(assets);
        ASSERT_NE(panelNode(), nullptr);
        EXPECT_NE(message().find(std::string("ファイル：") + name), std::string::npos) << message();
        session->loop().frames(240);
        session.reset();
        EXPECT_FALSE(fs::exists(db()));
        EXPECT_FALSE(fs::exists(backup()));
        startGame(HINATA_ASSETS);
        EXPECT_EQ(panelNode(), nullptr);
        session.reset();
        EXPECT_TRUE(fs::exists(db()));
    }
}

} // namespace
