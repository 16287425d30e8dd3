#pragma once
// A storage folder given by the caller: a test's temporary folder, or the one named on the command line.
#include "platform/StorageFolder.h"

namespace platform {

class FixedStorageFolder : public StorageFolder {
public:
    explicit FixedStorageFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    std::filesystem::path path() const override { return m_folder; }

private:
    std::filesystem::path m_folder;
};

} // namespace platform
