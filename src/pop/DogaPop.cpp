/*
 * Shows the offer, plays the video and passes both outcomes on to the owner, deciding nothing
 * about them itself. `init` binds the buttons once, and each `popOpen` then brings fresh callbacks
 * and a fresh picture. A video press leads through `VideoGate` to `endVideo` and the video
 * callback; a close press goes to the close callback.
 */
#include "pop/DogaPop.h"

#include "GameContext.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Tutility.h"
#include "pop/NoAdPop.h"
#include "pop/VideoGate.h"
#include "runtime/Picture.h"
#include "system/VideoRewardBase.h"

DogaPop::DogaPop(const std::any& context) : PopClass(context) {}
DogaPop::~DogaPop() = default;

rt::Contract DogaPop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_adBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_closeBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_dogaPhotoMC", rt::ChildKind::Symbol},
                  {"_noAdPop", rt::ChildKind::Symbol}};
    c.symbols = {"NoAdPop"};
    // Its own timeline, slower than the family's: open at rest on 14, the close's end on 21.
    c.frames = 21;
    // These labels belong to the 21 frames set above, so the two have to be changed together.
    c.labels = {"POP_OPEN", "POP_ANIM_END", "POP_CLOSE"};
    return c;
}

void DogaPop::init() {
    noAdPop = NoAdPop::takeFrom(*this);
    Tutility::toEnabled(part("_dogaPhotoMC"), false);
    bindPress("_adBtn", &DogaPop::adBtn);
    bindPress("_closeBtn", &DogaPop::closeBtn);
}

void DogaPop::popOpen(VideoCallback video, CloseCallback close, const std::string& stageTag) {
    openCommon();
    videoCallBack = std::move(video);
    closeCallBack = std::move(close);
    // `closeBtn` and `closeCommon` turn touches off for the whole offer, so a reopened one would
    // be dead without this.
    Tutility::toEnabled(*this, true);
    if (noAdPop) noAdPop->setVisible(false);
    showPhoto(stageTag);
}

void DogaPop::changeAdBtnEnabled(bool enabled) {
    Tutility::toEnabled(part("_adBtn"), enabled);
}

void DogaPop::openNoAdPop() {
    if (noAdPop) noAdPop->popOpen();
}

// Touches go off before the closing animation starts, whoever asks for the closing.
void DogaPop::closeCommon() {
    Tutility::toEnabled(*this, false);
    BasePop::closeCommon();
}

void DogaPop::adBtn() {
    VideoGate::press(*game, {.noVideo = [this] { openNoAdPop(); },
                             .starting =
                                 [this] {
                                     changeAdBtnEnabled(false);
                                     Tutility::toEnabled(part("_closeBtn"), false);
                                 },
                             .result =
                                 [self = handle()](const std::string& result) {
                                     // The handle gives null once the offer is gone, so a late
                                     // result is dropped.
                                     if (auto pop = self.as<DogaPop>()) pop->endVideo(result);
                                 }});
}

// The close button comes back before the game scene hears the result, which may close the offer.
void DogaPop::endVideo(const std::string& result) {
    if (!game) return; // removed while the video played
    // Only the close button is given back here. The video button stays off until the owner calls
    // `changeAdBtnEnabled(true)` or opens a new offer whose state it sets.
    Tutility::toEnabled(part("_closeBtn"), true);
    if (videoCallBack) videoCallBack(result);
}

// Does not close the offer itself; it only blocks further presses and reports. The closing is left
// to the owner's callback.
void DogaPop::closeBtn() {
    Tutility::toEnabled(*this, false);
    if (closeCallBack) closeCallBack("scenario_doga");
}

// The picture is centred on the photo clip's origin; the photo lookup gives the dummy when missing.
void DogaPop::showPhoto(const std::string& stageTag) {
    rt::Node& photo = part("_dogaPhotoMC");
    // The clip is reused, so the picture of the previous opening is taken out first or the two
    // would lie on top of each other.
    photo.removeChildren();
    const std::string name = "DOGA_" + stageTag + "_BMP";
    auto bmp = game->bitmapDataMaster->getPhotoBmp(name);
    if (!bmp) return;
    auto picture = std::make_shared<rt::Picture>(bmp, name);
    // A picture of 301 by 200 is placed at (-150.5, -100). Dividing by 2.0 keeps the half pixel
    // that integer division would lose.
    picture->setPosition({-bmp->width() / 2.0, -bmp->height() / 2.0});
    photo.addChild(picture);
}

void DogaPop::_remove() {
    if (!game) return;
    if (noAdPop) noAdPop->_remove();
    noAdPop.reset();
    videoCallBack = nullptr;
    closeCallBack = nullptr;
    BasePop::_remove();
}
