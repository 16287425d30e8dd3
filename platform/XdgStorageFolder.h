#pragma once
// The user's data folder of an app: "$XDG_DATA_HOME/<app name>/", or "~/.local/share/<app name>/"
// when XDG_DATA_HOME is unset or not an absolute path (the base directory rules ignore a relative
// one). Read from the environment at each `path`.
#include "platform/StorageFolder.h"

#include <string>

namespace platform {

class XdgStorageFolder : public StorageFolder {
public:
    // Throws std::invalid_argument for a name that is empty or would leave the data folder ("/",
    // ".", "..").
    explicit XdgStorageFolder(std::string appName);
    std::filesystem::path path() const override;

private:
    std::string m_appName;
};

} // namespace platform
