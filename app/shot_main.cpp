// `game_shot`: plays the game headless by a script and writes PNG screenshots; needs no display.
//
//     game_shot --script s.txt --out dir
//
// The script format is in ShotScript.h. The folder is made if missing; each shot is dir/NAME.png.
#include "GameSession.h"
#include "ShotScript.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    std::filesystem::path script, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--script") == 0) script = argv[i + 1];
        if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    }
    if (argc != 5 || script.empty() || out.empty()) {
        std::cerr << "usage: game_shot --script FILE --out FOLDER\n";
        return 2;
    }
    try {
        const ShotScript commands = ShotScript::load(script);
        std::filesystem::create_directories(out);
        GameSession session;
        for (const auto& written : commands.run(session, rt::Renderer(), out))
            std::cout << written.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "game_shot: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
