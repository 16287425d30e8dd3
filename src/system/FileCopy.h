#pragma once
// Whole-file copies that never leave a half-written file under the target's name: the bytes go to
// "<target>-copy", are synced to disk, and the copy is renamed over the target (then the folder is
// synced, so the rename itself survives a power loss). A reader of the target sees the old file or
// the new one, never a mix. Used for the backup and restore of the save database.
#include <filesystem>

class FileCopy {
public:
    // Copies `from` over `to`. False, with `to` untouched, when anything fails.
    static bool replace(const std::filesystem::path& from, const std::filesystem::path& to);

    // The steps of `replace`, for a caller that places two files with one folder sync.
    static bool copySynced(const std::filesystem::path& from, const std::filesystem::path& to); // to: new
    static bool syncFile(const std::filesystem::path& file);
    static void syncFolder(const std::filesystem::path& folder);
};
