/*
 * Binds the scene's buttons to press codes and, frame by frame, turns a code into opening or
 * closing a pop-up. `popsLoop` handles the menu press and steps the pop-ups, while `buttonStep`
 * takes the other three codes. Buttons and pop-ups are held as handles and looked up at each use,
 * so a missing one is skipped. `drawnOn`, filled once in the constructor, is what lets the drawing
 * order be restored after the item view closes.
 */
#include "common/SceneButtons.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "common/GameStep.h"
#include "lib/Pro.h"
#include "pop/BasePop.h"
#include "pop/CharSelectPop.h"
#include "pop/LogHintPop.h"
#include "pop/MenuPop.h"
#include "pop/ProfilePop_2.h"

#include <tuple>
#include <utility>

namespace {

constexpr double PRESS_SCALE = 0.9;

void showClipFrame(const rt::Handle& mc, int frame) {
    if (auto clip = mc.as<rt::Clip>()) clip->showFrame(frame);
}

// Puts `node` just above `below` (or just under `above`), both children of one parent.
void placeBy(const rt::Handle& node, const rt::Handle& other, bool aboveIt) {
    auto n = node.lock(), o = other.lock();
    rt::Node* parent = n && o ? n->parent() : nullptr;
    // Does nothing if either node is gone, if they have different parents, or if both are the same
    // node.
    if (!parent || o->parent() != parent || n == o) return;
    const int from = parent->childIndex(*n), at = parent->childIndex(*o);
    // The index counts with the node already taken out, so a node coming from below shifts its
    // target down by one. In A B C D, putting A above C gives 2 + 1 - 1 = 2, so B C A D; putting D
    // above B gives 1 + 1 = 2, so A B D C.
    const int place = (aboveIt ? at + 1 : at) - (from < at ? 1 : 0);
    if (from != place) parent->setChildIndex(*n, place);
}

} // namespace

SceneButtons::SceneButtons(const rt::Node& scene, Def d, std::function<void(int)> onPress)
    : def(std::move(d)) {
    GameContext& game = *def.game;
    const std::tuple<rt::Handle*, const char*, int> buttons[] = {
        {&menuBtn, "_menuBtn", GameStep::MENU_BTN},
        {&hintBtn, "_hintBtn", GameStep::HINT_BTN},
        {&logBtn, "_logBtn", GameStep::LOG_BTN},
        {&charSelectBtn, "_charSelectBtn", GameStep::CHAR_BTN}};
    for (const auto& [handle, name, code] : buttons) {
        rt::Node* btn = scene.childByName(name);
        if (!btn) continue;
        *handle = btn->handle();
        const int drawn = scene.childIndex(*btn);
        // A button at the very bottom has nothing beneath it to be placed by, so it is not listed
        // and keeps its place in the drawing order.
        if (drawn > 0) drawnOn.emplace_back(*handle, scene.childAt(drawn - 1)->handle());
        btn->setY(btn->y() - def.saHeight);
        // `code` is copied into the lambda, since the listener outlives this loop.
        game.buttonManager->addEventListenerDownUp(
            *btn, [onPress, code = code](const rt::PointerEvent&) { onPress(code); }, PRESS_SCALE);
    }
    if (auto menu = def.menuPop.as<MenuPop>()) menu->setGameSceneOpenBtn(menuBtn.lock().get());
    showHint(false);
    if (!game.pro->getTutorialFlg()) return;
    auto menu = menuBtn.lock(), chars = charSelectBtn.lock(), hint = hintBtn.lock(), log = logBtn.lock();
    if (menu) menu->setVisible(false);
    if (chars) chars->setVisible(false);
    // Both heights are read after the move by `saHeight`, so the places taken over are already the
    // shifted ones.
    if (hint && chars) hint->setY(chars->y());
    if (log && menu) log->setY(menu->y());
}

void SceneButtons::showHint(bool visible) {
    if (auto hint = hintBtn.lock()) hint->setVisible(visible);
}

void SceneButtons::hideMenuBtn() {
    auto menu = menuBtn.lock(), log = logBtn.lock();
    if (menu && log) log->setY(menu->y());
    if (menu) menu->setVisible(false);
}

// Drawn over the dialogue window and the fades, as they are pressed during both, and under the
// pop-ups (the menu button over the menu, which it toggles); all of them under the open item view.
void SceneButtons::keepUnderItemView() {
    auto item = def.itemPop.as<BasePop>();
    if (item && item->visible() && item->getStat() == 1) {
        // Each button goes directly under the item view in turn, so the later ones end up above
        // the earlier ones and the list's order is kept.
        for (const auto& [button, below] : drawnOn)
            placeBy(button, def.itemPop, false);
        return;
    }
    for (const auto& [button, below] : drawnOn)
        placeBy(button, below, true);
}

// The menu, the log view and the character pop-up run in every frame that gets this far.
bool SceneButtons::popsLoop(int button) {
    keepUnderItemView();
    if (auto menu = def.menuPop.as<MenuPop>()) {
        // A press on a closed menu opens it. On an open one it closes the menu only when
        // `getAnimStat` is 0; otherwise the press is dropped. The button's frame changes only
        // together with the menu.
        if (button == GameStep::MENU_BTN && menu->getStat() == 0) {
            menu->popOpen();
            showClipFrame(menuBtn, 2);
        } else if (button == GameStep::MENU_BTN && menu->getAnimStat() == 0) {
            menu->closeCommon();
            showClipFrame(menuBtn, 1);
        }
        menu->play_loop();
    }
    if (auto log = def.logHintPop.as<LogHintPop>(); log && log->getStat() > 0) log->play_loop();
    auto profile = def.profilePop.as<ProfilePop_2>();
    // Stepped before the character pop-up, because its result decides whether that one may move in
    // this frame.
    const bool profileShows = profile && profile->play_loop();
    if (charFlg == 1)
        if (auto chars = def.charSelectPop.as<CharSelectPop>()) {
            if (!profileShows) chars->play_loop();
            // Browsing ends when the pop-up's state is back at 0; `buttonStep` turns it on again,
            // and only if `popOpen` succeeds.
            if (chars->getStat() == 0) charFlg = 0;
        }
    return true;
}

void SceneButtons::buttonStep(int button) {
    switch (button) {
    case GameStep::HINT_BTN:
        openLogHint("hint");
        break;
    case GameStep::LOG_BTN:
        openLogHint("log");
        break;
    case GameStep::CHAR_BTN:
        if (auto chars = def.charSelectPop.as<CharSelectPop>(); chars && chars->popOpen()) charFlg = 1;
        break;
    default:
        break;
    }
}

// The character, profile and item pop-ups do not count here.
bool SceneButtons::menuOrLogOpen() const {
    auto menu = def.menuPop.as<MenuPop>();
    auto log = def.logHintPop.as<LogHintPop>();
    return (menu && menu->getStat() > 0) || (log && log->getStat() > 0);
}

void SceneButtons::openLogHint(const char* page) {
    // Opens only from the closed state, so a hint press while the log page is showing does not
    // switch pages.
    if (auto log = def.logHintPop.as<LogHintPop>(); log && log->getStat() == 0) log->popOpen(page);
}
