#pragma once
// The ad manager, in the least form that start-up, the scene controller and the resume need: the
// fields they read and write, the own full-screen ad, wall and interstitial clip switched on, the
// web-view ads of its list, and the interstitial timing. Every request is logged in `log`, and tests
// script what the real services would decide (`sinsaOk`, `interAdMCStarts`). The application object
// creates it at start-up and owns it for the run. Glossary: jisha own company, zengamen full screen,
// sinsa review check, inter interstitial, fotter footer.
//
// The web views, the blocked-string list and the ad pages come with the advertising work.
#include "system/AD_NG.h"
#include "system/Ad.h"
#include "system/InterAdMC.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AdManager {
public:
    using InterCallback = std::function<void(bool flg, int kubun)>;

    struct Settings {
        std::string domain; // ad server host
        int appID = 0;
        std::string appPrefix;
        std::string vNo;
        int fps = 24;                              // converts idle seconds into ticks
        int displayWidth = 640;                    // points, for the footer's width
        std::function<std::int64_t()> unixSeconds; // wall clock, whole seconds
    };

    // `owner` is the application object, where the interstitial clip puts itself.
    AdManager(rt::Node& owner, Settings settings);

    // Own ads.
    void useJishaZengamen(double alpha = 0.6);
    void useJishaWall(const std::string& hikei, const std::string& closeBtn, const std::string& title);
    void useInterAdMC(InterCallback start, InterCallback end);
    void _start_jishaZengamen();
    void _start_jishaWall(); // opens the own wall over the game when it is enabled
    void _stop_jishaZengamen();
    void _stop_jishaWall();
    void _stop_interAdMC();
    bool _is_disp_jishaZengamen() const { return zengamenShown; }
    bool _is_disp_interAdMC() const { return interAdMC && interAdMC->dispFlg == 1; }
    bool _start_interAdMC(); // shows the own still interstitial when it may (review check, script)

    // Web-view ads.
    Ad* addFotter();
    Ad* addRectangle(int width = 600);
    void _adChudanAll();
    void _adActiveAll();
    void _adStopAll();
    void _adReloadAll();

    // Interstitial timing and reports.
    bool sinsaCheck() const { return sinsaOk; }
    int getLastInterSec() const; // whole seconds since the last interstitial (or since creation)
    void warapCallInterFunctionStart(bool flg, int kubun);
    void wrapCallInterFunctionEnd();

    // Video hooks, called by the video service around a video. A video's start marks the next resume
    // as one after a video (`fukki_no_ad`) and closes the own ads; the desktop does not pause for it.
    void _videoStart();
    void _videoEnd();

    std::string ad_id;                    // the advertising identifier sent with ad pages
    std::shared_ptr<InterAdMC> interAdMC; // the own interstitial clip, null until useInterAdMC
    std::int64_t lastCMTime = 0;          // Unix seconds of the last interstitial
    int houchiFPSCntNow = 0;              // ticks without a touch
    int zengamenCnt = 0;                  // own full-screen ads shown
    int fukki_no_ad = 0;                  // 1: the next resume follows a video or the share sheet
    int auto_active_ng = 0;               // 1 while a video plays on iOS
    AD_NG adNG;                           // the blocked-string list of the ads

    // Script and log, for tests and the desktop stand-in.
    bool sinsaOk = false;         // an ad page has loaded with a proper title
    bool interAdMCStarts = true;  // the own still interstitial can appear
    std::vector<std::string> log; // every request, in order

private:
    rt::Node& owner;
    Settings settings;
    bool zengamenOn = false, wallOn = false, zengamenShown = false;
    InterCallback interStart, interEnd;
    bool lastInterFlg = false;
    int lastInterKubun = 0;
    std::vector<std::unique_ptr<Ad>> ads; // the web-view ads of the list
};
