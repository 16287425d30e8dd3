#pragma once
// The title scene: the first scene of every run and the one the game returns to after 900 s or more
// away. It parses the stage, extra-story and character tables, shows the own full-screen ad once per
// launch (while the ad manager's `zengamenCnt` is 0), plays the title music, and leads into play: on
// the very first play the start button goes straight into stage 1, afterwards into the selection.
// Around it: the privacy page (`_priBtn` in the header `_headerMC`), sharing, the LINE notice and the
// own app wall (`_shareBtn`, `_sintyakuBtn`, `_osusumeBtn` in the footer `_footerMC`) and, once three
// main stages are solved, the strip `_yudoMC` with two other apps of the maker, the footer then
// standing 232 above it. The band `_obiMC` takes no touch and stays on top; `_testModeTxt` names the
// test mode when it is on. Glossary: sintyaku news, osusume recommended, yudo lead, obi band.
//
// On a screen taller than the stage the header moves up and the footer and strip down by `saHeight`
// (0 to 75). Button handlers only store a number; the frame loop acts on one press a frame, and
// nothing more once the start button has been acted on (`sceneStat` STEP_END). The share and LINE
// pop-ups are made on their first press and reused while the scene lives.
//
// The scene controller makes it, starts it and removes it (SceneClip).
#include "system/SceneClip.h"

#include "pop/LineAtPop.h"
#include "pop/OwnedPop.h"
#include "pop/SharePop.h"
#include "runtime/Handle.h"

#include <string>

class GameContext;
class TitleScene : public SceneClip {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_TAIKI = 1;
    static constexpr double FOOTER_ABOVE_STRIP = 232;

    // The pages the buttons open; settings of the maker's sites.
    static constexpr const char* PRIVACY_PAGE = "http://www.hinatamichinoki.invalid/app_p/privacy.html";
    static constexpr const char* OTHER_APP_A = "/app_link/tw-sora.php"; // on the ad server
    static constexpr const char* OTHER_APP_B = "/app_link/tw-umi.php";

    explicit TitleScene(GameContext& game);
    const char* kind() const override { return "TitleScene"; }

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;

    int getSceneStat() const { return sceneStat; }
    double getSaHeight() const { return saHeight; }

private:
    void layOut();
    void bindButtons();
    void showTestMode();
    void popsLoop();
    void act(int button);
    void startPlay();
    void bringObiToTop();

    int sceneStat = STEP_TAIKI;
    int pendingPress = 0; // the button number pressed since the last frame (`buttonFlg`)
    double saHeight = 0;
    rt::Handle headerMC, footerMC, yudoMC, obiMC;
    OwnedPop<SharePop> sharePop;
    OwnedPop<LineAtPop> lineAtPop;
};
