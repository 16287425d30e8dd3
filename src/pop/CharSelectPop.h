#pragma once
// The character pop-up: the player browses the characters and picks one to read the profile. In the
// selection it shows every character in list pages of nine (list tab) and the relation map (relation
// tab); in the game scene the characters of the stage being played (stage tab) and the relation map.
// It never opens a profile itself: a pick goes to the owner's callback, which opens it.
//
// Drawn in both scenes as `_charSelectPop`, with the relation map (`_charKankeiMC`) built with it.
// The owner calls `setPage` once per scene life (the selection before its first opening, the game
// scene a second after its start) and `setCallBack`, opens it from its character button and calls
// `play_loop` every frame while it is open, except while the profile (or, in the selection, the
// confirmation) it led to is showing; its removal calls `_remove`. Tab, page and frames stay as they
// are between openings. Handlers only store a number; the frame step takes it. Pages move only by
// the arrows, sliding over 12 frames while the old page fades. (kankei relation.)
#include "pop/PopClass.h"
#include "runtime/Contract.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CharSelectPageMC;
class CharPageMC;
class KankeZoom;

class CharSelectPop : public PopClass<CharSelectPop> {
public:
    using PopClass::PopClass;
    using PickCallback = std::function<void(int charNo)>; // a picked character's row

    static constexpr int CHAR_LIST_TAB = 1, CHAR_STAGE_TAB = 2, CHAR_KANKEI_TAB = 3; // `MODE`
    static constexpr int STEP_TAIKI = 5;   // open and waiting for input
    static constexpr double PAGE_Y = 500;  // a page at rest
    static constexpr double AWAY_Y = 2000; // a page put away

    static constexpr const char* SYMBOL = "CharSelectPop";

    static rt::Contract contract(); // its own names

    void init();    // binds the buttons; once
    void setPage(); // builds the content for the started scene
    void setCallBack(PickCallback callback) { profileCallBackFunc = std::move(callback); }
    void setAfterFWaku(); // the stage page shows its after-story row
    bool popOpen();       // opens unless open or animating; whether it opened
    bool play_loop();     // true while it is open
    void _remove() override;

    int getMode() const { return MODE; }
    int getPageNo() const { return pageNo; }
    int getPageMax() const { return PAGE_MAX; }
    bool sliding() const { return moveFlg > 0; }

private:
    void setListPages();
    void setStagePage();
    void tabVisibleCheck(int mode);
    void buttonVisibleCheck();
    void taikiStep();
    void slideStart(int direction);
    void slideStep();
    void changeVisibleNew(int charNo);
    void setPageLabel();
    rt::Node* currentPage() const;

    PickCallback profileCallBackFunc;
    int MODE = CHAR_LIST_TAB;
    int pageNo = 1;
    int PAGE_MAX = 0;
    std::vector<std::shared_ptr<CharSelectPageMC>> PAGE_ARR; // pages 1 to PAGE_MAX; entry 0 empty
    std::shared_ptr<CharPageMC> charPageMC;
    double defaultPageX = 0;
    int moveFlg = 0, moveFlgOld = 0; // entering and leaving pages during a slide
    double moveSpeedX = 0, moveSpeedXOld = 0;
    int pageMoveFlg = 0; // 1 next, 2 previous
};
