#pragma once
// The stage page of the character pop-up in the game scene: the stage's number and name, a row of
// up to three frames for the characters of its main story and, once `setAfterWaku` has been called
// (the after-story is open), a second row for those of its after-story. A row of other than three
// is spread evenly over the span of the drawn main row. It fills itself when drawn, for the stage
// being played, and is never filled again but for the after row. Made and removed by the pop-up.
#include "lib/DrawnClass.h"
#include "mc/CharPickPage.h"
#include "runtime/Contract.h"

#include <vector>

class CharPageMC : public DrawnClass<CharPageMC, CharPickPage> {
public:
    static constexpr const char* SYMBOL = "CharPageMC";
    static constexpr int WAKU_MAX = 3; // frames a row

    explicit CharPageMC(const std::any& context) : DrawnClass(context) {}
    static rt::Contract contract();

    void setAfterWaku();               // shows the after row; nothing without after characters
    void changeVisibleNew(int charNo); // the new mark of every frame showing the character
    CharWakuMC& mainWaku(int no) const;
    CharWakuMC& afterWaku(int no) const;
    bool getCheckAfterFlg() const { return checkAfterFlg; }
    void _remove();

protected:
    void drawn() override;
    std::vector<CharWakuMC*> searchOrder() const override;

private:
    void fillRow(bool after, const std::vector<int>& chars);

    int stageNo = 0;
    std::vector<int> mainCharNoArr, afterCharNoArr;
    double habaMinX = 0, habaMaxX = 0, habaWidth = 0; // the span a row is laid out in
    bool checkAfterFlg = false;
};
