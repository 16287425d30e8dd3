#pragma once
// The condition stages of an extra story, as the list and the condition pop-up show them: the
// stages named by its condition columns, read up to the first "none" (a column after it counts for
// nothing), and how many of them have their after-story open. No state.
#include <vector>

class GameContext;

class AddCondition {
public:
    AddCondition() = delete;

    static std::vector<int> stages(GameContext& game, int addNo); // stage rows, in column order
    static bool done(GameContext& game, int stageNo);             // its after-story is open
    static int doneCount(GameContext& game, int addNo);
};
