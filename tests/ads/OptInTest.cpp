// The advertising identifier and the push registration in the running game: the consent question
// where iOS asks it, what each answer gives the ads, the question asked again after the settings
// changed, the one push registration of an installation and the push environment of a descriptor.
#include "system/MyOptIn.h"

#include "Main.h"
#include "harness/Harness.h"
#include "platform/FixedAppDescriptor.h"
#include "platform/ScriptedConsent.h"
#include "platform/ScriptedPushNotifier.h"
#include "system/AdManager.h"
#include "system/SceneController.h"
#include "system/TnPushIOS.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include <filesystem>

namespace {

using Log = std::vector<std::string>;
using Status = platform::Consent::Status;

constexpr const char* ZEROS = "00000000-0000-0000-0000-000000000000";
// The environment element stands inside other elements on purpose: apnDivOf finds none when it is
// the very start of the text.
constexpr const char* PRODUCTION = "<application><iPhone><string>production</string></iPhone></application>";

// The defaults serve the rows that write {} for the phone: a system later than 14.5, the version
// at which the question is asked.
struct Phone {
    const char* manufacturer = "iOS Apple";
    const char* os = "iPhone OS 17.2";
};

TEST(MyOptIn, TheIdentifierComesAfterTheConsentWhereTheSystemAsksIt) {
    struct Case {
        const char* name;
        Phone phone;
        platform::ScriptedConsent::Script script;
        Log requests;                  // of the consent service
        // An empty string means the service answered without an identifier; no value means no
        // answer has come yet, as in the late-identifier test below.
        std::optional<std::string> id; // the last identifier
    };
    // The question needs both a system of 14.5 or later and a status still undetermined: 14.5
    // refused and 14.0 undetermined each go straight to requestIdentifier. A refused player's
    // identifier is passed on as the service gives it, and an authorised one without an identifier
    // ends as "".
    const Case cases[] = {
        {"no consent service", {}, {.supported = false}, {}, ""},
        {"iOS 14.5, not asked yet: the question first",
         {"iOS Apple", "iPhone OS 14.5"},
         {.status = Status::NotDetermined, .answer = Status::Authorised, .identifier = "ID-1"},
         {"requestAuthorisation", "requestIdentifier"},
         "ID-1"},
        {"iOS 14.5, refused",
         {"iOS Apple", "iPhone OS 14.5"},
         {.status = Status::Denied, .identifier = ZEROS},
         {"requestIdentifier"},
         ZEROS},
        {"iOS 14.0: no question",
         {"iOS Apple", "iPhone OS 14.0"},
         {.status = Status::NotDetermined, .identifier = "ID-2"},
         {"requestIdentifier"},
         "ID-2"},
        {"an error", {}, {.status = Status::Authorised}, {"requestIdentifier"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<platform::ScriptedConsent> consent;
        HarnessDef def;
        // The scripted service needs the game's own loop, so it can only be made in this callback;
        // until the callback has run, consent is null. The game and the test then share it, and
        // the test reads its log afterwards.
        def.adjust = [&](MainDef& game) {
            consent = std::make_shared<platform::ScriptedConsent>(*game.loop, c.script);
            game.services.consent = consent;
            game.services.device.manufacturer = c.phone.manufacturer;
            game.services.device.os = c.phone.os;
        };
        Harness h(def);
        h.frames(30);
        // The whole log is compared, so an extra request or one in the wrong order fails as well.
        EXPECT_EQ(consent->log(), c.requests);
        EXPECT_EQ(h.game().myOptIn->idfa, c.id);
        EXPECT_EQ(h.game().adManager->ad_id, c.id.value_or(""));
    }
}

// An identifier that comes only after the first scene: until then the ads go without one, and no
// address carries a missing one as a word.
TEST(MyOptIn, ALateIdentifierLeavesTheAdsWithoutOneUntilItComes) {
    std::shared_ptr<platform::ScriptedConsent> consent;
    HarnessDef def;
    def.adjust = [&](MainDef& game) {
        // The delay is in microseconds: 5'000'000 is 5 s, which the 6000 ms run below outlasts.
        consent = std::make_shared<platform::ScriptedConsent>(
            *game.loop, platform::ScriptedConsent::Script{.identifier = "ID-LATE", .delay = 5'000'000});
        game.services.consent = consent;
    };
    Harness h(def);
    // The title has to be reached before the 5 s are over, or the two checks for a missing
    // identifier would come too late.
    ASSERT_TRUE(h.reach("TitleScene"));
    EXPECT_FALSE(h.game().myOptIn->idfa.has_value());
    EXPECT_EQ(h.game().adManager->ad_id, "");
    h.ms(6000);
    EXPECT_EQ(h.game().adManager->ad_id, "ID-LATE");
    // Covers the requests sent before the identifier came and those after it.
    for (const auto& sent : h.http())
        EXPECT_EQ(sent.request.url.find("null"), std::string::npos) << sent.request.url;
}

// After a pause the identifier is asked again only when the player allowed tracking meanwhile.
TEST(MyOptIn, OnActivateAsksAgainOnlyOnceTrackingIsAllowed) {
    struct Case {
        const char* name;
        Status statusMeanwhile;
        int asked; // identifier requests after the resume
    };
    const Case cases[] = {{"still refused", Status::Denied, 0}, {"allowed meanwhile", Status::Authorised, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<platform::ScriptedConsent> consent;
        HarnessDef def;
        def.adjust = [&](MainDef& game) {
            consent = std::make_shared<platform::ScriptedConsent>(
                *game.loop, platform::ScriptedConsent::Script{.status = Status::Denied, .identifier = ZEROS});
            game.services.consent = consent;
        };
        Harness h(def);
        h.frames(30);
        // The launch has already made its own requests; the size taken here keeps them out of the
        // count after the resume.
        const std::size_t before = consent->log().size();
        h.deactivate();
        // Changed between the pause and the resume, as a player would do in the system settings,
        // so the resume is the first to see the new status.
        consent->script.status = c.statusMeanwhile;
        h.activate();
        // Read straight after the activation with no frames run in between, so the request has to
        // be made by the activation itself.
        EXPECT_EQ(static_cast<int>(consent->log().size() - before), c.asked);
    }
}

// Once per installation, never on Android; the token goes to the push server.
TEST(MyOptIn, ThePushRegistrationIsMadeOncePerInstallation) {
    struct Case {
        const char* name;
        const char* manufacturer;
        bool styles;       // the notifier shows notifications
        bool secondLaunch; // a launch after the first
        int subscriptions;
        // Not the number of subscriptions: the desktop row expects 1 here although nothing was
        // subscribed, and a phone's second launch expects 0.
        int pushCnt;
        const char* regist; // the push server's query, "" for none
    };
    const Case cases[] = {
        {"the desktop: no notification style", "Linux", false, false, 0, 1, ""},
        {"a phone's first launch", "iOS Apple", true, false, 1, 1,
         "registration_id=device-token&app_id=tw-vemo&client_id=1&apn_div=production"},
        {"a phone's second launch", "iOS Apple", true, true, 0, 0, ""},
        {"Android", "Android Pixel", true, false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The process id keeps test processes that run side by side out of each other's save.
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("hinata-push-test-" + std::to_string(::getpid()));
        // Each row has to begin as a new installation. A save left by the row before, or by a run
        // that broke off, would count as an earlier launch and suppress the registration.
        std::filesystem::remove_all(folder);
        std::shared_ptr<platform::ScriptedPushNotifier> push;
        HarnessDef def;
        def.saveFolder = folder;
        def.adjust = [&](MainDef& game) {
            // Every launch gets a new notifier, so in the second-launch row the subscriptions
            // counted are those of the second launch alone.
            push = std::make_shared<platform::ScriptedPushNotifier>(*game.loop);
            push->styles = c.styles;
            game.services.push = push;
            game.services.device.manufacturer = c.manufacturer;
            game.services.descriptor = std::make_shared<platform::FixedAppDescriptor>(PRODUCTION);
        };
        // This game is destroyed at the closing brace, which writes its save; the next Harness
        // uses the same folder and therefore starts as a later launch.
        if (c.secondLaunch) {
            Harness first(def);
            first.frames(30);
        }
        { // the game ends, and its save is written, before its folder goes
            Harness h(def);
            h.frames(30);
            EXPECT_EQ(push->subscriptions, c.subscriptions);
            EXPECT_EQ(h.game().myOptIn->pushCnt, c.pushCnt);
            Log regist;
            for (const auto& sent : h.http())
                if (const std::size_t at = sent.request.url.find("/APN/regist.php?"); at != std::string::npos)
                    regist.push_back(sent.request.url.substr(at + 16));
            // Comparing lists also catches a registration sent twice; an empty expectation stands
            // for no request at all.
            EXPECT_EQ(regist, c.regist[0] ? Log{c.regist} : Log{});
        }
        // Only after the block above, since the game writes its save as it ends.
        std::filesystem::remove_all(folder);
    }
}

TEST(TnPushIOS, ASecondRegistrationWithinSixtySecondsIsRefused) {
    rt::Loop loop;
    platform::ScriptedPushNotifier push(loop);
    std::int64_t now = 1'000'000;
    // The clock reads the local variable by reference, so adding to now moves the registration's
    // time in seconds without waiting.
    TnPushIOS registration({"tw-vemo", "1", "push.invalid", PRODUCTION, &push, nullptr, [&] { return now; }});
    registration._regist();
    // 59 s after the first registration: still refused, and the notifier is not asked.
    now += 59;
    registration._regist();
    EXPECT_EQ(push.subscriptions, 1);
    // Exactly 60 s after the first registration, which is enough. It is also only 1 s after the
    // refused call, so a refusal must not restart the waiting time.
    now += 1;
    registration._regist();
    EXPECT_EQ(push.subscriptions, 2);
}

TEST(TnPushIOS, ThePushEnvironmentOfADescriptor) {
    struct Case {
        const char* name;
        const char* descriptor;
        const char* apnDiv;
    };
    const Case cases[] = {
        {"production", "<a><string>production</string></a>", "production"},
        {"development", "<a><string>development</string></a>", "development"},
        {"development commented out, production",
         "<a><!--<string>development</string>--><string>production</string></a>", "production"},
        {"production commented out, development",
         "<a><!-- <string>production</string> --><string>development</string></a>", "development"},
        {"blanks and an ideographic space inside", "<a>\n\t<string> produc\u3000tion </string></a>",
         "production"},
        {"only commented out", "<a><!--<string>production</string>--></a>", ""},
        {"neither", "<a><string>staging</string></a>", ""},
        {"at the very start only", "<string>production</string>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called on the class, so the parsing is tested without a notifier, a loop or a clock.
        EXPECT_EQ(TnPushIOS::apnDivOf(c.descriptor), c.apnDiv);
    }
}

// A descriptor without an environment leaves the registration out, and says so.
TEST(TnPushIOS, ADescriptorWithoutAnEnvironmentRegistersNothing) {
    rt::Loop loop;
    platform::ScriptedPushNotifier push(loop);
    // The notifier is present and the clock is fixed, so the descriptor "<a/>" is what stops the
    // registration.
    TnPushIOS registration(
        {"tw-vemo", "1", "push.invalid", "<a/>", &push, nullptr, [] { return 1'000'000; }});
    registration._regist();
    EXPECT_EQ(push.subscriptions, 0);
    // The whole log is compared: the error is its single line, and nothing is logged as if a
    // registration had begun.
    EXPECT_EQ(registration.log, Log{"ERROR:app.xml"});
}

} // namespace
