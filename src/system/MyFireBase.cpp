#include "system/MyFireBase.h"

MyFireBase::MyFireBase() {
    log.push_back("create");
}

void MyFireBase::onActivate() {
    log.push_back("onActivate");
}
