/*
 * Builds a temporary asset folder holding the test's stage and dialogue, starts the whole game on
 * it and drives that game as a player would. The constructor writes the folder, starts the harness
 * and then, if asked, registers the test stage's class; enter() and playUntilPuzzle() go on from
 * there, in that order. Scene and stage are looked up by path at each use, so they can be asked
 * for only while the game scene exists. A step that does not arrive in its limit ends in a
 * runtime_error.
 */
#include "FixtureGame.h"

#include "Main.h"
#include "harness/TestProgram.h"
#include "lib/Pro.h"
#include "runtime/Registry.h"
#include "runtime/TextField.h"
#include "system/SceneController.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Columns: no, title, tag, seNum, talk1Num, talk2Num, dogaNum, endBgmNo, AfterOfAfter, useItem, items.
std::string fixtureStageRow(int dogaNum) {
    return "5\tテストの庭\tFIXTURE\t0\t2\t0\t" + std::to_string(dogaNum) +
           "\t1\t0\t1\t石\t箱\tnone\tnone\tnone\tnone\tnone\tnone";
}

// A file that cannot be opened gives an empty list, on which the callers' at() throws
// out_of_range.
std::vector<std::string> readLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void writeLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file);
    for (const auto& line : lines)
        out << line << '\n';
}

// One more than the tabs, so even an empty line counts as one cell.
int cellCount(const std::string& line) {
    int n = 1;
    for (char c : line)
        n += c == '\t';
    return n;
}

// The FIXTURE block as four more columns on every line, lines added below where the block is longer.
void writeScenario(const fs::path& from, const fs::path& to, const std::vector<FixtureRow>& rows) {
    std::vector<std::string> lines = readLines(from);
    const int width = cellCount(lines.at(0));
    // Room for the header, every row and at least one filler line below them: 3 rows need 5 lines.
    // A longer shipped table keeps its length.
    lines.resize(std::max(lines.size(), rows.size() + 2));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& line = lines[i];
        if (line.empty()) line = "+";
        // Short lines are filled up to the header's width first, or the four new cells would land
        // under another block's columns.
        for (int n = cellCount(line); n < width; ++n)
            line += "\t+";
        if (i == 0)
            line += "\tFIXTURE\ttag\tchar\tspeech";
        else if (i - 1 < rows.size())
            line += "\t+\t" + rows[i - 1].tag + "\t" + rows[i - 1].speaker + "\t" + rows[i - 1].speech;
        else
            line += "\t+\t+\t+\t+";
    }
    writeLines(to, lines);
}

fs::path makeAssets(const std::vector<FixtureRow>& rows, int dogaNum) {
    // The callback answers true for the two tables it writes itself and false for every other
    // file.
    return TestProgram::linkedAssets("hinata-game", [&](const fs::path& shipped, const fs::path& copy) {
        if (shipped.filename() == "stageData.txt") {
            auto lines = readLines(shipped);
            // The stage number serves as the line index, so the row is replaced in place and the
            // other rows keep their positions.
            lines.at(FixtureGame::STAGE_NO) = fixtureStageRow(dogaNum);
            writeLines(copy, lines);
            return true;
        }
        if (shipped.filename() != "scenarioData.txt") return false;
        writeScenario(shipped, copy, rows);
        return true;
    });
}

} // namespace

FixtureGame::FixtureGame(const std::vector<FixtureRow>& rows, bool withClass, int dogaNum)
    : m_assets(makeAssets(rows, dogaNum)) {
    HarnessDef def;
    def.adjust = [this](MainDef& game) {
        game.assets = m_assets;
        game.stopOnDataFault = false; // the tables hold one test block in place of a stage's
    };
    m_harness = std::make_unique<Harness>(def);
    GameContext& app = m_harness->game();
    m_stages = std::make_unique<rt::Library>(rt::Library::load(
        {HINATA_TEST_DATA "/game/library", HINATA_ASSETS "/pictures/pictures.json", &app.registry()}));
    if (!withClass) return;
    // The game's registry is read-only from outside on purpose; only this test stage is ever added
    // after start-up, before any game scene looks it up.
    auto& registry = const_cast<rt::Registry&>(app.registry());
    // The factory keeps a bare pointer to the library, so m_stages has to outlive the game that
    // calls it.
    registry.add("STAGE_FIXTURE", [stages = m_stages.get()](const rt::Library&, const std::any& context) {
        auto stage = std::make_shared<DialogueStage>(context);
        stages->build(*stage, "STAGE_FIXTURE", context);
        return stage;
    });
}

FixtureGame::~FixtureGame() {
    // The game goes first, while the stage library and the folder it runs on still exist. A
    // removal that fails is ignored, as this overload reports errors instead of throwing.
    m_harness.reset();
    std::error_code ignored;
    fs::remove_all(m_assets, ignored);
}

bool FixtureGame::reach(const std::string& sceneClass) {
    return h().reach(sceneClass);
}

void FixtureGame::enter() {
    if (!reach("TitleScene")) throw std::runtime_error("the title never started");
    h().game().pro->setSelectStageNo(STAGE_NO);
    h().game().sceneController->toScene("GameScene");
    if (!h().until([&] { return h().game().sceneController->getStartSceneClass() == "GameScene"; }, 240))
        throw std::runtime_error("the game scene never started");
}

void FixtureGame::tapWindow() {
    h().tap("GameScene/_kaiwaWindowMC/_hitAreaMC");
}

void FixtureGame::playUntilPuzzle() {
    // Counts turns of the loop, each a tap or a single frame.
    for (int i = 0; i < 2000; ++i) {
        const int stat = scene().getStageStat();
        const bool fadeOver = !h().shown("GameScene/_kuroFadeMC");
        const auto& calls = stage().calls;
        // The puzzle step alone is not enough, because the first talk still follows it; one
        // recorded kaiwaEnd shows that a talk is over. The calls are kept from the clip's
        // creation, so later in the same game an earlier kaiwaEnd satisfies this too.
        if (stat == GameScene::STEP_NAZOTOKI && fadeOver &&
            std::count(calls.begin(), calls.end(), "kaiwaEnd") > 0) {
            closeManual();
            return;
        }
        if (windowShown() && fadeOver)
            tapWindow();
        else
            h().frames(1);
    }
    throw std::runtime_error("the puzzle never came");
}

// The first tutorial sheet opens after the first talk while no stage has been cleared; a player
// closes it before anything else.
void FixtureGame::closeManual() {
    // Without an open sheet nothing is tapped and no frame runs.
    if (!h().shown("GameScene/_manual1MC")) return;
    h().tap("GameScene/_manual1MC/_closeBtn");
    h().frames(12); // its closing, to the frame on which it leaves the view
}

void FixtureGame::talk(const std::string& tag) {
    stage().changeStep1Tag = tag;
    h().frames(1);
}

GameScene& FixtureGame::scene() const {
    return dynamic_cast<GameScene&>(m_harness->at("GameScene"));
}

DialogueStage& FixtureGame::stage() const {
    return dynamic_cast<DialogueStage&>(m_harness->at("GameScene/_gameAreaMC/STAGE_FIXTURE"));
}

std::string FixtureGame::shownText() const {
    return m_harness->text("GameScene/_kaiwaWindowMC/_kaiwaTxt");
}

bool FixtureGame::windowShown() const {
    // A window standing at x 1000 or beyond counts as not shown even when its visible flag is set.
    const rt::Node& window = m_harness->at("GameScene/_kaiwaWindowMC");
    return window.visible() && window.x() < 1000;
}
