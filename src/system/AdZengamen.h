#pragma once
// The own full-screen ad's web view (see OwnAdWebView): the page "/app_cm/300x250_disp_ver2.php" of
// the ad server in a 480 x 400 area at (80, 431), shown, parked at y -1000 while it loads, hidden at
// y -2000 once stopped. A good page shows when it comes while the ad is started; a stop forgets the
// page's judgement (`ngFlg` 99, `compFlg` 0) but lets a running load go on. Its overlay, Zengamen,
// makes it and owns it.
#include "system/OwnAdWebView.h"

class AdZengamen : public OwnAdWebView {
public:
    static constexpr int AD_X = 80, AD_Y = 431, AD_W = 480, AD_H = 400;

    struct Page {
        std::string domain;
        int appID = 0;
        int displayHeight = 1120, displayWidth = 640;
        std::string vNo;
        int airVer = 0;
    };
    static std::string pageUrl(const Page& page); // without its random part

    AdZengamen(Owner& o, Def d) : OwnAdWebView(o, std::move(d), NativeWebViewPackage::TYPE_ZENGAMEN) {}

    void _set(int x, int y); // the area; makes the view, parked
    void _start();
    void _stop();

private:
    void onConmplete() override;
    void onWebViewError() override;
};
