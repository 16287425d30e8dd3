#pragma once
// What a stage's item-view rules reach of the item view: its built zoom views and live item clip,
// and the few things a rule may ask of it. `ItemPop` implements it for them alone.
#include <memory>
#include <string>

class KakudaiBaseMC;

class ItemViewAccess {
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
    ~ItemViewAccess() = default;
};
