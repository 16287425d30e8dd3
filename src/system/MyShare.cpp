#include "system/MyShare.h"

#include "GameContext.h"
#include "system/AdManager.h"
#include "system/MainShori.h"

namespace {

const char* eventName(platform::ShareSheet::Event event) {
    using E = platform::ShareSheet::Event;
    switch (event) {
    case E::Complete:
        return "complete";
    case E::Cancelled:
        return "cancelled";
    case E::Failed:
        return "failed";
    case E::Closed:
        break;
    }
    return "closed";
}

} // namespace

MyShare::MyShare(platform::ShareSheet& shareSheet) : isSupport(shareSheet.supported()), sheet(shareSheet) {
    log.push_back("create");
    if (!isSupport) return;
    sheet.listen([this](platform::ShareSheet::Event event) {
        log.push_back(eventName(event));
        if (event != platform::ShareSheet::Event::Closed) return;
        if (GameContext* main = GameContext::getInstance()) sheetClosed(*main);
    });
}

// A sheet that cannot be opened sends no close, so the pause it took is given back at once rather
// than holding the game paused for good.
void MyShare::shareStrImage(const std::string& text, const std::shared_ptr<const rt::Bitmap>& picture,
                            const std::string& address) {
    log.push_back("shareStrImage " + text + (picture ? " +picture" : ""));
    GameContext* main = GameContext::getInstance();
    if (!isSupport || !main) return;
    sheetShown(*main);
    if (!sheet.share(text, picture, address)) sheetClosed(*main);
}

void MyShare::sheetShown(GameContext& main) {
    log.push_back("sheetShown");
    MainShori::chudanSystemFlg = 1;
    MainShori::_chudan(main);
}

void MyShare::sheetClosed(GameContext& main) {
    log.push_back("sheetClosed");
    MainShori::chudanSystemFlg = 0;
    main.adManager->fukki_no_ad = 1;
    MainShori::_active(main);
}
