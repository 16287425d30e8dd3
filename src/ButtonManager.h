#pragma once
// The button-press manager, in the least form start-up needs: the standard press sound. Button
// bindings come with the button work, which replaces this file. The application object creates it.
#include <string>

class ButtonManager {
public:
    void setStandardSeStr(const std::string& name) { standardSeStr = name; }
    const std::string& getStandardSeStr() const { return standardSeStr; }

private:
    std::string standardSeStr; // played on every press unless a button names its own
};
