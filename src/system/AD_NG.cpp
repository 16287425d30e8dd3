/*
 * Downloads a list of text entries over HTTP at construction, holds it in memory and mirrors it to
 * a JSON file. Every attempt ends in `answered` or `failed`, and both go through `endRequest`, so
 * no request or time-out outlives its attempt. `retryAttached` decides whether a beat of the retry
 * timer may fetch, and `chudanFlg` remembers a retry that a pause held back.
 */
#include "system/AD_NG.h"

#include "lib/MyUtil.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Entries at every CR LF pair; a lone LF or CR stays inside its entry.
std::vector<std::string> entries(const std::string& text) {
    // The text after the last pair is kept even when empty: "a\r\nb\r\n" gives "a", "b" and "", so
    // readers must cope with an empty entry.
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        out.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    out.push_back(text.substr(start));
    return out;
}

} // namespace

// `url` is declared before `def`, so it reads `given.server` before the move empties it; `retry`
// is declared after `def`, whose loop it needs.
AD_NG::AD_NG(Def given)
    : url(given.server + "/api_v1/ad_ng_list.php"), def(std::move(given)),
      retry(*def.loop, RETRY, [this] { retryDue(); }) {
    load();
    fetch();
}

AD_NG::~AD_NG() {
    endRequest();
}

void AD_NG::fetch() {
    if (done) return;
    // The retry timer may still be beating; with this cleared, `retryDue` ignores its beats while
    // a request runs.
    retryAttached = false;
    endRequest();
    log.push_back("fetch");
    const std::string address = url + "?xram=" + std::to_string(def.random(1, 1000));
    request = def.http->send({platform::HttpRequest::Method::Get, address, ""},
                             [this](const platform::HttpResponse& response) { answered(response); });
    timeOut = def.loop->after(TIME_OUT, [this] {
        timeOut = 0;
        failed();
    });
}

// The request's and the time-out's handlers are dropped before anything else happens.
void AD_NG::endRequest() {
    if (request != 0) def.http->cancel(request);
    def.loop->cancel(timeOut);
    request = 0;
    timeOut = 0;
}

// An error page is no list: it is retried like a failed fetch.
void AD_NG::answered(const platform::HttpResponse& response) {
    // The request is over, so its id is forgotten before `endRequest` could cancel it.
    request = 0;
    if (!response.ok()) {
        failed();
        return;
    }
    endRequest();
    done = true;
    retry.stop();
    const std::string text = MyUtil::trim(response.body);
    log.push_back("answer");
    if (text.empty()) return;
    ngArray = entries(text);
    save();
}

// A retry that falls due while the application is paused waits for its resume.
void AD_NG::retryDue() {
    if (!retryAttached) return;
    if (def.paused && def.paused()) {
        retryAttached = false;
        chudanFlg = 1;
        return;
    }
    fetch();
}

void AD_NG::failed() {
    endRequest();
    log.push_back("failed");
    if (def.paused && def.paused()) {
        chudanFlg = 1;
        return;
    }
    retryAttached = true;
    retry.start();
}

void AD_NG::_fukki() {
    log.push_back("_fukki");
    if (chudanFlg != 1) return;
    chudanFlg = 0;
    retryAttached = true;
    retry.start();
}

void AD_NG::load() {
    std::ifstream in(storePath(), std::ios::binary);
    if (!in) return;
    try {
        const nlohmann::json stored = nlohmann::json::parse(in);
        // A missing key or a wrong type throws just as broken JSON does, so all three end in the
        // catch below.
        ngArray = stored.at("ngArray").get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        std::cerr << storePath().string() << ": the blocked-ad list is unreadable (" << e.what()
                  << "); it stays until a new list replaces it\n";
        ngArray.clear();
    }
}

void AD_NG::save() const {
    std::error_code error;
    std::filesystem::create_directories(def.folder, error);
    const std::filesystem::path temporary = storePath().string() + ".tmp";
    {
        // The inner block closes the stream before the rename. A failed open or write returns
        // early and leaves the previous store untouched.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"ngArray", ngArray}}.dump();
        if (!out.flush()) {
            std::cerr << temporary.string() << ": cannot write the blocked-ad list\n";
            return;
        }
    }
    std::filesystem::rename(temporary, storePath(), error);
    if (error)
        std::cerr << storePath().string() << ": cannot keep the blocked-ad list: " << error.message() << '\n';
}
