#pragma once
// The game scene's four buttons (`_menuBtn`, `_hintBtn`, `_logBtn`, `_charSelectBtn`) and the
// pop-ups they open: the menu button toggles the menu, the hint and log buttons open the log and
// hint view on their page, the character button opens the character pop-up and turns character
// browsing on (`charFlg`). A press only records itself with the scene; the scene's frame step hands
// it back here, at points 5 to 7 (the menu, and the pop-ups' own frame steps) and at point 10.
//
// The buttons are drawn over the dialogue window and the fades and under the pop-ups; while the item
// view is open, they lie under it too.
//
// The game scene makes one in `_start` once its layout and pop-ups are taken, and owns it until
// `_delete`. The clips belong to the scene's tree.
#include "GameContext.h"
#include "runtime/Handle.h"

#include <functional>
#include <utility>
#include <vector>

namespace rt {
class Node;
}

class SceneButtons {
public:
    struct Def {
        GameRef game;
        rt::Handle menuPop, logHintPop, charSelectPop, itemPop;
        rt::Handle profilePop; // the character pop-up stands still while it shows
        double saHeight = 0;   // the buttons move up by it
    };

    // Takes the buttons from the scene's layout, moves them up and binds them to `onPress` with the
    // scene's press codes; hides the hint button; while the first-play tutorial is pending, hides
    // the menu and character buttons and moves the hint and log buttons into their places.
    SceneButtons(const rt::Node& scene, Def def, std::function<void(int button)> onPress);

    bool popsLoop(int button);   // points 5 to 7 of the frame step; always true
    void buttonStep(int button); // a hint, log or character press at point 10; others are ignored
    bool menuOrLogOpen() const;
    void showHint(bool visible); // the hint button, during the puzzle
    void hideMenuBtn();          // in the after-story: the log button takes the menu button's place

private:
    void openLogHint(const char* page);
    void keepUnderItemView();

    const Def def;
    rt::Handle menuBtn, hintBtn, logBtn, charSelectBtn;
    int charFlg = 0;                                        // 1 while character browsing is on
    std::vector<std::pair<rt::Handle, rt::Handle>> drawnOn; // each button and what it is drawn just above
};
