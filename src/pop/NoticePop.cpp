/*
 * Lists the added stories that wait to be announced, filling the lines in `drawn` and moving the
 * stories to their next state in `popOpen`. `listed` carries their numbers between the two, and a
 * close by button or by `popClose` ends in `closeNow`, which runs the caller's callback.
 */
#include "pop/NoticePop.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "runtime/TextField.h"

#include <string>

namespace {

std::string lineName(int line) {
    return "_condi" + std::to_string(line) + "Txt";
}

} // namespace

rt::Contract NoticePop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_closeBtn", rt::ChildKind::Symbol}};
    for (int line = 1; line <= TEXT_MAX; ++line)
        c.children.push_back({"_dialogMC/" + lineName(line), rt::ChildKind::Text});
    return c;
}

void NoticePop::drawn() {
    PopClass::drawn();
    for (int line = 1; line <= TEXT_MAX; ++line) {
        auto& field = dynamic_cast<rt::TextField&>(part(lineName(line).c_str()));
        field.setText("");
        field.setTouchEnabled(false);
    }
    if (!game) return; // drawn without a game (lint)
    bindPress("_closeBtn", BTN_CLOSE);
    GameContext& app = *game;
    // Stops once the TEXT_MAX lines are full; further waiting stories keep their state.
    for (int addNo = 1; addNo <= app._tables->getAddNum() && noticeCnt < TEXT_MAX; ++addNo) {
        if (app.pro->getAddStatFlg(addNo) != Tables::STEP_ADD_KAIHO_TAIKI) continue;
        ++noticeCnt;
        dynamic_cast<rt::TextField&>(part(lineName(noticeCnt).c_str()))
            .setText("・追加STORY" + Tables::getFixedNo(addNo) + app._tables->getAddStageName(addNo));
        // The first story found becomes the selected one.
        if (listed.empty()) app.pro->setAddNo(addNo);
        listed.push_back(addNo);
    }
}

void NoticePop::popOpen(std::function<void()> callBack) {
    closeCallBack = std::move(callBack);
    // The state changes at opening and not at drawing, so a notice never opened leaves its stories
    // waiting.
    for (const int addNo : listed)
        game->pro->changeAddStat(addNo, Tables::STEP_ADD_TAIKI);
    listed.clear();
    openCommon();
}

bool NoticePop::play_loop() {
    if (stat == 0) return false;
    if (takePress() == BTN_CLOSE && !isPlaying()) closeNow();
    return true;
}

void NoticePop::popClose() {
    if (stat == 0 || isPlaying()) return;
    closeNow();
}

void NoticePop::closeNow() {
    closeCommon();
    if (closeCallBack) closeCallBack();
}

void NoticePop::_remove() {
    // Dropped first, so a removed notice can't call back into its owner.
    closeCallBack = nullptr;
    BasePop::_remove();
}
