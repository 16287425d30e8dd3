/*
 * Derives the push environment from the descriptor, listens for device tokens when there is one,
 * and sends each token to the push server. The constructor installs the handler, `_regist` asks
 * the notifier to subscribe, and a token then comes back through the handler to `onToken`.
 * `notifierMade` ties these steps together: without an environment nothing is listened for,
 * subscribed or taken back.
 */
#include "system/TnPushIOS.h"

#include "platform/UrlForm.h"

namespace {

void eraseAll(std::string& text, const std::string& part) {
    // `part` must not be empty: the search would then find the same place for ever.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

void eraseFirst(std::string& text, const std::string& part) {
    if (const std::size_t at = text.find(part); at != std::string::npos) text.erase(at, part.size());
}

// A match at position 0 does not count, so a text that begins with `part` gives false.
bool holdsAfterFirst(const std::string& text, const std::string& part) {
    const std::size_t at = text.find(part);
    return at != std::string::npos && at > 0;
}

} // namespace

// `apn_div` reads `def.descriptor`, not the moved-from `d`, so `def` must stay declared before it.
TnPushIOS::TnPushIOS(Def d) : def(std::move(d)), apn_div(apnDivOf(def.descriptor)) {
    if (apn_div.empty()) {
        log.push_back("ERROR:app.xml");
        return;
    }
    notifierMade = true;
    def.notifier->listen([this, alive = std::weak_ptr<int>(life)](const std::string& token) {
        if (!alive.expired()) onToken(token);
    });
}

// The notifier outlives this registration: its handler is taken back.
TnPushIOS::~TnPushIOS() {
    if (notifierMade) def.notifier->listen(nullptr);
}

std::string TnPushIOS::apnDivOf(const std::string& descriptor) {
    std::string text = descriptor;
    // Blanks go first, so that a comment written with spaces inside still equals the compact
    // literals below.
    for (const char* blank : {"\n", "\r", "\t", " ", "\u3000"})
        eraseAll(text, blank);
    eraseFirst(text, "<!--<string>development</string>-->");
    eraseFirst(text, "<!--<string>production</string>-->");
    if (holdsAfterFirst(text, "<string>production</string>")) return "production";
    if (holdsAfterFirst(text, "<string>development</string>")) return "development";
    return "";
}

void TnPushIOS::_regist() {
    const std::int64_t now = def.unixSeconds();
    if (now - regDate < REGIST_HOLD_SEC) return;
    // Set before the checks below, so a call that cannot subscribe starts the hold too: after one
    // at 1000, 1059 is dropped and 1060 passes.
    regDate = now;
    if (!notifierMade) return;
    if (!def.notifier->supportsAnyStyle()) return;
    log.push_back("subscribe");
    def.notifier->subscribe();
}

void TnPushIOS::onToken(const std::string& token) {
    log.push_back("token");
    const std::string url = "http://" + def.domain + "/APN/regist.php?" +
                            platform::UrlForm::encode({{"registration_id", token},
                                                       {"app_id", def.app_id},
                                                       {"client_id", def.client_id},
                                                       {"apn_div", apn_div}});
    platform::HttpRequest request;
    request.url = url;
    def.http->send(std::move(request),
                   [this, alive = std::weak_ptr<int>(life)](const platform::HttpResponse& response) {
                       if (!alive.expired()) log.push_back("regist " + std::to_string(response.status));
                   });
}
