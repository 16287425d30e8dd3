/*
 * Sends one form-encoded POST at a time and turns an answer, a failure or a time-out into a Record
 * for the caller's callback. _request starts the request and its time-out; onResponse or onTimeout
 * then passes a record to end, which frees the object for the next request and calls back. A
 * failed response gives 9, a time-out 8, and the body of a good one goes through readAnswer.
 */
#include "system/MyHTTP.h"

#include "lib/MyUtil.h"

#include <charconv>
#include <stdexcept>
#include <utility>

namespace {

int wholeNumber(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool hasWebScheme(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

} // namespace

std::string MyHTTP::Record::var(const std::string& name) const {
    auto it = vars.find(name);
    return it == vars.end() ? std::string{} : it->second;
}

MyHTTP::MyHTTP(rt::Loop& target, platform::HttpClient& http, std::string address)
    : MyHTTP(target, http, std::move(address), RequestSources::system()) {}

MyHTTP::MyHTTP(rt::Loop& target, platform::HttpClient& http, std::string address, RequestSources from)
    : loop(target), client(http), sources(std::move(from)), domain(std::move(address)),
      url_header(domain + "/") {
    if (!hasWebScheme(domain))
        throw std::invalid_argument("MyHTTP: server address needs http:// or https://");
}

MyHTTP::~MyHTTP() {
    if (setuzokuchu == 1) client.cancel(requestId);
}

bool MyHTTP::_request(const std::string& url_usiro, const Fields& req_para, Callback callback) {
    // A busy object refuses the call and drops the new callback without calling it; the request
    // under way goes on.
    if (setuzokuchu == 1) return false;
    setuzokuchu = 1;
    call_func = std::move(callback);
    url = url_header + url_usiro + "?xram=" + std::to_string(sources.random(1, 10'000)) +
          "&xtime=" + std::to_string(sources.unixMillis());
    platform::HttpRequest request{platform::HttpRequest::Method::Post, url,
                                  platform::UrlForm::encode(req_para)};
    std::weak_ptr<int> token = life;
    // Lets onResponse tell this request's answer from a late one that belongs to an earlier,
    // timed-out request.
    const std::uint64_t serial = ++requestSerial;
    requestId =
        client.send(std::move(request), [this, token, serial](const platform::HttpResponse& response) {
            if (!token.expired()) onResponse(serial, response);
        });
    timeoutTimer = loop.after(
        TIMEOUT, [this] { onTimeout(); }, life);
    return true;
}

// Sends a POST as well, with the fields in the body.
bool MyHTTP::_request_get(const std::string& url_usiro, const Fields& req_para, Callback callback) {
    return _request(url_usiro, req_para, std::move(callback));
}

bool MyHTTP::_request_post(const std::string& url_usiro, const Fields& req_para, Callback callback) {
    return _request(url_usiro, req_para, std::move(callback));
}

void MyHTTP::rootDir(const std::string& folder) {
    // Folder "api" gives the domain followed by "/api/"; an empty folder is handled apart so that
    // the address doesn't end in "//".
    url_header = folder.empty() ? domain + "/" : domain + "/" + folder + "/";
}

void MyHTTP::onResponse(std::uint64_t serial, const platform::HttpResponse& response) {
    if (setuzokuchu == 0 || serial != requestSerial) return; // an abandoned request's answer
    if (!response.ok()) {
        end({9, "error", {}});
        return;
    }
    end(readAnswer(response.body));
}

void MyHTTP::onTimeout() {
    if (setuzokuchu == 0) return;
    client.cancel(requestId);
    end({8, "timeout", {}});
}

// Back to idle first, so the callback may send the next request.
void MyHTTP::end(Record record) {
    setuzokuchu = 0;
    requestId = 0;
    loop.cancel(timeoutTimer);
    timeoutTimer = 0;
    // Moved to a local before the call, since a callback that sends the next request stores a new
    // one in call_func.
    Callback callback = std::move(call_func);
    call_func = nullptr;
    if (callback) callback(record);
}

MyHTTP::Record MyHTTP::readAnswer(const std::string& body) {
    // These values stand when the answer has no as_stat or http_stat field; an as_stat that
    // doesn't start with a number becomes 0.
    Record record{1, "complete", {}};
    const std::string text = MyUtil::trim(body);
    // Literal "+": the server may send Base64 unescaped.
    auto fields = platform::UrlForm::decode(text, platform::UrlForm::Plus::Literal);
    if (!fields) return {9, "error", {}};
    for (auto& [name, value] : *fields) {
        if (name == "as_stat") record.as_stat = wholeNumber(value);
        if (name == "http_stat") record.http_stat = value;
        // The move comes last, as the two checks above still read the value.
        record.vars[name] = std::move(value);
    }
    return record;
}
