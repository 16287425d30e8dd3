#pragma once
// The share dialog: it shows the share title (the game's own line from the title, the selected
// stage's two-digit number and name from a stage) and the game's share text, and its share button
// hands both, with the picture "SHARE_BMP" (none when the library lacks it), to the device's share
// sheet. Its owner (the title, the menu, the result view) makes it on the first press of its share
// button as its own child and reuses it; the close callback runs when the close animation ends.
#include "pop/PopClass.h"
#include "runtime/Bitmap.h"
#include "runtime/Contract.h"

#include <memory>
#include <string>

class SharePop : public PopClass<SharePop> {
public:
    using PopClass::PopClass;
    static constexpr int BTN_CLOSE = 4;
    static constexpr int BTN_SHARE = 5;

    static constexpr const char* SYMBOL = "SharePop";

    static rt::Contract contract(); // its own names

    void init();                            // binds the buttons; once, by the owner that made it
    void popOpen(const std::string& scene); // "title"; "result" or "game": the selected stage's title
    bool play_loop();                       // true while open
    void _remove() override;

    const std::string& getShareText() const { return shareStr; }
    const std::string& getShareTitle() const { return shareTitlStr; }

private:
    std::string shareTitlStr;
    std::string shareStr;
    std::shared_ptr<const rt::Bitmap> shareBitmap; // given to the share sheet, not shown
};
