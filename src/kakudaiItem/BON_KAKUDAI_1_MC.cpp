// Zoom view 1 of BON: the walk through the graveyard at night, one place of a 5 x 5 grid at a time by
// four arrow buttons, each step a short fade through a cover. Two incense smokes, blown by the wind,
// both lean toward the grave the boy looks for; at it the two graves there take taps and open the
// views of their stones (zoom views 2 and 3).
#include "kakudaiItem/ZoomDriver.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "lib/MyClickManager.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

using namespace zoomdef;

const ZoomDef WALK = {
    .name = "BON_KAKUDAI_1_MC",
    .file = __FILE__,
    .hidden = {"_fadeMC", "_kamonLeftMC", "_kamonRightMC", "_haka1HitAreaMC", "_haka2HitAreaMC"},
    .taps = {{"_haka1HitAreaMC", {}, {.open = 2}}, {"_haka2HitAreaMC", {}, {.open = 3}}},
};

class Walk : public ZoomDriver {
public:
    static constexpr int STEP_TAIKI = 1;
    static constexpr int STEP_FADE_START = 2;
    static constexpr int STEP_FADE_DELAY = 3;
    static constexpr int STEP_FADE_END = 4;
    static constexpr int UP = 1, DOWN = 2, RIGHT = 3, LEFT = 4;
    static constexpr int BOCHI_TATE_MAX = 5, BOCHI_YOKO_MAX = 5;
    static constexpr std::pair<int, int> START = {5, 4};
    static constexpr std::pair<int, int> GOAL_POINT_ARR = {2, 2};
    static constexpr double FADE_STEP = 0.1;
    static constexpr double PRESS_SCALE = 0.9;
    // Which smokes each place shows, by row and column: 1 the right one, 2 the left one, 3 both.
    static constexpr int BOCHI_STAT_ARR[BOCHI_TATE_MAX][BOCHI_YOKO_MAX] = {
        {1, 2, 3, 2, 1}, {1, 0, 2, 3, 1}, {3, 2, 1, 2, 3}, {1, 2, 1, 3, 2}, {3, 1, 3, 1, 1}};
    static constexpr std::array<const char*, 4> BUTTONS = {"_upBtn", "_downBtn", "_rightBtn", "_leftBtn"};

    using ZoomDriver::ZoomDriver;

    void init() override {
        ZoomDriver::init();
        for (const char* name :
             {"_fadeMC", "_kemuriLeftMC", "_kemuriRightMC", "_kamonLeftMC", "_kamonRightMC"})
            if (rt::Node* mc = childByName(name)) Tutility::toEnabled(*mc, false);
        if (game && game->buttonManager)
            for (int dir = UP; dir <= LEFT; ++dir)
                if (rt::Node* button = childByName(BUTTONS[dir - 1]))
                    game->buttonManager->addEventListenerDownUp(
                        *button,
                        [self = handle(), dir](const rt::PointerEvent&) {
                            if (auto view = self.as<Walk>()) view->buttonFlg = dir;
                        },
                        PRESS_SCALE);
        showPlace();
    }

    // A press made during a step is lost: each frame takes the pending press first.
    void play_loop() override {
        ZoomDriver::play_loop();
        const int press = std::exchange(buttonFlg, 0);
        rt::Node* fade = childByName("_fadeMC");
        if (!fade) return;
        if (animStat == STEP_TAIKI && press > 0) {
            walk(press);
            sound("SE_WALK");
            fade->setAlpha(0);
            fade->setVisible(true);
            animFlg = 1;
            animStat = STEP_FADE_START;
        } else if (animStat == STEP_FADE_START) {
            fade->setAlpha(fade->alpha() + FADE_STEP);
            if (fade->alpha() < 1) return;
            fade->setAlpha(1);
            delayCnt = 0;
            animStat = STEP_FADE_DELAY;
        } else if (animStat == STEP_FADE_DELAY) {
            if (++delayCnt * 10 < fps() * 6) return; // fps x 0.6
            showPlace();
            animStat = STEP_FADE_END;
        } else if (animStat == STEP_FADE_END) {
            fade->setAlpha(fade->alpha() - FADE_STEP);
            if (fade->alpha() > 0) return;
            animFlg = 0;
            fade->setVisible(false);
            fade->setAlpha(1);
            animStat = STEP_TAIKI;
            if (isGoal) talkBokuSet(1, 2);
        }
    }

    void _remove() override {
        if (game && game->buttonManager)
            for (const char* name : BUTTONS)
                if (rt::Node* button = childByName(name))
                    game->buttonManager->removeEventListenerAll(*button);
        ZoomDriver::_remove();
    }

private:
    void walk(int dir) {
        if (dir == UP) --tateStat;
        if (dir == DOWN) ++tateStat;
        if (dir == RIGHT) ++yokoStat;
        if (dir == LEFT) --yokoStat;
    }

    void showPlace() {
        isGoal = std::pair{tateStat, yokoStat} == GOAL_POINT_ARR;
        const bool shown[4] = {tateStat > 1, tateStat < BOCHI_TATE_MAX, yokoStat<BOCHI_YOKO_MAX, yokoStat> 1};
        for (int i = 0; i < 4; ++i)
            show(BUTTONS[i], shown[i] && !isGoal);
        showSmoke();
        for (const char* name : {"_kamonLeftMC", "_kamonRightMC", "_haka1HitAreaMC", "_haka2HitAreaMC"})
            show(name, isGoal);
    }

    // Both smokes lean toward the goal, the vertical way on a tie.
    void showSmoke() {
        const int stat = BOCHI_STAT_ARR[tateStat - 1][yokoStat - 1];
        const int dr = GOAL_POINT_ARR.first - tateStat, dc = GOAL_POINT_ARR.second - yokoStat;
        const char* label =
            std::abs(dr) >= std::abs(dc) ? (dr >= 0 ? "DOWN" : "UP") : (dc >= 0 ? "RIGHT" : "LEFT");
        for (const auto& [name, bit] : {std::pair{"_kemuriRightMC", 1}, {"_kemuriLeftMC", 2}}) {
            auto* smoke = dynamic_cast<rt::Clip*>(childByName(name));
            if (!smoke) continue;
            smoke->setVisible((stat & bit) != 0);
            smoke->showFrame(smoke->frameOfLabel(label));
        }
    }

    void show(const char* name, bool shown) {
        if (rt::Node* mc = childByName(name)) mc->setVisible(shown);
    }

    void sound(const char* name) {
        if (game && game->soundMaster) game->soundMaster->playSE(name);
    }

    int fps() const { return game ? game->fps : 24; }

    int tateStat = START.first;
    int yokoStat = START.second;
    int animStat = STEP_TAIKI;
    int buttonFlg = 0;
    int delayCnt = 0;
    bool isGoal = false;
};

} // namespace

void register_BON_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, WALK,
                       [](const std::any& context) { return std::make_shared<Walk>(WALK, context); });
}
