#include "system/MyOptIn.h"

MyOptIn::MyOptIn(platform::Consent& service) : consent(service) {
    log.push_back("create");
}

// The desktop is no phone system with a consent dialog of its own before the identifier, so the
// identifier is asked for at once.
void MyOptIn::getIDFA(Callback cb) {
    log.push_back("getIDFA");
    callback = std::move(cb);
    if (!consent.supported()) {
        answer("");
        return;
    }
    consent.listen({[this](const std::string& id) { answer(id); }, [this] { answer(""); },
                    [this](platform::Consent::Status) { consent.requestIdentifier(); }});
    consent.requestIdentifier();
}

void MyOptIn::answer(const std::string& id) {
    idfa = id;
    if (callback) callback(id);
}

bool MyOptIn::validIdfa() const {
    return idfa && !idfa->empty() && *idfa != "00000000-0000-0000-0000-000000000000";
}

void MyOptIn::pushDisplay() {
    log.push_back("pushDisplay");
    ++pushCnt;
}

void MyOptIn::onActivate() {
    log.push_back("onActivate");
    if (consent.supported() && !validIdfa() && consent.status() == platform::Consent::Status::Authorised)
        consent.requestIdentifier();
}
