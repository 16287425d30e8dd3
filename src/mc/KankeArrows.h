#pragma once
// The relation map's arrows: how many there are and which first have to be earned. Which arrows a
// solved stage changes is its own rule (`StageRules::Row::relations`).
class KankeArrows {
public:
    KankeArrows() = delete;
    static constexpr int YAJIRUSHI_MAX = 28;
    static constexpr int HIDDEN_AT_START[] = {22, 28}; // arrows that first have to be earned
};
