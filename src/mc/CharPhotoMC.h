#pragma once
// The picture of one character: inside each character frame, the extra-story boxes, the condition
// pop-up's frames, the profiles and the relation map's places. The drawn clip holds a stand-by
// picture as its first child, which the first picture set replaces; the colour and the grey picture
// are each made on first use, centred on the origin, and only one of them shows.
//
// Pictures come from the character-photo lookup by save slot k: "CHAR_" + k + "_BMP" in colour,
// "CHAR_GRAY_" + k + "_BMP" locked; the boy (slot 34) shows "CHAR_34_CLEAR_BMP" once the final
// stage is cleared. A name the library lacks gives `CHAR_DUMMY_BMP`. Its holder calls `_remove`.
#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "runtime/Handle.h"

#include <string>

class CharPhotoMC : public DrawnClass<CharPhotoMC> {
public:
    static constexpr const char* SYMBOL = "CharPhotoMC";
    static constexpr int BOY_SLOT = 34;    // the boy himself
    static constexpr int FINAL_STAGE = 40; // its clear changes the boy's look

    explicit CharPhotoMC(const std::any& context);
    static rt::Contract contract();

    void changePhoto(int charNo);     // the colour picture of the character (a table row)
    void changeGrayPhoto(int charNo); // the locked picture
    void _remove();

    int getCharNo() const { return charNo; }
    const std::string& getPictureName() const { return pictureName; } // "" while standing by

    // Whether any stage from the final one on has been solved.
    static bool isFinalCleared(GameContext& game);

protected:
    void drawn() override;

private:
    void show(rt::Handle& slot, const std::string& name);

    GameRef game;
    int charNo = 0;
    bool standByGone = false; // the drawn stand-by was taken out
    rt::Handle colorBmp, grayBmp;
    std::string pictureName;
};
