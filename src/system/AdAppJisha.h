#pragma once
// The own app wall's web view (see OwnAdWebView): the page "/prof/index_ver3.php" of the ad server
// in the wall's area (its placeholder `_in` after the fit), shown there or hidden at y -2000. A stop
// only hides it: the loaded page and its judgement stay, so the next start shows a good page at once,
// and a completion after a failure is judged afresh. Its overlay, Appjisha, makes it and owns it.
#include "system/OwnAdWebView.h"

class AdAppJisha : public OwnAdWebView {
public:
    struct Page {
        std::string domain;
        int appID = 0;
        std::string vNo;
        int displayHeight = 1120;
        int airVer = 0;
    };
    // Without its random part; the width is always the stage's less 20, 620, whatever is visible.
    static std::string pageUrl(const Page& page);

    AdAppJisha(Owner& o, Def d);

    void _set(const rt::Rect& area); // the area, cut to whole points
    void _start();
    void _stop();

private:
    void onConmplete() override;
    void onWebViewError() override;
};
