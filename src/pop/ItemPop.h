#pragma once
// The item view: the pop-up of the game scene in which everything close-up happens during a stage.
// It shows one stage item large with its name (a tap on the item bar, an item gained, an item that
// turned into another), shows a live item clip in place of five items' pictures, and hosts the zoom
// views (kakudai) that the stage clip or another zoom view asks for. Items are combined here: an item
// dragged from the bar and released on the item shown, or inside the zoom view shown.
//
// The view never touches the item bar, the stage clip or the dialogue: it sets the public fields
// below, which the game scene reads and resets every frame in which the view is open, and `checkFlg`
// gives the stage clip its per-stage number every puzzle frame. What differs per stage lives in
// `ItemPopRules` (data) and `ItemPopGlue` (the per-stage code).
//
// One per game scene, made in `_start` (drawn from the symbol "ItemPop"), stepped from the scene's
// frame step and released with `_remove` in `_delete`. Zoom views are built by class name through
// the registry on first use, kept with their state in `KAKUDAI_ITEM_ARR` and go with the view.
// (kakudai zoom view, kaiwa talk, uwagaki replace, dentatu reached, gosei combine, boku the boy.)
#include "pop/ItemPopGlue.h"
#include "pop/ItemPopRules.h"
#include "pop/PopClass.h"

#include "runtime/Contract.h"
#include "runtime/Handle.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class ItemMC;
class KakudaiBaseMC;
class SwipeItemMC;

class ItemPop : public PopClass<ItemPop>, private ItemPopGlue::Pop {
public:
    using OpenCallback = std::function<void(const std::string& tag)>;

    static constexpr int STEP_CLOSEBTN_CHECK = 5; // one frame that settles the buttons
    static constexpr int KAKUDAI_MAX = VIEW_MAX;  // zoom numbers 1..8

    explicit ItemPop(const std::any& context);
    ~ItemPop() override;
    static constexpr const char* SYMBOL = "ItemPop";

    static rt::Contract contract(); // its own names

    // Content and frame step ---------------------------------------------------------------------
    // Shows stage item `no` ("open", "get", "change") or zoom view `no` ("focus") and opens the view
    // if it is closed. `callback` is called once, with "item", when an opening of the view reaches
    // "POP_ANIM_END"; a later call replaces a callback not yet called.
    void popOpen(const std::string& tag, int no, const std::string& mode = "open",
                 OpenCallback callback = {});
    bool play_loop();        // true while the opening or a "get" animates; false when closed
    void onClose() override; // asks the view to close, as its close button does

    // True when a class makes zoom view `no` of stage `tag` (built now, hidden, if it was not).
    bool buildsView(const std::string& tag, int no);

    // A dragged item released while the view is open. True: the item is used up.
    bool hitTestMC(SwipeItemMC& item);

    // Calls of the game scene --------------------------------------------------------------------
    int checkFlg();                    // the stage clip's number this puzzle frame (and hand-overs)
    void kaiwaEnd();                   // a talk ended: told to the zoom view whose number is set
    void kakudaiChange(int kakudaiNo); // the dialogue's "kakudaiGimicStart" for zoom view kakudaiNo
    void iniKakudai(int itemNo);       // KAIMONO's shop restarts, once per item taken out (any item)
    void canTouch();                   // a talk started from the view ended: close button back
    int getKaiwaFlg() const { return kaiwaFlg; }
    void setKaiwaFlg(int flg) { kaiwaFlg = flg; }
    int getAnimFlg() const { return animFlg; }
    void setAnimFlg(int flg); // also tells the zoom view shown
    int getItemNo() const;    // held by the item clip
    int getKakudaiFlg() const { return kakudaiFlg; }
    const std::string& getMode() const { return mode; } // timing of the last `popOpen`

    void _remove() override;

    // Read and reset by the game scene (0 / "" = nothing pending) --------------------------------
    int itemRemoveFlg = 0;         // stage item to take out of the bar
    int itemUwagakiFlg = 0;        // stage item to replace in the bar ...
    int itemUwagakiNo = 0;         // ... by this one
    int itemGetFlg = 0;            // stage item the player gains
    int popCloseFlg = 0;           // 1: the view has begun closing
    int kakudaideOpenFlg = 0;      // zoom view the shown view asks for
    int clearDentatuFlg = 0;       // 1: the stage's puzzle is solved inside the view
    std::string changeStepBokuTag; // the boy's talk to play, "boku_talk_a_b"

protected:
    void drawn() override; // closed, out of view, its parts looked up and its buttons bound

private:
    // What the per-stage code reaches: the views, and the hand-overs between them.
    std::shared_ptr<KakudaiBaseMC> builtView(int no) const override { return kakudai(no); }
    std::shared_ptr<KakudaiBaseMC> buildView(int no) override { return buildKakudai(no); }
    std::shared_ptr<KakudaiBaseMC> liveView() const override { return liveItem(); }
    bool buildLiveView(const char* className) override { return buildLiveItem(className); }
    std::string itemStageTag() const override { return itemTag(); }
    int shownNo() const override { return kakudaiNo; }
    int oldNo() const override { return oldKakudaiNo; }
    void focus(int no) override { popOpen(itemTag(), no, "focus"); }
    void blockOpen() override { openNgFlg = 1; }
    void disarmBack() override { kakudaiBackFlg = 0; }
    void solve() override { clearDentatu(); }
    void showCage() override { showCageGet(); }

    static constexpr int PRESS_CLOSE = 1;
    static constexpr int PRESS_ITEM = 2;
    static constexpr int PRESS_BACK = 3;

    void lookUpChildren();
    void bindButtons();
    // Content (`popOpen`).
    void setItemContent(ItemMC& item, int no);
    void showContent(const std::string& mode, int no);
    void showGet();
    void showOpen();
    void showFocus(int no);
    void showChange();
    void tellShown();
    void finishOpen();
    void applyBackRule();
    void playItemAnim();
    // Zoom views and the live clip.
    void leaveKakudai();
    void showKakudai(int no);
    std::shared_ptr<KakudaiBaseMC> buildKakudai(int no); // built hidden when missing; null: no class
    bool buildLiveItem(const char* className);           // false: no such class
    void showLiveItem(bool shown);
    // Frame step.
    void stepFadeIn();
    void stepCloseBtnCheck();
    void stepAnim();
    void carryOutPress(int press);
    void pressClose();
    void pressBack();
    void driveLiveItem();
    void driveKakudai();
    void takeTalk(KakudaiBaseMC& view);
    void showCageGet();
    // Stage rules on the item shown, and drops.
    void itemTap();
    void liveTap(ItemPopRules::LiveTap kind);
    void setTalk(ItemPopRules::Talk talk);
    bool liveItemDrop(SwipeItemMC& item);
    bool kakudaiDrop(KakudaiBaseMC& view, SwipeItemMC& item);
    bool combinationDrop(SwipeItemMC& item);
    void clearDentatu();
    // Helpers.
    std::shared_ptr<KakudaiBaseMC> shownKakudai() const;  // built view of kakudaiNo while kakudaiFlg
    std::shared_ptr<KakudaiBaseMC> kakudai(int no) const; // built view n, or null
    std::shared_ptr<KakudaiBaseMC> liveItem() const;
    std::shared_ptr<ItemMC> itemMC() const;
    std::string itemTag() const; // the item clip's; "" until something was shown
    bool backVisible() const;
    void showButton(const rt::Handle& button, bool shown); // never shown once solved
    void setText(const rt::Handle& field, const std::string& text);
    void playSE(const char* name);
    std::string selectedStageTag() const;

    // Drawn children, looked up once when drawn.
    rt::Handle itemAnimMC;     // the item frame, "ANIM_START" plays to its last frame
    rt::Handle _itemMC;        // ItemMC inside the item frame
    rt::Handle itemGetMC;      // the got marker
    rt::Handle itemNameMC;     // holds `_itemNameTxt`
    rt::Handle itemNameTxt;    //
    rt::Handle haikeiMC;       // background: back when it shows, else close
    rt::Handle closeBtn;       //
    rt::Handle kakudaiBackBtn; // hidden at construction
    rt::Handle kakudaiBackMC;  // backdrop behind an item or zoom view
    rt::Handle itemHitAreaMC;  // the item tap area and the drop area of combinations
    rt::Handle fadeMC;         // kept disabled

    std::array<rt::Handle, KAKUDAI_MAX + 1> KAKUDAI_ITEM_ARR; // by zoom number; entry 0 unused
    int kakudaiNo = 0;      // zoom view shown; 0 none (stays set after a picture fallback)
    int oldKakudaiNo = 0;   // zoom view left last
    int kakudaiFlg = 0;     // 1 while a built zoom view is shown
    int kakudaiBackFlg = 0; // 1 when the back button may be offered
    int backFlg = 0;        // 1 while a back press is carried out
    int openNgFlg = 0;      // 1 once zoom views are no longer told `open`
    rt::Handle itemSetMC;   // the live item clip, built once
    int itemSetMCFlg = 0;   // 1 while it is shown
    int getFlg = 0;         // 1 while a "get" presentation runs
    int kaiwaFlg = 0;       // 1 while a talk started from the view runs (the game scene's mark)
    int animFlg = 0;        // the shown zoom view's animation flag, mirrored
    int solved = 0;         // 1 from the solution on: buttons stay hidden, the next tap closes
    std::string stageTag;   // of the last `popOpen`
    std::string mode;       // timing of the last `popOpen`
    OpenCallback openCallback;
};
