#include "system/MyOptIn.h"

MyOptIn::MyOptIn(rt::Loop& owner, Script answers) : loop(owner), script(std::move(answers)) {
    log.push_back("create");
}

void MyOptIn::getIDFA(Callback cb) {
    log.push_back("getIDFA");
    callback = std::move(cb);
    if (!script.idfa) {
        callback("");
        return;
    }
    loop.after(
        script.delay, [this, id = *script.idfa] { answer(id); }, life);
}

void MyOptIn::answer(const std::string& id) {
    idfa = id;
    if (callback) callback(id);
}

void MyOptIn::pushDisplay() {
    log.push_back("pushDisplay");
    ++pushCnt;
}

void MyOptIn::onActivate() {
    log.push_back("onActivate");
}
