/*
 * Fills the character profile's dialog and keeps its scroller, while the layout of the list is
 * left to the subclasses. A subclass calls `bindClose` once its dialog is drawn; its `popOpen`
 * then calls the one here, fills the container from `entries` and ends with `startScroll`. Its
 * frame step calls `runScroll` and `closePressed`. `bindClose` has to come before `startScroll`,
 * which puts the container back at the y stored there.
 */
#include "pop/ProfileBasePop.h"

#include "Tables.h"
#include "common/ScenarioLine.h"
#include "lib/MyScroll.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "mc/CharPhotoMC.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int BTN_CLOSE = 1;

// An empty tag never matches, so a table row without a tag is not paired with an empty entry in
// the character's column.
bool holds(const std::vector<std::string>& tags, const std::string& tag) {
    return !tag.empty() && std::find(tags.begin(), tags.end(), tag) != tags.end();
}
} // namespace

rt::Contract ProfileBasePop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_charNameText", rt::ChildKind::Text},
                  {"_dialogMC/_commentText", rt::ChildKind::Text},
                  {"_dialogMC/_closeBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_charPhotoMC", rt::ChildKind::Symbol},
                  {"_dialogMC/_maskMC", rt::ChildKind::Any}};
    return c;
}

ProfileBasePop::ProfileBasePop(const std::any& context) : BasePop(context) {}
ProfileBasePop::~ProfileBasePop() = default;

void ProfileBasePop::bindClose() {
    bindPress("_closeBtn", BTN_CLOSE);
    Tutility::toEnabled(part("_charPhotoMC"), false);
    containerY = container().y();
    container().setMask(part("_maskMC").handle());
}

std::vector<ProfileBasePop::Entry> ProfileBasePop::entries(GameContext& game, int charNo) {
    Tables& t = *game._tables;
    std::vector<Entry> list;
    const auto adds = t.getCharExistingAddStageTag(charNo);
    const auto mains = t.getCharExistStageTag(charNo);
    const auto afters = t.getCharExistAfterStageTag(charNo);
    // The number of real tags bounds the search below: the tags "A", "none" and "B" give 2, and
    // the loop ends as soon as two extra stories are listed.
    const std::size_t addCount =
        std::count_if(adds.begin(), adds.end(), [](const auto& s) { return s != "none"; });
    for (int no = 1; no <= game.pro->ADD_MAX && list.size() < addCount; ++no)
        if (holds(adds, t.getAddStageTag(no))) list.push_back({Entry::Add, no});
    // A stage whose tag is in both columns gives two entries with the same `no`, the main story
    // first.
    for (int no = 1; no <= game.pro->STAGE_MAX; ++no) {
        const std::string tag = t.getStageTag(no);
        if (holds(mains, tag)) list.push_back({Entry::Main, no});
        if (holds(afters, tag)) list.push_back({Entry::After, no});
    }
    return list;
}

void ProfileBasePop::popOpen(int no) {
    GameContext& app = *game;
    openCommon();
    popAnimStat = STEP_TAIKI; // input is taken during the open animation
    buttonFlg = 0;
    charNo = no;
    dynamic_cast<rt::TextField&>(part("_charNameText")).setText(app._tables->getCharName(no));
    dynamic_cast<rt::TextField&>(part("_commentText"))
        .setText(ScenarioLine::withBreaks(app._tables->getCharComment(no)));
    if (app.pro->getCharStatFlg(no) >= Tables::STEP_CHAR_KAIHO)
        dynamic_cast<CharPhotoMC&>(part("_charPhotoMC")).changePhoto(no);
}

// A new scroller measures the list as just filled, so a long list scrolls to its end.
void ProfileBasePop::startScroll() {
    stopScroll();
    container().setY(containerY);
    scroll = std::make_unique<MyScroll>(container());
    scroll->OrderDepth(1);
    scroll->_start();
}

// May be called with no scroller, as on the first opening or when removal follows a close.
void ProfileBasePop::stopScroll() {
    if (scroll) scroll->_remove();
    scroll.reset();
}

void ProfileBasePop::runScroll() {
    if (scroll) scroll->play_loop();
}

void ProfileBasePop::_remove() {
    stopScroll();
    BasePop::_remove();
}

bool ProfileBasePop::closePressed() {
    // The exchange clears the press whatever it was, so a press counts for one frame only. After a
    // close the scroller is gone, and `runScroll` does nothing until the next opening.
    if (std::exchange(buttonFlg, 0) != BTN_CLOSE) return false;
    closeCommon();
    stopScroll();
    return true;
}
