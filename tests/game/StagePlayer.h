#pragma once
// The scripted player of the end-to-end stage tests: a save folder that outlives one run of the game,
// and a player that touches only what is shown, through the harness, and reads the game back by
// paths and the sound log.
#include "GameScene.h"

#include "harness/Harness.h"
#include "lib/Pro.h"
#include "mc/ItemWakuMC.h"
#include "pop/ItemPop.h"
#include "system/MySqlLite.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A save folder that outlives one run of the game, so that a second run starts over what the first
// one saved; removed at the end of the test.
class SaveFolder {
public:
    SaveFolder() {
        std::string pattern = (fs::temp_directory_path() / "hinata-tomato-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a save folder");
        path = pattern;
    }
    ~SaveFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // A stage's state as the save store on disk holds it now.
    int storedState(int stageNo) const {
        OneSQLDef def;
        def.storageFolder = path / "data";
        def.installedFolder = HINATA_ASSETS;
        const auto store = MySqlLite::getLocal(def);
        const auto states = store->data.value("stageStatArr", nlohmann::json::array());
        if (states.size() <= static_cast<std::size_t>(stageNo)) return 0;
        const auto& s = states[stageNo];
        return s.is_string() ? std::stoi(s.get<std::string>()) : s.get<int>();
    }

    fs::path path;
};

// A stage played as a player does: every touch through the harness at the centre of what the player
// sees, and read back by paths and the sound log.
class Player {
public:
    explicit Player(Harness& harness) : h(harness) {}

    bool reach(const std::string& cls) { return h.reach(cls); }
    // From the title straight into stage `stageNo` as the selection starts it; `afterStoryAlone`: its
    // after-story replayed alone. False when a scene never came.
    bool startStage(int stageNo, bool afterStoryAlone = false) {
        if (!reach("TitleScene")) return false;
        h.game().pro->setSelectStageNo(stageNo);
        if (afterStoryAlone) h.game().pro->setCheckAfterFlg(true);
        h.game().sceneController->toScene("GameScene");
        return reach("GameScene");
    }
    GameScene& scene() const { return dynamic_cast<GameScene&>(h.at("GameScene")); }
    ItemPop& pop() const { return dynamic_cast<ItemPop&>(h.at("GameScene/_itemPop")); }
    ItemWakuMC& slot(int n) const {
        return dynamic_cast<ItemWakuMC&>(h.at("GameScene/_headerMC/_item" + std::to_string(n) + "MC"));
    }
    rt::Point centre(const std::string& path) const {
        const rt::Rect box = h.at(path).boundsIn(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    // Taps every line, the black fades over, until the scene reaches `stat`.
    void playTo(int stat) {
        for (int i = 0; i < 1000 && scene().getStageStat() != stat; ++i) {
            const rt::Node& window = h.at("GameScene/_kaiwaWindowMC");
            if (window.visible() && window.x() < 1000 && !h.at("GameScene/_kuroFadeMC").visible())
                h.tap("GameScene/_kaiwaWindowMC/_hitAreaMC");
            else
                h.frames(1);
        }
        EXPECT_EQ(scene().getStageStat(), stat);
    }

    // Taps every line and closes the first tutorial sheet, until the puzzle waits for the player (the
    // sheet hidden or slid out).
    void playToPuzzle() {
        for (int i = 0; i < 3000; ++i) {
            const bool black = h.at("GameScene/_kuroFadeMC").visible();
            const rt::Node& window = h.at("GameScene/_kaiwaWindowMC");
            const bool talking = window.visible() && window.x() < 1000;
            if (scene().getStageStat() == GameScene::STEP_NAZOTOKI && !black && !talking &&
                (!h.shown("GameScene/_manual1MC") || h.at("GameScene/_manual1MC").x() >= 1000))
                return;
            if (h.shown("GameScene/_manual1MC") && h.at("GameScene/_manual1MC/_closeBtn").visible())
                h.tap("GameScene/_manual1MC/_closeBtn");
            else if (talking && !black)
                h.tap("GameScene/_kaiwaWindowMC/_hitAreaMC");
            else
                h.frames(1);
        }
        FAIL() << "the puzzle never came; at step " << scene().getStageStat();
    }

    // The finger goes down on the slot, out of it in a few moves, rests and lifts at `to`.
    void dragFromSlot(int n, rt::Point to) {
        const rt::Point from = centre("GameScene/_headerMC/_item" + std::to_string(n) + "MC");
        h.down(from);
        h.frames(1);
        for (int i = 1; i <= 4; ++i) {
            h.move({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
            h.frames(1);
        }
        h.frames(1);
        h.up(to);
    }

    // Where the finger lifts so that the dragged item, 50 above it, sits on the centre of `path`.
    rt::Point over(const std::string& path) const {
        const rt::Point at = centre(path);
        return {at.x, at.y + 50};
    }

    bool viewOpenAndStill() const { return pop().getStat() == 1 && pop().getAnimStat() == ItemPop::STEP_END; }

    // The effects started from the sound log's line `from` on, in their order. Music and the stage's
    // ambient loop restart on their own under everything, so they are left out.
    std::vector<std::string> effectsSince(std::size_t from) const {
        std::vector<std::string> names;
        const auto lines = sounds();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].op == "start" && lines[i].name.starts_with("SE_") &&
                !lines[i].name.starts_with("SE_STAGE_"))
                names.push_back(lines[i].name);
        return names;
    }

    // The times at which the last start of `sound` started and was stopped; "" when it was not.
    std::string startedAt(const std::string& sound) const { return lastStart(sound).at; }
    std::string stoppedAt(const std::string& sound) const {
        const SoundLine start = lastStart(sound);
        for (const SoundLine& line : sounds())
            if (line.index > start.index && !start.channel.empty() &&
                ((line.op == "stop" && line.channel == start.channel) || line.op == "stopAll"))
                return line.at;
        return "";
    }

    Harness& h;

private:
    struct SoundLine {
        std::size_t index = 0;
        std::string at, op, channel, name; // "12125 start #19 SE_WASH from 0 vol 0.80"
    };
    std::vector<SoundLine> sounds() const {
        std::vector<SoundLine> out;
        for (const std::string& text : h.audio()) {
            std::istringstream in(text);
            SoundLine line;
            line.index = out.size();
            in >> line.at >> line.op >> line.channel >> line.name;
            out.push_back(line);
        }
        return out;
    }
    SoundLine lastStart(const std::string& sound) const {
        SoundLine found;
        for (const SoundLine& line : sounds())
            if (line.op == "start" && line.name == sound) found = line;
        return found;
    }
};
