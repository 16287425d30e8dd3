#include "kakudaiItem/KakudaiBaseMC.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/Tutility.h"
#include "system/MyClickManager.h"

KakudaiBaseMC::KakudaiBaseMC(const std::any& context) : game(context) {}

KakudaiBaseMC::~KakudaiBaseMC() = default;

void KakudaiBaseMC::talkBokuSet(int item, int no) {
    talkTag = std::string(Tables::TAG_BOKU_TALK) + std::to_string(item) + "_" + std::to_string(no);
}

void KakudaiBaseMC::_remove() {
    Tutility::_stopAllMovieClips(*this);
    itemHitAreaMC = {};
    if (game && game->myClickManager) game->myClickManager->removeEventListenerAll(*this);
    game = GameRef();
}
