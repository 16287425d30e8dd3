// The scripted sides of the platform's services keep the rule of every side: an answer or event is
// never delivered inside the call that caused it, only later as an event of the loop, and none
// after its owner is gone or disposed.
#include "platform/ScriptedConsent.h"
#include "platform/ScriptedExtensionHost.h"
#include "platform/ScriptedShareSheet.h"
#include "platform/ScriptedTextInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// The cases log a line of their own after the calls that cause events, before the loop has run. An
// event delivered inside a call would therefore stand ahead of that line and break the expected
// order.
TEST(ScriptedServicesTest, EventsComeLaterNeverInsideTheCall) {
    struct Case {
        const char* name;
        // The last parameter takes any kind of service as a pointer to void; a shared pointer
        // still destroys the object by its real type. A case must put its service there, or it
        // would be gone before the loop delivers anything.
        std::function<void(rt::Loop&, Log&, std::vector<std::shared_ptr<void>>&)> run; // events to the log
        Log expected;
    };
    const Case cases[] = {
        {"consent identifier",
         [](rt::Loop& loop, Log& log, std::vector<std::shared_ptr<void>>& keep) {
             auto consent = std::make_shared<platform::ScriptedConsent>(
                 loop, platform::ScriptedConsent::Script{.identifier = "ID-1"});
             keep.push_back(consent);
             consent->listen({[&log](const std::string& id) { log.push_back("id " + id); }, {}, {}});
             consent->requestIdentifier();
             log.push_back("returned");
         },
         {"returned", "id ID-1"}},
        {"consent failure and authorisation",
         [](rt::Loop& loop, Log& log, std::vector<std::shared_ptr<void>>& keep) {
             // No identifier is scripted, so the request for one ends in the failure callback. The
             // two answers come in the order of the requests, the authorisation first.
             auto consent = std::make_shared<platform::ScriptedConsent>(
                 loop, platform::ScriptedConsent::Script{.status = platform::Consent::Status::NotDetermined,
                                                         .answer = platform::Consent::Status::Denied});
             keep.push_back(consent);
             consent->listen({{},
                              [&log] { log.push_back("failed"); },
                              [&log](platform::Consent::Status s) {
                                  log.push_back(s == platform::Consent::Status::Denied ? "denied" : "other");
                              }});
             consent->requestAuthorisation();
             consent->requestIdentifier();
             log.push_back("returned");
         },
         {"returned", "denied", "failed"}},
        {"share sheet",
         [](rt::Loop& loop, Log& log, std::vector<std::shared_ptr<void>>& keep) {
             auto sheet = std::make_shared<platform::ScriptedShareSheet>(loop);
             keep.push_back(sheet);
             // Every event but Closed is logged as "ended". A single finish gives two events, the
             // outcome and then the closing of the sheet.
             sheet->listen([&log](platform::ShareSheet::Event e) {
                 log.push_back(e == platform::ShareSheet::Event::Closed ? "closed" : "ended");
             });
             log.push_back(sheet->share("text", nullptr, "") ? "shown" : "refused");
             sheet->finish(platform::ShareSheet::Event::Cancelled);
             log.push_back("returned");
         },
         {"shown", "returned", "ended", "closed"}},
        {"extension status after a call",
         [](rt::Loop& loop, Log& log, std::vector<std::shared_ptr<void>>& keep) {
             auto host = std::make_shared<platform::ScriptedExtensionHost>(loop);
             keep.push_back(host);
             // Two kinds of reply: "after" sends a status event later as a result of the call,
             // while "answer" sets the value that the call itself returns. That is why "ready
             // true" is logged ahead of didLoad, although load was called first.
             host->provide("ext.A").after("load", "didLoad", "AdUnitID:1");
             host->provide("ext.A").answer("isReady", "true");
             auto extension = host->open("ext.A");
             extension->onStatus([&log](const std::string& code, const std::string& level) {
                 log.push_back(code + " " + level);
             });
             extension->call("load", {});
             log.push_back("ready " + extension->call("isReady", {}));
             // This name was never provided, so open gives back a null pointer.
             log.push_back(host->open("ext.B") ? "B opened" : "no B");
         },
         {"ready true", "no B", "didLoad AdUnitID:1"}},
        {"disposed extension",
         [](rt::Loop& loop, Log& log, std::vector<std::shared_ptr<void>>& keep) {
             auto host = std::make_shared<platform::ScriptedExtensionHost>(loop);
             keep.push_back(host);
             auto extension = host->open("x");
             EXPECT_FALSE(extension);
             // Providing the name makes the next open succeed. The event is emitted before there
             // is a listener, and the extension is disposed before the loop runs, so the listener
             // must stay silent.
             host->provide("x").emit("didHide", "");
             extension = host->open("x");
             extension->onStatus(
                 [&log](const std::string& code, const std::string&) { log.push_back(code); });
             extension->dispose();
             log.push_back("disposed");
         },
         {"disposed"}},
        {"text entry",
         [](rt::Loop& loop, Log& log, std::vector<std::shared_ptr<void>>& keep) {
             auto keys = std::make_shared<platform::ScriptedTextInput>(loop);
             keep.push_back(keys);
             // Typed before begin, when no entry is open to receive it, so the text is dropped and
             // not kept for later.
             keys->type("lost");
             keys->begin({[&log](const std::string& t) { log.push_back("typed " + t); },
                          [&log] { log.push_back("erased"); }, [&log] { log.push_back("done"); }});
             keys->type("ab");
             keys->erase();
             keys->confirm();
             // Confirming does not close the entry: text typed afterwards still reaches the same
             // listener.
             keys->type("after");
             log.push_back("returned");
         },
         {"returned", "typed ab", "erased", "done", "typed after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop and the log are declared before the list of services and so outlive it. The
        // services were given the loop, and their callbacks write to the log.
        rt::Loop loop(24);
        Log log;
        std::vector<std::shared_ptr<void>> keep; // the sides made, alive until the case ends
        c.run(loop, log, keep);
        loop.runPending();
        loop.advanceBy(1000);
        EXPECT_EQ(log, c.expected);
    }
}

} // namespace
