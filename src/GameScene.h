#pragma once
// The game scene, as a placeholder until stage play lands: it shows the chosen stage's number and name
// in `_titleTxt`, and its back button `_backBtn` returns to the selection. The stage-play work
// replaces it.
#include "system/SceneClip.h"

class GameScene : public SceneClip {
public:
    GameScene();
    const char* kind() const override { return "GameScene"; }

    void _start() override;
    void play_loop() override;

private:
    static constexpr int BACK_BTN = 1;
};
