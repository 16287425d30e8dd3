#pragma once
// The notice of newly opened extra stories, shown on arrival at the stage selection: up to three
// lines "・追加STORY" + circled number + name, for the extra stories whose unlock is pending, in table
// order. It is drawn in the selection scene as `_noticePop` and builds its list when it is drawn,
// making the first listed story the last used one so that the extra-story list opens on its page.
//
// The stories' states move on to "announced" when the notice opens, not when it is built: a scene
// that is built and then superseded before it starts loses no announcement. Stories beyond the third
// pending one keep their state and are listed on a later visit.
//
// The selection scene opens it with a close callback when `getNoticeCnt` is above 0, runs its
// `play_loop` until it has closed and calls `_remove` in its `_delete`. A close pressed while the
// timeline still plays (the opening, or a closing already under way) is dropped.
#include "pop/PopClass.h"
#include "runtime/Contract.h"

#include <functional>
#include <vector>

class NoticePop : public PopClass<NoticePop> {
public:
    static constexpr const char* SYMBOL = "NoticePop";
    static constexpr int TEXT_MAX = 3;
    static constexpr int BTN_CLOSE = 1;

    using PopClass::PopClass;
    static rt::Contract contract();

    int getNoticeCnt() const { return noticeCnt; }
    void popOpen(std::function<void()> callBack); // announces the listed stories
    void popClose();                              // nothing while closed or animating
    bool play_loop();                             // true while open
    void _remove() override;

protected:
    void drawn() override;

private:
    void closeNow();

    int noticeCnt = 0;
    std::vector<int> listed; // the stories on the lines, announced at the opening
    std::function<void()> closeCallBack;
};
