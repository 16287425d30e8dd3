// The statistics server's switches of install attribution and cloud analytics, against the loopback
// stand-in of the server: the addresses asked on each system, what each answer does, and the
// attribution's set-up over launches. The failures and their retries on the scripted server.
#include "Main.h"
#include "Tables.h"
#include "fake_server/FakeServer.h"
#include "harness/Harness.h"
#include "harness/TestProgram.h"
#include "jp/tarnwillow/MyTenjin.h"
#include "lib/Pro.h"
#include "platform/CurlHttpClient.h"
#include "system/MyFireBase.h"
#include "system/MySqlLite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

constexpr const char* TENJIN_PAGE = "/tenjin/get_tenjin_stat.php";
constexpr const char* FIREBASE_PAGE = "/firebase/get_firebase_stat.php";

// A key of the setting's form, made for the run: no key is ever written in a file.
std::string madeKey() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937 random(std::random_device{}());
    std::string key;
    for (int i = 0; i < 32; ++i)
        key += letters[random() % 36];
    return key;
}

platform::DeviceInfo phone(const char* manufacturer, const char* language) {
    platform::DeviceInfo device;
    device.manufacturer = manufacturer;
    device.os = "iPhone OS 15.2.1 iPhone13,2";
    device.language = language;
    return device;
}

// The game over real HTTP against the stand-in, as a device of the given kind.
struct OverTheWire {
    explicit OverTheWire(platform::DeviceInfo device, std::filesystem::path save = {},
                         std::int64_t wallClock = 1'782'864'000) {
        def.saveFolder = std::move(save);
        def.wallClock = wallClock;
        def.adjust = [this, device](MainDef& game) {
            curl = std::make_unique<platform::CurlHttpClient>(*game.loop);
            game.http = curl.get();
            game.domain = server.host();
            game.services.device = device;
            game.attributionKey = key;
        };
    }
    std::vector<std::string> asked() const { // the switch pages asked, with their queries
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            if (r.path == TENJIN_PAGE || r.path == FIREBASE_PAGE) out.push_back(r.path + "?" + r.query);
        return out;
    }
    void answer(const char* page, int status, std::string body) {
        FakeServer::Switch change;
        change.status = status;
        change.body = std::move(body);
        server.setSwitch(page, change);
    }

    const std::string key = madeKey();
    FakeServer server;
    std::unique_ptr<platform::CurlHttpClient> curl; // outlives the game
    HarnessDef def;
};

TEST(SwitchesTest, EachSystemAsksItsSwitchAddresses) {
    struct Case {
        const char* name;
        platform::DeviceInfo device;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"iOS in Japanese",
         phone("iOS", "ja"),
         {"/tenjin/get_tenjin_stat.php?app_id=170&os=ios",
          "/firebase/get_firebase_stat.php?app_id=170&os=ios"}},
        {"Android in English: analytics wants Japanese",
         phone("Android", "en"),
         {"/tenjin/get_tenjin_stat.php?app_id=170&os=android"}},
        {"the desktop has neither service", platform::DeviceInfo{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverTheWire wire(c.device);
        Harness h(wire.def);
        h.untilOverWire([&] { return wire.asked().size() >= c.asked.size(); }, 200);
        h.frames(24);
        std::vector<std::string> asked = wire.asked(), expected = c.asked;
        std::sort(asked.begin(), asked.end()); // the two questions race over the wire
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(asked, expected);
    }
}

TEST(SwitchesTest, OnlyOneSetsTheServicesUpAndTheOthersLeaveThemIdle) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool setUp;
        bool askedAgain; // within 5 minutes
    };
    const Case cases[] = {
        {"1 with CR LF", 200, "1\r\n", true, false},
        {"0 with blanks", 200, " 0 ", false, false},
        {"empty", 200, "", false, false},
        {"yes", 200, "yes", false, false},
        {"an error page saying 1", 500, "1", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverTheWire wire(phone("iOS", "ja"));
        wire.answer(TENJIN_PAGE, c.status, c.body);
        wire.answer(FIREBASE_PAGE, c.status, c.body);
        Harness h(wire.def);
        platform::ScriptedExtension& tenjin = h.extensions().provide("jp.tarnwillow.Tenjin");
        h.extensions().provide("jp.tarnwillow.FireBase").answer("initializeApp", "true");
        MyTenjin& attribution = *h.game().myTenjin;
        MyFireBase& analytics = *h.game().myFireBase;
        ASSERT_TRUE(
            h.untilOverWire([&] { return attribution.log.size() > 2 && analytics.log.size() > 2; }, 400));
        EXPECT_EQ(attribution.isSetup, c.setUp);
        EXPECT_EQ(analytics.isSetup, c.setUp);
        EXPECT_EQ(!tenjin.calls().empty(), c.setUp);
        const std::size_t asked = wire.asked().size();
        h.ms(5 * 60 * 1000);
        h.untilOverWire([&] { return wire.asked().size() > asked; }, 20);
        EXPECT_EQ(wire.asked().size() > asked, c.askedAgain);
        for (const std::string& line : attribution.log)
            EXPECT_EQ(line.find(wire.key), std::string::npos) << "the key is never logged";
    }
}

// Launches of one install on iOS: the first registers and keeps its time, those within a day raise
// the conversion value, a later one only connects. Android only initialises.
TEST(SwitchesTest, TheAttributionSetUpOverLaunches) {
    using Calls = std::vector<std::string>;
    struct Launch {
        const char* name;
        const char* manufacturer;
        std::int64_t afterFirst; // seconds after the first launch
        Calls calls;             // function and argument ("KEY": the setting)
        int conversionValue;     // stored after it; -1: none
    };
    const Launch launches[] = {
        {"first launch",
         "iOS",
         0,
         {"tenjin_initialize KEY", "tenjin_registerAppForAdNetworkAttribution", "tenjin_connect"},
         -1},
        {"two hours later",
         "iOS",
         2 * 3600,
         {"tenjin_initialize KEY", "tenjin_updateConversionValue 1", "tenjin_connect"},
         1},
        {"four hours later",
         "iOS",
         4 * 3600,
         {"tenjin_initialize KEY", "tenjin_updateConversionValue 2", "tenjin_connect"},
         2},
        {"thirty days later", "iOS", 30 * 86400, {"tenjin_initialize KEY", "tenjin_connect"}, 2},
        {"on Android", "Android", 0, {"tenjin_init KEY"}, -1},
    };
    const std::filesystem::path save = TestProgram::ownTempDir("attribution-launches");
    const std::filesystem::path android = save / "android";
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(android);
    const std::int64_t first = 1'782'864'000;
    std::int64_t firstStored = -1;
    for (const Launch& launch : launches) {
        SCOPED_TRACE(launch.name);
        const bool onAndroid = std::string(launch.manufacturer) == "Android";
        OverTheWire wire(phone(launch.manufacturer, "ja"), onAndroid ? android : save,
                         first + launch.afterFirst);
        wire.answer(TENJIN_PAGE, 200, "1");
        Harness h(wire.def);
        platform::ScriptedExtension& tenjin = h.extensions().provide("jp.tarnwillow.Tenjin");
        ASSERT_TRUE(h.untilOverWire([&] { return h.game().myTenjin->isSetup; }, 400));
        Calls calls;
        for (const auto& call : tenjin.calls()) {
            std::string line = call.function;
            for (const std::string& argument : call.arguments)
                line += " " + (argument == wire.key ? std::string("KEY") : argument);
            calls.push_back(line);
        }
        EXPECT_EQ(calls, launch.calls);
        const MyTenjin& attribution = *h.game().myTenjin;
        // The first time is taken when the server's answer sets the service up, a few frames in.
        const std::int64_t stored = attribution.getNumberFromDB("tenjinFirstTime", -1);
        if (onAndroid) {
            EXPECT_EQ(stored, -1);
        } else if (firstStored == -1) {
            EXPECT_GE(stored, first * 1000);
            EXPECT_LE(stored, first * 1000 + h.loop().now() / 1000);
            firstStored = stored;
        } else {
            EXPECT_EQ(stored, firstStored);
        }
        EXPECT_EQ(attribution.getNumberFromDB("conversionValue", -1), launch.conversionValue);
        ASSERT_TRUE(h.game().so->flush());
    }
    std::filesystem::remove_all(save);
}

// Play events reach the extension only once the attribution is set up.
TEST(SwitchesTest, EventsBeforeTheSetUpMakeNoCall) {
    OverTheWire wire(phone("Android", "ja"));
    wire.answer(TENJIN_PAGE, 200, "1");
    Harness h(wire.def);
    platform::ScriptedExtension& tenjin = h.extensions().provide("jp.tarnwillow.Tenjin");
    MyTenjin& attribution = *h.game().myTenjin;
    attribution.sendEvent("clear_3");
    EXPECT_TRUE(tenjin.calls().empty()) << "the switch has not answered yet";
    ASSERT_TRUE(h.untilOverWire([&] { return attribution.isSetup; }, 400));
    Pro& pro = *h.game().pro;
    for (int state = pro.getStageStatFlg(12); state < Tables::STEP_TAIKI; ++state)
        pro.changeStageStat(12, state + 1);
    pro.setSelectStageNo(12);
    pro.setStageClearFlg();
    pro.setStageClearFlg(); // a replay sends nothing
    ASSERT_EQ(tenjin.calls().size(), 2u);
    EXPECT_EQ(tenjin.calls()[1].function, "tenjin_sendEvent");
    EXPECT_EQ(tenjin.calls()[1].arguments, std::vector<std::string>{"clear_12"});
}

// On the scripted server: a time-out or a transport fault asks again on the 15-second beat, a pause
// holds the question until the activation, and a set-up service asks no more.
TEST(SwitchesTest, FailuresAreAskedAgainOnTheirBeatAndWaitForTheActivation) {
    HarnessDef def;
    def.adjust = [](MainDef& game) { game.services.device = phone("Android", "en"); };
    Harness h(def);
    const auto asked = [&] {
        int n = 0;
        for (const auto& sent : h.http())
            n += sent.request.url.find(TENJIN_PAGE) != std::string::npos;
        return n;
    };
    std::optional<platform::FakeHttpClient::Reply> reply; // the switch's next answer; none: silence
    h.httpClient().answerBy([&](const platform::HttpRequest& request) {
        return request.url.find(TENJIN_PAGE) == std::string::npos ? std::nullopt : reply;
    });
    ASSERT_EQ(asked(), 1);
    h.ms(10'000); // the first question, unanswered: the time-out
    EXPECT_EQ(asked(), 1);
    reply = platform::FakeHttpClient::failure();
    h.ms(15'000); // the first tick of the retry clock
    EXPECT_EQ(asked(), 2);
    reply.reset();
    h.ms(15'000);
    EXPECT_EQ(asked(), 3) << "the fault is asked again on the next tick";
    h.deactivate();
    h.ms(10'000); // the question open at the pause times out while paused
    h.ms(60'000);
    EXPECT_EQ(asked(), 3);
    EXPECT_TRUE(h.game().myTenjin->serverCheckChudanFlg);
    reply = platform::FakeHttpClient::answer("1");
    h.activate();
    h.ms(15'000);
    EXPECT_EQ(asked(), 4);
    h.frames(1);
    EXPECT_FALSE(h.game().myTenjin->isSetup) << "no extension on this host";
    h.ms(60'000);
    EXPECT_EQ(asked(), 4) << "answered: asked no more";
}

TEST(SwitchesTest, TheSystemVersionReadsAsMajorDotMinor) {
    struct Case {
        const char* description;
        double version;
    };
    const Case cases[] = {{"iPhone OS 14.5 iPhone12,1", 14.5},
                          {"iPhone OS 15.2.1 iPhone13,2", 15.2},
                          {"iPhone OS 16 iPhone14,5", 16},
                          {"Linux", -1},
                          {"iPhone OS beta", -1}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(AnalyticsBase::osVersionOf(c.description), c.version) << c.description;
}

} // namespace

// Numbers from the save are taken in range before they are added to: the conversion value stops at
// the largest int, and a first time below zero is no time, so it raises nothing.
TEST(SwitchesTest, TheConversionValueFromTheSaveStaysInRange) {
    struct Case {
        const char* name;
        std::int64_t firstBefore; // ms of the stored first time before this launch; -1: stored as below
        const char* first;        // the stored first time when firstBefore is -1
        const char* stored;       // the stored conversion value
        const char* sent;         // the value sent; "" for none
        std::int64_t after;       // the value stored after the launch
    };
    const Case cases[] = {
        {"at the largest int", 3'600'000, "", "2147483647", "2147483647", 2147483647},
        {"above it", 3'600'000, "", "9000000000", "2147483647", 2147483647},
        {"below zero", 3'600'000, "", "-5", "1", 1},
        {"a first time below zero", -1, "-9223372036854775808", "7", "", 7},
    };
    const std::int64_t now = 1'782'864'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path save = TestProgram::ownTempDir("attribution-range");
        std::filesystem::remove_all(save);
        std::filesystem::create_directories(save);
        {
            OverTheWire seed(phone("iOS", "ja"), save, now);
            Harness h(seed.def);
            auto& data = h.game().so->data;
            data["tenjinFirstTime"] =
                c.firstBefore >= 0 ? std::to_string(now * 1000 - c.firstBefore) : std::string(c.first);
            data["conversionValue"] = std::string(c.stored);
            ASSERT_TRUE(h.game().so->flush());
        }
        OverTheWire wire(phone("iOS", "ja"), save, now);
        wire.answer(TENJIN_PAGE, 200, "1");
        Harness h(wire.def);
        platform::ScriptedExtension& tenjin = h.extensions().provide("jp.tarnwillow.Tenjin");
        ASSERT_TRUE(h.untilOverWire([&] { return h.game().myTenjin->isSetup; }, 400));
        std::string sent;
        for (const auto& call : tenjin.calls())
            if (call.function == "tenjin_updateConversionValue") sent = call.arguments.at(0);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(h.game().myTenjin->getNumberFromDB("conversionValue", -1), c.after);
        std::filesystem::remove_all(save);
    }
}
