#pragma once
// The share sheet, in its least form: the desktop has none, so it only logs what it was asked. The
// application object creates it at start-up and owns it.
#include "runtime/Bitmap.h"

#include <memory>
#include <string>
#include <vector>

class Main;

class MyShare {
public:
    MyShare();

    // Hands a text and a picture (null: none) to the share sheet.
    void shareStrImage(const std::string& text, const std::shared_ptr<const rt::Bitmap>& picture);

    // Around the sheet, which the system opens over the game: it holds the application paused until
    // it closes, and the resume after it neither returns to the title nor shows an interstitial.
    void sheetShown(Main& main);
    void sheetClosed(Main& main);

    std::vector<std::string> log; // every request, in order
};
