#pragma once
// The consent service: the advertising identifier (after the tracking dialog where the platform has
// one) and the push registration. The desktop has neither, so this is the scripted stand-in: with
// `script.idfa` unset it answers "" at once, as a device without the service does; with it set it
// answers that identifier after `script.delay` on the loop. It keeps the callback and calls it again
// on every later answer (`answer`). Every request is logged in `log`. The application object creates
// it at start-up and owns it; the loop must outlive it.
#include "runtime/Loop.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MyOptIn {
public:
    using Callback = std::function<void(const std::string& idfa)>;

    struct Script {
        std::optional<std::string> idfa; // none: the service is not supported
        rt::Micros delay = 0;            // until the answer, on the loop's clock
    };

    MyOptIn(rt::Loop& loop, Script script);

    void getIDFA(Callback callback);
    void answer(const std::string& id); // the service obtained an identifier: stored and passed on
    void pushDisplay();                 // logs and raises pushCnt; the desktop has no push dialog
    void onActivate();

    std::optional<std::string> idfa; // obtained so far; none until then
    int pushCnt = 0;                 // raised by pushDisplay
    std::vector<std::string> log;    // every request, in order

private:
    rt::Loop& loop;
    Script script;
    Callback callback;
    std::shared_ptr<int> life = std::make_shared<int>(0); // owner of the answer timer
};
