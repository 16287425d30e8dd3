#pragma once
// The stage selection's question of what to do with one story picked from a list: a main stage
// (mode "normal": play it again, or watch one rewarded video to see its after-story) or an extra
// story (mode "add": watch one rewarded video to see it). Every viewing from here costs a video, also
// when the story was seen before. The after-story button is usable (frame 2) only once the stage is
// cleared and has an after-story; the stage box then shows the clear photo, else the opened photo.
//
// It is drawn in the selection scene as `_confirmPop`; the scene binds it once with `setCallBack` and
// opens it through its confirm callback. The dialog takes no touch until the open animation has
// reached its end, and a close pressed during the close animation is dropped. A finished video or the
// play button leaves the pop-up open while the scene change takes the whole scene away.
//
// Kept sound on purpose: playing a stage whose opening is not yet shown on its page (opened, state 1)
// first makes it playable (state 2), since a clear is recorded only from there.
// Glossary: setumei explanation, doga video, taiki wait.
#include "pop/PopClass.h"
#include "runtime/Contract.h"

#include <functional>
#include <memory>
#include <string>

class NoAdPop;

class ConfirmPop : public PopClass<ConfirmPop> {
public:
    static constexpr const char* SYMBOL = "ConfirmPop";
    static constexpr const char* MODE_NORMAL = "normal";
    static constexpr const char* MODE_ADD = "add";

    using TaikiCallBack = std::function<void(bool show)>;   // the owner's waiting overlay
    using StartCallBack = std::function<void(int stageNo)>; // the owner's start of a main stage

    explicit ConfirmPop(const std::any& context);
    ~ConfirmPop() override;
    static rt::Contract contract();

    void setCallBack(TaikiCallBack taiki, StartCallBack start); // once, by the scene's start
    void popOpen(int no, const std::string& mode);
    void dogaCallBack(const std::string& result); // the rewarded video's result
    void changeAdBtnEnabled(bool enabled);        // both video buttons
    void _remove() override;

protected:
    void drawn() override;

private:
    void openNormal();
    void openAdd();
    void goMainBtn();
    void videoBtn();
    void closeBtn();
    void finishNormal();
    void finishAdd();
    void taiki(bool show) const;

    int stageNo = 0;
    std::string stageStr = MODE_NORMAL;
    TaikiCallBack taikiCallcallBackFunc;
    StartCallBack startCallBack;
    std::shared_ptr<NoAdPop> noAdPop; // the drawn `_noAdPop`
};
