#pragma once
// The checks of library_lint, run before the game ever plays: every registered class's declared
// contract against its symbol (children and their kinds, frames, labels, the pictures, sounds and
// symbols it names), every registered class instantiated headless, and every literal library name in
// the game's sources (`SE_...`, `BGM_...`, `..._BMP`, `_...MC`). Each problem is one line that names
// where it is and the likely cause:
//     class STAGE_TOMATO: no child '_closeBtn' in 'BasePop' (pop/BasePop.json); misspelt '_closeBtm'?
//     src/pop/MenuPop.cpp:42: no sound 'SE_TAPP' in sounds.json; misspelt 'SE_TAP'?
// Loading the library itself is Library::load, whose errors already name file and JSON path.
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <set>
#include <string>
#include <vector>

class Source;

class LibraryLint {
public:
    LibraryLint(const rt::Library& library, const rt::Registry& registry, std::set<std::string> sounds);

    std::vector<std::string> checkContracts() const;
    std::vector<std::string> instantiateAll() const;
    std::vector<std::string>
    checkPictures() const; // every PNG can be read, every drawn picture's symbol exists
    // In every stage clip (stage/STAGE_*.json), no touch area covers a pick-up item (`_stageItem<n>MC`):
    // the area would take the tap meant for the item.
    std::vector<std::string> checkStageTouchAreas() const;
    // Literal names in one source text; `file` is how lines are prefixed.
    std::vector<std::string> checkSource(const std::string& file, const std::string& text) const;
    // Every .cpp and .h below the folder; file names shown relative to `shownRoot`. Aliases defined by
    // sound-table rows ({"SE_GET_1", "SE_GET", ...}) count as sounds.
    std::vector<std::string> checkSourceTree(const std::string& folder, const std::string& shownRoot) const;

private:
    // A contract that names its source reports each problem at the line of the name in it.
    void checkContract(const std::string& name, const rt::Contract& contract,
                       std::vector<std::string>& out) const;
    void checkChild(const std::string& name, const rt::SymbolDef& symbol, const rt::Contract::Child& child,
                    const Source* source, std::vector<std::string>& out) const;
    // Frames and labels that a class uses of one symbol's timeline.
    void checkTimeline(const std::string& who, const rt::SymbolDef& symbol, int frames,
                       const std::vector<std::string>& labels, const Source* source,
                       std::vector<std::string>& out) const;
    std::string checkName(const std::string& literal) const; // "" when fine or not a library name

    const rt::Library& m_library;       // loaded and valid
    const rt::Registry& m_registry;     // the classes
    std::set<std::string> m_sounds;     // names of sounds.json
    std::set<std::string> m_childNames; // every child name of every symbol
};
