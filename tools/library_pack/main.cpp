// library_pack: the build's step that packs the drawn library (see runtime/LibraryPack.h). It reads
// and checks the JSON with the same reader as the game and library_lint, so a file that would not
// load makes no pack and fails the build with the loader's messages.
//
//     library_pack --library assets/library --pictures assets/pictures/pictures.json --out library.pack
#include "runtime/Library.h"

#include <iostream>
#include <map>
#include <string>

int main(int argc, char** argv) {
    std::map<std::string, std::string> options = {{"--library", ""}, {"--pictures", ""}, {"--out", ""}};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!options.count(argv[i])) break;
        options[argv[i]] = argv[i + 1];
    }
    if (argc != 7 || options["--library"].empty() || options["--pictures"].empty() ||
        options["--out"].empty()) {
        std::cerr << "usage: library_pack --library DIR --pictures FILE --out FILE\n";
        return 2;
    }
    try {
        rt::LibraryDef def;
        def.libraryDir = options["--library"];
        def.picturesFile = options["--pictures"];
        rt::Library::writePack(def, options["--out"]);
    } catch (const rt::LibraryError& e) {
        for (const std::string& error : e.errors())
            std::cerr << error << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
