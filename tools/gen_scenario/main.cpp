// gen_scenario MANIFEST OUTDIR: writes scenarioData.txt and spScenarioData.txt into OUTDIR from the
// dialogue manifest. Run it after editing tools/gen_scenario/manifest.txt:
//   gen_scenario tools/gen_scenario/manifest.txt assets/textfile
#include "ScenarioManifest.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Writes beside the target and then renames, so both names lie in the same folder and a failed
// write leaves the old file as it was.
bool writeFile(const std::filesystem::path& path, const std::string& text) {
    const auto temp = std::filesystem::path(path).concat(".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Also catches a file that could not be opened, since the stream stays failed. The
        // enclosing braces close the file before it is renamed.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec); // never leaves a half-written data file behind
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gen_scenario MANIFEST OUTDIR\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const auto manifest = ScenarioManifest::parse(text.str(), argv[1]);
        const std::filesystem::path dir = argv[2];
        for (const auto& [name, extra] :
             {std::pair{"scenarioData.txt", false}, {"spScenarioData.txt", true}}) {
            if (!writeFile(dir / name, manifest.fileText(extra))) {
                std::cerr << (dir / name).string() << ": cannot be written\n";
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
