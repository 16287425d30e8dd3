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
    static const std::vector<LockCase> cases = {
        {"FRIEND",
         39,
         2,
         {{"_button1MC"}, {"_button3MC"}, {"_button4MC", 5}},
         {{"_button1MC"}, {"_button3MC", 2}, {"_button4MC", 5}},
         "SE_KATI",
         5,
         "boku_talk_1_2",
         14,
         true,
         5,
         10},
        {"CAMERA",
         32,
         2,
         {{"_button1MC", 3}, {"_button2MC"}, {"_button3MC", 5}, {"_button4MC", 7}},
         {{"_button1MC", 3}, {"_button2MC"}, {"_button3MC", 5}, {"_button4MC", 6}},
         "SE_KATI",
         5,
         nullptr,
         5,
         false,
         -1,
         8},
        {"KAKIGORI",
         35,
         2,
         {{"_button1MC", 6}, {"_button2MC", 3}, {"_button3MC", 9}, {"_button4MC", 8}},
         {{"_button1MC", 6}, {"_button2MC", 3}, {"_button3MC", 9}, {"_button4MC", 7}},
         "SE_KATI",
         5,
         "boku_talk_1_2",
         14,
         true,
         5,
         10},
        {"TIME",
         14,
         4,
         {{"_button1MC"}, {"_button2MC", 3}, {"_button3MC", 5}, {"_button4MC", 2}},
         {{"_button1MC"}, {"_button2MC", 3}, {"_button3MC", 5}, {"_button4MC", 3}},
         "SE_SWITCH",
         5,
         nullptr,
         5,
         false,
         -1,
         10},
        {"HIMITSU",
         5,
         2,
         {{"_dial1MC"}, {"_dial2MC", 3}, {"_dial3MC", 3}, {"_dial4MC"}},
         {{"_dial1MC"}, {"_dial2MC", 3}, {"_dial3MC", 3}, {"_dial4MC", 2}},
         "SE_KATI",
         9,
         "boku_talk_1_2",
         18,
         true,
         9,
         4},
    };
    return cases;
}
