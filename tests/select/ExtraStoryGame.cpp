/*
 * Turns a test's blocks into a dialogue table, places it in a linked copy of the assets and runs a
 * game on that copy. The constructor makes the folder before the game, and the destructor takes
 * them down in the opposite order. Call start() before scene(), windowShown() or logText(), which
 * look up nodes under the running SpecialScene.
 */
#include "ExtraStoryGame.h"

#include "SpecialScene.h"
#include "harness/TestProgram.h"
#include "pop/LogHintPop.h"

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// One block of four columns per story: its tag and the header words, then its rows, then "end".
void writeStories(const fs::path& file, const ExtraStoryGame::Blocks& blocks) {
    // The longest block decides the height, plus one row for its "end": blocks of 1 and 3 lines
    // give 4 rows.
    std::size_t rows = 0;
    for (const auto& [tag, lines] : blocks)
        rows = std::max(rows, lines.size() + 1);
    std::ofstream out(file);
    std::string header;
    for (const auto& [tag, lines] : blocks)
        header += (header.empty() ? "" : "\t") + tag + "\ttag\tchar\tspeech";
    out << header << '\n';
    for (std::size_t i = 0; i < rows; ++i) {
        std::string line;
        for (const auto& [tag, lines] : blocks) {
            // With 4 rows, a block of one line gets its line at 0, "end" at 1 and fillers at 2 and
            // 3, so that the columns of the blocks beside it stay aligned.
            const StoryRow row = i < lines.size()    ? lines[i]
                                 : i == lines.size() ? StoryRow{"end", "+", "+"}
                                                     : StoryRow{"+", "+", "+"};
            // The column under the story's tag holds "+" in every row. Fields are written as
            // given, so a tab or line break in one would shift the columns.
            line += (line.empty() ? "+\t" : "\t+\t") + row.tag + "\t" + row.speaker + "\t" + row.speech;
        }
        out << line << '\n';
    }
}

fs::path makeAssets(const ExtraStoryGame::Blocks& blocks) {
    // Returning false leaves a file to be linked; true means that the copy has been written here.
    return TestProgram::linkedAssets("hinata-extra", [&](const fs::path& shipped, const fs::path& copy) {
        if (shipped.filename() != "spScenarioData.txt") return false;
        writeStories(copy, blocks);
        return true;
    });
}

} // namespace

// The game is built in the body because g is declared before m_assets, and in the initializer list
// it would come first, with no folder yet.
ExtraStoryGame::ExtraStoryGame(const Blocks& blocks) : m_assets(makeAssets(blocks)) {
    HarnessDef def;
    def.adjust = [this](MainDef& game) {
        game.assets = m_assets;
        game.stopOnDataFault = false; // the tables hold one test block in place of a stage's
    };
    g = std::make_unique<SelectTestGame>(def);
}

ExtraStoryGame::~ExtraStoryGame() {
    // The game goes before the folder it runs on. The error_code overload keeps a failed removal
    // from throwing out of the destructor.
    g.reset();
    std::error_code ignored;
    fs::remove_all(m_assets, ignored);
}

bool ExtraStoryGame::started() const {
    return g->h.game().sceneController->getStartSceneClass() == "SpecialScene";
}

bool ExtraStoryGame::start(int addNo) {
    if (!g->reach("TitleScene")) return false;
    // The story is chosen before the scene change is asked for, so that the new scene finds it.
    g->h.game().pro->setSelectAddStageNo(addNo);
    g->h.game().sceneController->toScene("SpecialScene");
    return g->h.until([&] { return started(); }, 240);
}

SpecialScene& ExtraStoryGame::scene() const {
    return dynamic_cast<SpecialScene&>(g->h.at("SpecialScene"));
}

bool ExtraStoryGame::windowShown() const {
    const rt::Node& window = g->h.at("SpecialScene/_kaiwaWindowMC");
    // A window can be visible yet parked off to the side; from x 1000 on it counts as not shown.
    return window.visible() && window.x() < 1000;
}

const std::string& ExtraStoryGame::logText() const {
    return dynamic_cast<LogHintPop&>(g->h.at("SpecialScene/_logHintPop")).getLogTxt();
}
