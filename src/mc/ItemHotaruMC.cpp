/*
 * Runs one light through a loop of four states, advanced one frame at a time by `play_loop`.
 * `init` must find the light before anything else can act on it, and `startHotaru` then picks the
 * state and count to begin with. `glowUp` and `fade` zero `delayCnt` as they hand over to a pause,
 * which `pauseOver` counts. Without a light, `play_loop` does nothing.
 */
#include "mc/ItemHotaruMC.h"

#include "GameContext.h"
#include "lib/MyUtil.h"
#include "lib/Tutility.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

namespace {

constexpr double ALPHA_STEP = 0.05; // opacity change per frame while glowing up or fading
constexpr double ALPHA_LIT = 0.5;   // opacity when fully lit
constexpr double PAUSE_SECONDS = 2.5;

} // namespace

std::shared_ptr<ItemHotaruMC> ItemHotaruMC::create(const rt::Library& library, int fps) {
    auto mc = std::make_shared<ItemHotaruMC>();
    library.build(*mc, "ItemHotaruMC");
    mc->init(fps);
    return mc;
}

void ItemHotaruMC::regist(rt::Registry& registry) {
    registry.add(
        "ItemHotaruMC",
        [](const rt::Library& library, const std::any& context) {
            const GameRef game(context);
            return create(library, game ? game->fps : 24);
        },
        contract());
}

rt::Contract ItemHotaruMC::contract() {
    rt::Contract c;
    c.children = {{"_hotaruMC", rt::ChildKind::Symbol}};
    return c;
}

void ItemHotaruMC::init(int framesPerSecond) {
    fps = framesPerSecond;
    Tutility::toEnabled(*this, false);
    rt::Node* hotaru = childByName("_hotaruMC");
    if (!hotaru) return;
    hotaruMC = hotaru->handle();
    hotaru->setVisible(false);
    // One draw sets both values, so a brighter light is also larger: 5 gives opacity 0.25 and
    // scale 0.2, 10 gives 0.5 and 0.4.
    const int r = MyUtil::xGetRandom(1, ALPHA_MAX);
    hotaru->setAlpha(ALPHA_STEP * r);
    hotaru->setScale(0.04 * r);
}

// The pointer does not keep the light alive, so fetch it anew for each use instead of storing it.
rt::Node* ItemHotaruMC::light() const {
    return hotaruMC.lock().get();
}

void ItemHotaruMC::startHotaru() {
    const int firstStep = MyUtil::xGetRandom(1, STAT_MAX);
    const int firstCount = MyUtil::xGetRandom(1, DELAY_MAX);
    if (rt::Node* hotaru = light()) hotaru->setVisible(true);
    delayCnt = firstCount;
    step = firstStep;
    setDirection();
}

void ItemHotaruMC::setDirection() {
    moveX = MyUtil::xGetRandom(1, MOVE_X_MAX) == 1 ? 1 : -1;
    moveY = MyUtil::xGetRandom(1, MOVE_Y_MAX) == 1 ? 1 : -1;
}

void ItemHotaruMC::play_loop() {
    rt::Node* hotaru = light();
    if (!hotaru) return;
    switch (step) {
    case STEP_START:
        glowUp(*hotaru);
        break;
    case STEP_START_DELAY:
        if (pauseOver()) step = STEP_FADE;
        break;
    case STEP_FADE:
        fade(*hotaru);
        break;
    case STEP_FADE_DELAY:
        if (pauseOver()) {
            step = STEP_START;
            moveX = -moveX;
            moveY = -moveY;
        }
        break;
    default:
        return;
    }
    // This tests the state after the switch: the frame that reaches full light already drifts,
    // while the one that ends the dark pause does not.
    if (step == STEP_START_DELAY || step == STEP_FADE || step == STEP_FADE_DELAY)
        hotaru->setPosition({hotaru->x() + moveX, hotaru->y() + moveY});
}

void ItemHotaruMC::glowUp(rt::Node& hotaru) {
    hotaru.setAlpha(hotaru.alpha() + ALPHA_STEP);
    if (hotaru.alpha() < ALPHA_LIT) return;
    hotaru.setAlpha(ALPHA_LIT);
    delayCnt = 0;
    step = STEP_START_DELAY;
}

void ItemHotaruMC::fade(rt::Node& hotaru) {
    hotaru.setAlpha(hotaru.alpha() - ALPHA_STEP);
    if (hotaru.alpha() > 0) return;
    hotaru.setAlpha(0);
    delayCnt = 0;
    step = STEP_FADE_DELAY;
}

bool ItemHotaruMC::pauseOver() {
    ++delayCnt;
    // At 24 frames per second the limit is 60. A random first count shortens the first pause and
    // may already be at the limit, hence `>=`.
    return delayCnt >= static_cast<int>(fps * PAUSE_SECONDS);
}

void ItemHotaruMC::_remove() {
    if (auto hotaru = hotaruMC.as<rt::Clip>()) hotaru->stop();
    hotaruMC = {};
    removeChildren();
}
