#pragma once
// The own full-screen ad: a layer over the whole display that shows one page of the ad server
// (AdZengamen, 480 x 400) in the drawn frame `ad_waku` with its close button `close_btn`, over the
// dimmed backdrop `haikei`, with the loading indicator `loading` while the page comes. Glossary:
// zengamen full screen, haikei background, waku frame.
//
// States (`stat`): 0 loading, and also closed before the page came; 2 the page shown; 9 failed.
// `_start` puts the layer on top of the application object and loads the page (or shows a good page
// already loaded) and arms a 3-second time-out; the page's coming shows the frame and reports ok; a
// failed page takes the layer off the screen and reports ng; the time-out and the close button close
// it (`call_zengamen_stop(0)`), which takes it off the application object and reports the stop. A
// failed instance stays failed: its `_start` loads nothing and reports nothing. Each report comes
// once per event.
//
// The ad manager makes one with `create` and `setUp`, starts it, and drops it at each of its stops;
// the application object (the layer's parent) and the loop outlive it.
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "runtime/Loop.h"
#include "system/AdZengamen.h"

#include <functional>
#include <memory>

class MyClickManager;
class Zengamen : public DrawnClass<Zengamen>, private OwnAdWebView::Owner {
public:
    static constexpr const char* SYMBOL = "Zengamen";
    static constexpr rt::Micros TIMEOUT = 3'000'000; // the page must have come by then
    static constexpr double OFF_SCREEN = -3000;

    // What the layer reports to the application object, once per event.
    struct Reports {
        std::function<void()> ok;          // the page is shown
        std::function<void()> ng;          // the ad failed
        std::function<void(int flg)> stop; // the layer closed
    };
    struct Def {
        std::function<MyClickManager*()> touches; // binds the close button
        rt::Node* app = nullptr;                  // the application object, the layer's parent while it shows
        rt::Loop* loop = nullptr;
        OwnAdWebView::Def view; // its adUrl is made here from `page`
        AdZengamen::Page page;
        int jp_en = 1; // the frame's variant: 0 and 1 frame 1, others frame 2
        Reports reports;
    };

    static rt::Contract contract();

    void setUp(Def def); // once, after `create`
    void set_alpha(double alpha = 0.6);
    void _start();
    void call_zengamen_stop(int flg);
    void _remove();

    int getStat() const { return stat; }
    const AdZengamen& ad() const { return *adZengamen; }
    int startFlg() const { return adZengamen ? adZengamen->startFlg : 0; } // 1: counts as shown

protected:
    void drawn() override;

private:
    void _complete() override;
    void _error() override;
    void _abortLoading();
    void disarm();
    void bindClose();

    int stat = 0;
    int timerFlg = 0;
    rt::Loop::Id timer = 0;
    Def def;
    std::unique_ptr<AdZengamen> adZengamen;
    rt::Handle haikei, adWaku, closeBtn, loading;
    std::shared_ptr<int> life = std::make_shared<int>(0); // owner of the time-out
};
