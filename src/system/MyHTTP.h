#pragma once
// Requests to the game's API server, one at a time: form fields in, the answer's "a=b&c=d" variables
// out, with a status, to a callback that always runs on the loop's thread.
//
// A request is POSTed to the root + path + "?xram=<1..10000>&xtime=<unix ms>" (the path is not
// examined, so a path ending in "?" gives "??xram"), with the fields URL-encoded in the body. Exactly
// one ending per accepted request, whichever comes first:
//   answer with a 2xx status   -> as_stat 1, http_stat "complete", and the answer's variables;
//   transport failure, another status, or an answer that is not "a=b&c=d" -> as_stat 9, "error";
//   5,000 ms on the loop's clock -> as_stat 8, "timeout"; the request is abandoned and its answer,
//   should it still come, is ignored even while a newer request runs.
// The instance is idle again before the callback runs, so a callback may start the next request.
//
// Owned by the save store for its transfer operations (created at its first request); the loop and
// the client must outlive it. Destroying it abandons the request under way without a callback. Nothing
// here is logged: the fields and answers carry the player's transfer codes.
#include "platform/HttpClient.h"
#include "platform/UrlForm.h"
#include "runtime/Loop.h"
#include "system/RequestSources.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class MyHTTP {
public:
    static constexpr rt::Micros TIMEOUT = 5'000'000; // on the loop's clock

    // What a callback receives. A variable of the answer named "as_stat" or "http_stat" replaces
    // the matching status value (as_stat read as a whole number, 0 when it is not one).
    struct Record {
        int as_stat = 0;                                // 1 answered, 8 time-out, 9 failure
        std::string http_stat;                          // "complete", "timeout" or "error"
        std::map<std::string, std::string> vars;        // every variable of the answer, by name
        std::string var(const std::string& name) const; // "" when absent
    };
    using Callback = std::function<void(const Record&)>;
    using Fields = platform::UrlForm::Fields;

    // `domain` is the server address with its scheme and without a trailing "/", for example
    // "http://api.example.net"; throws std::invalid_argument when it has no http or https scheme.
    MyHTTP(rt::Loop& loop, platform::HttpClient& client, std::string domain);
    MyHTTP(rt::Loop& loop, platform::HttpClient& client, std::string domain, RequestSources sources);
    ~MyHTTP();
    MyHTTP(const MyHTTP&) = delete;
    MyHTTP& operator=(const MyHTTP&) = delete;

    // Sends the request and returns true; while another one is under way, does nothing and returns
    // false (the refused callback never runs).
    bool _request(const std::string& url_usiro, const Fields& req_para, Callback call_func);
    bool _request_get(const std::string& url_usiro, const Fields& req_para, Callback call_func);
    bool _request_post(const std::string& url_usiro, const Fields& req_para, Callback call_func);

    void rootDir(const std::string& folder); // root becomes domain + "/" + folder + "/"; "" resets it
    const std::string& getRootURL() const { return url_header; }
    bool is_setuzokuchu() const { return setuzokuchu == 1; }

    std::string url; // full address of the last request

private:
    void onResponse(std::uint64_t serial, const platform::HttpResponse& response);
    void onTimeout();
    void end(Record record);
    static Record readAnswer(const std::string& body);

    rt::Loop& loop;
    platform::HttpClient& client;
    RequestSources sources;
    std::string domain;                                   // server address with scheme
    std::string url_header;                               // root of every request
    int setuzokuchu = 0;                                  // 1 while a request is under way
    Callback call_func;                                   // callback of the request under way
    platform::HttpClient::Id requestId = 0;               // the request under way, 0 when idle
    std::uint64_t requestSerial = 0;                      // counts accepted requests, to tell a stale answer
    rt::Loop::Id timeoutTimer = 0;                        // its time-out
    std::shared_ptr<int> life = std::make_shared<int>(0); // owner token of timers and callbacks
};
