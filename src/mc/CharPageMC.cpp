/*
 * Lays out the characters of the selected stage in two rows of up to three boxes. `drawn` measures
 * the drawn row, loads both character lists and fills only the main row; `setAfterWaku` later
 * reveals the other. `checkAfterFlg` records that step and lets the after boxes into the search
 * order.
 */
#include "mc/CharPageMC.h"

#include "Tables.h"
#include "lib/DrawnPath.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "mc/CharWakuMC.h"
#include "runtime/TextField.h"

#include <string>

namespace {
std::string wakuName(bool after, int no) {
    return std::string(after ? "_afterCharWaku" : "_mainCharWaku") + std::to_string(no) + "MC";
}
} // namespace

rt::Contract CharPageMC::contract() {
    rt::Contract c;
    c.children = {{"_titleMC/_stageNoTxt", rt::ChildKind::Text},
                  {"_titleMC/_stageNameTxt", rt::ChildKind::Text},
                  {"_mainText", rt::ChildKind::Any},
                  {"_afterText", rt::ChildKind::Any}};
    for (bool after : {false, true})
        for (int no = 1; no <= WAKU_MAX; ++no)
            c.children.push_back({wakuName(after, no), rt::ChildKind::Symbol});
    return c;
}

CharWakuMC& CharPageMC::mainWaku(int no) const {
    return dynamic_cast<CharWakuMC&>(DrawnPath::at(*this, wakuName(false, no)));
}

CharWakuMC& CharPageMC::afterWaku(int no) const {
    return dynamic_cast<CharWakuMC&>(DrawnPath::at(*this, wakuName(true, no)));
}

void CharPageMC::drawn() {
    for (const char* still : {"_titleMC", "_mainText", "_afterText"})
        Tutility::toEnabled(DrawnPath::at(*this, still), false);
    // Measured before `fillRow` moves any box, because both rows are spread over this same span.
    habaMinX = mainWaku(1).x();
    habaMaxX = mainWaku(WAKU_MAX).x();
    habaWidth = mainWaku(1).width();
    DrawnPath::at(*this, "_afterText").setVisible(false);
    for (int no = 1; no <= WAKU_MAX; ++no) {
        // The after row starts hidden and without touches; `fillRow` gives them back to the boxes
        // it fills.
        afterWaku(no).setVisible(false);
        Tutility::toEnabled(afterWaku(no), false);
    }
    if (!game) return; // drawn without a game (lint)
    GameContext& app = *game;
    stageNo = app.pro->getStageSelectNo();
    dynamic_cast<rt::TextField&>(DrawnPath::at(*this, "_titleMC/_stageNameTxt"))
        .setText(app._tables->getStageName(stageNo));
    dynamic_cast<rt::TextField&>(DrawnPath::at(*this, "_titleMC/_stageNoTxt"))
        .setText(Tables::getTwoDigitNo(stageNo));
    mainCharNoArr = app._tables->getCharOfMainStage(stageNo);
    afterCharNoArr = app._tables->getCharOfAfterStage(stageNo);
    fillRow(false, mainCharNoArr);
    bindTap();
}

// A row of n frames other than three is spread with equal gaps at both ends and between them.
void CharPageMC::fillRow(bool after, const std::vector<int>& chars) {
    // Characters beyond the third are dropped.
    const int n = static_cast<int>(std::min<std::size_t>(chars.size(), WAKU_MAX));
    // With the end positions at 100 and 500 and a width of 80, two boxes leave a gap of (400 -
    // 160) / 3 = 80, and their x become 220 and 380. One box lands at 300, the middle.
    const double gap = (habaMaxX - habaMinX - n * habaWidth) / (n + 1);
    for (int no = 1; no <= WAKU_MAX; ++no) {
        CharWakuMC& waku = after ? afterWaku(no) : mainWaku(no);
        waku.setVisible(no <= n);
        if (no > n) continue;
        waku.changeWaku(chars[no - 1]);
        if (after) Tutility::toEnabled(waku, true);
        // Three boxes keep their drawn places. The half width is added because x is taken as the
        // box's centre.
        if (n != WAKU_MAX) waku.setX(habaMinX + gap + habaWidth / 2 + (no - 1) * (habaWidth + gap));
    }
}

void CharPageMC::setAfterWaku() {
    // Without after-story characters the heading stays hidden and the search order keeps to the
    // main row.
    if (afterCharNoArr.empty()) return;
    DrawnPath::at(*this, "_afterText").setVisible(true);
    fillRow(true, afterCharNoArr);
    checkAfterFlg = true;
}

void CharPageMC::changeVisibleNew(int charNo) {
    // The search does not stop at a match, since one character can stand in both rows.
    for (int no = 1; no <= WAKU_MAX; ++no)
        for (CharWakuMC* waku : {&mainWaku(no), &afterWaku(no)})
            if (waku->getCharNo() == charNo) waku->changeVisibleNew();
}

// Main 1, after 1, main 2, after 2, main 3, after 3; the after row only once it shows.
std::vector<CharWakuMC*> CharPageMC::searchOrder() const {
    std::vector<CharWakuMC*> order;
    for (int no = 1; no <= WAKU_MAX; ++no) {
        order.push_back(&mainWaku(no));
        // The order has three boxes, or six once the after row shows. Boxes hidden for want of a
        // character are included.
        if (checkAfterFlg) order.push_back(&afterWaku(no));
    }
    return order;
}

void CharPageMC::_remove() {
    // Boxes are reached by name, so their own clean-up comes before `removeChildren`.
    unbind();
    for (int no = 1; no <= WAKU_MAX; ++no) {
        mainWaku(no)._remove();
        afterWaku(no)._remove();
    }
    removeChildren();
}
