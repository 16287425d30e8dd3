// PENDING: the rules of the stages that are not built yet. When a stage's file is written, its row
// moves from here into its definition (`.rules = {...}` of its StageDef) and leaves this table; a
// test refuses a stage that has both. Nothing else reads these rows: `StageRules::of` answers from
// here until the stage registers its own.
#include "lib/StageRules.h"

namespace {

using Number = StageRules::Number;

const StageRules::HandOver HUB_1_BY_LOCK_2 = {.lock = 2, .hubs = {1}, .focus = 1};

} // namespace

const char* StageRules::pendingFile() {
    return __FILE__;
}

const std::vector<StageRules::Pending>& StageRules::pending() {
    static const std::vector<Pending> rows = {};
    return rows;
}
