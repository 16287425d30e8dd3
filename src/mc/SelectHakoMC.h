#pragma once
// The photo box of a stage: the picture inside each stage frame of the selection (drawn there as
// `_stageSamuneMC`) and inside the stage confirmation (as `_selectPhotoMC`). It shows the stage's gray
// photo while the stage is locked, its opened photo once it can be played and its clear photo once
// it is cleared, each picture centred on the box's origin and made on first need. The drawn box
// carries a placeholder as its topmost child, which the first picture replaces. During the unlock
// the opened photo lies over the gray one, seen only through the frame's dissolve mask.
//
// Pictures come from the library through the photo lookup ("PHOTO_GRAY_", "PHOTO_KAIHO_" or
// "PHOTO_CLEAR_" + stage tag + "_BMP"), which gives `HAKO_DUMMY_BMP` for a name it lacks. The box
// lives in its frame's tree; the frame calls `_remove` when it is removed. (kaiho open, hako box.)
#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "runtime/Handle.h"

#include <string>

class SelectHakoMC : public DrawnClass<SelectHakoMC> {
public:
    static constexpr const char* SYMBOL = "SelectHakoMC";
    explicit SelectHakoMC(const std::any& context);

    static rt::Contract contract();

    void changeGrayHako(int stageNo);                        // the locked photo
    void changeHako(int stageNo);                            // the opened photo, over a gray one
    void changeClearHako(int stageNo);                       // the clear photo, in the top place
    void changeConfirmHako(int stageNo, bool clear = false); // the confirmation's one picture
    void setKaihoBmp(const rt::Handle& mask);                // the opened photo seen through `mask`
    void resetMask();
    int getKaihoFlg() const { return kaihoFlg; }
    void _remove();

protected:
    void drawn() override;

private:
    rt::Handle addPhoto(bool replaceTop);
    void setPhoto(const rt::Handle& picture, const char* prefix, int stageNo);

    GameRef game;
    int stageNo = 0;
    rt::Handle grayBmp, kaihoBmp, clearBmp, confirmBmp; // the pictures made so far
    int kaihoFlg = 0;                                   // 1 once the dissolve has started
};
