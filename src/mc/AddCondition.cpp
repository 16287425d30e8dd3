/*
 * Lists an extra story's condition stages from the tables and counts those whose after-story flag
 * is set in the player's progress.
 */
#include "mc/AddCondition.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/Pro.h"

#include <algorithm>

std::vector<int> AddCondition::stages(GameContext& game, int addNo) {
    std::vector<int> list;
    for (int condiNo = 1; condiNo <= Tables::ADD_CONDITION_MAX; ++condiNo) {
        const std::string tag = game._tables->getAddStageCondi(addNo, condiNo);
        if (tag == "none") break;
        list.push_back(game._tables->getStageNoByTag(tag));
    }
    return list;
}

bool AddCondition::done(GameContext& game, int stageNo) {
    // A number of 0 or less is never done, yet it still counts in the size of the list.
    return stageNo > 0 && game.pro->getDogaScenarioKaihoFlg(stageNo) > 0;
}

int AddCondition::doneCount(GameContext& game, int addNo) {
    const auto list = stages(game, addNo);
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](int no) { return done(game, no); }));
}
