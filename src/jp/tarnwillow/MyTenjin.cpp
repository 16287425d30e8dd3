#include "jp/tarnwillow/MyTenjin.h"

MyTenjin::MyTenjin() {
    log.push_back("create");
}

void MyTenjin::onActivate() {
    log.push_back("onActivate");
}

void MyTenjin::sendEvent(const std::string& name) {
    log.push_back("sendEvent " + name);
}
