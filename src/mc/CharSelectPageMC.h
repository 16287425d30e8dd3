#pragma once
// A list page of the character pop-up in the selection: nine frames (`_charWaku1MC` to
// `_charWaku9MC`) for nine consecutive characters of the table; frames past the last character are
// hidden and cannot be picked. Made by the pop-up, filled once with `setPage`, removed with it.
#include "lib/DrawnClass.h"
#include "mc/CharPickPage.h"
#include "runtime/Contract.h"

#include <array>

class CharSelectPageMC : public DrawnClass<CharSelectPageMC, CharPickPage> {
public:
    static constexpr const char* SYMBOL = "CharSelectPageMC";
    static constexpr int HITOWAKU_MAX = 9; // frames a page

    explicit CharSelectPageMC(const std::any& context) : DrawnClass(context) {}
    static rt::Contract contract();

    void setPage(int no);            // page `no`: characters (no - 1) x 9 + 1 on
    void changeVisibleNew(int waku); // the new mark of frame 1 to 9
    int getPageNo() const { return pageNo; }
    CharWakuMC& waku(int no) const; // frame 1 to 9
    void _remove();

protected:
    void drawn() override;
    std::vector<CharWakuMC*> searchOrder() const override;

private:
    int pageNo = 0;
};
