#include "system/Ad.h"

Ad::Ad(std::string name, double w, double h, int reload)
    : kind(std::move(name)), width(w), height(h), reloadSec(reload) {}

void Ad::_start(const rt::Rect& box) {
    shown = true;
    place = box;
    log.push_back("start");
}

void Ad::_stop() {
    shown = false;
    log.push_back("stop");
}

void Ad::_chudan() {
    log.push_back("chudan");
}

void Ad::_active() {
    log.push_back("active");
}

void Ad::_reload() {
    log.push_back("reload");
}
