#pragma once
// The whole game headless on a copy of the shipped assets in which stage row 2 is the test stage
// "FIXTURE": its row in stageData.txt and its dialogue blocks, appended as a block of columns to
// scenarioData.txt, come from the test. Everything else (library, pictures, sounds, the other data
// files) is the shipped one, linked. With `withClass` the class "STAGE_FIXTURE" (DialogueStage) is
// registered, else the tag has no class. The copy is removed with the object.
//
//     FixtureGame game({{"scenario_1", "ぼく", "こんにちは"}, {"end", "", ""}});
//     game.enter();          // the game scene on stage 2, started
//     game.playUntilPuzzle(); // through the title, the opening dialogue, the black fade and talk_1_1
#include "DialogueStage.h"
#include "GameScene.h"
#include "harness/Harness.h"
#include "runtime/Library.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct FixtureRow {
    std::string tag, speaker, speech; // a row of the FIXTURE block; tag "end" closes a step
};

class FixtureGame {
public:
    static constexpr int STAGE_NO = 2;

    // `dogaNum` above 0 offers the after-story after the closing dialogue.
    explicit FixtureGame(const std::vector<FixtureRow>& rows, bool withClass = true, int dogaNum = 0);
    ~FixtureGame();
    FixtureGame(const FixtureGame&) = delete;
    FixtureGame& operator=(const FixtureGame&) = delete;

    void enter();           // from the title into the game scene; returns on the frame it starts
    void playUntilPuzzle(); // taps through every dialogue until the puzzle waits, the first sheet closed
    void tapWindow();       // a tap on the dialogue window's tap area
    void closeManual();     // closes the first tutorial sheet when it is shown
    void talk(const std::string& tag); // the stage asks for a talk; the next puzzle frame starts it

    bool reach(const std::string& sceneClass);
    GameScene& scene() const;
    DialogueStage& stage() const;
    std::string shownText() const; // of the dialogue window
    bool windowShown() const;      // in view and visible

    Harness& h() { return *m_harness; }

private:
    std::filesystem::path m_assets;        // the copy
    std::unique_ptr<rt::Library> m_stages; // the test stage's drawing
    std::unique_ptr<Harness> m_harness;
};
