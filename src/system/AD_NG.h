#pragma once
// The blocked-ad list (the ad manager's `adNG`): address fragments that a banner's tap must not open
// outside, fetched once per run from the ad server and kept across runs in a store of its own
// ("ng_ad_string.json" in the save folder, `ngArray`). Until an answer comes the stored list of an
// earlier run serves; on the first run it is empty.
//
// The fetch has a 10-second time-out; a failure, a time-out or an HTTP error answer is retried on a
// 15-second beat, unless the application is paused: then the retry waits for `_fukki`. The first
// answer ends the fetching for the run; a blank answer keeps the stored list. The list is written
// after each update, to a temporary name renamed over the store. A store that cannot be read is
// reported and served as empty, and is kept until an answer replaces it.
//
// The ad manager owns it for the run; the loop and the HTTP client outlive it.
#include "platform/HttpClient.h"
#include "runtime/Loop.h"
#include "system/EventLog.h"
#include "system/RepeatTimer.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class AD_NG {
public:
    struct Def {
        rt::Loop* loop = nullptr;
        platform::HttpClient* http = nullptr;
        std::string server;                          // "http://" and the ad server's host
        std::filesystem::path folder;                // where the store lives
        std::function<bool()> paused;                // the application is paused
        std::function<int(int min, int max)> random; // whole numbers, both ends included
    };

    static constexpr rt::Micros TIME_OUT = 10'000'000;
    static constexpr rt::Micros RETRY = 15'000'000;
    static constexpr const char* STORE = "ng_ad_string.json";

    explicit AD_NG(Def def); // starts the first fetch
    ~AD_NG();
    AD_NG(const AD_NG&) = delete;
    AD_NG& operator=(const AD_NG&) = delete;

    const std::vector<std::string>& get_ng_list() const { return ngArray; }
    void _fukki(); // the resume: a retry held back by a pause is scheduled

    const std::string url; // the list's address, without the query
    int chudanFlg = 0;     // 1: a retry is owed since a fetch failed while paused
    EventLog log;          // what it was asked, in order

private:
    void fetch();
    void retryDue();
    void answered(const platform::HttpResponse& response);
    void failed();
    void endRequest();
    void load();
    void save() const;
    std::filesystem::path storePath() const { return def.folder / STORE; }

    Def def;
    std::vector<std::string> ngArray;
    RepeatTimer retry;
    bool retryAttached = false;
    bool done = false;                    // an answer came: no more fetching this run
    platform::HttpClient::Id request = 0; // the running fetch, 0 when none
    rt::Loop::Id timeOut = 0;             // its time-out, 0 when none
};
