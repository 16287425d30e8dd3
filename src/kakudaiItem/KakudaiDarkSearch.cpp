/*
 * Moves a masking light over a dark picture with the finger and turns a find into a remark and a
 * close request. Touches are merely stored as they arrive; `play_loop` takes the last one, moves
 * the light and tests the piece. `kakudaiChange` starts the following, a find switches to the
 * delay, and the remark switches back. `close` then acts on the find flag, which is set at the end
 * of the delay.
 */
#include "kakudaiItem/KakudaiDarkSearch.h"

#include "GameContext.h"
#include "lib/Tutility.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <memory>
#include <utility>

namespace {

constexpr double DELAY_SECONDS = 0.4; // from the find to the remark
constexpr double PIECE_GONE_X = 1000; // where a found piece goes at the close
const char* const PICTURE = "_haikeiMC";
const char* const PIECE = "_kamikazariMC";
const char* const LIGHT = "_lightMC";
const char* const EDGE = "_lightBokashiMC";

} // namespace

KakudaiDarkSearch::KakudaiDarkSearch(const std::any& context, std::string name, int foundA, int foundB)
    : KakudaiBaseMC(context), className(std::move(name)), remarkA(foundA), remarkB(foundB) {}

rt::Contract KakudaiDarkSearch::contract(const std::string& name) {
    rt::Contract c;
    c.symbol = name;
    c.children = {{PICTURE, rt::ChildKind::Symbol},
                  {std::string(PICTURE) + "/" + PIECE, rt::ChildKind::Any},
                  {LIGHT, rt::ChildKind::Any},
                  {EDGE, rt::ChildKind::Any}};
    return c;
}

void KakudaiDarkSearch::regist(rt::Registry& registry, const std::string& name, int foundA, int foundB) {
    registry.add(
        name,
        [name, foundA, foundB](const rt::Library& library, const std::any& context) {
            auto view = std::make_shared<KakudaiDarkSearch>(context, name, foundA, foundB);
            library.build(*view, name, context);
            view->init();
            return view;
        },
        contract(name));
}

void KakudaiDarkSearch::init() {
    for (const char* part : {PICTURE, LIGHT, EDGE})
        if (rt::Node* mc = childByName(part)) Tutility::toEnabled(*mc, false);
    rt::Node* picture = childByName(PICTURE);
    rt::Node* light = childByName(LIGHT);
    if (picture && light) picture->setMask(light->handle());
    placeLight(OUT_OF_PICTURE);
    touchOn<KakudaiDarkSearch>(
        [](KakudaiDarkSearch& view, Touch touch, rt::Point at) { view.onTouch(touch, at); });
}

// Down and move carry the light point; up and out only say the finger went.
void KakudaiDarkSearch::onTouch(Touch touch, rt::Point stagePoint) {
    // A newer touch replaces one not yet taken: a move followed by an up before the next frame
    // leaves the up, and that frame neither moves the light nor searches.
    moveFlg = touch;
    if (touch != Touch::Down && touch != Touch::Move) return;
    const rt::Point local = globalToLocal(stagePoint);
    // y grows downwards: a finger at local y 200 puts the light at 150.
    lightPoint = {local.x, local.y - LIGHT_ABOVE};
}

void KakudaiDarkSearch::placeLight(rt::Point at) {
    for (const char* part : {LIGHT, EDGE})
        if (rt::Node* mc = childByName(part)) mc->setPosition(at);
}

// `piece` is taken as the middle of the box: for a piece at (100, 50) sized 40 x 20, x from 80 to
// 120 and y from 40 to 60 hit.
bool KakudaiDarkSearch::lightFinds(rt::Point point, rt::Point piece, double width, double height) {
    return point.x >= piece.x - width / 2 && point.x <= piece.x + width / 2 &&
           point.y >= piece.y - height / 2 && point.y <= piece.y + height / 2;
}

// The piece's place and size within the picture, which lies unscaled at the view's origin.
bool KakudaiDarkSearch::findsPiece() const {
    const rt::Node* picture = childByName(PICTURE);
    const rt::Node* piece = picture ? picture->childByName(PIECE) : nullptr;
    if (!piece) return false;
    const rt::Rect box = piece->boundsIn(picture);
    return lightFinds(lightPoint, {piece->x(), piece->y()}, box.width, box.height);
}

void KakudaiDarkSearch::play_loop() {
    KakudaiBaseMC::play_loop();
    const std::optional<Touch> move = std::exchange(moveFlg, std::nullopt);
    if (animStat == STEP_TAIKI && (move == Touch::Down || move == Touch::Move)) {
        placeLight(lightPoint);
        // A press alone moves the light but finds nothing; it takes a move onto the piece.
        if (move == Touch::Move && findsPiece()) {
            // Counting starts on the next frame: at 24 fps, 24 x 0.4 = 9.6 is cut to 9, so the
            // remark comes on the ninth frame after the find.
            delayCnt = 0;
            animStat = STEP_DELAY;
            animFlg = 1;
        }
    } else if (animStat == STEP_DELAY &&
               ++delayCnt >= static_cast<int>((game ? game->fps : 24) * DELAY_SECONDS)) {
        talkBokuSet(remarkA, remarkB);
        animFlg = 0;
        kakudaiCloseFlg = 1;
        kamikazariGetFlg = 1;
        animStat = STEP_TAIKI;
    }
}

// Unlit, the remark comes at every opening and the light is put away again; lit, the other remark
// comes once.
void KakudaiDarkSearch::open() {
    if (setLightFlgValue == 0) {
        talkBokuSet(1, 1);
        placeLight(OUT_OF_PICTURE);
    } else if (lightTwiceFlg == 0) {
        talkBokuSet(1, 2);
        lightTwiceFlg = 1;
    }
}

// From here on touches move the light; in the dark state `play_loop` takes and drops them.
void KakudaiDarkSearch::kakudaiChange() {
    placeLight({0, 0});
    animStat = STEP_TAIKI;
}

void KakudaiDarkSearch::close() {
    if (kamikazariGetFlg == 0) return;
    rt::Node* picture = childByName(PICTURE);
    if (rt::Node* piece = picture ? picture->childByName(PIECE) : nullptr) piece->setX(PIECE_GONE_X);
}
