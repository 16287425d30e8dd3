#pragma once
// The game headless on a copy of the shipped assets whose extra-story dialogue file holds only the
// blocks a test gives (by story tag), so that a test decides every line of the story it plays.
// Everything else is the shipped data, linked. The copy is removed with the object.
//
//     ExtraStoryGame g({{"ADD01", {{"+", "ぼく", "こんにちは"}}}});
//     g.start(1); // the extra story of row 1 by `toScene`, from the title
#include "SelectTestGame.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class SpecialScene;

struct StoryRow {
    std::string tag, speaker, speech;
};

class ExtraStoryGame {
public:
    using Blocks = std::map<std::string, std::vector<StoryRow>>;
    explicit ExtraStoryGame(const Blocks& blocks);
    ~ExtraStoryGame();
    ExtraStoryGame(const ExtraStoryGame&) = delete;
    ExtraStoryGame& operator=(const ExtraStoryGame&) = delete;

    // From the title by `toScene`; returns on the frame on which the scene started.
    bool start(int addNo);
    bool started() const;
    SpecialScene& scene() const;
    void tapWindow() { g->h.tap("SpecialScene/_kaiwaWindowMC/_hitAreaMC"); }
    bool windowShown() const;
    std::string shownText() const { return g->h.text("SpecialScene/_kaiwaWindowMC/_kaiwaTxt"); }
    const std::string& logText() const;

    std::unique_ptr<SelectTestGame> g;

private:
    std::filesystem::path m_assets;
};
