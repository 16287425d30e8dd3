#pragma once
// The common base of the device services that the maker's statistics server switches on or off for
// this app and system (install attribution, cloud analytics): before a service sets itself up it asks
// its switch page ("<page>?app_id=<id>" and "&os=ios" or "&os=android" on a phone), and only the
// answer "1" (blanks, CR and LF around it allowed) sets it up; "0", an empty answer or any other text
// leaves it idle for the run, with no further question. A failure (no answer in 10 seconds, a
// transport fault, an HTTP error status, which is never read as a switch, or a set-up that throws) is
// asked again at the next tick of a 15-second clock; a failure or a tick while the application is
// paused waits for the next activation (`onActivate`). A new launch asks afresh.
//
// It also reads the system's version (`getOSVersion`) and keeps values in the save store, written at
// its next flush. Made by the application object for each service, which owns it; the loop, the HTTP
// client and the store outlive it.
#include "platform/DeviceInfo.h"
#include "platform/HttpClient.h"
#include "runtime/Loop.h"
#include "system/EventLog.h"
#include "system/RepeatTimer.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AnalyticsBase {
public:
    static constexpr int ADD_OK = 1, ADD_NO = 0;           // the two switch answers
    static constexpr rt::Micros TIME_OUT = 10'000'000;     // one question
    static constexpr rt::Micros RETRY_PERIOD = 15'000'000; // the retry clock

    struct Def {
        rt::Loop* loop = nullptr;
        platform::HttpClient* http = nullptr;
        std::string server; // "http://host" of the statistics server
        int appID = 0;
        platform::DeviceInfo device;
        std::function<bool()> paused;             // the application is paused
        std::function<nlohmann::json&()> saved;   // the save store's live values
        std::function<std::int64_t()> unixMillis; // the wall clock
    };

    AnalyticsBase(std::string name, Def def);
    virtual ~AnalyticsBase();
    AnalyticsBase(const AnalyticsBase&) = delete;
    AnalyticsBase& operator=(const AnalyticsBase&) = delete;

    // Builds the switch address of `page` (a path); false when `language` is given and the device's
    // differs, and then nothing is asked.
    bool analyticsInit(const std::string& page, const std::string& language = "");
    void serverCheckStart();   // asks the switch
    virtual void setUp() {}    // the service's own set-up on "1"
    virtual void onActivate(); // after a pause: a deferred question is asked at the clock's next tick

    // The system's version from its description's third word ("iPhone OS 15.2.1 ..."): major.minor,
    // -1 when there is none.
    double getOSVersion() const;
    static double osVersionOf(const std::string& description);
    nlohmann::json getFromDB(const std::string& key, const nlohmann::json& otherwise) const;
    // A whole number kept under `key` (the store gives back what it saved as text); throws
    // std::invalid_argument naming the key when the value is not one.
    std::int64_t getNumberFromDB(const std::string& key, std::int64_t otherwise) const;
    void setForDB(const std::string& key, const nlohmann::json& value);

    const std::string name;
    bool isSupport = false;            // the device has the service
    bool isSetup = false;              // set up this run
    bool serverCheckChudanFlg = false; // a question waits for the next activation
    std::string checkUrl;
    EventLog log; // what it did, in order; no identifier or key is ever written here

protected:
    const Def& def() const { return m_def; }
    std::int64_t nowMs() const { return m_def.unixMillis(); }

private:
    void answered(const platform::HttpResponse& response);
    void failed();
    void retryLater();
    void tick();

    Def m_def;
    platform::HttpClient::Id m_request = 0; // the open question, 0 when none
    rt::Loop::Id m_timeOut = 0;
    RepeatTimer m_retry;
    bool m_retryArmed = false;                               // the clock's next tick asks again
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // owner of the time-out
};
