// Zoom view 2 of YOYO: the pinball of the stall. Once the keeper is paid, the plunger stick pulled
// down and let go shoots the ball: a pull of more than 50 points sends it round into the prize hole,
// which wins the way to the yo-yo pool; a weaker one lets it roll back for another try. Unpaid, or
// after the win, the stick is pulled and springs back and nothing is shot.
#include "kakudaiItem/KakudaiPinball.h"
#include "kakudaiItem/ZoomDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace zoomdef;

const ZoomDef PINBALL = {
    .name = "YOYO_KAKUDAI_2_MC",
    .file = __FILE__,
    .parent = 1,
    .fields = {"playOkFlg"},
    .hidden = {"_ballAtackAnimMC", "_ballFallAnimMC", "_dummyHaikeiMC"},
    .opens = {{{.field = "playOkFlg", .is = 0}, {.remark = "boku_talk_1_5"}}},
};

class Pinball : public ZoomDriver, public KakudaiPinball {
public:
    static constexpr int STEP_END = 0; // unpaid, and again after the win
    static constexpr int STEP_TAIKI = 1;
    static constexpr int STEP_BALL_ATACK_ANIM = 2;
    static constexpr int STEP_BALL_FALL_DELAY = 3;
    static constexpr int STEP_BALL_FALL_ANIM = 4;
    static constexpr double PULL_MAX = 118;   // the stick's way down from its rest
    static constexpr double STRONG_PULL = 50; // a pull beyond it reaches the prize hole
    static constexpr int MOVE_MIN = 5;        // smaller moves between two move events are lost
    static constexpr double STAGE_MIDDLE = 560;

    using ZoomDriver::ZoomDriver;

    void init() override {
        ZoomDriver::init();
        for (const char* name :
             {"_stickMC", "_kugiMC", "_ballAtackAnimMC", "_ballFallAnimMC", "_dummyHaikeiMC"})
            if (rt::Node* mc = childByName(name)) Tutility::toEnabled(*mc, false);
        if (rt::Node* stick = childByName("_stickMC")) restY = stick->y();
        touchOn<Pinball>([](Pinball& view, Touch touch, rt::Point at) { view.onTouch(touch, at); });
    }

    void changeStepTaiki() override {
        setField("playOkFlg", 1);
        animStat = STEP_TAIKI;
        show("_ballAtackAnimMC", true);
    }
    int getYoyoJunbiFlg() const override { return yoyoJunbiFlg; }
    void setYoyoJunbiFlg(int flg) override { yoyoJunbiFlg = flg; }

    void play_loop() override {
        ZoomDriver::play_loop();
        auto* ball = childAs<rt::Clip>("_ballAtackAnimMC");
        auto* fall = childAs<rt::Clip>("_ballFallAnimMC");
        if (!ball || !fall) return;
        if (animStat == STEP_BALL_ATACK_ANIM) {
            if (shows(*ball, "BALL_GOOD_END")) {
                ball->setVisible(false);
                delayCnt = 0;
                animStat = STEP_BALL_FALL_DELAY;
            } else if (shows(*ball, "BALL_BAD_END")) {
                animStat = STEP_TAIKI;
                animFlg = 0;
            }
            return;
        }
        if (animStat == STEP_BALL_FALL_DELAY && ++delayCnt >= fallDelay()) {
            fall->setVisible(true);
            fall->playFrom("BALL_FALL_START");
            animStat = STEP_BALL_FALL_ANIM;
        }
        if (animStat == STEP_BALL_FALL_DELAY || animStat == STEP_BALL_FALL_ANIM) watchFall(*fall);
    }

private:
    void onTouch(Touch touch, rt::Point at) {
        const int y = static_cast<int>(at.y - STAGE_MIDDLE); // cut toward zero
        if (touch == Touch::Down) {
            const rt::Node* stick = childByName("_stickMC");
            const rt::Rect box = stick ? stick->boundsIn(nullptr) : rt::Rect{};
            if (at.x >= box.x && at.x < box.right() && at.y >= box.y && at.y < box.bottom()) {
                touchFlg = 1;
                show("_dummyHaikeiMC", true);
            }
            lastY = y;
        } else if (touch == Touch::Move) {
            if (touchFlg == 1) pull(y);
        } else {
            letGo();
        }
    }

    // The stick follows the finger down and back, within its way; small moves are lost.
    void pull(int y) {
        const int d = lastY - y;
        lastY = y;
        if (std::abs(d) < MOVE_MIN) return;
        rt::Node* stick = childByName("_stickMC");
        if (!stick) return;
        stick->setY(std::clamp(stick->y() - d, restY, restY + PULL_MAX));
        if (rt::Node* ball = childByName("_ballAtackAnimMC")) ball->setY(stick->y());
    }

    void letGo() {
        show("_dummyHaikeiMC", false);
        if (touchFlg != 1) return;
        rt::Node* stick = childByName("_stickMC");
        auto* ball = childAs<rt::Clip>("_ballAtackAnimMC");
        if (!stick || !ball) return;
        if (animStat == STEP_TAIKI) {
            ball->playFrom(stick->y() - restY > STRONG_PULL ? "BALL_GOOD_START" : "BALL_BAD_START");
            animStat = STEP_BALL_ATACK_ANIM;
            animFlg = 1;
        }
        stick->setY(restY);
        ball->setY(restY);
        touchFlg = 0;
    }

    void watchFall(const rt::Clip& fall) {
        if (shows(fall, "SE_KINZOKU") && game && game->soundMaster) game->soundMaster->playSE("SE_KINZOKU");
        if (!shows(fall, "")) return;
        talkBokuSet(1, 3);
        yoyoJunbiFlg = 1;
        animStat = STEP_END;
        animFlg = 0;
    }

    void show(const char* name, bool shown) {
        if (rt::Node* mc = childByName(name)) mc->setVisible(shown);
    }

    int fallDelay() const { return (game ? game->fps : 24) * 12 / 10; } // int(fps x 1.2)

    int animStat = STEP_END;
    int touchFlg = 0;
    int lastY = 0; // the last touch's stage y from the middle of the stage
    int delayCnt = 0;
    double restY = 0;
    int yoyoJunbiFlg = 0; // 1 once the ball has dropped into the prize hole
};

} // namespace

void register_YOYO_KAKUDAI_2_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, PINBALL,
                       [](const std::any& context) { return std::make_shared<Pinball>(PINBALL, context); });
}
