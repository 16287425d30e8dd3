/*
 * Shows one zoom view over a running game and drives it from the loop's ticks. The constructor
 * selects the view's stage, builds a layer with the backdrop and the item view, puts it on Main
 * and opens the view. From then on each tick steps the item view and answers the requests it
 * leaves in its flags, until the destructor undoes the setup. Callers ask `refusal` first, since
 * the constructor does not repeat its checks.
 */
#include "ShotView.h"

#include "system/AdManager.h"

#include "GameContext.h"
#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "pop/ItemPop.h"
#include "runtime/Registry.h"

#include <regex>
#include <utility>

namespace {

constexpr const char* BACKDROP = "ShotBackdrop";

} // namespace

std::optional<ShotView::Name> ShotView::parse(const std::string& className) {
    // Compiled once, on first use. "FRIEND_KAKUDAI_2_MC" gives the tag "FRIEND" and number 2; a
    // tag may contain underscores, and numbers 0 and 9 do not match.
    static const std::regex form("([A-Z0-9]+(?:_[A-Z0-9]+)*)_KAKUDAI_([1-8])_MC");
    std::smatch m;
    if (!std::regex_match(className, m, form)) return std::nullopt;
    return Name{m[1].str(), std::stoi(m[2].str())};
}

std::string ShotView::refusal(GameSession& session, const std::string& className) {
    const auto name = parse(className);
    GameContext& game = session.game();
    if (!name || !game.registry().has(className)) return "the game has no zoom view '" + className + "'";
    // Stage number 0 means that the table has no such tag.
    if (game._tables->getStageNoByTag(name->stageTag) == 0)
        return "the stage table has no stage '" + name->stageTag + "'";
    if (game.registry().has("STAGE_" + name->stageTag))
        return "stage " + name->stageTag + " plays: reach its views by playing it";
    return "";
}

ShotView::ShotView(GameSession& session, const std::string& className)
    : m_session(session), m_layer(std::make_shared<rt::Clip>()) {
    // Throws std::bad_optional_access for a name of the wrong form.
    const Name name = parse(className).value();
    GameContext& game = session.game();
    m_tag = name.stageTag;
    // The view stands in for a scene of its own, so, as a scene change does, it closes the title's own ads.
    game.adManager->_stop_jishaZengamen();
    game.adManager->_stop_jishaWall();
    // Must come before popOpen, because the item view reads the items of the selected stage.
    game.pro->setSelectStageNo(game._tables->getStageNoByTag(m_tag));
    game.library().build(*m_layer, BACKDROP, game.registryContext());
    if (rt::Node* header = m_layer->childByName("_headerMC"))
        if (rt::Node* sheet = header->childByName("_manual2MC"))
            sheet->setVisible(false); // the bar's tutorial
    m_pop = ItemPop::create(game.library(), game.registryContext());
    m_layer->addChild(m_pop);
    session.main().addChild(m_layer);
    m_pop->popOpen(m_tag, name.no, "focus");
    m_tick = session.loop().onTick([this] { frame(); });
}

ShotView::~ShotView() {
    // The listener holds `this`, so it goes first: no tick may reach a view that is being taken
    // down.
    m_session.loop().removeTickListener(m_tick);
    m_pop->_remove();
    m_session.main().removeChild(*m_layer);
}

// The game scene's order: the item view's step, its requests, then the per-stage check.
void ShotView::frame() {
    ItemPop& pop = *m_pop;
    pop.play_loop();
    if (pop.getStat() == 0) return;
    // Each exchange reads a request and clears it, so it is answered once and not again on the
    // next tick.
    if (!std::exchange(pop.changeStepBokuTag, "").empty()) {
        pop.kaiwaEnd();
        pop.canTouch();
    }
    // The flag holds the number of the view to open: 3 opens view 3 of the same stage. If an item
    // is gained in the same tick, its view is opened after this one.
    if (const int no = std::exchange(pop.kakudaideOpenFlg, 0); no > 0) pop.popOpen(m_tag, no, "focus");
    if (const int no = std::exchange(pop.itemGetFlg, 0); no > 0) pop.popOpen(m_tag, no, "get");
    // Requests this stand does not act on are dropped, so they do not pile up from tick to tick.
    pop.itemRemoveFlg = pop.itemUwagakiFlg = pop.itemUwagakiNo = pop.clearDentatuFlg = pop.popCloseFlg = 0;
    pop.checkFlg();
}
