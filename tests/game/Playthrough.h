#pragma once
// The scripted player's playthrough: one row per main stage, solved by touches from its puzzle's first
// still frame, and the play of a row from the title or the selection to its result, its after-story
// and back to the selection. The playthrough tests and the whole-story benchmark play these rows.
#include "StagePlayer.h"

#include <functional>
#include <vector>

struct PlaythroughRow {
    const char* tag;
    int stageNo;
    std::function<void(Player&)> solve; // from the puzzle's first still frame to the clear
};

// Every row in stage order, the first stage first.
const std::vector<PlaythroughRow>& playthroughRows();

// The row's stage played: from the title's start (`fromTitle`, the first stage of a new save) or
// chosen on the selection, to its clear, result and after-story, and back to the selection.
void playRow(Player& p, const PlaythroughRow& row, bool fromTitle);
