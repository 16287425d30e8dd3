#include "kakudaiItem/KakudaiBaseMC.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/MyClickManager.h"
#include "lib/Tutility.h"

KakudaiBaseMC::KakudaiBaseMC(const std::any& context) : game(context) {}

KakudaiBaseMC::~KakudaiBaseMC() = default;

void KakudaiBaseMC::talkBokuSet(int item, int no) {
    talkTag = std::string(Tables::TAG_BOKU_TALK) + std::to_string(item) + "_" + std::to_string(no);
}

void KakudaiBaseMC::after(int frames, std::function<void()> act) {
    timers.push_back({frames, std::move(act)});
}

void KakudaiBaseMC::onLabel(const rt::Handle& clip, std::string label, std::function<void()> act) {
    watches.push_back({clip, std::move(label), std::move(act)});
}

void KakudaiBaseMC::playLocked(const rt::Handle& clip, const std::string& label, std::function<void()> done) {
    auto mc = clip.as<rt::Clip>();
    if (!mc) return;
    animFlg = 1;
    mc->setVisible(true);
    mc->playFrom(label);
    watches.push_back({clip, "",
                       [this, done = std::move(done)] {
                           animFlg = 0;
                           if (done) done();
                       },
                       true});
}

void KakudaiBaseMC::bindTap(rt::Node& area, std::function<void()> act) {
    if (!game || !game->myClickManager) return;
    game->myClickManager->addEventListener(area, [act = std::move(act)](const rt::PointerEvent&) { act(); });
}

// Acts are taken out before they run, so that an act may start new timers and watches.
void KakudaiBaseMC::runHelpers() {
    std::vector<std::function<void()>> due;
    for (auto it = timers.begin(); it != timers.end();)
        if (--it->left <= 0) {
            due.push_back(std::move(it->act));
            it = timers.erase(it);
        } else {
            ++it;
        }
    for (auto it = watches.begin(); it != watches.end();) {
        auto mc = it->clip.as<rt::Clip>();
        const bool reached = mc && (it->label.empty() ? mc->currentFrame() == mc->totalFrames()
                                                      : mc->currentLabel() == it->label);
        if (!mc || reached) {
            if (mc || it->actIfGone) due.push_back(std::move(it->act));
            it = watches.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& act : due)
        act();
}

void KakudaiBaseMC::_remove() {
    timers.clear();
    watches.clear();
    Tutility::_stopAllMovieClips(*this);
    itemHitAreaMC = {};
    if (game && game->myClickManager) game->myClickManager->removeEventListenerAll(*this);
    game = GameRef();
}
