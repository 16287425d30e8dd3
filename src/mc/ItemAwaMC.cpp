/*
 * Plays the bubble clips one after another in a ring. `startAwa` shows the current bubble, and
 * `play_loop` waits for its end label, hides it, steps `awaNo` on and calls `startAwa` again.
 */
#include "mc/ItemAwaMC.h"

#include "lib/MyUtil.h"
#include "lib/Tutility.h"

#include <string>

namespace {

std::string awaName(int no) {
    return "_awa" + std::to_string(no) + "MC";
}

} // namespace

rt::Contract ItemAwaMC::contract() {
    rt::Contract c;
    for (int no = 1; no <= AWA_MAX; ++no)
        c.children.push_back({awaName(no), rt::ChildKind::Symbol});
    c.symbols = {"ItemAwaBubble"};
    return c;
}

void ItemAwaMC::init() {
    Tutility::toEnabled(*this, false);
    for (int no = 1; no <= AWA_MAX; ++no) {
        rt::Node* awa = childByName(awaName(no));
        // A missing clip leaves its handle empty, which `bubble` returns as null.
        if (!awa) continue;
        awa->setVisible(false);
        awaMC[no - 1] = awa->handle();
    }
    awaNo = MyUtil::xGetRandom(1, AWA_MAX);
}

rt::Clip* ItemAwaMC::bubble() const {
    return awaMC[awaNo - 1].as<rt::Clip>().get();
}

void ItemAwaMC::startAwa() {
    if (rt::Clip* awa = bubble()) {
        awa->setVisible(true);
        awa->playFrom("AWA_START");
    }
    step = STEP_AWA;
    stat = 1;
}

void ItemAwaMC::play_loop() {
    if (step != STEP_AWA) return;
    rt::Clip* awa = bubble();
    // The end label is tested for equality, so `play_loop` has to run on every frame or the end
    // can be missed.
    if (!awa || awa->currentFrame() != awa->frameOfLabel("AWA_END")) return;
    awa->setVisible(false);
    // Keeps the number in 1 to 4: 3 gives 4, and 4 gives 1.
    awaNo = awaNo % AWA_MAX + 1;
    startAwa();
}

// `awaNo` is kept, so the next `startAwa` begins with the same bubble.
void ItemAwaMC::stopAwa() {
    if (rt::Clip* awa = bubble()) {
        awa->setVisible(false);
        awa->showFrame(1);
    }
    step = STEP_END;
    stat = 0;
}

void ItemAwaMC::_remove() {
    for (rt::Handle& awa : awaMC) {
        if (auto clip = awa.as<rt::Clip>()) clip->stop();
        awa = {};
    }
    removeChildren();
}
