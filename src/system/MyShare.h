#pragma once
// The share sheet's side of the game: hands a text and a picture to the system's share sheet
// (platform::ShareSheet) and keeps the application paused while the sheet is up, so that neither the
// system's activate events nor a long absence act on it; the sheet's close resumes it with no
// interstitial (a failed share resumes it too, once). Without a share sheet it does nothing. Every request is
// logged in `log`. The game context owns it; the sheet outlives it.
#include "platform/ShareSheet.h"
#include "runtime/Bitmap.h"
#include "system/EventLog.h"

#include <memory>
#include <string>
#include <vector>

class GameContext;

class MyShare {
public:
    MyShare(platform::ShareSheet& sheet, GameContext& game);

    // Hands a text and a picture (null: none) to the share sheet.
    void shareStrImage(const std::string& text, const std::shared_ptr<const rt::Bitmap>& picture,
                       const std::string& address = "");

    const bool isSupport; // the device has a share sheet
    EventLog log;         // every request and event, in order

private:
    // Around the sheet: it holds the application paused until it closes, and the resume after it
    // neither returns to the title nor shows an interstitial. A close with no sheet open does nothing.
    void sheetShown();
    void sheetClosed();

    platform::ShareSheet& sheet;
    GameContext& game;
    bool sheetOpen = false; // shown and not yet closed
};
