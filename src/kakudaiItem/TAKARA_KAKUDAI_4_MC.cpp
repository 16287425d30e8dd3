// Zoom view 4 of TAKARA: the four-dial lock of grandfather's box (view 3, its hub). A short swipe up
// or down on a dial turns it one digit on or back, rolling its strip there; 9 and 0 follow each other
// both ways through the strip's extra digits. Once every dial has stopped on 4-1-7-2 the lock clicks,
// the boy says so, and the box opens (`gimicClearFlg`, read by the item view).
#include "kakudaiItem/KakudaiLock.h"
#include "kakudaiItem/KakudaiSwipe.h"

#include "GameContext.h"
#include "lib/MyMove.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "runtime/HitTest.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr const char* NAME = "TAKARA_KAKUDAI_4_MC";

class DialLock : public KakudaiSwipe, public KakudaiLock {
public:
    static constexpr int DIAL_KETA_MAX = 4;
    static constexpr int DIAL_MAX = 9;
    static constexpr double MOVE_LENGTH = 110; // points between two digits on a strip
    static constexpr std::array<int, DIAL_KETA_MAX> DIAL_ANS_ARR = {4, 1, 7, 2};
    static constexpr double SWIPE_MIN = 10; // points up or down; shorter is no turn
    static constexpr std::int64_t SWIPE_MS = 2000;
    static constexpr double MOVE_SPEED = 0.8;
    static constexpr double WAIT_SECONDS = 0.4; // from the settle to the click, and to the opening

    static constexpr int STEP_END = 0;
    static constexpr int STEP_TAIKI = 1;
    static constexpr int STEP_DELAY = 2;
    static constexpr int STEP_OPEN_DELAY = 3;

    explicit DialLock(const std::any& context) : KakudaiSwipe(context) { kakudaiUwagakiFlg = 3; }
    const char* kind() const override { return NAME; }

    static rt::Contract contract() {
        rt::Contract c;
        c.symbol = NAME;
        c.source = __FILE__;
        for (int n = 1; n <= DIAL_KETA_MAX; ++n)
            for (const char* part : {"_dial", "_hitArea", "_mask"})
                c.children.push_back({part + std::to_string(n) + "MC", rt::ChildKind::Any});
        c.children.push_back({"_fuchiMC", rt::ChildKind::Any});
        c.sounds = {"SE_TAP", "SE_KATI"};
        c.steps = {"boku_talk_3_1"};
        return c;
    }

    // The strips are seen through their windows only; all four stand level with the first.
    void init() {
        for (int n = 1; n <= DIAL_KETA_MAX; ++n) {
            for (const char* part : {"_dial", "_hitArea", "_mask"})
                if (rt::Node* mc = childByName(part + std::to_string(n) + "MC"))
                    Tutility::toEnabled(*mc, false);
            if (rt::Node* strip = dial(n))
                if (rt::Node* mask = childByName("_mask" + std::to_string(n) + "MC"))
                    strip->setMask(mask->handle());
        }
        if (rt::Node* fuchi = childByName("_fuchiMC")) Tutility::toEnabled(*fuchi, false);
        if (rt::Node* first = dial(1)) baseY = first->y();
        settle();
        bindSwipe();
    }

    void play_loop() override {
        KakudaiSwipe::play_loop();
        switch (animStat) {
        case STEP_TAIKI:
            roll();
            break;
        case STEP_DELAY:
            if (++delayCnt < wait()) break;
            if (game && game->soundMaster) game->soundMaster->playSE("SE_KATI");
            talkBokuSet(3, 1);
            animFlg = 0;
            delayCnt = 0;
            animStat = STEP_OPEN_DELAY;
            break;
        case STEP_OPEN_DELAY:
            if (++delayCnt < wait()) break;
            gimicClearFlg = 1;
            animStat = STEP_END;
            break;
        default:
            break;
        }
    }

    int getGimicClearFlg() const override { return gimicClearFlg; }
    void setGimicClearFlg(int flg) override { gimicClearFlg = flg; }

    void _remove() override {
        for (MyMove& move : moves)
            move._remove();
        KakudaiSwipe::_remove();
    }

protected:
    std::int64_t swipeLimitMs() const override { return SWIPE_MS; }
    // The first dial whose touch area holds the touch-down point.
    int swipeArea(rt::Point stagePoint) const override {
        for (int n = 1; n <= DIAL_KETA_MAX; ++n)
            if (const rt::Node* area = childByName("_hitArea" + std::to_string(n) + "MC");
                area && rt::boxContains(*area, stagePoint))
                return n;
        return 0;
    }
    void onSwipe(int area, rt::Point from, rt::Point to) override { turn(area, from, to); }

private:
    rt::Node* dial(int n) const { return childByName("_dial" + std::to_string(n) + "MC"); }
    int wait() const { return static_cast<int>((game ? game->fps : 24) * WAIT_SECONDS); }

    // Down the screen counts the dial back; past 0 the strip first jumps to the 0 below its 9 (and
    // past 9 to the 9 above its 0), so the roll goes on the same way.
    void turn(int area, rt::Point from, rt::Point to) {
        if (std::abs(to.y - from.y) < SWIPE_MIN) return;
        rt::Node* strip = dial(area);
        if (!strip) return;
        int& value = values[area - 1];
        if (to.y > from.y) {
            if (value == 0) strip->setY(baseY - (DIAL_MAX + 1) * MOVE_LENGTH);
            value = value == 0 ? DIAL_MAX : value - 1;
        } else {
            if (value == DIAL_MAX) strip->setY(baseY + MOVE_LENGTH);
            value = value == DIAL_MAX ? 0 : value + 1;
        }
        moves[area - 1].moveSet(*strip, strip->x(), baseY - value * MOVE_LENGTH, MOVE_SPEED);
        moveFlg = 1;
        if (game && game->soundMaster) game->soundMaster->playSE("SE_TAP");
    }

    void roll() {
        bool moving = false;
        for (MyMove& move : moves) {
            move.play_loop();
            moving = moving || move.getMoveFlg() != MyMove::MOVE_NONE;
        }
        if (moveFlg == 1 && !moving) settle();
    }

    // Every strip exactly on its digit, then the answer tried.
    void settle() {
        for (int n = 1; n <= DIAL_KETA_MAX; ++n)
            if (rt::Node* strip = dial(n)) strip->setY(baseY - values[n - 1] * MOVE_LENGTH);
        moveFlg = 0;
        if (values != DIAL_ANS_ARR) return;
        animFlg = 1;
        delayCnt = 0;
        animStat = STEP_DELAY;
    }

    std::array<int, DIAL_KETA_MAX> values = {};
    std::array<MyMove, DIAL_KETA_MAX> moves;
    double baseY = 0;
    int moveFlg = 0;
    int animStat = STEP_TAIKI;
    int delayCnt = 0;
    int gimicClearFlg = 0;
};

} // namespace

void register_TAKARA_KAKUDAI_4_MC(rt::Registry& registry) {
    registry.add(
        NAME,
        [](const rt::Library& library, const std::any& context) {
            auto view = std::make_shared<DialLock>(context);
            library.build(*view, NAME, context);
            view->init();
            return view;
        },
        DialLock::contract());
}
