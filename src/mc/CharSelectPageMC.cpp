/*
 * Lays a run of consecutive character numbers over the drawn frames and gives the shared tap
 * search those frames in the order 1 to 9.
 */
#include "mc/CharSelectPageMC.h"

#include "lib/DrawnPath.h"
#include "lib/Pro.h"
#include "mc/CharWakuMC.h"

#include <string>

namespace {
std::string wakuName(int no) {
    return "_charWaku" + std::to_string(no) + "MC";
}
} // namespace

rt::Contract CharSelectPageMC::contract() {
    rt::Contract c;
    for (int no = 1; no <= HITOWAKU_MAX; ++no)
        c.children.push_back({wakuName(no), rt::ChildKind::Symbol});
    return c;
}

void CharSelectPageMC::drawn() {
    bindTap();
}

CharWakuMC& CharSelectPageMC::waku(int no) const {
    return dynamic_cast<CharWakuMC&>(DrawnPath::at(*this, wakuName(no)));
}

void CharSelectPageMC::setPage(int no) {
    pageNo = no;
    // Without a context the maximum is 0, so page 1 and later pages show no frame.
    const int charMax = game ? game->pro->CHAR_MAX_ : 0;
    for (int i = 1; i <= HITOWAKU_MAX; ++i) {
        // Page 2 gives frame 1 character 10 and frame 9 character 18; with 14 characters, frames 6
        // to 9 are hidden.
        const int charNo = (no - 1) * HITOWAKU_MAX + i;
        waku(i).setVisible(charNo <= charMax);
        // A hidden frame is not filled, so a fresh one keeps stat 0, which makes the tap search
        // pick nothing there.
        if (charNo <= charMax) waku(i).changeWaku(charNo);
    }
}

void CharSelectPageMC::changeVisibleNew(int no) {
    if (no >= 1 && no <= HITOWAKU_MAX) waku(no).changeVisibleNew();
}

std::vector<CharWakuMC*> CharSelectPageMC::searchOrder() const {
    std::vector<CharWakuMC*> order;
    for (int no = 1; no <= HITOWAKU_MAX; ++no)
        order.push_back(&waku(no));
    return order;
}

void CharSelectPageMC::_remove() {
    unbind();
    // The frames are found by name among the children, so this must come before `removeChildren`.
    for (int no = 1; no <= HITOWAKU_MAX; ++no)
        waku(no)._remove();
    removeChildren();
}
