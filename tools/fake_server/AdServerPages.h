#pragma once
// The pages of the ad server as the loopback stand-in gives them, apart from the server itself, so
// that game_shot can answer the same pages on its own loop without a socket: the two banner pages
// ("/ad/<prefix>/<prefix>_fotter.php" and "..._600_500.php"), each a page with a title and one link to
// "/ad/click/..." on the same server, and the blocked-ad list ("/api_v1/ad_ng_list.php"), whose lines
// are BLOCKED_LIST, the video units of the phones other than iOS ("/api_v1/get_max.php", VIDEO_UNITS), and
// the statistics server's two switches ("/tenjin/get_tenjin_stat.php",
// "/firebase/get_firebase_stat.php"), both off ("0") unless a test says otherwise. Plain functions of the
// path; none for a path the ad server does not serve.
#include <optional>
#include <string>

class AdServerPages {
public:
    struct Page {
        int status = 200;
        std::string body;
    };

    static constexpr const char* VIDEO_UNITS = "max_re_and=desktop-reward&max_in_and=desktop-inter";
    static constexpr const char* BLOCKED_LIST = "blocked.test\r\n/ad/click/blocked\r\n";

    // The page at `path` (without the query); `origin` ("http://host:port") is where its links point.
    static std::optional<Page> answer(const std::string& path, const std::string& origin);
    // The same for a whole address ("http://host:port/path?query"), its links pointing to its server.
    static std::optional<Page> at(const std::string& address);
};
