#pragma once
// The selection's browsing screens as a player reaches them: the character list, its profile, the
// extra-story list and its conditions, opened by touches, with helpers that set the states of
// characters and extra stories the way play moves them (one step at a time).
#include "GameScene.h"
#include "SelectTestGame.h"
#include "pop/AddPop.h"
#include "pop/CharSelectPop.h"
#include "pop/CondiPop.h"
#include "pop/ProfilePop_1.h"
#include "pop/ProfilePop_2.h"

#include <string>

class BrowseGame : public SelectTestGame {
public:
    static constexpr const char* CHARS = "SelectScene/_charSelectPop/_dialogMC/";
    static constexpr const char* PROFILE = "SelectScene/_profilePop/_dialogMC/";
    static constexpr const char* ADD = "SelectScene/_addPop/_dialogMC/";
    static constexpr const char* CONDI = "SelectScene/_condiPop/_dialogMC/";
    static constexpr const char* GAME_CHARS = "GameScene/_charSelectPop/_dialogMC/";
    static constexpr const char* GAME_PROFILE = "GameScene/_profilePop/_dialogMC/";
    static constexpr int OPEN_FRAMES = 12; // past a pop-up's opening

    explicit BrowseGame(HarnessDef def = {}) : SelectTestGame(std::move(def)) {}

    // The selection idle on page 5, so that no arrival animation moves the states a case sets.
    bool enterIdle() {
        if (!reach("TitleScene")) return false;
        h.game().pro->setSelectStageNo(20);
        return enter() && sel.waitIdle();
    }
    // Past the first-play tutorial (stage 1 cleared), so that the game scene shows its buttons.
    void finishTutorial() {
        setState(1, Tables::STEP_TAIKI);
        h.game().pro->setSelectStageNo(1);
        h.game().pro->setStageClearFlg();
    }
    // Stage `stageNo` played from the title, once its dialogue runs and the scene's buttons answer: its
    // opening or, with `afterReplay`, its after-story replayed (the stage cleared, its after-story open).
    bool enterStage(int stageNo, bool afterReplay) {
        if (!reach("TitleScene")) return false;
        finishTutorial();
        setState(stageNo, afterReplay ? Tables::STEP_CLEAR : Tables::STEP_TAIKI);
        if (afterReplay) h.game().pro->setDogaScenarioKaihoFlg(stageNo);
        h.game().pro->setCheckAfterFlg(afterReplay);
        h.game().pro->setSelectStageNo(stageNo);
        h.game().sceneController->toScene("GameScene");
        return waitStageDialogue(afterReplay);
    }
    bool waitStageDialogue(bool afterReplay) {
        const int step = afterReplay ? GameStep::STEP_SCENARIO_3 : GameStep::STEP_SCENARIO_1;
        return h.reach("GameScene", 480) &&
               h.until([&] { return dynamic_cast<GameScene&>(h.at("GameScene")).getStageStat() == step; },
                       480);
    }
    void openGameChars() { tapOpen("GameScene/_charSelectBtn"); }
    CharSelectPop& gameChars() const {
        return dynamic_cast<CharSelectPop&>(h.at("GameScene/_charSelectPop"));
    }
    ProfilePop_2& gameProfile() const { return dynamic_cast<ProfilePop_2&>(h.at("GameScene/_profilePop")); }
    std::string stageFrame(bool after, int no) const {
        return std::string(GAME_CHARS) + "_charStagePage/" + (after ? "_afterCharWaku" : "_mainCharWaku") +
               std::to_string(no) + "MC";
    }
    void setChar(int charNo, int state) {
        for (int s = h.game().pro->getCharStatFlg(charNo) + 1; s <= state; ++s)
            h.game().pro->changeCharStat(charNo, s);
    }
    void setAdd(int addNo, int state) {
        for (int s = h.game().pro->getAddStatFlg(addNo) + 1; s <= state; ++s)
            h.game().pro->changeAddStat(addNo, s);
    }
    void tapOpen(const std::string& path) {
        h.tap(path);
        h.frames(OPEN_FRAMES);
    }
    void openChars() { tapOpen("SelectScene/_charSelectBtn"); }
    void openAdd() { tapOpen("SelectScene/_addBtn"); }
    CharSelectPop& chars() const { return dynamic_cast<CharSelectPop&>(h.at("SelectScene/_charSelectPop")); }
    ProfilePop_1& profile() const { return dynamic_cast<ProfilePop_1&>(h.at("SelectScene/_profilePop")); }
    AddPop& add() const { return dynamic_cast<AddPop&>(h.at("SelectScene/_addPop")); }
    CondiPop& condi() const { return dynamic_cast<CondiPop&>(h.at("SelectScene/_condiPop")); }
    std::string listFrame(int page, int waku) const {
        return std::string(CHARS) + "_charPage" + std::to_string(page) + "/_charWaku" + std::to_string(waku) +
               "MC";
    }
    std::string addBox(int page, int box) const {
        return std::string(ADD) + "_addPage" + std::to_string(page) + "/_waku" + std::to_string(box) + "MC";
    }
    std::string place(int slot) const {
        return std::string(CHARS) + "_charKankeiMC/_zoomMC/_charWaku" + std::to_string(slot) + "MC";
    }
    std::string profileRow(int n) const {
        return std::string(PROFILE) + "_containerMC/_stage" + std::to_string(n) + "Btn";
    }
};
