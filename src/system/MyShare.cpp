#include "system/MyShare.h"

#include "GameContext.h"
#include "system/AdManager.h"
#include "system/MainShori.h"

#include <exception>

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

MyShare::MyShare(platform::ShareSheet& shareSheet, GameContext& context)
    : isSupport(shareSheet.supported()), sheet(shareSheet), game(context) {
    log.push_back("create");
    if (!isSupport) return;
    sheet.listen([this](platform::ShareSheet::Event event) {
        log.push_back(eventName(event));
        // A failed share may be the sheet's last word, so it gives the game back as the close does.
        using E = platform::ShareSheet::Event;
        if (event != E::Closed && event != E::Failed) return;
        sheetClosed();
    });
}

// A sheet that cannot be opened, or that throws, sends no close, so the pause it took is given back
// at once rather than holding the game paused for good.
void MyShare::shareStrImage(const std::string& text, const std::shared_ptr<const rt::Bitmap>& picture,
                            const std::string& address) {
    log.push_back("shareStrImage " + text + (picture ? " +picture" : ""));
    if (!isSupport) return;
    sheetShown();
    bool opened = false;
    try {
        opened = sheet.share(text, picture, address);
    } catch (const std::exception&) {
        log.push_back("thrown");
    }
    if (!opened) sheetClosed();
}

void MyShare::sheetShown() {
    log.push_back("sheetShown");
    sheetOpen = true;
    MainShori::chudanSystemFlg = 1;
    MainShori::_chudan(game);
}

// Only the first close after a show resumes: "failed" and then "closed" give one resume.
void MyShare::sheetClosed() {
    if (!sheetOpen) return;
    sheetOpen = false;
    log.push_back("sheetClosed");
    MainShori::chudanSystemFlg = 0;
    game.adManager->fukki_no_ad = 1;
    MainShori::_active(game);
}
