/*
 * Asks the consent seam for the identifier and hands each answer to the kept callback through
 * `answer`. `getIDFA` has to come first, because it alone stores the callback and registers the
 * listeners that a later request from `onActivate` relies on.
 */
#include "system/MyOptIn.h"

#include "system/AnalyticsBase.h"

MyOptIn::MyOptIn(Def d) : def(std::move(d)), consent(*def.consent) {
    log.push_back("create");
}

void MyOptIn::getIDFA(Callback cb) {
    log.push_back("getIDFA");
    callback = std::move(cb);
    if (!consent.supported()) {
        answer("");
        return;
    }
    // Listening comes before both requests below, so that an answer given at once is not missed. A
    // status answer leads to the identifier request whatever the status, a refusal included.
    consent.listen({[this](const std::string& id) { answer(id); }, [this] { answer(""); },
                    [this](platform::Consent::Status) { consent.requestIdentifier(); }});
    const bool asksConsent =
        def.device.isIOS() && AnalyticsBase::osVersionOf(def.device.os) >= CONSENT_FROM_VERSION;
    if (asksConsent && consent.status() == platform::Consent::Status::NotDetermined) {
        consent.requestAuthorisation();
        return;
    }
    consent.requestIdentifier();
}

void MyOptIn::answer(const std::string& id) {
    // Stored before the callback runs, so the callback already sees the new value in `idfa`.
    idfa = id;
    if (callback) callback(id);
}

bool MyOptIn::validIdfa() const {
    return idfa && !idfa->empty() && *idfa != "00000000-0000-0000-0000-000000000000";
}

void MyOptIn::pushDisplay() {
    log.push_back("pushDisplay");
    if (def.device.isAndroid() || (def.pushFlg && def.pushFlg() == 1)) return;
    registration = std::make_unique<TnPushIOS>(def.push);
    registration->_regist();
    if (def.setPushFlg) def.setPushFlg();
    ++pushCnt;
}

void MyOptIn::onActivate() {
    log.push_back("onActivate");
    if (consent.supported() && !validIdfa() && consent.status() == platform::Consent::Status::Authorised)
        consent.requestIdentifier();
}
