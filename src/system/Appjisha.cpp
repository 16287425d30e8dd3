/*
 * Builds the own app wall from its drawn children, fits it to the visible area and moves it on and
 * off the screen. `drawn` binds the handles that `setUp` fills and fits, and `setUp` makes the web
 * view that `_start` and `call_stop` drive, so the calls must come in that order. Hiding is a move
 * to OFF_SCREEN, which keeps the wall and its view for the next start. The view reports back
 * through `_complete` and `_error`, and `_start` reads the `stat` they leave.
 */
#include "system/Appjisha.h"

#include "lib/DrawnPath.h"
#include "lib/MyClickManager.h"
#include "runtime/Picture.h"

#include <algorithm>

namespace {

constexpr int AREA_MARGIN = 20;   // the page's width: the visible width less this
constexpr int TITLE_HEIGHT = 120; // the page's height: the visible height less this

void putPicture(const rt::Handle& holder, std::shared_ptr<const rt::Bitmap> bitmap) {
    // A missing child or picture leaves the drawing as it is; index 0 puts the picture beneath
    // what the child already holds.
    auto node = holder.lock();
    if (!node || !bitmap) return;
    node->addChildAt(std::make_shared<rt::Picture>(std::move(bitmap)), 0);
}

} // namespace

rt::Contract Appjisha::contract() {
    rt::Contract c;
    c.symbol = SYMBOL;
    c.children = {{"haikei", rt::ChildKind::Any},
                  {"moji", rt::ChildKind::Any},
                  {"close_btn", rt::ChildKind::Symbol},
                  {"_in", rt::ChildKind::Any},
                  {"loading", rt::ChildKind::Symbol}};
    c.pictures = {"JishaHikei", "JishaCloseBtn", "JishaTitle"};
    return c;
}

void Appjisha::drawn() {
    stop();
    haikei = DrawnPath::at(*this, "haikei").handle();
    moji = DrawnPath::at(*this, "moji").handle();
    closeBtn = DrawnPath::at(*this, "close_btn").handle();
    inArea = DrawnPath::at(*this, "_in").handle();
    loading = DrawnPath::at(*this, "loading").handle();
}

void Appjisha::setUp(Def given) {
    def = std::move(given);
    setName("Appjisha");
    putPicture(haikei, def.pictures.hikei);
    putPicture(closeBtn, def.pictures.closeBtn);
    putPicture(moji, def.pictures.title);
    const OwnAdWebView::Size visible = OwnAdWebView::visibleSize(def.view.screen);
    displayWidth = visible.width;
    displayHeight = std::min(visible.height, HEIGHT_MAX);
    fit();
    // The page's address is made from the capped height, and the view is made from `def.view`, so
    // both values must be in place before `adZengamen` is constructed.
    def.page.displayHeight = displayHeight;
    def.view.adUrl = AdAppJisha::pageUrl(def.page);
    OwnAdWebView::Owner& self = *this; // the base is private
    adZengamen = std::make_unique<AdAppJisha>(self, def.view);
    setPosition({OFF_SCREEN, OFF_SCREEN});
    def.app->addChild(shared_from_this());
    auto in = inArea.lock();
    // `_in` is read after `fit` has changed it. Its position is relative to the wall, so the
    // wall's own OFF_SCREEN place does not enter the view's area.
    if (in) adZengamen->_set({in->x(), in->y() + def.app->y(), in->width(), in->height()});
}

// The stage sits in the middle of the visible area; the background is left as drawn.
void Appjisha::fit() {
    // At 768 x 1280, extraH is 80 and extraW is 64: the title moves 64 left and 80 up, the close
    // button 64 right and 80 up. The shifts add to the current positions, so a second call would
    // move everything again.
    const double extraH = (displayHeight - 1120) / 2.0;
    const double extraW = (displayWidth - 640) / 2.0;
    if (auto close = closeBtn.lock()) close->setPosition({close->x() + extraW, close->y() - extraH});
    if (auto title = moji.lock()) title->setPosition({title->x() - extraW, title->y() - extraH});
    auto in = inArea.lock();
    if (!in) return;
    in->setPosition({in->x() - extraW, in->y() - extraH});
    // Multiplying by wanted over current width keeps the drawn scale in the sum: at a display
    // width of 640, an area 310 wide doubles its scale to reach 620.
    in->setScaleX(in->scaleX() * (displayWidth - AREA_MARGIN) / in->width());
    in->setScaleY(in->scaleY() * (displayHeight - TITLE_HEIGHT) / in->height());
}

// Pressed, not tapped, and silent, as the wall's own picture is the button.
void Appjisha::_start() {
    def.app->addChild(shared_from_this()); // on top of the application object's children
    setPosition({0, 0});
    if (auto indicator = loading.as<rt::Clip>(); indicator && stat != 2) {
        indicator->setVisible(true);
        indicator->play();
    }
    MyClickManager* touches = def.touches ? def.touches() : nullptr;
    if (auto button = closeBtn.lock(); button && touches) {
        // A reopened wall binds again, so the earlier binding is removed first and one press gives
        // one `call_stop`.
        touches->removeEventListener(*button);
        touches->addEventListenerDown(*button,
                                      [this, alive = std::weak_ptr<int>(life)](const rt::PointerEvent&) {
                                          if (!alive.expired() && startFlg() == 1) call_stop(0);
                                      });
    }
    adZengamen->_start();
}

void Appjisha::_complete() {
    if (auto indicator = loading.as<rt::Clip>()) {
        indicator->setVisible(false);
        indicator->stop();
    }
    stat = 2;
    setPosition({0, 0});
}

void Appjisha::_error() {
    stat = 9;
}

void Appjisha::call_stop(int flg) {
    setPosition({OFF_SCREEN, OFF_SCREEN});
    adZengamen->_stop();
    if (def.stop) def.stop(flg);
}
