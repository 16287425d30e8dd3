#pragma once
// The base of every zoom view and live item clip: a clip that reports to its owner only through
// integer flags and a talk tag, which the owner (the item view, or a stage that places the view in
// its timeline) reads and resets once per frame. Every operation has a do-nothing default; views
// override what they need. Views are made by class name (tag + "_KAKUDAI_" + n + "_MC") through the
// class registry and live until the game scene goes.
#include "GameContext.h"
#include "runtime/Clip.h"
#include "runtime/Geometry.h"
#include "runtime/Handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SwipeItemMC;

class KakudaiBaseMC : public rt::Clip {
public:
    explicit KakudaiBaseMC(const std::any& context); // takes the game from the registry context
    ~KakudaiBaseMC() override;
    const char* kind() const override { return "KakudaiBaseMC"; }

    virtual void play_loop() { runHelpers(); } // an override calls it to keep the helpers below running
    virtual void changeVisible(bool show) { setVisible(show); }
    virtual bool getItemUseCheck() { return false; }
    virtual void changeStat(bool open) { openStat = open ? 1 : 0; }
    virtual int getOpenStat() const { return openStat; }
    virtual bool hitTestSwipeItem(SwipeItemMC& /*item*/) { return false; } // true: the item is used up
    virtual void close() {}
    virtual void open() {}
    virtual void talkBokuSet(int item, int no = 0); // talkTag = "boku_talk_" + item + "_" + no
    virtual void changeBehavior(int /*flg*/) {}
    virtual bool checkClosePop(int /*itemNo*/) { return true; }
    virtual void kakudaiChange() {}
    virtual void kaiwaEnd() {}

    virtual const std::string& getChangeStepBokuTag() const { return talkTag; }
    virtual void setChangeStepBokuTag(const std::string& tag) { talkTag = tag; }
    virtual int getItemGetFlg() const { return itemGetFlg; }
    virtual void setItemGetFlg(int flg) { itemGetFlg = flg; }
    virtual int getItemRemoveFlg() const { return itemRemoveFlg; }
    virtual void setItemRemoveFlg(int flg) { itemRemoveFlg = flg; }
    virtual int getItemOpenFlg() const { return itemOpenFlg; }
    virtual void setItemOpenFlg(int flg) { itemOpenFlg = flg; }
    virtual int getKakudaiFlg() const { return kakudaiFlg; }
    virtual void setKakudaiFlg(int flg) { kakudaiFlg = flg; }
    virtual int getAnimFlg() const { return animFlg; }
    virtual void setAnimFlg(int flg) { animFlg = flg; }
    virtual int getKakudaiCloseFlg() const { return kakudaiCloseFlg; }
    virtual void setKakudaiCloseFlg(int flg) { kakudaiCloseFlg = flg; }
    virtual int getKakudaiUwagakiFlg() const { return kakudaiUwagakiFlg; }

    // Stops every clip of the view, drops the item hit area, removes the touch bindings of the view
    // and all inside it, and drops game. Overrides release their own parts first and call this last.
    virtual void _remove();

    int clearDentatuFlg = 0; // 1: the stage's puzzle is solved in this view
    int stageDentatuFlg = 0; // progress passed on to the stage clip for some stages

protected:
    // Helpers for views, run by the base's `play_loop`, so only while the owner runs the view.
    void after(int frames, std::function<void()> act); // acts on the `frames`-th play_loop from now
    // Acts once when `clip` enters the frame labelled `label` (its own play or a jump).
    void onLabel(const rt::Handle& clip, std::string label, std::function<void()> act);
    // Plays `clip` from `label` under the input lock (`animFlg` 1); at its last frame the lock goes
    // and `done` acts.
    void playLocked(const rt::Handle& clip, const std::string& label, std::function<void()> done = {});
    // Binds a tap on `area` to `act(view)`; the binding holds the view's handle, not the view.
    template <class View, class Act> void tapOn(rt::Node& area, Act act) {
        bindTap(area, [self = handle(), act] {
            if (auto view = self.as<View>()) act(*view);
        });
    }
    void bindTap(rt::Node& area, std::function<void()> act);
    // A press on the whole view: its start, each frame's move away from the press point, its release
    // over the view and its leaving the view, each with the stage point.
    enum class Touch { Down, Move, Up, Out };
    // Binds the four to `act(view, touch, stage point)`; the binding holds the view's handle.
    template <class View, class Act> void touchOn(Act act) {
        bindTouch([self = handle(), act](Touch touch, rt::Point at) {
            if (auto view = self.as<View>()) act(*view, touch, at);
        });
    }
    void bindTouch(std::function<void(Touch, rt::Point)> act);
    // `clip` stands on the frame labelled `label` ("" its last frame): a label's own frame, not those after
    // it.
    static bool shows(const rt::Clip& clip, std::string_view label);
    void runHelpers();

    GameRef game;
    std::string talkTag;      // the boy's talk requested; "" = none
    rt::Handle itemHitAreaMC; // the view's `_itemHitAreaMC`, bound by the view
    int itemGetFlg = 0;
    int itemRemoveFlg = 0;
    int itemOpenFlg = 0;
    int kakudaiFlg = 0;
    int animFlg = 0;
    int kakudaiCloseFlg = 0;
    int kakudaiUwagakiFlg = 0; // the view this one is a close-up of; 0 = no back button

private:
    struct Timer {
        int left;
        std::function<void()> act;
    };
    struct Watch {
        rt::Handle clip;
        std::string label; // "" = the clip's last frame
        std::function<void()> act;
        bool actIfGone = false; // a locked play ends with its clip, so the lock never stays
    };
    std::vector<Timer> timers;
    std::vector<Watch> watches;
    int openStat = 0;
};
