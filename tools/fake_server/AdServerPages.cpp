/*
 * Picks a fixed page by the path alone. at() splits a whole address into path and origin and hands
 * both to answer(), which puts the origin into the banner links.
 */
#include "fake_server/AdServerPages.h"

#include <algorithm>

namespace {

// A banner page: its title and one link to the advertised page on the same server.
std::string bannerPage(const std::string& title, const std::string& link) {
    return "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><a href=\"" + link +
           "\">" + title + "</a></body></html>";
}

} // namespace

std::optional<AdServerPages::Page> AdServerPages::answer(const std::string& path, const std::string& origin) {
    if (path == "/api_v1/ad_ng_list.php") return Page{200, BLOCKED_LIST};
    if (path == "/api_v1/get_max.php") return Page{200, VIDEO_UNITS};
    if (path == "/tenjin/get_tenjin_stat.php" || path == "/firebase/get_firebase_stat.php")
        return Page{200, "0"};
    // Only the start and the end are compared, so any prefix between them gets the banner.
    if (path.starts_with("/ad/") && path.ends_with("_fotter.php"))
        return Page{200, bannerPage("おすすめのアプリ", origin + "/ad/click/fotter")};
    if (path.starts_with("/ad/") && path.ends_with("_600_500.php"))
        return Page{200, bannerPage("今日のおすすめ", origin + "/ad/click/rectangle")};
    return std::nullopt;
}

std::optional<AdServerPages::Page> AdServerPages::at(const std::string& address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string::npos) return std::nullopt;
    const std::size_t pathStart = std::min(address.find('/', scheme + 3), address.size());
    const std::string path = address.substr(pathStart, address.find('?', pathStart) - pathStart);
    return answer(path.empty() ? "/" : path, address.substr(0, pathStart));
}
