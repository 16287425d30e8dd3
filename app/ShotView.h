#pragma once
// game_shot's stand for a zoom view of a stage that does not play yet: the real item view (ItemPop
// with its per-stage glue) showing the view by its class, drawn from its own symbol and run by its
// own code, over a neutral backdrop of the game scene ("ShotBackdrop": the item bar's shelf over a
// plain room). The play state's stage is the view's, so the item view reads that stage's items from
// the stage table. Every tick it takes the game scene's part for the item view: its frame step and
// per-stage check, the views the shown view asks for, an item gained shown as gained; a talk the view
// asks for ends at once (there is no dialogue window). The game never makes one; only a script's
// `view` step does.
//
// A stage that plays is refused: its views are reached by playing it, as a player does.
#include "GameSession.h"

#include "runtime/Clip.h"
#include "runtime/Loop.h"

#include <memory>
#include <optional>
#include <string>

class ItemPop;

class ShotView {
public:
    struct Name {
        std::string stageTag; // "FRIEND"
        int no = 0;           // 1..8
    };

    // The tag and number of a name "TAG_KAKUDAI_N_MC"; none when the name is not of that form.
    static std::optional<Name> parse(const std::string& className);
    // Why the session cannot show the view ("" when it can): no such class, no stage row, or a
    // stage that plays.
    static std::string refusal(GameSession& session, const std::string& className);

    ShotView(GameSession& session, const std::string& className); // on top of the game, view open
    ~ShotView();
    ShotView(const ShotView&) = delete;
    ShotView& operator=(const ShotView&) = delete;

private:
    void frame();

    GameSession& m_session;
    std::string m_tag;
    std::shared_ptr<rt::Clip> m_layer; // the backdrop, the item view above it
    std::shared_ptr<ItemPop> m_pop;
    rt::Loop::Id m_tick = 0;
};
