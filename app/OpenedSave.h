#pragma once
// A save on which the stages before a given one are cleared as a player would have cleared them:
// each chosen and solved in turn by the play state's own progress rules (which open the next stages,
// the stages' characters and end the tutorials), and its clear and the openings shown, as the
// selection shows them when the player comes back. What `game_shot --open-up-to N` starts from.
#include <filesystem>

class OpenedSave {
public:
    // Writes the game's save in `folder` (a new one, or the one there) with stages 1 to `stageNo` - 1
    // cleared; throws std::invalid_argument for a stage number out of 1 to 40.
    static void openUpTo(const std::filesystem::path& folder, int stageNo);
};
