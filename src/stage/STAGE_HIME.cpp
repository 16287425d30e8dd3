// Stage 18, HIME: Momo plays princess with a dress-up board and wants her doll dressed to her taste,
// which she tells bit by bit when she is talked to. The board holds the doll and a tray of three
// pieces of each kind (head, clothes, shoes); a piece dragged onto the doll's place of its own kind is
// worn there (a piece already worn goes back to the tray), any other drop sends it back. The right
// piece of each kind is the one whose worn frame the drawing labels "CLEAR"; all three right solve
// the stage.
#include "stage/StageDriver.h"

#include "ButtonManager.h"
#include "lib/MyClickManager.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "runtime/HitTest.h"

#include <array>
#include <string>

namespace {

using namespace stagedef;

const StageDef HIME = {
    .tag = "HIME",
    .file = __FILE__,
    .steps = {{.step = "scenario_1", .show = {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}}},
              {.step = "nazotoki", .show = {{"_char1TalkMC"}, {"_subItem1MC"}, {"_char1HitAreaMC"}}},
              {.step = "scenario_2", .show = {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {.step = "scenario_3",
               .show = {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_char2Scenario3MC"}}}},
    .poses = {{{"_char1Scenario3MC", 2}}, {{"_char2Scenario3MC", 2}}},
    .rules = {.relations = {.cleared = {{12}}, .after = {{14}}}},
};

class StageHime : public StageDriver {
public:
    static constexpr int ITEM_MAX = 3;      // pieces of each kind
    static constexpr int ITEM_KIND_MAX = 3; // head, clothes, shoes
    static constexpr int TALK_MAX = 4;      // the talks a tap gives go round from 2 to this
    static constexpr double PRESS_SCALE = 0.9;
    static constexpr const char* CLEAR_LABEL = "CLEAR";

    using StageDriver::StageDriver;

    void _start(bool _isAfter) override {
        StageDriver::_start(_isAfter);
        if (rt::Node* area = childByName("_kisekaeHitAreaMC")) {
            Tutility::toEnabled(*area, true);
            addEvent(
                area, [this] { openBoard(); }, 1);
        }
        if (rt::Node* mc = childByName("_kisekaeGameMC")) bindBoard(*mc);
        if (!game || !game->myClickManager) return;
        MyClickManager& touch = *game->myClickManager;
        touch.addEventListenerDown(*this, rt::whileAlive(*this, &StageHime::onDown));
        touch.addEventListenerMove(*this, rt::whileAlive(*this, &StageHime::onMove));
        touch.addEventListenerUP(*this, rt::whileAlive(*this, &StageHime::onUp));
    }

    void chengeStep(const std::string& _step) override {
        if (!(_step == "nazotoki" && nazotokiFlg > 0)) Tutility::setShown(board, false);
        StageDriver::chengeStep(_step);
    }

    void onHukidasi1() override {
        if (++talkStep > TALK_MAX) talkStep = 2;
        talk1Flg = talkStep;
        StageDriver::onHukidasi1();
    }

    void _remove() override {
        if (auto button = closeBtn.lock(); button && game && game->buttonManager)
            game->buttonManager->removeEventListenerAll(*button);
        pieces = {};
        starts = {};
        targets = {};
        hitAreas = {};
        board = closeBtn = {};
        StageDriver::_remove();
    }

protected:
    void onStep(const std::string& step) override {
        if (step == "nazotoki") Tutility::setShown(stageMC[0], true);
    }

private:
    template <class T> using Table = std::array<std::array<T, ITEM_MAX>, ITEM_KIND_MAX>;

    static rt::Handle childHandle(const rt::Node& parent, const std::string& name) {
        rt::Node* mc = parent.childByName(name);
        return mc ? mc->handle() : rt::Handle();
    }

    void bindBoard(rt::Node& mc) {
        board = mc.handle();
        mc.setVisible(false);
        closeBtn = childHandle(mc, "_closeBtn");
        if (auto button = closeBtn.lock(); button && game && game->buttonManager)
            game->buttonManager->addEventListenerDownUp(
                *button, rt::whileAlive(*this, [](StageHime& s, const rt::PointerEvent&) { s.closeBoard(); }),
                PRESS_SCALE);
        if (rt::Node* doll = mc.childByName("_ningyoMC")) Tutility::toEnabled(*doll, false);
        for (int kind = 1; kind <= ITEM_KIND_MAX; ++kind) {
            const std::string no = std::to_string(kind);
            targets[kind - 1] = childHandle(mc, "_target" + no + "MC");
            hitAreas[kind - 1] = childHandle(mc, "_hitArea" + no + "MC");
            Tutility::toEnabled(targets[kind - 1], false);
            Tutility::setShown(targets[kind - 1], false);
            Tutility::setShown(hitAreas[kind - 1], false);
            for (int item = 1; item <= ITEM_MAX; ++item) {
                rt::Handle& piece = pieces[kind - 1][item - 1];
                piece = childHandle(mc, "_swipeItem" + no + "_" + std::to_string(item) + "MC");
                if (auto clip = piece.as<rt::Clip>()) {
                    clip->showFrame(item);
                    starts[kind - 1][item - 1] = {clip->x(), clip->y()};
                }
            }
        }
    }

    void openBoard() {
        if (game && game->soundMaster) game->soundMaster->playSE("SE_MEKURU");
        Tutility::setShown(board, true);
        kisekaeMCStat = 1;
    }

    void closeBoard() {
        Tutility::setShown(board, false);
        kisekaeMCStat = 0;
    }

    // The last piece under the finger wins: a later kind replaces an earlier one.
    void onDown(const rt::PointerEvent& e) {
        mousePoint = e.stagePoint;
        if (kisekaeMCStat != 1) return;
        for (int kind = 1; kind <= ITEM_KIND_MAX; ++kind)
            for (int item = 1; item <= ITEM_MAX; ++item) {
                auto piece = pieces[kind - 1][item - 1].lock();
                if (!piece || !piece->visible() || !rt::shapeContains(*piece, e.stagePoint)) continue;
                targetFlg = kind;
                itemNo = item;
                for (const rt::Handle& area : hitAreas)
                    Tutility::setShown(area, true);
                break;
            }
    }

    void onMove(const rt::PointerEvent& e) {
        auto piece = taken().lock();
        if (!piece) return;
        mouseOldPoint = mousePoint;
        mousePoint = e.stagePoint;
        piece->setPosition(
            {piece->x() + mousePoint.x - mouseOldPoint.x, piece->y() + mousePoint.y - mouseOldPoint.y});
    }

    // Called twice for one release (down and up are both bound); the second finds nothing taken.
    void onUp(const rt::PointerEvent&) {
        if (auto piece = taken().lock()) {
            auto area = hitAreas[targetFlg - 1].lock();
            if (area && rt::boxesOverlap(*area, *piece))
                wear(*piece);
            else
                piece->setPosition(starts[targetFlg - 1][itemNo - 1]);
        }
        for (const rt::Handle& area : hitAreas)
            Tutility::setShown(area, false);
        itemNo = 0;
    }

    rt::Handle taken() const { return itemNo > 0 ? pieces[targetFlg - 1][itemNo - 1] : rt::Handle(); }

    void wear(rt::Node& piece) {
        auto target = targets[targetFlg - 1].as<rt::Clip>();
        if (!target) return;
        if (target->visible()) {
            const int worn = target->currentFrame();
            if (worn >= 1 && worn <= ITEM_MAX) Tutility::setShown(pieces[targetFlg - 1][worn - 1], true);
        } else {
            target->setVisible(true);
        }
        target->showFrame(itemNo);
        piece.setVisible(false);
        piece.setPosition(starts[targetFlg - 1][itemNo - 1]);
        if (game && game->soundMaster) game->soundMaster->playSE("SE_ITEM_GET");
        checkClear();
    }

    void checkClear() {
        for (const rt::Handle& mc : targets) {
            auto target = mc.as<rt::Clip>();
            if (!target || !target->visible() ||
                target->frameOfLabel(CLEAR_LABEL) != target->currentFrame()) {
                clearDentatuFlg = 0;
                return;
            }
        }
        clearDentatuFlg = 1;
        Tutility::setShown(closeBtn, false);
    }

    rt::Handle board, closeBtn;
    Table<rt::Handle> pieces;
    Table<rt::Point> starts;
    std::array<rt::Handle, ITEM_KIND_MAX> targets, hitAreas;
    rt::Point mousePoint, mouseOldPoint;
    int kisekaeMCStat = 0; // 1 while the board is open
    int targetFlg = 1;     // kind of the piece taken
    int itemNo = 0;        // number of the piece taken; 0 none
    int talkStep = 1;
};

} // namespace

void register_STAGE_HIME(rt::Registry& registry) {
    StageDriver::regist(registry, HIME,
                        [](const std::any& context) { return std::make_shared<StageHime>(HIME, context); });
}
