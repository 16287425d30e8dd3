#pragma once
// The item view in its least form: the pop-up over the stage that shows one item of the item bar
// (when an item is gained, opened from its slot, or when a zoom view is asked for) and reports to
// the game scene through flags that the scene reads and resets every puzzle frame. This form opens
// and closes with the pop-up timeline of `BasePop`, shows the item's picture, runs the opening
// callback once the opening animation is over and raises `popCloseFlg` when it has closed; zoom
// views, combining and item use come with the full item view.
//
// The game scene makes it in `_start` (drawn from the symbol "ItemPop"), steps it from its frame
// step and removes it in `_delete`. (kakudai zoom view, kaiwa talk.)
#include "pop/BasePop.h"

#include "runtime/Contract.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class Library;
}

class ItemPop : public BasePop {
public:
    using OpenCallback = std::function<void(const std::string& tag)>;

    const char* kind() const override { return "ItemPop"; }

    static std::shared_ptr<ItemPop> create(const rt::Library& library); // drawn, closed, button bound
    static rt::Contract contract();

    // Opens the view on item `no` of stage `tag` ("get", "open", "focus" or "change"); while it is
    // open it only shows the new item. `callback` runs once, with "", when the opening is over.
    void popOpen(const std::string& tag, int no, const std::string& mode, OpenCallback callback = {});
    bool play_loop();                  // one frame; true while the view animates
    int checkFlg() const { return 0; } // the stage's progress value; none without zoom views
    void kakudaiChange(int kakudaiNo); // the gimmick of the zoom view `kakudaiNo`
    void iniKakudai(int itemNo);       // resets the zoom view that item `itemNo` belongs to
    void kaiwaEnd();                   // a talk has ended; the open zoom view may react
    void canTouch();                   // takes touches again after a talk it started
    int getKaiwaFlg() const { return kaiwaFlg; }
    void setKaiwaFlg(int flg) { kaiwaFlg = flg; }
    void frameEnd() override; // the close is over: also raises popCloseFlg
    void _remove() override;

    int getItemNo() const { return itemNo; }
    const std::string& getMode() const { return mode; }

    int clearDentatuFlg = 0; // 1: the stage's puzzle is solved in this view
    int popCloseFlg = 0;     // 1: the view has closed since the scene last looked

private:
    static constexpr int CLOSE_BTN = 1;

    std::string stageTag;
    int itemNo = 0;
    std::string mode;
    OpenCallback openCallback; // taken when it runs
    int kaiwaFlg = 0;          // 1 while a talk that the view started plays
};
