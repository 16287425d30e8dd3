#pragma once
// What the game knows of the device: the manufacturer and system names, the screen in pixels and its
// dots per inch, the system language. A desktop is a device whose manufacturer names neither phone system;
// the screen of a desktop run is the window's, in the session's device units. Plain data.
#include <string>

namespace platform {

struct DeviceInfo {
    std::string manufacturer = "Linux"; // "Android ..." or "iOS ..." on the phones
    std::string os = "Linux";
    double screenWidth = 0; // pixels; 0: the application's screen setting
    double screenHeight = 0;
    double dpi = 96;
    std::string language; // the system's language code ("ja"); "" when unknown

    bool isAndroid() const { return manufacturer.find("Android") != std::string::npos; }
    bool isIOS() const { return manufacturer.find("iOS") != std::string::npos; }
    bool isDesktop() const { return !isAndroid() && !isIOS(); }
};

} // namespace platform
