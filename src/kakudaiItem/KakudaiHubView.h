#pragma once
// The hub view shared by the views a lock opens: touch areas that each request a zoom view (the
// lock among them), and a prize hidden inside. When the lock is solved, the item view calls
// `gimicClear`: the areas go at once, the input stays locked for the row's wait, then the view (or
// its lid) opens with the row's sound and shows the prize; a tap on the prize gives its item, with
// the stage clear in the same frame where the row says so. Each view is a row of `HubRow`.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiHub.h"

#include "runtime/Contract.h"

#include <string>
#include <utility>
#include <vector>

namespace rt {
class Registry;
}

struct HubRow {
    const char* symbol;
    std::vector<std::pair<const char*, int>> areas; // touch area and the zoom view it requests
    const char* prize;                              // "" = none (the hub never opens)
    int item;                                       // given by the prize
    bool clear;                                     // the prize also clears the stage
    int wait;                                       // frames from `gimicClear` to the opening
    const char* openSound;
    const char* lid;         // child that opens; "" = the view itself goes to frame 2
    bool talkWhileClosed;    // `open()` raises `boku_talk_1_1` until solved
    bool dentatuWhileClosed; // `open()` also sets `stageDentatuFlg`
    int parent;              // kakudaiUwagakiFlg
};

class KakudaiHubView : public KakudaiBaseMC, public KakudaiHub {
public:
    enum Step { STEP_END = 0, STEP_TAIKI = 1, STEP_ANIM = 2 };

    KakudaiHubView(const std::any& context, const HubRow& row);
    const char* kind() const override { return row.symbol; }
    const HubRow& definition() const { return row; }
    static rt::Contract contract(const HubRow& row);
    static void regist(rt::Registry& registry, const HubRow& row);

    void gimicClear() override;
    void play_loop() override;
    void open() override;

    int gimicClearFlg = 0;

private:
    void init();
    void bindTap(const std::string& child, void (*onTap)(KakudaiHubView&, int), int value);

    const HubRow& row;
    int delayCnt = 0;
    int animStat = STEP_TAIKI;
};
