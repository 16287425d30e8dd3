#include "system/MyShare.h"

MyShare::MyShare() {
    log.push_back("create");
}

void MyShare::shareStrImage(const std::string& text, const std::shared_ptr<const rt::Bitmap>& picture) {
    log.push_back("shareStrImage " + text + (picture ? " +picture" : ""));
}
