#pragma once
// What some example screens start from, for the tests that play them: a save past the first-play
// tutorial with the first stages open.
#include "GameSession.h"
#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "system/MySqlLite.h"

#include <gtest/gtest.h>

#include <filesystem>

class ShotSave {
public:
    // The game's own first save in `save`, with the tutorial flag set, stages 2 to `openTo` open and
    // stages 1 to `solved` solved.
    static void finishTutorial(const std::filesystem::path& save, int openTo, int solved = 0) {
        GameSessionDef def;
        def.saveFolder = save;
        def.replayable = true;
        GameSession session(def);
        session.loop().frames(30);
        for (int stageNo = 2; stageNo <= openTo; ++stageNo) // a stage's state moves one step at a time
            for (int state : {Tables::STEP_KAIHO_TAIKI, Tables::STEP_TAIKI})
                session.game().pro->changeStageStat(stageNo, state);
        for (int stageNo = 1; stageNo <= solved; ++stageNo)
            for (int state : {Tables::STEP_CLEAR_TAIKI, Tables::STEP_CLEAR})
                session.game().pro->changeStageStat(stageNo, state);
        session.game().pro->_loop();
        session.game().so->data["tutorial"] = 1;
        ASSERT_TRUE(session.game().so->flush());
    }

    // Over such a save: stages 2 and 3 cleared and their after-stories seen, which opens the
    // first extra story (announced already); the people of those stages met, the grandmother's and
    // the boy's profiles read.
    static void meetFirstStages(const std::filesystem::path& save) {
        GameSessionDef def;
        def.saveFolder = save;
        def.replayable = true;
        GameSession session(def);
        session.loop().frames(30);
        Pro& pro = *session.game().pro;
        for (int stageNo = 2; stageNo <= 3; ++stageNo) // two clears: no review request yet
            for (int state = pro.getStageStatFlg(stageNo) + 1; state <= Tables::STEP_CLEAR; ++state)
                pro.changeStageStat(stageNo, state);
        for (int stageNo : {2, 3})
            pro.setDogaScenarioKaihoFlg(stageNo);
        session.game()._tables->checkAddStat();
        pro.changeAddStat(1, Tables::STEP_ADD_TAIKI);
        for (int charNo : {1, 2, 3, 4})
            pro.changeCharStat(charNo, Tables::STEP_CHAR_KAIHO);
        for (int charNo : {1, 4})
            pro.changeCharStat(charNo, Tables::STEP_CHAR_LOOK);
        pro._loop();
        ASSERT_TRUE(session.game().so->flush());
    }
};
