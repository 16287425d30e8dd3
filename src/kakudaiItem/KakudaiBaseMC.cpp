#include "kakudaiItem/KakudaiBaseMC.h"

#include "Main.h"
#include "Tables.h"
#include "lib/Tutility.h"
#include "system/MyClickManager.h"

KakudaiBaseMC::KakudaiBaseMC() : main(Main::getInstance()) {}

KakudaiBaseMC::~KakudaiBaseMC() = default;

void KakudaiBaseMC::talkBokuSet(int item, int no) {
    talkTag = std::string(Tables::TAG_BOKU_TALK) + std::to_string(item) + "_" + std::to_string(no);
}

void KakudaiBaseMC::_remove() {
    Tutility::_stopAllMovieClips(*this);
    itemHitAreaMC = {};
    if (main && main->myClickManager) main->myClickManager->removeEventListenerAll(*this);
    main = nullptr;
}
