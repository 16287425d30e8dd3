#pragma once
// One web-view ad of the ad manager's list (the footer banner, the 600-wide rectangle), in its least
// form: it records where it was asked to show and logs start, stop, pause, resume and reload. The web
// view over the display comes with the advertising work. The ad manager owns it for the run.
#include "runtime/Geometry.h"

#include <string>
#include <vector>

class Ad {
public:
    Ad(std::string kind, double width, double height, int reloadSec);

    void _start(const rt::Rect& place); // the placeholder's box on the screen
    void _stop();
    void _chudan();
    void _active();
    void _reload();

    const std::string kind;       // "fotter" or "rectangle"
    const double width;           // points
    const double height;          // points
    const int reloadSec;          // reload period
    bool shown = false;           // between _start and _stop
    rt::Rect place;               // where the last _start put it
    std::vector<std::string> log; // what it was asked, in order
};
