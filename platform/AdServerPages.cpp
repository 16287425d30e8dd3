/*
 * Maps a request to a fixed page without keeping any state. `at` splits a whole address into
 * origin and path and passes both to `answer`, which compares the path and builds banner pages
 * through the two helpers. An empty origin travels through `linkTo` as an empty link, and the page
 * then shows its title as plain text.
 */
#include "platform/AdServerPages.h"

#include <algorithm>

namespace platform {

namespace {

// A banner page: its title and, when given, one link to the advertised page.
std::string bannerPage(const std::string& title, const std::string& link) {
    const std::string body = link.empty() ? title : "<a href=\"" + link + "\">" + title + "</a>";
    return "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body +
           "</body></html>";
}

std::string linkTo(const std::string& origin, const char* page) {
    return origin.empty() ? "" : origin + "/ad/click/" + page;
}

} // namespace

std::optional<AdServerPages::Page> AdServerPages::answer(const std::string& path, const std::string& origin) {
    if (path == "/api_v1/ad_ng_list.php") return Page{200, BLOCKED_LIST};
    if (path == "/api_v1/get_max.php") return Page{200, VIDEO_UNITS};
    if (path == "/tenjin/get_tenjin_stat.php" || path == "/firebase/get_firebase_stat.php")
        return Page{200, "0"};
    // Only the start and the end are compared, so any prefix between them gets the same page.
    if (path.starts_with("/ad/") && path.ends_with("_fotter.php"))
        return Page{200, bannerPage("おすすめのアプリ", linkTo(origin, "fotter"))};
    if (path.starts_with("/ad/") && path.ends_with("_600_500.php"))
        return Page{200, bannerPage("今日のおすすめ", linkTo(origin, "rectangle"))};
    if (path == "/app_cm/300x250_disp_ver2.php")
        return Page{200, bannerPage("あたらしいアプリ", linkTo(origin, "zengamen"))};
    if (path == "/prof/index_ver3.php") return Page{200, bannerPage("おすすめアプリ", linkTo(origin, "wall"))};
    return std::nullopt;
}

std::optional<AdServerPages::Page> AdServerPages::at(const std::string& address, bool links) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string::npos) return std::nullopt;
    const std::size_t pathStart = std::min(address.find('/', scheme + 3), address.size());
    const std::string path = address.substr(pathStart, address.find('?', pathStart) - pathStart);
    return answer(path.empty() ? "/" : path, links ? address.substr(0, pathStart) : "");
}

} // namespace platform
