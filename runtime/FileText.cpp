/*
 * Reads a regular file in pieces of 64 KiB until a read returns 0, the end of the file.
 */
#include "runtime/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

std::optional<std::string> readFileText(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        text.emplace();
        char buffer[1 << 16];
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
            if (got < 0) {
                // A failed read drops the bytes gathered so far, so a caller can't take part of a
                // file for the whole.
                text.reset();
                break;
            }
            text->append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return text;
}

} // namespace rt
