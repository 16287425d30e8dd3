#include "OpenedSave.h"

#include "GameSession.h"
#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "system/MySqlLite.h"

#include <stdexcept>

namespace {

// The selection shows an opening before the stage can be chosen, and a clear when the player is back.
void shown(Pro& pro, int stageNo) {
    if (pro.getStageStatFlg(stageNo) == Tables::STEP_KAIHO_TAIKI)
        pro.changeStageStat(stageNo, Tables::STEP_TAIKI);
    if (pro.getStageStatFlg(stageNo) == Tables::STEP_CLEAR_TAIKI)
        pro.changeStageStat(stageNo, Tables::STEP_CLEAR);
}

} // namespace

void OpenedSave::openUpTo(const std::filesystem::path& folder, int stageNo) {
    GameSessionDef def;
    def.saveFolder = folder;
    def.replayable = true;
    GameSession session(def);
    session.loop().frames(30); // the title
    Pro& pro = *session.game().pro;
    if (stageNo < 1 || stageNo > pro.STAGE_MAX)
        throw std::invalid_argument("--open-up-to takes a stage from 1 to " + std::to_string(pro.STAGE_MAX));
    for (int cleared = 1; cleared < stageNo; ++cleared) {
        shown(pro, cleared);
        pro.setSelectStageNo(cleared);
        pro.setStageClearFlg();
        shown(pro, cleared);
    }
    for (int opened = stageNo; opened <= pro.STAGE_MAX; ++opened)
        shown(pro, opened);
    pro.stageClearFlg = 0; // the player has been back at the selection since
    pro._loop();
    if (!session.game().so->flush())
        throw std::runtime_error("the save in " + folder.string() + " was not written");
}
