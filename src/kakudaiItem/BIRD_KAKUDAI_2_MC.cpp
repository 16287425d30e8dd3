/*
 * Works a camera finder: a blurred and a sharp picture lie on top of each other, a ball on a bar
 * fades between them, and two arrows pan both. The touch listeners mostly record input, which
 * `play_loop` applies once per frame; an arrow's release is judged at once. `gimicClear` switches
 * the view on by showing the controls, adding the pictures and setting the state in which the
 * frame loop and `judge` act. The view is solved when a release finds the picture in focus and
 * panned into the right range.
 */
#include "kakudaiItem/BIRD_KAKUDAI_2_MC.h"

#include "GameContext.h"
#include "lib/BitmapDataMaster.h"
#include "lib/MyClickManager.h"
#include "lib/Tutility.h"
#include "runtime/Picture.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace zoomdef;

// The same four names as in `hidden` of FINDER: hidden there at first, shown again by
// `gimicClear`, so the two lists must agree.
constexpr const char* CONTROLS[] = {"_rightBtn", "_leftBtn", "_barMC", "_ballMC"};
constexpr const char* HOLDERS[] = {"_photo1MC", "_photo2MC"};                          // blurred, sharp
constexpr const char* PICTURES[] = {"KAKUDAI_B_OSHIDORI_BMP", "KAKUDAI_OSHIDORI_BMP"}; // in that order

const ZoomDef FINDER = {
    .name = "BIRD_KAKUDAI_2_MC",
    .file = __FILE__,
    .parent = 1,
    .fields = {"litFlg"},
    .hidden = {"_rightBtn", "_leftBtn", "_barMC", "_ballMC"},
    .opens = {{{.field = "litFlg", .is = 0}, {.remark = "boku_talk_1_1"}}}, // still dark
};

// Null also while the holder is empty, which `gimicClear` takes as the sign that its picture is
// still to be added.
rt::Node* pictureIn(rt::Node* holder) {
    return holder && !holder->children().empty() ? holder->children().front().get() : nullptr;
}

} // namespace

// Rounds distance / tick to the nearest whole number, halves upwards: with a tick of 20, 9 gives
// 38 / 40 = 0 and 10 gives 40 / 40 = 1. The tick must not be 0.
int BIRD_KAKUDAI_2_MC::levelOf(int distance, int tick) {
    return (2 * distance + tick) / (2 * tick);
}

void BIRD_KAKUDAI_2_MC::init() {
    ZoomDriver::init();
    for (const char* name : {"_photo1MC", "_photo2MC", "_finderMC", "_barMC", "_ballMC"})
        if (rt::Node* mc = child(name)) Tutility::toEnabled(*mc, false);
    // The pictures, wider than the view and enlarged out of focus, show only through the finder.
    if (rt::Node* window = child("finderWindow"))
        for (const char* name : HOLDERS)
            if (rt::Node* holder = child(name)) holder->setMask(window->handle());
    if (const rt::Node* bar = child("_barMC")) {
        const double x = bar->x();
        const double width = bar->width();
        // For a bar at x 0 and 400 wide, a tick is 20, the sharp point lies at 120 and the ball
        // may move from -180 to 180. The lower limit of 1 keeps `levelOf` from dividing by zero on
        // a very narrow bar.
        oneMemori = std::max(1, static_cast<int>(width / 20));
        clearMemori = static_cast<int>(x + 6 * oneMemori);
        restrictLeft = static_cast<int>(x - width / 2 + 20);
        restrictRight = static_cast<int>(x + width / 2 - 20);
    }
    if (!game || !game->myClickManager) return;
    if (rt::Node* right = child("_rightBtn")) bindArrow(*right, 1);
    if (rt::Node* left = child("_leftBtn")) bindArrow(*left, 2);
    rt::Node* area = child("_barHitAreaMC");
    if (!area) return;
    // The listeners hold a handle instead of `this`, so an event that comes after the view has
    // gone does nothing.
    const auto on = [self = handle()](Scroll event) {
        return [self, event](const rt::PointerEvent& e) {
            if (auto v = self.as<BIRD_KAKUDAI_2_MC>()) {
                v->scrollFlg = event;
                // Measured from the view's centre, to be compared with the ball's own x. A release
                // keeps the last point.
                if (event == DOWN || event == MOVE) v->mousePoint = e.stagePoint.x - VIEW_CENTRE_X;
            }
        };
    };
    MyClickManager& touch = *game->myClickManager;
    touch.addEventListenerDown(*area, on(DOWN));
    touch.addEventListenerMove(*area, on(MOVE));
    touch.addEventListenerUP(*area, on(UP));
    touch.addEventListenerOut(*area, on(OUT));
}

// A held arrow pans on every frame; its release, or the touch leaving it, stops and judges.
void BIRD_KAKUDAI_2_MC::bindArrow(rt::Node& arrow, int held) {
    const auto self = handle();
    const auto release = [self](const rt::PointerEvent&) {
        if (auto v = self.as<BIRD_KAKUDAI_2_MC>()) {
            v->buttonFlg = 0;
            v->judge();
        }
    };
    MyClickManager& touch = *game->myClickManager;
    touch.addEventListenerDown(arrow, [self, held](const rt::PointerEvent&) {
        if (auto v = self.as<BIRD_KAKUDAI_2_MC>()) v->buttonFlg = held;
    });
    touch.addEventListenerUP(arrow, release);
    touch.addEventListenerOut(arrow, release);
}

void BIRD_KAKUDAI_2_MC::gimicClear() {
    animStat = STEP_TAIKI;
    setField("litFlg", 1);
    for (const char* name : CONTROLS)
        if (rt::Node* mc = child(name)) mc->setVisible(true);
    for (int n = 0; n < 2; ++n) {
        rt::Node* holder = child(HOLDERS[n]);
        // A holder that already has its picture is passed over, so a repeated call adds no second
        // copy.
        if (!holder || pictureIn(holder) || !game || !game->bitmapDataMaster) continue;
        auto bmp = game->bitmapDataMaster->getItemBmp(PICTURES[n]);
        if (!bmp) continue;
        auto picture = std::make_shared<rt::Picture>(bmp, PICTURES[n]);
        // Centres the picture on the holder's origin, so that the scaling in `focus` grows it from
        // the middle.
        picture->setPosition({-bmp->width() / 2.0, -bmp->height() / 2.0});
        holder->addChild(picture);
    }
    // Sets fade and scale for the ball's present place, before any touch.
    focus();
}

void BIRD_KAKUDAI_2_MC::play_loop() {
    ZoomDriver::play_loop();
    // Taken even when the state stops the loop below, so an old event is not acted on later.
    const Scroll event = std::exchange(scrollFlg, NONE);
    if (animStat != STEP_TAIKI) return;
    // Panning comes first, so a release handled by `scroll` judges the position of this frame.
    pan();
    scroll(event, mousePoint);
}

void BIRD_KAKUDAI_2_MC::pan() {
    if (buttonFlg == 0) return;
    rt::Node* blurred = pictureIn(child("_photo1MC"));
    rt::Node* sharp = pictureIn(child("_photo2MC"));
    if (!blurred || !sharp) return;
    // The right arrow moves the picture to the left, so that the view travels right. One x is
    // worked out and given to both pictures, which keeps them aligned for the fade.
    double x = blurred->x() + (buttonFlg == 1 ? -MOVE_STEP : MOVE_STEP);
    x = buttonFlg == 1 ? std::max(x, RESTRICT_PHOTO_RIGHT) : std::min(x, RESTRICT_PHOTO_LEFT);
    blurred->setX(x);
    sharp->setX(x);
}

void BIRD_KAKUDAI_2_MC::scroll(Scroll event, double touchX) {
    rt::Node* ball = child("_ballMC");
    if (!ball) return;
    switch (event) {
    case DOWN:
        // A drag begins only on the ball: with a width of 40, up to 20 to either side of its
        // centre. Other touches leave `pintFlg` at 0, and their moves are ignored.
        if (std::abs(touchX - ball->x()) <= ball->width() / 2) pintFlg = 1;
        break;
    case MOVE:
        if (pintFlg == 0) return;
        // std::clamp needs its lower limit not above the upper one, which holds for a bar at least
        // 40 wide.
        ball->setX(std::clamp(touchX, static_cast<double>(restrictLeft), static_cast<double>(restrictRight)));
        focus();
        break;
    case UP:
    case OUT:
        pintFlg = 0;
        judge();
        break;
    case NONE:
        break;
    }
}

void BIRD_KAKUDAI_2_MC::focus() {
    const rt::Node* ball = child("_ballMC");
    if (!ball) return;
    // With the sharp point at 120 and a tick of 20, a ball at 111 is 9 away and gives level 0, one
    // at 110 gives level 1.
    level = levelOf(static_cast<int>(std::abs(clearMemori - ball->x())), oneMemori);
    for (int n = 0; n < 2; ++n)
        if (rt::Node* holder = child(HOLDERS[n])) {
            // The two alphas add up to 1: at level 0 only the sharp picture shows, at its normal
            // size, and each level fades towards the blurred one and enlarges both.
            holder->setAlpha(n == 0 ? ALPHA_STEP * level : 1 - ALPHA_STEP * level);
            holder->setScale(1 + SCALE_STEP * level);
        }
    if (auto* finder = dynamic_cast<rt::Clip*>(child("_finderMC"))) finder->showFrame(level == 0 ? 2 : 1);
}

// In focus and panned onto the birds; called at the releases, never from the frame loop.
void BIRD_KAKUDAI_2_MC::judge() {
    const rt::Node* sharp = pictureIn(child("_photo2MC"));
    if (animStat != STEP_TAIKI || level != 0 || !sharp) return;
    // Both limits still count as a hit.
    if (sharp->x() < CLEAR_LEFT || sharp->x() > CLEAR_RIGHT) return;
    clearDentatuFlg = 1;
    // Leaves the active state, so `play_loop` stops moving things and a later release cannot
    // report the clear again.
    animStat = STEP_END;
}

void register_BIRD_KAKUDAI_2_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, FINDER, [](const std::any& context) {
        return std::make_shared<BIRD_KAKUDAI_2_MC>(FINDER, context);
    });
}
