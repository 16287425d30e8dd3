#pragma once
// The library_lint check of the names the game builds from its data tables. Each stage row asks for its
// answer picture ("ANS_<TAG>_BMP", the hint view, no fallback) and, when it has an after-story, its
// after-story picture ("DOGA_<TAG>_BMP", the whole content of the after-story offer); these are
// checked for every row. A row whose stage class "STAGE_<TAG>" is registered is checked in full: the
// zoom view class "<TAG>_KAKUDAI_<n>_MC" of every `_kakudai<n>HitAreaMC` in the class's contract, the
// item picture "ITEM_<TAG>_<n>_BMP" of every named item and every dialogue step the game plays of the
// stage. Five zoom areas have no class by design (YUKATA 4, PAZURU 3, TIME 3, DENSHA 2, SUMO 2: the
// item view shows the item of that number) and are accepted from one list; no other area is. A row without
// its class yet is a stage still to be built, so its own names wait for it; a registered "STAGE_<TAG>" that
// no row names is a problem, since the game could never make it. The steps a registered zoom view class
// "<TAG>_KAKUDAI_<n>_MC" names (its remarks) are checked against its stage's block for every row. A
// registered stage has its own hint (not the placeholder line of hintData.txt) and a drawn answer
// picture (a symbol or a PNG, not a plain box).
//
// Photos fall back to a dummy picture when missing (`BitmapDataMaster`), so a missing photo is only a
// warning: one line for a family of which nothing is drawn yet, a line per missing photo otherwise.
//
// Problems read "stageData.txt:3: ANS_NASU_BMP: no answer picture in pictures.json; misspelt
// 'ANS_NASO_BMP'?": file and line of the row that asks, the name, what is missing, the likely cause.
// Hints come only from names no row asks for, so a missing picture is never "corrected" to its sibling.
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <set>
#include <string>
#include <vector>

class Tables;

class TableNamesLint {
public:
    struct Findings {
        std::vector<std::string> problems; // fail the build
        std::vector<std::string> warnings; // printed only
        int stagesInFull = 0;              // rows whose stage class is registered
    };

    TableNamesLint(const rt::Library& library, const rt::Registry& registry);

    Findings check(Tables& tables) const;

private:
    // A picture or class name some row asks for, and how to report it missing.
    struct Wanted {
        std::string where;    // "stageData.txt:3"
        std::string name;     // "ANS_NASU_BMP"
        std::string what;     // "answer picture in pictures.json"
        std::string cause;    // likely cause when no close name is found
        bool isClass = false; // a registered class, not a picture
        std::string family;   // photos only: "PHOTO_KAIHO_<TAG>_BMP"; "" = a problem when missing
    };

    void wantStagePictures(Tables& tables, int stageNo, std::vector<Wanted>& out) const;
    void wantPhotos(Tables& tables, std::vector<Wanted>& out) const;
    void wantStageClassNames(Tables& tables, int stageNo, std::vector<Wanted>& out) const;
    void checkSteps(Tables& tables, int stageNo, Findings& findings) const;
    void checkHintAndAnswer(Tables& tables, int stageNo, Findings& findings) const;
    void checkViewSteps(Tables& tables, int stageNo, Findings& findings) const;
    void checkClassesHaveRows(Tables& tables, Findings& findings) const;
    void report(const std::vector<Wanted>& wanted, Findings& findings) const;
    void reportPhotos(const std::vector<const Wanted*>& family, const std::set<std::string>& unclaimed,
                      Findings& findings) const;
    bool exists(const Wanted& wanted) const;

    const rt::Library& m_library;   // loaded and valid
    const rt::Registry& m_registry; // the game's classes
};
