#pragma once
// The extra-story scene, in the least form the framework needs: it loads the extra dialogue, clears
// the after-story replay flag, and its back button `_backBtn` returns to the waiting scene if there
// is one, else changes to the selection. The menus work replaces it with the story playback.
#include "system/SceneClip.h"

class GameContext;
class SpecialScene : public SceneClip {
public:
    explicit SpecialScene(GameContext& game);
    const char* kind() const override { return "SpecialScene"; }

    void _start() override;
    void play_loop() override;
    void _remove() override;

private:
    static constexpr int BACK_BTN = 1;
    static constexpr int BGM_FADE_MS = 600;
};
