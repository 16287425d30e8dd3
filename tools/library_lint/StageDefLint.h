#pragma once
// The library_lint check of the stage and zoom view definitions (src/stage/STAGE_<TAG>.cpp played by
// `StageDriver`, src/kakudaiItem/<TAG>_KAKUDAI_<n>_MC.cpp played by `ZoomDriver`): every child a definition
// lists is placed in the stage's symbol, every name a rule uses is a listed child, a placed child of the
// standard kinds (which the driver binds unlisted) or a declared flag, every talk and remark key has its
// step in the stage's block of scenarioData.txt, every item has a name in the stage's row and every sound
// is in sounds.json, and so are the names and items of its rules (`StageDef::rules`). A problem names the
// definition's file and the line of the literal, and the name:
//     src/stage/STAGE_ZARIGANI.cpp:31: STAGE_ZARIGANI: no talk 'talk_1_3' in block ZARIGANI of
//     scenarioData.txt
#include "lib/StageRules.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <set>
#include <string>
#include <vector>

class Tables;
namespace stagedef {
struct StageDef;
}
namespace zoomdef {
struct ZoomDef;
}

class StageDefLint {
public:
    StageDefLint(const rt::Library& library, const rt::Registry& registry, std::set<std::string> sounds);

    std::vector<std::string> check(Tables& tables) const; // every registered definition
    std::vector<std::string> check(Tables& tables, const stagedef::StageDef& def) const; // one
    std::vector<std::string> check(Tables& tables, const zoomdef::ZoomDef& def) const;   // one view
    // Every zoom view's requests for another view; those of a stage not built yet go to `warnings`.
    std::vector<std::string> checkRequests(std::vector<std::string>& warnings) const;

private:
    void checkRules(Tables& tables, const char* tag, const StageRules::Row& rules, const char* file,
                    std::vector<std::string>& out) const;

    const rt::Library& m_library;
    const rt::Registry& m_registry;
    std::set<std::string> m_sounds;
};
