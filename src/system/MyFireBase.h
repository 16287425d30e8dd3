#pragma once
// The analytics service, in its least form: the desktop has no native service, so it sets nothing up and
// only logs what it was asked in `log`. The application object creates it at start-up and owns it.
#include <string>
#include <vector>

class MyFireBase {
public:
    MyFireBase();

    void onActivate(); // would restart a switch request that a pause held back

    std::vector<std::string> log; // every request, in order
};
