/*
 * Builds a scene from its symbol, ties its buttons to one pending code, and undoes the touch
 * bindings, sounds and running clips when the scene is left.
 */
#include "system/SceneClip.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

#include <utility>

SceneClip::SceneClip(GameContext& game, const char* symbol) : m_game(&game) {
    game.library().build(*this, symbol, game.registryContext());
    stop();
}

void SceneClip::_remove() {
    detachLoop();
    game().buttonManager->removeEventListenerAll(*this);
    game().soundMaster->stopSEAll();
    Tutility::_stopAllMovieClips(*this);
}

void SceneClip::bindButton(rt::Node& button, int code) {
    game().buttonManager->addEventListenerDownUp(
        button, rt::whileAlive(*this, [code](SceneClip& scene, const rt::PointerEvent&) {
            scene.pendingButton = code;
        }));
}

int SceneClip::takeButton() {
    // Reading and clearing are one step, so a tap is acted on once.
    return std::exchange(pendingButton, 0);
}
