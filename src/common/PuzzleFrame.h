#pragma once
// The game scene's puzzle step (nazotoki): every puzzle frame it steps the stage clip and the item
// view, reads and resets the flags they raise (talks, items gained, removed and replaced, zoom views
// asked for, the input lock, the solution) and hands the item view's per-stage value to the stage;
// it gives items to the five-slot bar, runs the press-drag-release machine of the bar, decides
// drops on the stage or into the item view, and shows the three tutorial sheets once.
//
// The game scene makes one in `_start` once its layout, item view and stage clip exist, owns it
// until `_delete`, and calls it from its frame step in the scene's order. The clips belong to the
// scene's tree; the owner outlives the frame. Glossary: kakudai zoom view, kaiwa talk, gosei
// combine, uwagaki replace, dentatu reached, boku the boy.
#include "GameContext.h"
#include "runtime/Geometry.h"
#include "runtime/Handle.h"

#include <memory>
#include <string>

class ItemBar;
class ItemPop;
class STAGE_BASE;

class PuzzleFrame {
public:
    // What the puzzle asks of the scene.
    class Owner {
    public:
        virtual void setTalk(const std::string& tag) = 0;
        virtual void setTalkHitAlpha(double alpha) = 0; // the dialogue window's tap area
        virtual bool menuOrLogOpen() const = 0;         // slot presses then arm nothing
        virtual void popCallBackFunc(const std::string& tag) = 0;
        virtual void warn(const std::string& what) = 0;

    protected:
        ~Owner() = default;
    };

    struct Def {
        GameRef game;
        std::string stageTag;
        rt::Handle scene;         // disabled whole while the item view holds the input lock
        rt::Handle header;        // the item bar `_headerMC`
        rt::Handle swipeItemMC;   // the dragged item
        rt::Handle itemPop;       // the item view
        rt::Handle stageMC;       // the stage clip
        rt::Handle manual1MC;     // the first tutorial sheet
        rt::Handle goseiManualMC; // the combine tutorial sheet
    };

    PuzzleFrame(Owner& owner, Def def); // the bar's slots start empty
    ~PuzzleFrame();

    // Frame steps -----------------------------------------------------------------------------------
    bool nazotokiLoop(); // the puzzle frame; false while the item view animates
    void talkLoop();     // during a talk: the item view stays live, its clear flag is not read
    // One pointer event of the puzzle: `mouse` 1 press, 2 release, 3 move, 0 none; `point` the last
    // press or move, `pressAt` the last press. False while a drag goes on (the frame step ends).
    bool pointerStep(int mouse, rt::Point point, rt::Point pressAt);
    void manualLoop(); // the first sheet goes out of view once it stands on its last frame

    // Calls of the scene ----------------------------------------------------------------------------
    bool getItemMC(int no, bool withCallback = false); // false: the bar is full, nothing given
    void talkEnded(const std::string& tag);            // a talk returned to the puzzle
    void releaseKaiwaMark();                           // undoes the dimming of a talk from the view
    void resetClear();                                 // the clear flags of the stage and the view
    void kakudaiGimicStart();                          // the gimmick of the zoom view opened last
    void closeManual1();
    void closeGoseiManual();
    bool manual2Shown() const { return manual2OpenFlg == 1; }

    ItemBar& itemBar() const { return *bar; }

private:
    void talkRequests(STAGE_BASE& stage);
    bool itemPopLoop(); // true while the item view animates
    void itemPopFlgCatch();
    void itemPopItemFlgs(ItemPop& pop);
    void stageFlgCatch(STAGE_BASE& stage, ItemPop& pop);
    void openView(ItemPop& pop, int no);
    void clearStart();
    void manual2Check(const ItemPop& pop);
    void releaseDrag(rt::Point point);
    void openManual1();

    Owner& owner;
    GameContext& game() const { return *def.game; } // throws once the game is gone

    const Def def;
    std::unique_ptr<ItemBar> bar;
    rt::Handle manual2MC;       // the second sheet, inside the item bar
    int kakudaiNo = 0;          // the zoom view opened last
    int animFlg = 0;            // the item view's input lock as last seen
    int manual1OpenFlg = 0;     // 1 once the first sheet has been shown in this visit
    int manual2OpenFlg = 0;     // 1 once the second sheet has been shown
    int goseiManualTrigger = 0; // items 1 and 2 received in ZARIGANI
    int goseiManualCloseFlg = 0;
};
