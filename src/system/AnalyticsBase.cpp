/*
 * Asks a switch page whether a service may set itself up and repeats the question after a failure.
 * `analyticsInit` has to build `checkUrl` before `serverCheckStart` sends it. An answer, a fault
 * or the time-out ends the question; failures meet in `failed`, which arms the retry clock or,
 * during a pause, leaves the question to `onActivate`.
 */
#include "system/AnalyticsBase.h"

#include "lib/MyUtil.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

AnalyticsBase::AnalyticsBase(std::string serviceName, Def definition)
    : name(std::move(serviceName)), m_def(std::move(definition)),
      m_retry(*m_def.loop, RETRY_PERIOD, [this] { tick(); }) {}

AnalyticsBase::~AnalyticsBase() {
    // The request's callback holds `this`, so it must not outlive the object; the time-out is tied
    // to `m_alive` instead.
    if (m_request != 0) m_def.http->cancel(m_request);
}

bool AnalyticsBase::analyticsInit(const std::string& page, const std::string& language) {
    checkUrl = m_def.server + page + "?app_id=" + std::to_string(m_def.appID);
    if (m_def.device.isIOS())
        checkUrl += "&os=ios";
    else if (m_def.device.isAndroid())
        checkUrl += "&os=android";
    return language.empty() || m_def.device.language == language;
}

void AnalyticsBase::serverCheckStart() {
    log.push_back("ask");
    // The clock runs on after a question, so without this a service answered "0" would be asked
    // again at the next tick.
    m_retryArmed = false;
    m_def.loop->cancel(m_timeOut);
    m_request = m_def.http->send({platform::HttpRequest::Method::Get, checkUrl, ""},
                                 [this](const platform::HttpResponse& response) { answered(response); });
    m_timeOut = m_def.loop->after(
        TIME_OUT, [this] { failed(); }, m_alive);
}

void AnalyticsBase::answered(const platform::HttpResponse& response) {
    // Cleared first, so that `failed` does not cancel a request that has already ended.
    m_request = 0;
    m_def.loop->cancel(m_timeOut);
    m_timeOut = 0;
    if (!response.ok()) {
        failed();
        return;
    }
    const std::string answer = MyUtil::trim(response.body);
    log.push_back("answer " + answer);
    // Returns with no retry armed, which is what leaves the service idle for the run.
    if (answer != std::to_string(ADD_OK)) return;
    try {
        setUp();
    } catch (const std::exception&) {
        failed();
    }
}

void AnalyticsBase::failed() {
    // After a time-out the request is still open; cancelling it keeps a late answer from being
    // handled as well.
    if (m_request != 0) m_def.http->cancel(m_request);
    m_request = 0;
    m_def.loop->cancel(m_timeOut);
    m_timeOut = 0;
    log.push_back("failed");
    if (m_def.paused && m_def.paused())
        serverCheckChudanFlg = true;
    else
        retryLater();
}

void AnalyticsBase::retryLater() {
    m_retryArmed = true;
    // The wait is therefore at most one period: with a clock begun at 0 seconds, a failure at 40
    // is asked again at 45, not at 55.
    m_retry.start(); // a running clock keeps its beat
}

// A question due while the application is paused waits for its activation.
void AnalyticsBase::tick() {
    if (!m_retryArmed) return;
    if (m_def.paused && m_def.paused()) {
        m_retryArmed = false;
        serverCheckChudanFlg = true;
        return;
    }
    serverCheckStart();
}

void AnalyticsBase::onActivate() {
    // A service that is unsupported or already set up drops its deferred question.
    if (!isSupport || isSetup) {
        serverCheckChudanFlg = false;
        return;
    }
    if (!serverCheckChudanFlg) return;
    serverCheckChudanFlg = false;
    retryLater();
}

double AnalyticsBase::getOSVersion() const {
    return osVersionOf(m_def.device.os);
}

// A patch level ("15.2.1") is dropped: the version is read as major.minor.
double AnalyticsBase::osVersionOf(const std::string& description) {
    // "iPhone OS 15.2.1" leaves "15.2.1" in `word`, which is cut at the second dot and read as
    // 15.2.
    std::istringstream words(description);
    std::string word;
    for (int i = 0; i < 3; ++i)
        if (!(words >> word)) return -1;
    const std::size_t firstDot = word.find('.');
    const std::string majorMinor =
        firstDot == std::string::npos ? word : word.substr(0, word.find('.', firstDot + 1));
    try {
        std::size_t used = 0;
        const double version = std::stod(majorMinor, &used);
        // `std::stod` stops at the first character it can't read, so "15.2b" is refused here
        // instead of passing as 15.2.
        return used == majorMinor.size() ? version : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

nlohmann::json AnalyticsBase::getFromDB(const std::string& key, const nlohmann::json& otherwise) const {
    const nlohmann::json& saved = m_def.saved();
    const auto found = saved.find(key);
    return found == saved.end() ? otherwise : *found;
}

std::int64_t AnalyticsBase::getNumberFromDB(const std::string& key, std::int64_t otherwise) const {
    const nlohmann::json value = getFromDB(key, otherwise);
    if (value.is_number_integer()) return value.get<std::int64_t>();
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number: "42" gives 42, while "42x", an empty text or a value
    // too large for 64 bits throws. A missing key does not come this far, because `otherwise`
    // returns as an integer above.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("save key " + key + ": not a whole number");
    return number;
}

void AnalyticsBase::setForDB(const std::string& key, const nlohmann::json& value) {
    m_def.saved()[key] = value;
}
