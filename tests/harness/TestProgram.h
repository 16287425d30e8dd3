#pragma once
// Helpers for tests that run programs: a shell command's exit status, a file's text, and the re-run
// of the test program itself under a virtual X display.
//
// Real-window tests are DISABLED_, so a plain run never opens a window. An outer test calls
// `rerunUnderXvfb`, which starts the same program again under xvfb-run with only the tests of
// `filter`, and tells them the folder to write in through the environment variable `variable` (read
// back there with `outDir`). The outer test skips when `hasXvfb` is false.
//
//     if (!TestProgram::hasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
//     ASSERT_EQ(TestProgram::rerunUnderXvfb("TitleUnderX.DISABLED_*", "HINATA_TITLE_OUT", dir), 0)
//         << TestProgram::readFile(dir / "log.txt");
#include <filesystem>
#include <functional>
#include <string>

namespace TestProgram {

// The exit status of a shell command; -1 when it did not exit normally.
int run(const std::string& command);
// The whole file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

bool hasXvfb();
// The exit status of this program run under xvfb-run; its output goes to dir/log.txt.
int rerunUnderXvfb(const std::string& filter, const std::string& variable, const std::filesystem::path& dir);
// The folder `rerunUnderXvfb` passed in `variable`; empty in a plain run.
std::filesystem::path outDir(const char* variable);
// A path `name` in the test temporary folder that is this process's own (named with its id), so that
// test runs side by side on one machine never share it. Not created.
std::filesystem::path ownTempDir(const std::string& name);

// A new temporary folder of links to the shipped assets, named `prefix` and a unique ending, in which
// each data file under textfile/ that `write` takes (it gets the shipped file and the copy's path and
// gives true once it has written the copy) is the test's own; every other file is a link.
using DataFileWriter =
    std::function<bool(const std::filesystem::path& shipped, const std::filesystem::path& copy)>;
std::filesystem::path linkedAssets(const std::string& prefix, const DataFileWriter& write);

} // namespace TestProgram
