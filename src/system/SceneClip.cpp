#include "system/SceneClip.h"

#include "ButtonManager.h"
#include "Main.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

#include <utility>

SceneClip::SceneClip(const char* symbol) {
    main().library().build(*this, symbol);
    stop();
}

Main& SceneClip::main() {
    return *Main::getInstance();
}

rt::Loop& SceneClip::loopOf() {
    return main().loop();
}

void SceneClip::_remove() {
    detachLoop();
    main().buttonManager->removeEventListenerAll(*this);
    main().soundMaster->stopSEAll();
    Tutility::_stopAllMovieClips(*this);
}

void SceneClip::bindButton(rt::Node& button, int code) {
    main().buttonManager->addEventListenerDownUp(
        button, [this, code](const rt::PointerEvent&) { pendingButton = code; });
}

int SceneClip::takeButton() {
    return std::exchange(pendingButton, 0);
}
