#include "system/MyShare.h"

#include "Main.h"
#include "system/AdManager.h"
#include "system/MainShori.h"

MyShare::MyShare() {
    log.push_back("create");
}

void MyShare::shareStrImage(const std::string& text, const std::shared_ptr<const rt::Bitmap>& picture) {
    log.push_back("shareStrImage " + text + (picture ? " +picture" : ""));
}

void MyShare::sheetShown(Main& main) {
    log.push_back("sheetShown");
    MainShori::chudanSystemFlg = 1;
    MainShori::_chudan(main);
}

void MyShare::sheetClosed(Main& main) {
    log.push_back("sheetClosed");
    MainShori::chudanSystemFlg = 0;
    main.adManager->fukki_no_ad = 1;
    MainShori::_active(main);
}
