/*
 * Runs shell commands, reads files and lays out temporary folders for tests. `hasXvfb` and
 * `rerunUnderXvfb` both go through `run`, and the output folder reaches the inner process as an
 * environment variable that `outDir` reads there.
 */
#include "TestProgram.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

int TestProgram::run(const std::string& command) {
    const int status = std::system(command.c_str());
    // The exit code has a meaning only after a normal exit, so that is tested first.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string TestProgram::readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool TestProgram::hasXvfb() {
    return run("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// Leaks inside the X and GL libraries are not ours to fix, so the inner run does not look for leaks.
int TestProgram::rerunUnderXvfb(const std::string& filter, const std::string& variable,
                                const std::filesystem::path& dir) {
    // The link names the running binary itself, whatever the working folder or the name it was
    // started by.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The single quotes keep the shell from expanding a `*` in the filter, so the values must not
    // contain a single quote. `dir` must exist already, since the shell opens log.txt before it
    // starts the program.
    return run(variable + "='" + dir.string() +
               "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 800x1300x24' '" + self +
               "' --gtest_also_run_disabled_tests --gtest_filter='" + filter + "' > '" +
               (dir / "log.txt").string() + "' 2>&1");
}

std::filesystem::path TestProgram::ownTempDir(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / (name + "-" + std::to_string(getpid()));
}

std::filesystem::path TestProgram::linkedAssets(const std::string& prefix, const DataFileWriter& write) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // `mkdtemp` replaces the X's in place, so from here on `pattern` holds the real folder name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the assets folder " + pattern);
    const fs::path dir = pattern, shipped = HINATA_ASSETS;
    // "textfile" becomes a real folder instead of a link; through a link the test's copies would
    // be written among the shipped files.
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "textfile")
            fs::create_symlink(entry.path(), dir / entry.path().filename());
    fs::create_directory(dir / "textfile");
    for (const auto& entry : fs::directory_iterator(shipped / "textfile")) {
        const fs::path copy = dir / "textfile" / entry.path().filename();
        // A `write` that gives false must leave nothing at `copy`, because making a link over an
        // existing file throws.
        if (!write(entry.path(), copy)) fs::create_symlink(entry.path(), copy);
    }
    return dir;
}

std::filesystem::path TestProgram::outDir(const char* variable) {
    const char* dir = std::getenv(variable);
    return dir ? dir : "";
}
