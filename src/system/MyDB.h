#pragma once
// The install report: tells the game's API server once that the app was installed ("ini", sent at
// every start until one is answered) and then at most once a local calendar day that it was used
// ("act"). The request is a plain GET of its own, with a 30-second time-out on the loop's clock.
//
// Keys in the save store: "install" (1 once reported), "install_date_label" and "active_label" (the
// local dates, "2026-07-05", of the first answered report and of the last one). Only an answer with
// a 2xx status counts as received; a failure, another status or the time-out stores nothing, so the
// same report is due at the next start. No retry within a run and nothing shown or logged.
//
// Main creates it with itself (field `myDB`) and calls `_install` once, at the end of its start-up,
// with its save store; the loop, the client and the store must outlive it.
#include "platform/HttpClient.h"
#include "runtime/Loop.h"
#include "system/RequestSources.h"

#include <cstdint>
#include <memory>
#include <string>

class MySqlLite;

class MyDB {
public:
    static constexpr rt::Micros TIMEOUT = 30'000'000; // on the loop's clock

    struct Settings {
        std::string domain;      // server address with its scheme, e.g. "http://api.example.net"
        std::string appPrefix;   // names the page: "/install/<prefix>_install.php"
        int appID = 0;           // the app's number on the server
        std::string deviceMaker; // as the platform names it; one containing "iOS" reports os 1, else 2
    };

    MyDB(rt::Loop& loop, platform::HttpClient& client, Settings settings, RequestSources sources);
    ~MyDB();
    MyDB(const MyDB&) = delete;
    MyDB& operator=(const MyDB&) = delete;

    // Sends the report that is due, if any. A second call while one is in flight, or after a start
    // that had nothing to send, does nothing.
    void _install(MySqlLite& store);

    // The local calendar date of a Unix time: year, "-", two-digit month, "-", two-digit day.
    static std::string dateLabel(std::int64_t unixSeconds);

private:
    void send(const std::string& mode, const std::string& installDate);
    void onResponse(std::uint64_t serial, const platform::HttpResponse& response);
    void onTimeout();
    void end();
    void storeAnswer();
    std::string today() const;

    rt::Loop& loop;
    platform::HttpClient& client;
    Settings settings;
    RequestSources sources;
    MySqlLite* so = nullptr;                              // the store given to `_install`
    int inFlight = 0;                                     // 1 from `_install` until its request ends
    platform::HttpClient::Id requestId = 0;               // the request under way, 0 when none
    std::uint64_t requestSerial = 0;                      // tells a stale answer
    rt::Loop::Id timeoutTimer = 0;                        // its time-out
    std::shared_ptr<int> life = std::make_shared<int>(0); // owner token of the timer and callback
};
