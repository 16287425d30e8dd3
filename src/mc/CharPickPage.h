#pragma once
// What both pages of the character pop-up share: a tap on the page (press and release on it) is kept
// with its release point, and on the page's next frame step the frames are searched in the page's
// own order; the first frame whose box holds the point decides: locked, nothing is picked; open, its
// character is picked and its new mark goes. The flag is cleared whether or not a tap waited.
#include "GameContext.h"
#include "runtime/Clip.h"
#include "runtime/Geometry.h"

#include <vector>

class CharWakuMC;

class CharPickPage : public rt::Clip {
public:
    explicit CharPickPage(const std::any& context);

    void play_loop(); // one frame step: looks for a pick
    int getSelectCharNo() const { return selectCharNo; }
    void setSelectCharNo(int no) { selectCharNo = no; }

protected:
    void bindTap();                                           // once the page is drawn
    virtual std::vector<CharWakuMC*> searchOrder() const = 0; // the frames a tap may hit, in order
    void unbind();

    GameRef game;

private:
    int touchFlg = 0;
    rt::Point touchPos;
    int selectCharNo = 0;
};
