#pragma once
// The stage selection: the main stages as pages of four stage frames (`PageMC`), one page shown at a
// time and turned by the arrows `_leftBtn` and `_rightBtn` or by a swipe, with one page dot per page
// in the footer. On arrival it opens the page of the last chosen stage, announces newly opened extra
// stories (`NoticePop`), plays the clear and then the unlock animations of the shown page (other
// pages when they are shown), offers the review request once per visit and the preview notice once
// per run. A tap on a playable stage starts it in the game scene (`startStage`). The help button
// `_hatenaBtn` opens the help page, which freezes the scene while it shows. The character button
// `_charSelectBtn` opens the character list (`CharSelectPop`), whose pick opens the profile
// (`ProfilePop_1`); its new mark plays while some character is open but not yet viewed. The extra-story
// button `_addBtn` opens the extra-story list (`AddPop`) and, pressed again, closes it; a story picked
// there opens its conditions (`CondiPop`). The rows of the profile and of the conditions open the stage
// confirmation (`ConfirmPop`) through `confirmCallBackfunc`.
//
// Input handlers only set requests, which the frame step takes and clears at its start; requests
// made while the first page opens, while clear or unlock animations run or while a page turns are
// dropped. It is the one scene held waiting (`_taiki`, `_fukki`) under the extra-story scene.
// Glossary: gamen screen, obi band, hatena question mark, yokoku preview, taiki wait, kaiho open.
#include "system/SceneClip.h"

#include "runtime/Geometry.h"

#include <memory>
#include <string>
#include <vector>

class GameContext;
class PageMC;
class NoticePop;
class ReviewPop;
class YokokuPop;
class HatenaPop;
class TaikiPop;
class ConfirmPop;
class AddPop;
class CondiPop;
class CharSelectPop;
class ProfilePop_1;

class SelectScene : public SceneClip {
public:
    // `sceneStat`
    static constexpr int STEP_END = 0;         // handed over to the game scene
    static constexpr int STEP_START = 1;       // the first page is opening
    static constexpr int STEP_TAIKI = 2;       // waiting for input
    static constexpr int STEP_CLEAR_KAIHO = 3; // clear animations of the page run
    static constexpr int STEP_KAIHO = 4;       // unlock animations of the page run
    static constexpr int STEP_CHAR_SELECT = 5; // the character list is open
    static constexpr int STEP_ADD = 6;         // the extra-story list is open
    static constexpr int STEP_NOTICE_POP = 7;  // the notice of new extra stories is open

    static constexpr int SWIPE_MS = 300;   // a release this long after the press is no swipe
    static constexpr double SWIPE_PX = 80; // nor one this close to it, horizontally
    static constexpr int BGM_FADE_MS = 1000;

    explicit SelectScene(GameContext& game);
    ~SelectScene() override;
    const char* kind() const override { return "SelectScene"; }

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;
    void _fukki() override;

    // Records the stage and starts it in the game scene; the one way into a stage from here.
    void startStage(int stageNo);
    // Shows or hides the waiting overlay, made on the first call; for the pop-ups that ask for a video.
    void taikiCallBackfunc(bool show);
    // Opens the stage confirmation for a main stage ("normal") or an extra story ("add"); for the
    // lists' story rows.
    void confirmCallBackfunc(int no, const std::string& type);
    // Opens the conditions of an extra story; for the extra-story list.
    void condiCallBackfunc(int addNo);
    // Records the character as viewed and opens its profile; for the character list.
    void profileCallBackfunc(int charNo);

    int getSceneStat() const { return sceneStat; }
    int getPageNo() const { return pageNo; }
    int getPageMax() const { return PAGE_MAX; }
    int getMoveFlg() const { return moveFlg; } // the incoming page while a page turns, else 0

private:
    void bindControls();
    void makePages();
    void openFirstPage();
    void layoutDots();
    void setArrowsAndDots();
    void startFooter();
    void takeConfirmPop();
    void takeListPops();
    void newMarkCheck();
    bool charSelectStep(); // state 5
    bool addStep();        // state 6
    void addButton();
    bool stateStep();    // step 3; false: the frame step ends
    bool pageMoveStep(); // step 4; false: the frame step ends
    void arrivalStep();  // step 5
    void offerPops();
    void swipeStep(int& stageTap, int touchEvent);
    void pageMoveStart(int direction);
    void buttonStep(int button);
    void putOnTop(const char* name);
    template <class Pop> std::shared_ptr<Pop> makePop(const char* name);
    PageMC& page(int no) const { return *PAGE_ARR[no]; }

    int sceneStat = STEP_START;
    // Requests, taken and cleared at the start of the frame step.
    int pageMoveFlg = 0;        // 1 previous, 2 next
    int touchStageNo = 0;       // a tapped playable stage
    int gamenTouchEventFlg = 0; // 1 pressed, 2 released
    int PAGE_MAX = 1;
    std::vector<std::shared_ptr<PageMC>> PAGE_ARR; // pages 1 to PAGE_MAX; entry 0 empty
    std::vector<rt::Handle> DOT_ARR;               // likewise
    int pageNo = 1;
    double defaultPageX = 0, defaultPageY = 0;
    int moveFlg = 0;    // the incoming page while a page turns
    int moveFlgOld = 0; // the outgoing page
    rt::Point touchDownPoint, touchUpPoint;
    double toucchTime = 0; // ms of the clock when the press was handled
    double saHeight = 0;
    std::shared_ptr<NoticePop> noticePop;
    std::shared_ptr<ReviewPop> reviewPop; // made at most once per visit
    std::shared_ptr<YokokuPop> yokokuPop;
    std::shared_ptr<HatenaPop> hatenaPop;
    std::shared_ptr<TaikiPop> taikiPop;
    std::shared_ptr<ConfirmPop> confirmPop;
    std::shared_ptr<AddPop> addPop;
    std::shared_ptr<CondiPop> condiPop;
    std::shared_ptr<CharSelectPop> charSelectPop;
    std::shared_ptr<ProfilePop_1> profilePop;
    bool checkIniChar = false; // the character list's pages were built in this visit
    rt::Handle leftBtn, rightBtn, footerMC, hatenaBtn, handAnimMC, obiMC, charSelectBtn, addBtn, newMarkMC;
};
