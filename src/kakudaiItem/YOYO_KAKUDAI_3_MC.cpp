// Zoom view 3 of YOYO: the yo-yo pool of the stall, eight yo-yos bobbing on the water. Four taps make
// a try: each yo-yo tapped is marked, and at the fourth the string is let down on it. Yo-yos 1, 2, 3
// and 4 in this order hook the fourth, which is lifted out and given (item 2), and the stage is
// solved; any other try lets the string come up empty and clears the marks.
#include "kakudaiItem/ZoomDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

#include <array>
#include <string>
#include <utility>

namespace {

using namespace zoomdef;

const ZoomDef POOL = {
    .name = "YOYO_KAKUDAI_3_MC",
    .file = __FILE__,
    .parent = 1,
    .opens = {{{}, {.remark = "boku_talk_1_2"}}},
};

class Pool : public ZoomDriver {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_TAIKI = 1;
    static constexpr int STEP_CLEAR = 2;
    static constexpr int STEP_FAIL = 3;
    static constexpr int STEP_GET_YOYO = 4;
    static constexpr int YOYO_MAX = 8;
    static constexpr int PASSWORD_MAX = 4;
    static constexpr std::array<int, PASSWORD_MAX> YOYO_ANS_ARR = {1, 2, 3, 4};
    static constexpr int MOVE_MAX = 20;        // frames of a stretch of the bobbing
    static constexpr double MOVE_STEP = 0.2;   // points a frame
    static constexpr int YOYO_MOVE_MAX = 60;   // the lift ends after one frame more
    static constexpr double STRING_ABOVE = 56; // the string's place above the loop it is let down on
    static constexpr int YOYO_GAIN = 2;

    using ZoomDriver::ZoomDriver;

    void init() override {
        ZoomDriver::init();
        rt::Node* pool = childByName("_yoyoAnimMC");
        if (!pool) return;
        for (int n = 1; n <= YOYO_MAX; ++n) {
            for (const char* kind : {"_yoyo", "_gomu"})
                if (rt::Node* mc = pool->childByName(name(kind, n))) Tutility::toEnabled(*mc, false);
            if (rt::Node* gomu = pool->childByName(name("_gomu", n))) gomu->setVisible(false);
            if (rt::Node* area = pool->childByName(name("_hitArea", n)))
                tapOn<Pool>(*area, [n](Pool& view) { view.touchFlg = n; });
        }
        if (rt::Node* himo = pool->childByName("_himoAnimMC")) {
            Tutility::toEnabled(*himo, false);
            himo->setVisible(false);
        }
    }

    void play_loop() override {
        ZoomDriver::play_loop();
        const int touched = std::exchange(touchFlg, 0);
        rt::Node* pool = childByName("_yoyoAnimMC");
        auto* himo = pool ? pool->childAs<rt::Clip>("_himoAnimMC") : nullptr;
        if (!himo) return;
        if (animStat == STEP_TAIKI) {
            bob(*pool);
            choose(*pool, *himo, touched);
        } else if (animStat == STEP_CLEAR) {
            if (shows(*himo, "GOMU_START"))
                if (auto* hook = himo->childAs<rt::Clip>("_himoMC")) hook->showFrame(2);
            if (shows(*himo, "")) {
                himo->stop();
                liftCnt = 0;
                animStat = STEP_GET_YOYO;
            }
        } else if (animStat == STEP_GET_YOYO) {
            lift(*pool, *himo);
        } else if (animStat == STEP_FAIL && shows(*himo, "")) {
            retry(*pool);
        }
    }

private:
    static std::string name(const char* kind, int n) { return kind + std::to_string(n) + "MC"; }

    // Up first: the first stretch lasts 19 frames, every later one 21.
    void bob(rt::Node& pool) {
        if (++moveCnt > MOVE_MAX) {
            moveCnt = 0;
            moveUp = !moveUp;
        }
        pool.setY(pool.y() + (moveUp ? -MOVE_STEP : MOVE_STEP));
    }

    void choose(rt::Node& pool, rt::Clip& himo, int n) {
        auto* yoyo = n > 0 ? pool.childAs<rt::Clip>(name("_yoyo", n)) : nullptr;
        if (!yoyo || yoyo->currentFrame() == 2) return;
        activeFlg = n;
        chosen[touchNum++] = n;
        if (touchNum < PASSWORD_MAX) {
            yoyo->showFrame(2);
            if (game && game->soundMaster) game->soundMaster->playSE("SE_SUITEKI");
            return;
        }
        animFlg = 1;
        touchNum = 0;
        cast(pool, himo, *yoyo);
        animStat = chosen == YOYO_ANS_ARR ? STEP_CLEAR : STEP_FAIL;
    }

    // The string goes down over the yo-yo's loop, the yo-yo in front of all, the string behind it.
    void cast(rt::Node& pool, rt::Clip& himo, rt::Node& yoyo) {
        pool.setChildIndex(yoyo, pool.numChildren() - 1);
        pool.setChildIndex(himo, pool.numChildren() - 2);
        if (const rt::Node* gomu = pool.childByName(name("_gomu", activeFlg)))
            himo.setPosition({gomu->x(), gomu->y() - STRING_ABOVE});
        himo.setVisible(true);
        himo.playFrom("PLAY_TSURI");
    }

    void lift(rt::Node& pool, rt::Clip& himo) {
        ++liftCnt;
        if (rt::Node* yoyo = pool.childByName(name("_yoyo", activeFlg))) yoyo->setY(yoyo->y() - 1);
        himo.setY(himo.y() - 1);
        if (liftCnt <= YOYO_MOVE_MAX) return;
        itemGetFlg = YOYO_GAIN;
        animFlg = 0;
        animStat = STEP_END;
        clearDentatuFlg = 1;
    }

    void retry(rt::Node& pool) {
        animFlg = 0;
        animStat = STEP_TAIKI;
        for (int n = 1; n <= YOYO_MAX; ++n)
            if (auto* yoyo = pool.childAs<rt::Clip>(name("_yoyo", n))) yoyo->showFrame(1);
        chosen = {};
        touchNum = 0;
        activeFlg = 0;
        talkBokuSet(1, 4);
    }

    int touchFlg = 0;  // the hit area tapped since the last frame
    int activeFlg = 0; // the last yo-yo taken into the try
    int touchNum = 0;
    std::array<int, PASSWORD_MAX> chosen = {};
    bool moveUp = true;
    int moveCnt = 1;
    int liftCnt = 0;
    int animStat = STEP_TAIKI;
};

} // namespace

void register_YOYO_KAKUDAI_3_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, POOL,
                       [](const std::any& context) { return std::make_shared<Pool>(POOL, context); });
}
