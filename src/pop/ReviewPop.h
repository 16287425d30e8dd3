#pragma once
// The request for a store review, in three steps (`reviewStat`): the question, a second ask, and a
// thank-you with only the no button, centred. A yes in step 2 opens the review page in the browser;
// any no and the second yes store the answer (`reviewFlg` 100), after which it is never offered
// again. `_txtMC`, `_yesBtn` and `_noBtn` show the frame of the current step.
//
// The selection scene makes it at most once per visit, opens it on creation, runs its `play_loop`
// every idle frame and calls `_remove` in its `_delete`. Answers in steps 1 and 2 act at once; the
// closing no of step 3 is dropped while the timeline still plays.
#include "pop/PopClass.h"
#include "runtime/Contract.h"

class ReviewPop : public PopClass<ReviewPop> {
public:
    static constexpr const char* SYMBOL = "ReviewPop";
    static constexpr int BTN_YES = 1;
    static constexpr int BTN_NO = 2;
    static constexpr int REVIEW_DONE = 100; // the stored answer

    using PopClass::PopClass;
    static rt::Contract contract();

    void init(); // binds the buttons; once
    void popOpen() { openCommon(); }
    bool play_loop(); // true while open
    int getReviewStat() const { return reviewStat; }

private:
    void lastStep();

    int reviewStat = 1;
};
