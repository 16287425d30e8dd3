#pragma once
// The log and hint view: the pop-up that shows during a stage either the log of the dialogue read so
// far (log mode, page "log") or the stage's hint and answer (hint mode, pages "hint" and "anser", two
// tabs). The hint and then the answer picture ("ANS_" + tag + "_BMP") are each locked until the
// player has watched one rewarded video for it; an unlock is saved per stage at once and holds for
// good. The view never holds the scene's input. Glossary: anser answer, setumei explanation, minai
// decline ("don't watch"), haikei background, kaiho open.
//
// The game scene and the extra-story scene each draw one as `_logHintPop`, call `init` once when
// they start, append every dialogue line with `pushLogTxt`, open it from their buttons while it is
// closed (`popOpen("hint")`, `popOpen("log")`), call `play_loop` every frame and `_remove` at their
// end. The game scene hands `getLogTxt` to the result view.
//
// Sound behaviour kept on purpose: only a "finished" video unlocks, and what it unlocks is the page
// (and stage) shown when that video was started, whatever the page is when the result arrives.
#include "pop/PopClass.h"
#include "runtime/Contract.h"

#include <memory>
#include <string>

class MyScroll;
class NoAdPop;
namespace rt {
class Library;
class Registry;
class TextField;
} // namespace rt

class LogHintPop : public PopClass<LogHintPop> {
public:
    // Pending presses (`buttonFlg`).
    static constexpr int BTN_HINT = 2;  // the hint tab
    static constexpr int BTN_ANSER = 3; // the answer tab
    static constexpr int BTN_CLOSE = 4; // close or decline
    static constexpr int BTN_AD = 5;    // watch a video

    explicit LogHintPop(const std::any& context);
    ~LogHintPop() override;
    static constexpr const char* SYMBOL = "LogHintPop";

    static rt::Contract contract(); // its own names

    void init(); // binds the buttons, empties the fields and measures the areas; once

    void popOpen(const std::string& page);    // "log", "hint" or "anser"; opens, or turns the page
    void play_loop();                         // the frame step; nothing while closed
    void pushLogTxt(const std::string& text); // shown from the next opening on
    const std::string& getLogTxt() const { return logTxt; }
    void rewardCallBack(const std::string& result); // the result of the video started here
    void changeHintAns();                           // draws the hint or answer page from the saved flags
    void _remove() override;

    const std::string& getPageTag() const { return pageTag; } // the hint-mode page, "" before any

private:
    rt::TextField& field(const char* containerPath) const;
    void bindButtons();
    void minaiBtn();
    void hideAll();
    void showLogPage();
    void showHintPage(int stageNo, const std::string& tag);
    void showAnserPage(int stageNo, const std::string& tag);
    void buildAnserPicture(const std::string& tag);
    void pressAd();
    void stopScrollers();

    std::string pageTag;      // the hint-mode page
    std::string modeTag;      // the page asked for at the last opening: "log" means log mode
    std::string logTxt;       // the whole log
    int addLogFlg = 0;        // 1: text appended since the log field was last filled
    std::string hintText;     // composed once
    bool anserBuilt = false;  // the answer picture was looked up
    std::string videoPageTag; // the page shown when the running video started; "" when none runs
    int videoStageNo = 0;     // the stage selected then
    double logDefaultHeight = 0, anserDefaultHeight = 0; // the areas' heights with empty fields
    std::unique_ptr<MyScroll> logScroll, anserScroll;    // built on first need
    std::shared_ptr<NoAdPop> noAdPop;                    // the drawn `_noAdPop`
};
