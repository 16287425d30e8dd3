/*
 * Decides from the markers in the save store whether a first-install report, a daily one or none
 * is due, and sends at most one request at a time. _install picks the mode and send starts the
 * request together with its time-out. Whichever of onResponse and onTimeout comes first runs end,
 * after which the other has no effect. The markers change only in storeAnswer, after a good
 * answer.
 */
#include "system/MyDB.h"

#include "platform/UrlForm.h"
#include "system/MySqlLite.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <utility>

namespace {

// Stored values come back as text after a restart; a missing or unreadable one counts as 0.
int asInt(const nlohmann::json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end()) return 0;
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    if (it->is_number()) return static_cast<int>(it->get<double>());
    if (!it->is_string()) return 0;
    const auto& text = it->get_ref<const std::string&>();
    int value = 0;
    // The result of the conversion needs no check: text that doesn't start with a number leaves
    // value at 0, while "1x" gives 1.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string asText(const nlohmann::json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

} // namespace

MyDB::MyDB(rt::Loop& target, platform::HttpClient& http, Settings chosen, RequestSources from)
    : loop(target), client(http), settings(std::move(chosen)), sources(std::move(from)) {}

MyDB::~MyDB() {
    if (requestId != 0) client.cancel(requestId);
}

std::string MyDB::dateLabel(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

std::string MyDB::today() const {
    return dateLabel(sources.unixMillis() / 1000);
}

void MyDB::_install(MySqlLite& store) {
    if (inFlight == 1) return;
    inFlight = 1; // stays set for the run when nothing is sent
    so = &store;
    // A save that could not be read holds no markers, which would read as a first install; and its
    // answer could not be kept. So nothing is reported until a start that reads the save.
    if (store.sql().getOpenErrFlg() != 0) return;
    if (asInt(so->data, "install") != 1) {
        send("ini", "");
        return;
    }
    const std::string installDate = asText(so->data, "install_date_label");
    // With "active_label" at 2026-07-05, a start on that day sends nothing and one on 2026-07-06
    // sends "act". The request carries the install date, so without one it is skipped.
    if (today() != asText(so->data, "active_label") && !installDate.empty()) send("act", installDate);
}

void MyDB::send(const std::string& mode, const std::string& installDate) {
    std::string url = settings.domain + "/install/" + settings.appPrefix + "_install.php" +
                      "?ram=" + std::to_string(sources.random(1, 99'999)) +
                      "&os=" + (settings.deviceMaker.find("iOS") != std::string::npos ? "1" : "2") +
                      "&mode=" + mode + "&app_id=" + std::to_string(settings.appID);
    if (mode == "act") url += "&install_date=" + platform::UrlForm::escape(installDate);
    // The callback holds only a weak token, so it can tell that this object is gone before it
    // touches any member.
    std::weak_ptr<int> token = life;
    const std::uint64_t serial = ++requestSerial;
    requestId = client.send({platform::HttpRequest::Method::Get, std::move(url), {}},
                            [this, token, serial](const platform::HttpResponse& response) {
                                if (!token.expired()) onResponse(serial, response);
                            });
    timeoutTimer = loop.after(
        TIMEOUT, [this] { onTimeout(); }, life);
}

void MyDB::onResponse(std::uint64_t serial, const platform::HttpResponse& response) {
    if (inFlight == 0 || serial != requestSerial || requestId == 0) return;
    end();
    if (response.ok()) storeAnswer();
}

void MyDB::onTimeout() {
    if (requestId == 0) return;
    // Needs the id that end sets back to 0, so the cancel comes first.
    client.cancel(requestId);
    end();
}

void MyDB::end() {
    inFlight = 0;
    requestId = 0;
    loop.cancel(timeoutTimer);
    timeoutTimer = 0;
}

void MyDB::storeAnswer() {
    const std::string label = today();
    // A first answer gives both labels the same day, so another start on that day sends no "act";
    // later answers move only the active date.
    if (asInt(so->data, "install") != 1) {
        so->data["install"] = 1;
        so->data["install_date_label"] = label;
    }
    so->data["active_label"] = label;
    so->flush();
}
