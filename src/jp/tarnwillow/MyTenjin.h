#pragma once
// The attribution service (install attribution through the maker's bridge), in its least form: the desktop
// has no native service, so it sets nothing up and only logs what it was asked in `log`. The application
// object creates it at start-up and owns it.
#include <string>
#include <vector>

class MyTenjin {
public:
    MyTenjin();

    void onActivate();                       // would restart a switch request that a pause held back
    void sendEvent(const std::string& name); // logged; the desktop has no attribution service

    std::vector<std::string> log; // every request, in order
};
