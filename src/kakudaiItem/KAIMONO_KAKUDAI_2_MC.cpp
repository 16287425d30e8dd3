// Zoom view 2 of KAIMONO: the village shop's shelf of tofu, natto and fried tofu. A tap on an article
// takes it into the bag (items 3, 4 and 5), at most four; the bag is right with exactly three fried
// tofu. The view tells the stage how the bag stands (`cleaJunbiFlg`: 2 empty, 3 taken, 4 right) and
// is filled again (`restartStep`) when the mother gives a wrong bag back.
#include "kakudaiItem/KakudaiRestart.h"
#include "kakudaiItem/ZoomDriver.h"

#include <array>
#include <string>
#include <utility>

namespace {

using namespace zoomdef;

const ZoomDef SHELF = {
    .name = "KAIMONO_KAKUDAI_2_MC",
    .file = __FILE__,
    .fields = {"cleaJunbiFlg"},
    .stageValue = "cleaJunbiFlg",
};

class Shop : public ZoomDriver, public KakudaiRestart {
public:
    static constexpr int TOFU = 3, NATO = 4, ABURAAGE = 5; // the kind of a tap, and the item it gives
    static constexpr int TOFU_MAX = 5, NATO_MAX = 3, ABURAAGE_MAX = 4;
    static constexpr int ITEM_MAX = 4;
    static constexpr std::array<int, ITEM_MAX> ITEM_ANS_ARR = {ABURAAGE, ABURAAGE, ABURAAGE, 0};
    // The tofu blocks each of the two areas over them takes from, first to last.
    static constexpr std::array<std::array<int, 3>, 2> TOFU_OF_AREA = {{{1, 2, 3}, {4, 5, 0}}};

    using ZoomDriver::ZoomDriver;

    void init() override {
        ZoomDriver::init();
        setField("cleaJunbiFlg", 2);
        for (int n = 1; n <= TOFU_MAX; ++n)
            if (rt::Node* mc = childByName("_tofu" + std::to_string(n) + "MC")) mc->setTouchEnabled(false);
        for (int n = 1; n <= 2; ++n)
            bindKind("_tofuHitArea" + std::to_string(n) + "MC", TOFU, n);
        for (int n = 1; n <= NATO_MAX; ++n)
            bindKind("_nato" + std::to_string(n) + "MC", NATO, n);
        for (int n = 1; n <= ABURAAGE_MAX; ++n)
            bindKind("_abrAge" + std::to_string(n) + "MC", ABURAAGE, n);
    }

    // A tap only records what was tapped; the frame takes it.
    void play_loop() override {
        ZoomDriver::play_loop();
        if (itemNo == 0) return;
        const int no = std::exchange(itemNo, 0);
        if (targetFlg == TOFU)
            takeTofu(no);
        else
            take(targetFlg, (targetFlg == NATO ? "_nato" : "_abrAge") + std::to_string(no) + "MC");
        if (basket == ITEM_ANS_ARR) setField("cleaJunbiFlg", 4);
    }

    // Every article back on the shelf and the bag empty.
    void restartStep() override {
        for (const auto& [prefix, count] :
             {std::pair{"_tofu", TOFU_MAX}, {"_nato", NATO_MAX}, {"_abrAge", ABURAAGE_MAX}})
            for (int n = 1; n <= count; ++n)
                show(prefix + std::to_string(n) + "MC", true);
        for (int n = 1; n <= 2; ++n)
            show("_tofuHitArea" + std::to_string(n) + "MC", true);
        basket = {};
        itemCount = 0;
        setField("cleaJunbiFlg", 2);
    }

private:
    void bindKind(const std::string& name, int kind, int no) {
        if (rt::Node* mc = childByName(name))
            tapOn<Shop>(*mc, [kind, no](Shop& view) {
                view.targetFlg = kind;
                view.itemNo = no;
            });
    }

    // The first tofu still on the shelf under the area; none left, no try.
    void takeTofu(int area) {
        for (int n : TOFU_OF_AREA[area - 1]) {
            const std::string name = "_tofu" + std::to_string(n) + "MC";
            if (n == 0 || !shown(name)) continue;
            take(TOFU, name);
            return;
        }
    }

    // A try: the fifth and every later one since the restart finds the bag full.
    void take(int kind, const std::string& name) {
        if (++itemCount > ITEM_MAX) {
            talkBokuSet(1, 2);
            return;
        }
        setField("cleaJunbiFlg", 3);
        itemGetFlg = kind;
        for (int& place : basket)
            if (place == 0) {
                place = kind;
                break;
            }
        show(name, false);
    }

    bool shown(const std::string& name) {
        rt::Node* mc = childByName(name);
        return mc && mc->visible();
    }
    void show(const std::string& name, bool on) {
        if (rt::Node* mc = childByName(name)) mc->setVisible(on);
    }

    std::array<int, ITEM_MAX> basket = {}; // the item of each place, 0 empty
    int itemCount = 0;                     // tries since the last restart
    int targetFlg = 0;                     // the kind of the last tap
    int itemNo = 0;                        // the number of the target tapped; 0 none
};

} // namespace

void register_KAIMONO_KAKUDAI_2_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, SHELF,
                       [](const std::any& context) { return std::make_shared<Shop>(SHELF, context); });
}
