// library_lint: proves the drawn library, the class contracts, the names in the game's sources, the
// names the game builds from its data tables and the stage definitions before anything plays. Run by
// the build (a failure stops it) and by ctest.
//
//   library_lint [--library DIR] [--pictures FILE] [--sounds FILE] [--data DIR] [--sources DIR]
//                [--stamp FILE]
//
// Defaults are the assets of the checkout; --data is the folder holding textfile/; --sources is the
// game's src folder (skipped if not given); --stamp is written on success, for the build step. Exit
// status 0 when all is well, 1 on problems (each printed on its own line), 2 on a bad command line.
// Warnings (photos not drawn yet, which show a dummy) are printed and do not fail.
#include "GameClasses.h"
#include "LibraryLint.h"
#include "StageDefLint.h"
#include "TableNamesLint.h"
#include "Tables.h"
#include "common/TextManager.h"

#include "runtime/SoundBank.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace {

int usage() {
    std::cerr << "usage: library_lint [--library DIR] [--pictures FILE] [--sounds FILE] [--data DIR] "
                 "[--sources DIR] [--stamp FILE]\n";
    return 2;
}

int report(const std::vector<std::string>& problems) {
    for (const auto& p : problems)
        std::cerr << p << "\n";
    std::cerr << "library_lint: " << problems.size() << " problem(s)\n";
    return 1;
}

// Malformed tables are reported as such: the names built from them would only mislead.
TableNamesLint::Findings checkTables(const rt::Library& library, const rt::Registry& registry,
                                     const std::set<std::string>& sounds, const std::string& dataFolder) {
    TextManager text(dataFolder);
    text.addDataFiles();
    Tables tables(text);
    TableNamesLint::Findings findings;
    findings.problems = text.errors();
    for (const auto& problem : tables.checkData())
        findings.problems.push_back(problem);
    if (!findings.problems.empty()) return findings;
    findings = TableNamesLint(library, registry).check(tables);
    const StageDefLint definitions(library, registry, sounds);
    for (auto& problem : definitions.check(tables))
        findings.problems.push_back(std::move(problem));
    for (auto& problem : definitions.checkRequests(findings.warnings))
        findings.problems.push_back(std::move(problem));
    return findings;
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options = {{"--library", HINATA_ASSETS "/library"},
                                                  {"--pictures", HINATA_ASSETS "/pictures/pictures.json"},
                                                  {"--sounds", HINATA_ASSETS "/sounds.json"},
                                                  {"--data", HINATA_ASSETS},
                                                  {"--sources", ""},
                                                  {"--stamp", ""}};
    for (int i = 1; i < argc; i += 2) {
        if (!options.count(argv[i]) || i + 1 >= argc) return usage();
        options[argv[i]] = argv[i + 1];
    }
    std::vector<std::string> problems;
    try {
        rt::Registry registry;
        registerGameClasses(registry);
        const rt::Library library =
            rt::Library::load({options["--library"], options["--pictures"], &registry});
        std::set<std::string> sounds;
        const rt::SoundBank bank = rt::SoundBank::load(options["--sounds"]);
        for (const auto& sound : bank.sounds())
            sounds.insert(sound.name);
        const LibraryLint lint(library, registry, sounds);
        for (const auto& list : {lint.checkContracts(), lint.instantiateAll(), lint.checkPictures(),
                                 lint.checkStageTouchAreas()})
            problems.insert(problems.end(), list.begin(), list.end());
        if (!options["--sources"].empty()) {
            const auto root = std::filesystem::absolute(options["--sources"]).parent_path().string();
            const auto found = lint.checkSourceTree(options["--sources"], root);
            problems.insert(problems.end(), found.begin(), found.end());
        }
        const auto tables = checkTables(library, registry, sounds, options["--data"]);
        problems.insert(problems.end(), tables.problems.begin(), tables.problems.end());
        for (const auto& warning : tables.warnings)
            std::cout << warning << "\n";
        if (problems.empty())
            std::cout << "library_lint: " << library.symbolNames().size() << " symbols, "
                      << registry.names().size() << " classes, " << library.pictureNames().size()
                      << " pictures, " << tables.stagesInFull
                      << " stage(s) with a class checked in full: all good\n";
    } catch (const rt::LibraryError& e) {
        return report(e.errors());
    } catch (const std::exception& e) {
        return report({e.what()});
    }
    if (!problems.empty()) return report(problems);
    if (!options["--stamp"].empty()) std::ofstream(options["--stamp"]) << "ok\n";
    return 0;
}
