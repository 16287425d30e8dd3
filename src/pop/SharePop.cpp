/*
 * Composes what will be shared when the dialog opens and holds it for a later press: popOpen fills
 * the two strings and the picture, and play_loop passes them on. Each opening overwrites them, so
 * a reused dialog follows the currently selected stage.
 */
#include "pop/SharePop.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "runtime/TextField.h"
#include "system/MyShare.h"

rt::Contract SharePop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_closeBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_shareBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_shareTitleTxt", rt::ChildKind::Text},
                  {"_dialogMC/_shareTxt", rt::ChildKind::Text}};
    c.pictures = {"SHARE_BMP"};
    return c;
}

void SharePop::init() {
    bindPress("_closeBtn", BTN_CLOSE);
    bindPress("_shareBtn", BTN_SHARE);
}

void SharePop::popOpen(const std::string& scene) {
    openCommon();
    const int stageNo = game->pro->getStageSelectNo();
    // Any scene other than "title" gets the stage form: stage 3 gives ステージ03 followed by its name
    // in 「」.
    shareTitlStr = scene == "title" ? "野原＆そよ風＆おはなし"
                                    : "ステージ" + Tables::getTwoDigitNo(stageNo) + "「" +
                                          game->_tables->getStageName(stageNo) + "」";
    const std::string address = "http://" + game->domain + "/" + game->push_app_id;
    shareStr = "なぞ解きゲーム「ひなたみちのき」\nアプリ→" + address + "\n#" + game->appName;
    shareBitmap = game->bitmapDataMaster->getShareBmp("SHARE_BMP");
    // The strings are already stored, so the getters and the share button do not depend on this
    // lookup.
    if (auto* dialog = childByName("_dialogMC")) {
        dialog->childAs<rt::TextField>("_shareTitleTxt")->setText(shareTitlStr);
        dialog->childAs<rt::TextField>("_shareTxt")->setText(shareStr);
    }
}

// Presses while the timeline still plays (opening or closing) are dropped.
bool SharePop::play_loop() {
    if (stat == 0) return false;
    // Taken before the playing check, so a press made during an animation is used up instead of
    // acting later.
    const int flg = takePress();
    if (isPlaying()) return true;
    if (flg == BTN_SHARE)
        game->myShare->shareStrImage(shareTitlStr + " \n" + shareStr, shareBitmap);
    else if (flg == BTN_CLOSE)
        closeCommon();
    return true;
}

void SharePop::_remove() {
    shareBitmap.reset();
    BasePop::_remove();
}
