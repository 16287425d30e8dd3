#pragma once
// The extra-story scene: plays one extra story (the play state's selected one): a title card with
// the story's circled number and name that fades in, holds and slides to its resting place while the
// screen's fade layer lifts, then the story's dialogue line by line with the typewriter over the
// story's background (`STAGE_SPECIAL`), and last a photo card; a tap on the card once it has played
// returns to the waiting selection scene, or starts a new one when none waits. The dialogue plays in
// the shared `DialogueWindow`; this scene gives the rows' tags their extra-story meaning.
//
// Started by the condition pop-up with `addScene` (the selection waits under it) or by the
// confirmation pop-up with `toScene`, after the story's video has been watched. It reads and changes
// no extra-story state. Presses made before the dialogue starts (the 84 frames of the title card and
// its slide) are dropped, as is any press of a frame that is not acted on.
//
// Sound behaviour kept on purpose: a "delay" tag without a whole number above 0 is a plain line
// (its "change" still done), warned with the tag and the row, rather than a window that never
// comes back. Glossary: kaiwa talk, haikei background, taiki wait, fukki return.
#include "system/SceneClip.h"

#include "Tables.h"
#include "common/DialogueWindow.h"
#include "runtime/Geometry.h"

#include <memory>
#include <string>
#include <vector>

class GameContext;
class LogHintPop;
class STAGE_SPECIAL;

class SpecialScene : public SceneClip, private DialogueWindow::Owner {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_HEADER = 1;
    static constexpr int STEP_TALK = 2;
    static constexpr int BTN_KAIWA = 1; // `buttonFlg`: the dialogue window
    static constexpr int BTN_LOG = 8;   // the log button
    static constexpr int BGM_FADE_MS = 600;

    explicit SpecialScene(GameContext& game);
    ~SpecialScene() override;
    const char* kind() const override { return "SpecialScene"; }

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;

    int getStageStat() const { return stageStat; }
    int getHeaderStatFlg() const { return headerStatFlg; }
    const std::vector<std::string>& warnings() const { return warningLog; }

private:
    void takeLayout();
    void bindInput();
    bool createStage();
    void writeTitles();
    bool headerLoop(); // false: the frame ends here
    void headerMoveStart();
    void headerMoveLoop();
    void headerEnd();
    void kaiwaStart();
    void showRow(const Tables::ScenarioRow& row) override;
    void delayStart(const std::string& tag);
    void delayOver() override;
    void blockEnded() override { kaiwaEnd(); }
    void kaiwaEnd();
    void cardLoop();
    void onEnd();
    void warn(const std::string& what);

    double saHeight = 0;
    int selectNo = 0;
    std::string stageName, stageTag;
    int stageEndBgmNo = 0, stageHaikei = 0;
    int headerStatFlg = 0;
    int headerStatDelayCnt = 0;
    rt::Point headerStartPos, headerEndPos;
    double headerDis = 0, headerDisMax = 0;
    int headerMoveFlg = 0;
    static constexpr double headerMoveSpeed = 0.8;
    double headerStandardY = 0;
    int stageStat = STEP_HEADER;
    int buttonFlg = 0;
    int charChangeAfterDelayFlg = 0;
    int cardFlg = 0;
    std::unique_ptr<DialogueWindow> dialogue; // null when the layout has no window
    std::vector<std::string> warningLog;
    rt::Handle titleMC, miniTitleMC, headerFadeMC, gameAreaMC, logBtn, photoAnimMC, photoMC, closeMC, obiMC,
        hayaokuriMC;
    std::shared_ptr<LogHintPop> logHintPop;
    std::shared_ptr<STAGE_SPECIAL> stageMC;
};
