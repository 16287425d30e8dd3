#pragma once
// What every scene of the game shares: a clip drawn from its own symbol that implements `IFScene`,
// reaches the game context, and takes taps on its buttons as pending codes that its frame step
// reads (the last tap of a frame wins). Pause, resume, wait and return detach and attach the frame
// step; `_remove` also removes the scene's touch bindings, stops its sound effects and freezes its
// clips, so a scene being left stays frozen under the closing curtain.
//
// The scene controller makes scenes through their factories and owns them; a scene is set up by the
// controller's `_start` (or `_fukki`), not by its constructor.
#include "GameContext.h"
#include "runtime/Clip.h"
#include "system/IFScene.h"

class SceneClip : public rt::Clip, public IFScene {
public:
    void _remove() override;
    void _delete() override {}
    void _taiki() override { detachLoop(); }
    void _fukki() override { attachLoop(loopOf(), *this); }
    void _chudan() override { detachLoop(); }
    void _active() override { attachLoop(loopOf(), *this); }

protected:
    SceneClip(GameContext& game, const char* symbol); // draws the symbol from the game's library

    GameContext& game() const { return *m_game; } // throws once the game is gone
    void startLoop() { attachLoop(loopOf(), *this); }
    void bindButton(rt::Node& button, int code); // a tap (release over it) makes `code` pending
    int takeButton();                            // the pending code, 0 for none; clears it

private:
    rt::Loop& loopOf() const { return game().loop(); }

    GameRef m_game;        // the game that made the scene
    int pendingButton = 0; // recorded by the last tap, taken by the frame step
};
