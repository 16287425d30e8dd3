#pragma once
// The item view's stage rules that are code, keyed by the stage tag of the item clip: the number
// that `checkFlg` gives the stage clip every puzzle frame (read from public fields of built zoom
// views and of the live item clip), the hand-overs between zoom views (a lock solved tells its hub,
// which the item view then focuses), and the item view's per-stage hooks on showing a view, on a
// view's close request, on an item shown from a view, on the restart of KAIMONO's shop and after a
// talk. The data rules are `ItemPopRules`.
//
// The views are reached through the small interfaces of src/kakudaiItem (KakudaiLock, KakudaiHub,
// KakudaiStageValue, ...): a view not yet built, or built without the interface, counts as 0 and is
// skipped, so each view takes part as soon as its class lands. Stateless; called by `ItemPop` only,
// which it reaches through `Pop`.
#include <memory>
#include <string>

class KakudaiBaseMC;

class ItemPopGlue {
public:
    // What the rules reach of the item view; `ItemPop` implements it for them alone.
    class Pop {
    public:
        static constexpr int VIEW_MAX = 8; // zoom numbers 1..8

        virtual std::shared_ptr<KakudaiBaseMC> builtView(int no) const = 0; // built zoom view n, or null
        virtual std::shared_ptr<KakudaiBaseMC> buildView(int no) = 0;       // built hidden when missing
        virtual std::shared_ptr<KakudaiBaseMC> liveView() const = 0;        // the live item clip, or null
        virtual bool buildLiveView(const char* className) = 0;              // false: no such class
        virtual std::string itemStageTag() const = 0; // of the item shown; "" until something was shown
        virtual int shownNo() const = 0;              // zoom view shown
        virtual int oldNo() const = 0;                // zoom view shown before it
        virtual void focus(int no) = 0;               // shows zoom view n as a hand-over
        virtual void blockOpen() = 0;                 // the next opening request is refused
        virtual void disarmBack() = 0;                // the back button leads nowhere
        virtual void solve() = 0;                     // the stage's puzzle is solved inside the view
        virtual void showCage() = 0;                  // the insect cage shown as gained
        virtual void onClose() = 0;                   // asks the view to close, as its close button does

    protected:
        ~Pop() = default;
    };

    static int checkFlg(Pop& pop);                                // 0 until the view has shown anything
    static void buildRule(Pop& pop, int no, KakudaiBaseMC& view); // before the view is told `open`
    static void closeRule(Pop& pop);                              // the shown view's close request
    static void itemOpenRule(Pop& pop, KakudaiBaseMC& view);      // an item shown from the view
    static void iniKakudai(Pop& pop);                             // KAIMONO's shop starts over
    static bool closeBtnAfterTalk(const Pop& pop);                // false: no close button after a talk
};
