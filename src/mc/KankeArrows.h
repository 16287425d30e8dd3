#pragma once
// The relation map's arrows as data: which arrows a solved stage changes, and which only once its
// after-story is open too. An arrow either takes its second form (frame 2) or is made visible.
#include <string_view>
#include <vector>

struct KankeArrow {
    int no;    // arrow 1 to 28
    bool show; // true: made visible; false: goes to frame 2
};

struct KankeArrowRow {
    std::string_view stageTag;
    std::vector<KankeArrow> cleared; // once the stage is solved
    std::vector<KankeArrow> after;   // once it is solved and its after-story open
};

class KankeArrows {
public:
    KankeArrows() = delete;
    static constexpr int YAJIRUSHI_MAX = 28;
    static constexpr int HIDDEN_AT_START[] = {22, 28}; // arrows that first have to be earned
    static const std::vector<KankeArrowRow>& rows();
};
