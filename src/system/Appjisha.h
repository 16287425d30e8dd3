#pragma once
// The own app wall: a full-screen layer with the ad server's page of recommended apps (AdAppJisha)
// as large as the visible area allows, under the title picture `moji`, beside the close button
// `close_btn`, over the background `haikei`, with the loading indicator `loading` until the page is
// shown. The placeholder `_in` gives the page's area once fitted to the visible area: the title
// keeps its distance from the top left corner, the close button from the top right, and the page
// fills the visible width less 20 and the visible height less 120. The visible height counts at most
// 1280 points. Glossary: jisha own company, moji the title's letters.
//
// States (`stat`): 0 not loaded, 2 the page shown, 9 failed. There is no time-out: a failed page
// leaves the wall open with its loading indicator until the close button, which takes the wall off
// the screen (it stays on the application object) and reports the stop once; reopening shows a good
// page at once, without a new load.
//
// The ad manager makes one with `create` and `setUp` at the first start after each drop; the
// application object and the loop outlive it.
#include "lib/DrawnClass.h"
#include "runtime/Bitmap.h"
#include "runtime/Contract.h"
#include "system/AdAppJisha.h"

#include <functional>
#include <memory>

class MyClickManager;
class Appjisha : public DrawnClass<Appjisha>, private OwnAdWebView::Owner {
public:
    static constexpr const char* SYMBOL = "Appjisha";
    static constexpr int HEIGHT_MAX = 1280; // of the visible height counted
    static constexpr double OFF_SCREEN = -3000;

    struct Pictures {
        std::shared_ptr<const rt::Bitmap> hikei, closeBtn, title;
    };
    struct Def {
        std::function<MyClickManager*()> touches; // binds the close button
        rt::Node* app = nullptr;                  // the application object, the wall's parent
        OwnAdWebView::Def view;                   // its adUrl is made here
        AdAppJisha::Page page;                    // its displayHeight is set here
        Pictures pictures;
        std::function<void(int flg)> stop; // the wall closed
    };

    static rt::Contract contract();

    void setUp(Def def); // once, after `create`: fits, and waits off the screen on the application object
    void _start();
    void call_stop(int flg);

    int getStat() const { return stat; }
    const AdAppJisha& ad() const { return *adZengamen; }
    int startFlg() const { return adZengamen ? adZengamen->startFlg : 0; } // 1: counts as shown
    int displayWidth = 640, displayHeight = 1120;

protected:
    void drawn() override;

private:
    void _complete() override;
    void _error() override;
    void fit();

    int stat = 0;
    Def def;
    std::unique_ptr<AdAppJisha> adZengamen; // the game's name for the wall's view too
    rt::Handle haikei, moji, closeBtn, inArea, loading;
    std::shared_ptr<int> life = std::make_shared<int>(0); // owner of the close binding
};
