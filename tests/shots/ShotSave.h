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
};
