#pragma once
// The title scene, in the least form the framework needs: it reads the stage, extra-story and
// character tables, clears the after-story replay flag, shows the own full-screen ad when none has
// been shown yet, and its start button `_startBtn` leads to the selection (or, while the first-play
// tutorial is pending, straight to stage 1). The menus work replaces it with the full title.
#include "system/SceneClip.h"

class GameContext;
class TitleScene : public SceneClip {
public:
    explicit TitleScene(GameContext& game);
    const char* kind() const override { return "TitleScene"; }

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _taiki() override;

private:
    static constexpr int START_BTN = 1;
};
