#pragma once
// The pages of the ad server as the game's own stand-ins give them: the loopback fake server, the
// desktop's embedded default (AdServerHttp) and game_shot. The two banner pages
// ("/ad/<prefix>/<prefix>_fotter.php" and "..._600_500.php"), each a page with a title and, when an
// origin is given, one link to "/ad/click/..." on that server; the blocked-ad list
// ("/api_v1/ad_ng_list.php"), whose lines are BLOCKED_LIST; the video units of the phones other than
// iOS ("/api_v1/get_max.php", VIDEO_UNITS), which the desktop's own mediation plays as its overlay;
// the own full-screen ad's page ("/app_cm/300x250_disp_ver2.php") and the app wall's
// ("/prof/index_ver3.php"), made as the banners are; and the statistics server's two switches ("/tenjin/get_tenjin_stat.php",
// "/firebase/get_firebase_stat.php"), both off ("0"). Plain functions of the path; none for a path the
// ad server does not serve.
#include <optional>
#include <string>

namespace platform {

class AdServerPages {
public:
    struct Page {
        int status = 200;
        std::string body;
    };

    static constexpr const char* VIDEO_UNITS = "max_re_and=desktop-reward&max_in_and=desktop-inter";
    static constexpr const char* BLOCKED_LIST = "blocked.test\r\n/ad/click/blocked\r\n";

    // The page at `path` (without the query); `origin` ("http://host:port") is where its links point,
    // and "" leaves the banners without a link.
    static std::optional<Page> answer(const std::string& path, const std::string& origin);
    // The same for a whole address ("http://host:port/path?query"); with `links`, its banners link to
    // its server.
    static std::optional<Page> at(const std::string& address, bool links = true);
};

} // namespace platform
