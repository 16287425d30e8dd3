#pragma once
// The character profile of the selection: the character's stories as rows (`CharStageMC`) in a
// scrolled list; a release on an open row's go button asks the owner's confirm callback for that
// story ("add" for an extra story, "normal" for a main stage or its after-story). The list holds
// nine rows; a character with more stories shows the first nine and a warning is written.
#include "pop/PopClass.h"
#include "pop/ProfileBasePop.h"
#include "runtime/Contract.h"
#include "runtime/Geometry.h"

#include <functional>
#include <string>

class CharStageMC;

class ProfilePop_1 : public PopClass<ProfilePop_1, ProfileBasePop> {
public:
    static constexpr const char* SYMBOL = "ProfilePop_1";
    static constexpr int ROW_MAX = 9;            // rows drawn in the list
    static constexpr double SUKIMA_HEIGHT = 112; // row spacing
    static constexpr double HAIKEI_BELOW = 68;   // the list's backing reaches this far below a row

    using ConfirmCallBack = std::function<void(int no, const std::string& mode)>;

    explicit ProfilePop_1(const std::any& context) : PopClass(context) {}
    static rt::Contract contract();

    void setCallBack(ConfirmCallBack f) { confirmCallBack = std::move(f); }
    void popOpen(int charNo) override;
    bool play_loop() override;
    void _remove() override;

    CharStageMC& row(int no) const; // 1 to 9

protected:
    void drawn() override;

private:
    ConfirmCallBack confirmCallBack;
    double firstRowY = 0;
    double haikeiHeight = 1; // the backing's drawn height, scaled to the list's
    rt::Point touchPos;
};
