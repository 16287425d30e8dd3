#pragma once
// The whole of a file as bytes, or nothing when it can't be read: a missing file, a folder, a read
// that fails part way. Opening a folder succeeds on this system and reading it yields no bytes, so a
// plain stream read would hand back empty text for it; every loader of the game's files reads here.
#include <filesystem>
#include <optional>
#include <string>

namespace rt {

std::optional<std::string> readFileText(const std::filesystem::path& path);

} // namespace rt
