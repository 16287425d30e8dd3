#pragma once
// What the two character profiles share: the character's name, comment and picture, and the list of
// the stories the character takes part in: its extra stories first, then for each main stage its main
// story and then its after-story, from the character table's three columns, matched by whole tag (so
// SUIKA is not SUIKAWARI). The profile waits for input from its opening on (`STEP_TAIKI`).
//
// `ProfilePop_1` (the selection) lists the stories as rows that open the confirmation;
// `ProfilePop_2` (the game scene) as plain lines. Each is drawn in its scene as `_profilePop`,
// opened by the scene's profile callback for an open character and removed with the scene.
#include "pop/BasePop.h"
#include "runtime/Contract.h"

#include <memory>
#include <vector>

class MyScroll;

class ProfileBasePop : public BasePop {
public:
    static constexpr int STEP_TAIKI = 5; // open and waiting for input

    struct Entry {
        enum Kind { Add, Main, After } kind;
        int no; // the extra story's or the stage's row
        bool operator==(const Entry&) const = default;
    };

    explicit ProfileBasePop(const std::any& context);
    ~ProfileBasePop() override;

    virtual void popOpen(int charNo);
    virtual bool play_loop() = 0; // false while closed
    void _remove() override;

    int getCharNo() const { return charNo; }
    // The character's stories in list order.
    static std::vector<Entry> entries(GameContext& game, int charNo);

protected:
    static rt::Contract contract(); // the children both draw; each adds its list's
    void bindClose();               // once drawn
    void startScroll();             // the container back at its drawn y, a new scroller at the top
    void stopScroll();              // stops and releases the scroller
    bool closePressed();            // takes the pending press; the close button starts the closing
    void runScroll();
    rt::Node& container() const { return part("_containerMC"); }

    int charNo = 0;
    int stageNum = 0;
    double containerY = 0; // the container's drawn y
    std::unique_ptr<MyScroll> scroll;
};
