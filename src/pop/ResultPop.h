#pragma once
// The result view, the last screen of a main stage: the stage's number and name with a short
// animation (a label slides in, then header and label move up), then the share, LINE, recommended-apps,
// back-to-selection and log buttons over a 600 x 500 rectangle ad. Glossary: yoko sideways, tate
// upwards, dalay delay, sintyaku news, osusume recommended, haikei background, waku frame.
//
// The game scene draws one as `_resultPop`, calls `init` once when it starts, and from the end of the
// stage on calls `play_loop` every frame. It opens the view with `popOpen` (also as the after-story
// offer's closing callback, which passes "scenario_doga") and gives it the stage log with
// `logTxtSet`. Opening brings the view to the front of its parent, so an offer drawn beside it stays
// beneath. The view leaves only by its select button's scene change; the game scene's removal calls
// `_remove`. Timings at 24 fps after the open animation: a wait of 24 frames, the slide with
// "SE_MEKURU" (29 frames), a wait of 24 frames, the upward move (25 frames), then ready.
#include "pop/PopClass.h"
#include "runtime/Contract.h"
#include "runtime/Geometry.h"

#include <memory>
#include <string>

class LineAtPop;
class MyScroll;
class SharePop;
class ResultPop : public PopClass<ResultPop> {
public:
    bool showsAdSlot() const override { return true; } // the rectangle in its `_adDummy`

    // Animation states beside the base's.
    static constexpr int STEP_ANIM_YOKO = 2;
    static constexpr int STEP_ANIM_YOKO_DALAY = 5;
    static constexpr int STEP_ANIM_TATE_DALAY = 6;
    static constexpr int STEP_ANIM_TATE = 7;
    static constexpr int STEP_LOG = 10;

    // Pending presses (`buttonFlg`).
    static constexpr int BTN_SHARE = 1;
    static constexpr int BTN_SINTYAKU = 2;
    static constexpr int BTN_OSUSUME = 3;
    static constexpr int BTN_SELECT = 4;
    static constexpr int BTN_LOG = 5;
    static constexpr int BTN_LOG_CLOSE = 6;

    static constexpr double TAG_Y = 355;        // the label's row
    static constexpr double TAG_SLIDE = 563;    // how far left of its end the label starts
    static constexpr double HEADER_Y = 455;     // the header's first row
    static constexpr double HEADER_END_Y = 200; // ... and its last
    static constexpr double MOVE_SPEED = 0.8;   // share of a move's distance left after each frame

    explicit ResultPop(const std::any& context);
    ~ResultPop() override;
    static constexpr const char* SYMBOL = "ResultPop";

    static rt::Contract contract(); // its own names

    void init(); // fixes the positions, binds the six buttons, masks the log and makes its scroller

    void popOpen(const std::string& scene = ""); // the scene word changes nothing
    void logTxtSet(const std::string& text);     // the stage log, shown from its first line
    bool play_loop();                            // true while the view animates
    void _remove() override;

    const std::string& getLogTxt() const { return logTxt; }
    SharePop* getSharePop() const { return sharePop.get(); }
    LineAtPop* getLineAtPop() const { return lineAtPop.get(); }

private:
    void bindButtons();
    bool stepFadeIn();
    void startYoko();
    void startTate();
    void ready();
    bool moveStep(rt::Node& mc, rt::Point start, rt::Point end, double& dis, double disMax) const;
    void handleButton(int flg);
    void openSharePop();
    void openLineAtPop();
    void adopt(BasePop& pop);
    void openLog();
    void closeLog();
    void startRectangle();
    void stopRectangle();

    rt::Point tagStartPos, tagEndPos, headerStartPos, headerEndPos;
    double tagDis = 0, tagDisMax = 0, headerDis = 0, headerDisMax = 0;
    double popDelayCnt = 0;
    std::string logTxt;
    double defaultLogContainerHeight = 0; // the empty log container
    std::unique_ptr<MyScroll> myScrollLog;
    std::shared_ptr<SharePop> sharePop;   // made on first use
    std::shared_ptr<LineAtPop> lineAtPop; // made on first use
};
