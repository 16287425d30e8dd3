#pragma once
// The ad manager: the web-view ad slots (the footer banner and the rectangle, in creation order, and
// the interstitial's own slot apart from them) with their page addresses on the ad server, the
// blocked-ad list, the review flag that the first good page raises, the interstitial bookkeeping and
// timing, the own overlays switched on, and the video hooks. Every request is logged in `log`. The
// application object creates it at start-up and owns it for the run. Glossary: jisha own company,
// zengamen full screen, sinsa review check, inter interstitial, fotter footer.
//
// Slot pages: "http://<domain>/ad/<prefix>/<prefix>_fotter.php" and "..._600_500.php", with the keys
// app_id, c_h, c_w, s_h, s_w, d_h, d_w, width (rectangles only), v_no, airVer and platform ("native"),
// each value percent-escaped. `airVer` is the whole-number part of the descriptor's XML namespace's
// last segment, 0 without one.
//
// Own overlays: at most one of the full-screen ad (Zengamen), the wall (Appjisha) and the static
// interstitial (InterAdMC) shows; starting one stops the other two and suspends the banners, and the
// overlay's own close resumes them through the application object's reports (`setOverlayReports`).
// A stop of the full-screen ad or the wall drops the instance (its web view with it); the next start
// builds a new one, which loads its page again.
#include "platform/HttpClient.h"
#include "platform/WebViewHost.h"
#include "runtime/Library.h"
#include "system/AD_NG.h"
#include "system/Ad.h"
#include "system/EventLog.h"
#include "system/InterAdLink.h"
#include "system/InterAdMC.h"
#include "system/Zengamen.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Appjisha;

class AdManager final : public InterAdLink {
public:
    using InterCallback = std::function<void(bool flg, int kubun)>;

    // The application object's answers to the own full-screen ad and the wall.
    struct OverlayReports {
        Zengamen::Reports zengamen;
        std::function<void(int flg)> appJishaStop;
    };

    struct Settings {
        std::string domain; // ad server host
        int appID = 0;
        std::string appPrefix;
        std::string vNo;
        int fps = 24;                              // converts idle seconds into ticks
        int displayWidth = 640;                    // the visible area, points
        int displayHeight = 1120;                  //
        std::function<std::int64_t()> unixSeconds; // wall clock, whole seconds
        rt::Loop* loop = nullptr;
        const rt::Library* library = nullptr; // draws the own interstitial
        platform::HttpClient* http = nullptr;
        platform::WebViewHost* webViews = nullptr;
        NativeWebViewPackage::Screen screen;                 // also the c_w and c_h of the pages
        std::filesystem::path storageFolder;                 // the blocked-ad list's store
        std::function<bool()> paused;                        // the application is paused
        std::function<int(int min, int max)> random;         // whole numbers, both ends included
        std::optional<std::string> descriptor;               // the application descriptor's text
        std::function<void(const std::string&)> openBrowser; // a tapped link of an own overlay
        // Binds the overlays' close buttons; made after the ad manager, so asked for when needed.
        std::function<MyClickManager*()> touches;
        std::function<void(bool hold)> holdMusic; // pauses the music and gives it back
    };

    // `owner` is the application object, where the interstitial clip puts itself.
    AdManager(rt::Node& owner, Settings settings);
    ~AdManager();

    // Where the own full-screen ad and the wall report; until set, their closes resume the banners.
    void setOverlayReports(OverlayReports reports);

    // Own ads.
    void useJishaZengamen(double alpha = 0.6);
    void useJishaWall(const std::string& hikei, const std::string& closeBtn,
                      const std::string& title); // library pictures
    void useInterAdMC(InterCallback start, InterCallback end);
    void _start_jishaZengamen();
    void _start_jishaWall(); // opens the own wall over the game when it is enabled
    void _stop_jishaZengamen() override;
    void _stop_jishaWall() override;
    void _stop_interAdMC();
    bool _is_disp_jishaZengamen() const override;
    bool _is_disp_jishaWall() const;
    Zengamen* zengamen() const { return adZengamen.get(); } // null when none is built
    Appjisha* wall() const { return appJisha.get(); }
    bool _is_disp_interAdMC() const { return interAdMC && interAdMC->dispFlg == 1; }
    bool _start_interAdMC(); // shows the own static interstitial when it may (the review flag is on)

    // Web-view ads.

    Ad* addFotter();
    void showFotter(); // starts the footer at the visible area's bottom: the scenes that show it
    Ad* addRectangle(int width = 600);
    void _adChudanAll() override;
    void _adActiveAll() override;
    void _adStopAll();
    void _adReloadAll();

    // Interstitial timing and reports.
    bool sinsaCheck() const override { return checkOKFlg == 1; }
    int getLastInterSec() const; // whole seconds since the last interstitial (or since creation)
    int getLastInterChangeCnt() const { return kirikaeCntNow; }
    std::int64_t unixSeconds() const { return settings.unixSeconds(); }
    bool appPaused() const override { return settings.paused && settings.paused(); }
    MyClickManager* touches() override { return settings.touches ? settings.touches() : nullptr; }
    void holdMusic(bool hold) override {
        if (settings.holdMusic) settings.holdMusic(hold);
    }
    void warapCallInterFunctionStart(bool flg, int kubun) override;
    void wrapCallInterFunctionEnd() override;
    int& idleTicks() override { return houchiFPSCntNow; }
    void resetSinceInter() override;

    // Video hooks, called by the video service around a video. A video's start marks the next resume
    // as one after a video (`fukki_no_ad`) and closes the own ads; the desktop does not pause for it.
    // A tap on a playing video ad (`_videoLeft`) leaves the game for the ad's page: on Android that is
    // marked (`videoLeftFlg`), elsewhere nothing more happens.
    void _videoStart();
    void _videoLeft();
    void _videoEnd();

    // The slot page of `file` ("_fotter.php", "_600_500.php"), with `width` for rectangles.
    std::string slotUrl(const std::string& file, std::optional<int> width) const;
    static int airVerOf(const std::string& descriptor);

    int checkOKFlg = 0;                   // the review flag: 1 once a slot showed a good page
    int airVer = 0;                       // the runtime's major version, for the slot pages
    std::string ad_id;                    // the advertising identifier sent with ad pages
    std::shared_ptr<InterAdMC> interAdMC; // the own interstitial clip, null until useInterAdMC
    std::int64_t lastCMTime = 0;          // Unix seconds of the last interstitial
    int houchiFPSCntNow = 0;              // ticks without a touch
    int kirikaeCntNow = 0;                // scene changes since the last interstitial
    int zengamenCnt = 0;                  // own full-screen ads shown
    int fukki_no_ad = 0;                  // 1: the next resume follows a video or the share sheet
    int auto_active_ng = 0;               // 1 while a video plays on iOS
    bool videoLeftFlg = false;            // a playing video ad was tapped, on Android
    std::unique_ptr<AD_NG> adNG;          // the blocked-ad list of the ads

    EventLog log; // every request, in order

private:
    Ad::Def slotDef(std::string url, int width, int height, const char* viewType);
    OwnAdWebView::Def overlayView() const;
    void buildZengamen();
    void buildWall();
    void dropWall();
    void dropZengamen();

    rt::Node& owner;
    Settings settings;
    OverlayReports reports;
    bool zengamenOn = false, wallOn = false;
    double zengamenAlpha = 0.6;
    std::string wallPictures[3]; // background, close button, title
    std::shared_ptr<Zengamen> adZengamen;
    std::shared_ptr<Appjisha> appJisha;
    InterCallback interStart, interEnd;
    bool lastInterFlg = false;
    int lastInterKubun = 0;
    std::vector<std::unique_ptr<Ad>> ads; // the web-view ads of the list
    Ad* fotter = nullptr;                 // the footer of the list
};
