#pragma once
// The seam to where the game keeps its files on this machine (saves, the blocked-ad list). The
// desktop side follows the user's data folder rules (XdgStorageFolder); tests and replayable runs
// give a folder of their own (FixedStorageFolder). The folder is not created here.
#include <filesystem>

namespace platform {

class StorageFolder {
public:
    virtual ~StorageFolder() = default;
    virtual std::filesystem::path path() const = 0;
};

} // namespace platform
