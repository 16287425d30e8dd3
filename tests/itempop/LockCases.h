#pragma once
// The shipped lock views as the player meets them: the touches that set each one's combination from its
// start, a wrong set of touches, and the frames, counted from the frame of the last touch, on which the
// success sound, the talk and the result come. Shared by the lock tests and the hub tests, which solve
// the real lock to reach their hub.
#include <string>
#include <vector>

struct LockPress {
    const char* child;
    int times = 1;
};

struct LockCase {
    const char* stage;
    int stageNo; // its row in stageData.txt
    int no;      // the lock's zoom number
    std::vector<LockPress> right;
    std::vector<LockPress> wrong;
    const char* sound; // the success sound; nullptr = none
    int soundAt;
    const char* talk; // raised with the success sound; nullptr = none
    int resultAt;     // the hand-over or the clear
    bool handOver;    // the result is the hand-over, not the clear
    int lockFrom;     // first frame of the input lock; -1 = none
    int roundTrip;    // taps that bring control 1 back to where it was; 0 = no settle wait

    std::string className() const { return std::string(stage) + "_KAKUDAI_" + std::to_string(no) + "_MC"; }
};

inline const std::vector<LockCase>& lockCases() {
    using P = std::vector<LockPress>;
    // clang-format off
    static const std::vector<LockCase> cases = {
        {"FRIEND", 39, 2, P{{"_button1MC"}, {"_button3MC"}, {"_button4MC", 5}},
                          P{{"_button1MC"}, {"_button3MC", 2}, {"_button4MC", 5}},
         "SE_KATI", 5, "boku_talk_1_2", 14, true, 5, 10},
        {"CAMERA", 32, 2, P{{"_button1MC", 3}, {"_button2MC"}, {"_button3MC", 5}, {"_button4MC", 7}},
                          P{{"_button1MC", 3}, {"_button2MC"}, {"_button3MC", 5}, {"_button4MC", 6}},
         "SE_KATI", 5, nullptr, 5, false, -1, 8},
        {"KAKIGORI", 35, 2, P{{"_button1MC", 6}, {"_button2MC", 3}, {"_button3MC", 9}, {"_button4MC", 8}},
                            P{{"_button1MC", 6}, {"_button2MC", 3}, {"_button3MC", 9}, {"_button4MC", 7}},
         "SE_KATI", 5, "boku_talk_1_2", 14, true, 5, 10},
        {"TIME", 14, 4, P{{"_button1MC"}, {"_button2MC", 3}, {"_button3MC", 5}, {"_button4MC", 2}},
                        P{{"_button1MC"}, {"_button2MC", 3}, {"_button3MC", 5}, {"_button4MC", 3}},
         "SE_SWITCH", 5, nullptr, 5, false, -1, 10},
        {"HIMITSU", 5, 2, P{{"_dial1MC"}, {"_dial2MC", 3}, {"_dial3MC", 3}, {"_dial4MC"}},
                          P{{"_dial1MC"}, {"_dial2MC", 3}, {"_dial3MC", 3}, {"_dial4MC", 2}},
         "SE_KATI", 9, "boku_talk_1_2", 18, true, 9, 4},
        {"JEWEL", 28, 2, P{{"_button1MC", 2}, {"_button3MC", 3}, {"_button4MC"}, {"_openBtn"}},
                         P{{"_button1MC", 2}, {"_button3MC", 3}, {"_openBtn"}},
         "SE_KATI", 12, nullptr, 12, false, 0, 0},
        {"KAIDAN", 37, 4, P{{"_button1MC", 3}, {"_button3MC", 3}, {"_button5MC", 3}, {"_button6MC"}, {"_button8MC"},
                            {"_button9MC", 2}, {"_button10MC", 2}, {"_button11MC", 2}},
                          P{{"_button1MC", 3}, {"_button3MC", 3}, {"_button5MC", 3}, {"_button6MC"}, {"_button8MC"},
                            {"_button9MC", 2}, {"_button10MC", 2}, {"_button11MC"}},
         "SE_KATI", 9, "boku_talk_2_3", 18, true, 0, 0},
        {"DENSHA", 15, 1, P{{"_piece1MC", 2}, {"_piece3MC", 3}, {"_piece4MC"}, {"_piece6MC", 2}, {"_piece7MC", 2},
                            {"_piece8MC"}, {"_piece9MC", 3}, {"_piece10MC"}, {"_piece12MC"}},
                          P{{"_piece1MC", 2}, {"_piece3MC", 3}, {"_piece4MC"}, {"_piece6MC", 2}, {"_piece7MC", 2},
                            {"_piece8MC"}, {"_piece9MC", 3}, {"_piece10MC"}},
         nullptr, 0, nullptr, 0, false, -1, 0},
        {"GUITER", 22, 1, P{{"_button1MC"}, {"_button3MC", 2}, {"_button4MC", 3}},
                          P{{"_button1MC"}, {"_button3MC", 2}, {"_button4MC", 2}},
         "SE_KATI", 5, nullptr, 5, false, -1, 6},
        {"HOTARU", 17, 2, P{{"_button8MC"}, {"_button2MC"}, {"_button1MC"}, {"_button7MC"}},
                          P{{"_button2MC"}, {"_button8MC"}, {"_button1MC"}, {"_button7MC"}},
         "SE_KATI", 0, "boku_talk_1_2", 9, true, 0, 0},
    };
    // clang-format on
    return cases;
}
