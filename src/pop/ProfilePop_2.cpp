/*
 * Writes the character's stories into a single text field, one line per entry, and leaves
 * scrolling and closing to the base. `popOpen` sets the text and fits the field's height before
 * `startScroll`, because the new scroller measures the container as it stands then.
 */
#include "pop/ProfilePop_2.h"

#include "Tables.h"
#include "lib/TextAutoSize.h"
#include "runtime/TextField.h"

rt::Contract ProfilePop_2::contract() {
    rt::Contract c = ProfileBasePop::contract();
    c.children.push_back({"_dialogMC/_containerMC/_stageText", rt::ChildKind::Text});
    return c;
}

void ProfilePop_2::drawn() {
    PopClass::drawn();
    if (game) bindClose();
}

void ProfilePop_2::popOpen(int no) {
    ProfileBasePop::popOpen(no);
    Tables& t = *game->_tables;
    std::string lines;
    for (const Entry& e : entries(*game, no)) {
        if (e.kind == Entry::Add)
            lines += "・追加STORY" + Tables::getFixedNo(e.no) + "\u3000" + t.getAddStageName(e.no) + "\n";
        else
            lines += "・ステージ" + Tables::getTwoDigitNo(e.no) + "\u3000" + t.getStageName(e.no) + "\n";
    }
    auto& field = dynamic_cast<rt::TextField&>(part("_containerMC/_stageText"));
    field.setText(lines);
    TextAutoSize::fitHeight(field);
    startScroll();
}

bool ProfilePop_2::play_loop() {
    if (stat == 0) return false;
    // In any other state neither the scroller nor the close press is handled, yet the pop-up still
    // counts as open.
    if (popAnimStat != STEP_TAIKI) return true;
    runScroll();
    closePressed();
    return true;
}
