#pragma once
// Where the saves of the app live on this machine: "$XDG_DATA_HOME/<app name>/", or
// "~/.local/share/<app name>/" when XDG_DATA_HOME is unset or not an absolute path. `Main` passes it
// to the save store; tests pass a temporary folder instead.
#include <filesystem>
#include <string>

class SaveFolder {
public:
    // The folder for `appName` (not created here). Throws std::invalid_argument for a name that is
    // empty or would leave the data folder ("/", ".", "..").
    static std::filesystem::path forApp(const std::string& appName);
};
