/*
 * Holds a fixed table that links a stage tag to two lists of arrow changes, either of which may be
 * empty. `F` and `SHOW` build the entries and differ only in their flag, false or true.
 */
#include "mc/KankeArrows.h"

namespace {
constexpr KankeArrow F(int no) {
    return {no, false};
}
// Arrows 22 and 28, the ones hidden at the start, appear in the table only through this form.
constexpr KankeArrow SHOW(int no) {
    return {no, true};
}
} // namespace

// Each relation is told by a stage; a tag that is not listed changes no arrow.
const std::vector<KankeArrowRow>& KankeArrows::rows() {
    // Built on the first call and then shared by reference. An arrow may stand in several rows, as
    // 18 does under BBQ and SUIKA.
    static const std::vector<KankeArrowRow> table = {
        {"PAZURU", {}, {F(1)}},
        {"OMAMAGOTO", {F(18)}, {F(4)}},
        {"ZARIGANI", {F(11)}, {F(3)}},
        {"TARO", {F(2), F(4)}, {F(15)}},
        {"SOAP", {F(2), F(4)}, {}},
        {"DENSHA", {}, {F(5)}},
        {"YUKATA", {F(6)}, {}},
        {"KAKIGORI", {F(6)}, {}},
        {"KINGYO", {F(12), F(18)}, {F(7)}},
        {"FISH", {F(12)}, {F(7)}},
        {"SUIKAWARI", {}, {F(8)}},
        {"KAIMONO", {F(9)}, {}},
        {"CAMERA", {}, {F(9)}},
        {"FRIEND", {F(10)}, {}},
        {"DAGASHI", {F(10)}, {}},
        {"HIME", {F(12)}, {F(14)}},
        {"HIMITSU", {F(13)}, {}},
        {"MUSHI", {F(13)}, {F(26)}},
        {"SOMEN", {}, {F(13)}},
        {"BBQ", {F(16), F(17), F(18)}, {}},
        {"SUIKA", {F(18)}, {F(23), F(25)}},
        {"SUMO", {F(18), F(25)}, {}},
        {"MACHIAWASE", {}, {F(19)}},
        {"HOTARU", {}, {F(19)}},
        {"BIRD", {}, {F(20)}},
        {"BROOCH", {}, {F(20)}},
        {"BON", {}, {F(21)}},
        {"CLOVER", {}, {SHOW(22)}},
        {"HOSHI", {}, {F(24)}},
        {"HANABI", {}, {F(24)}},
        {"INU", {F(27)}, {}},
        {"YOYO", {SHOW(28)}, {}},
        {"TAKARA", {SHOW(13)}, {}},
    };
    return table;
}
