#include "stage/STAGE_SPECIAL.h"

#include "lib/Tutility.h"
#include "runtime/Registry.h"

#include <algorithm>

rt::Contract STAGE_SPECIAL::contract() {
    rt::Contract c;
    c.children = {{"_haikeiMC", rt::ChildKind::Symbol, BACK_MAX}};
    return c;
}

void STAGE_SPECIAL::drawn() {
    Tutility::toEnabled(*this, false);
    haikeiMC = Tutility::childHandle(this, "_haikeiMC");
    if (auto* back = dynamic_cast<rt::Clip*>(haikeiMC.lock().get())) back->showFrame(1);
}

// A number outside the drawn frames shows the nearest one rather than nothing.
void STAGE_SPECIAL::chengeStep(int backNo) {
    if (auto* back = dynamic_cast<rt::Clip*>(haikeiMC.lock().get()))
        back->showFrame(std::clamp(backNo, 1, back->totalFrames()));
}

// The camera story's shutter clicks as its figures change.
const char* STAGE_SPECIAL::changeSound(std::string_view story) {
    return story == "ADD04" ? "SE_CAMERA_2" : nullptr;
}

void STAGE_SPECIAL::_remove() {
    haikeiMC = {};
    removeChildren();
}

void register_STAGE_SPECIAL(rt::Registry& registry) {
    STAGE_SPECIAL::regist(registry);
}
