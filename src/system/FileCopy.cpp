/*
 * Copies a file by way of a temporary neighbour: replace has copySynced write and sync the bytes,
 * renames the result over the target, then lets syncFolder make the rename durable. Descriptors
 * sit in Fd, so an early return still closes them.
 */
#include "system/FileCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace {

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// One write may take only part of the buffer: of 65536 bytes, 40000 written leaves 25536 for the
// next pass.
bool writeAll(int fd, const char* bytes, ssize_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, static_cast<std::size_t>(size));
        if (written < 0) return false;
        bytes += written;
        size -= written;
    }
    return true;
}

bool copyBytes(int in, int out) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0) return false;
        if (got == 0) return true;
        if (!writeAll(out, buffer, got)) return false;
    }
}

} // namespace

void FileCopy::syncFolder(const std::filesystem::path& folder) {
    Fd dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

bool FileCopy::syncFile(const std::filesystem::path& file) {
    Fd fd{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    return fd.fd >= 0 && ::fsync(fd.fd) == 0;
}

bool FileCopy::copySynced(const std::filesystem::path& from, const std::filesystem::path& to) {
    Fd in{::open(from.c_str(), O_RDONLY | O_CLOEXEC)};
    // A source that can't be opened leaves this at -1, so the target is neither created nor
    // truncated.
    Fd out{in.fd < 0 ? -1 : ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
    bool copied = out.fd >= 0 && copyBytes(in.fd, out.fd) && ::fsync(out.fd) == 0;
    // A close can still report a failed write, so its result counts; the -1 below keeps the
    // destructor from closing the same number twice.
    if (out.fd >= 0 && ::close(out.fd) != 0) copied = false;
    out.fd = -1;
    return copied;
}

bool FileCopy::replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::filesystem::path part = to.string() + "-copy";
    if (!copySynced(from, part) || std::rename(part.c_str(), to.c_str()) != 0) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        return false;
    }
    syncFolder(to.parent_path());
    return true;
}
