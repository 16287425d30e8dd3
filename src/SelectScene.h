#pragma once
// The stage selection, in the least form the framework needs: one plain button per row of the stage
// table (`_stage1` ... in display order), each showing its two-digit number and name. A stage that is
// playable or beyond leads to the game scene; a locked one takes no touch. Its start switches on the
// idle and the resume interstitial for the rest of the run. The menus work replaces it with the pages,
// frames and pop-ups of the full selection.
#include "system/SceneClip.h"

class GameContext;
class SelectScene : public SceneClip {
public:
    explicit SelectScene(GameContext& game);
    const char* kind() const override { return "SelectScene"; }

    void _start() override;
    void play_loop() override;
    void _taiki() override;
    void _fukki() override;

private:
    void addStageButton(int stageNo);
};
