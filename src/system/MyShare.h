#pragma once
// The share sheet, in its least form: the desktop has none, so it only logs what it was asked. The
// application object creates it at start-up and owns it.
#include <string>
#include <vector>

class MyShare {
public:
    MyShare();

    std::vector<std::string> log; // every request, in order
};
