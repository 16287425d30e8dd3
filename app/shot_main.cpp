// `game_shot`: plays the game headless by a script and writes PNG screenshots; needs no display.
//
//     game_shot --script s.txt --out dir [--save DIR] [--device WxH] [--open-up-to N]
//
// The play is the same on every run (a replayable GameSession: virtual clock, fixed wall clock and
// random numbers). Of the servers only the ad server answers, with the loopback stand-in's pages
// (AdServerPages) on the game's own loop, so the banners show; every other request stays silent. The
// game saves in DIR, or in a fresh temporary folder removed at the end. --device emulates a phone's
// screen as `game --device` does (640x1120 by default): a 1080x2400 phone shows 640 x 1270 points.
// --open-up-to N first clears stages 1 to N - 1 on the save as a player would have (OpenedSave), so
// the selection opens with stage N playable and the tutorial over.
// The script format is in ShotScript.h. The out folder is made if missing; each shot is dir/NAME.png.
#include "GameSession.h"
#include "OpenedSave.h"
#include "ShotScript.h"
#include "platform/AdServerHttp.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace {

struct Options {
    std::filesystem::path script, out, save;
    std::optional<GameSessionDef> device; // the screen, when given
    int openUpTo = 0;                     // 0: the save as it is
};

// Flags with a value each; false for anything else or a missing --script or --out.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 == argc) return false;
        if (std::strcmp(argv[i], "--open-up-to") == 0) {
            if (o.openUpTo != 0) return false;
            o.openUpTo = std::atoi(argv[i + 1]);
            if (o.openUpTo < 1) return false;
            continue;
        }
        if (std::strcmp(argv[i], "--device") == 0) {
            if (o.device) return false;
            o.device = parseDevice(argv[i + 1]);
            if (!o.device) return false;
            continue;
        }
        std::filesystem::path* target = std::strcmp(argv[i], "--script") == 0 ? &o.script
                                        : std::strcmp(argv[i], "--out") == 0  ? &o.out
                                        : std::strcmp(argv[i], "--save") == 0 ? &o.save
                                                                              : nullptr;
        if (!target || !target->empty()) return false;
        *target = argv[i + 1];
    }
    return !o.script.empty() && !o.out.empty();
}

// A save folder of its own for one run, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "game-shot-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder");
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

void play(const Options& o, const std::filesystem::path& saveFolder) {
    const ShotScript commands = ShotScript::load(o.script);
    std::filesystem::create_directories(o.out);
    if (o.openUpTo > 0) OpenedSave::openUpTo(saveFolder, o.openUpTo);
    GameSessionDef def = o.device.value_or(GameSessionDef{});
    def.saveFolder = saveFolder;
    def.replayable = true;
    def.http = platform::AdServerHttp::on;
    GameSession session(def);
    for (const auto& written : commands.run(session, rt::Renderer(), o.out))
        std::cout << written.string() << "\n";
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: game_shot --script FILE --out FOLDER [--save FOLDER] [--device WxH] "
                     "[--open-up-to STAGE]\n";
        return 2;
    }
    try {
        if (!options.save.empty()) {
            play(options, options.save);
        } else {
            const TempFolder save;
            play(options, save.path());
        }
    } catch (const std::exception& e) {
        std::cerr << "game_shot: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
