/*
 * Cooks one piece of food with two sides, each with its own fire state and frame counter.
 * `setFood` puts a raw piece on and starts `STEP_FIRE`, in which `play_loop` cooks the side below;
 * `reverseFood` swaps the sides. When the side facing up is burnt, `checkKoge` starts the change
 * animation and `STEP_ANIM`, in which `replace` puts on a fresh piece and then goes back to
 * cooking. Pictures come through a function given at creation, so the class works with or without
 * a running game.
 */
#include "mc/ItemFoodMC.h"

#include "GameContext.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Tutility.h"
#include "runtime/Library.h"
#include "runtime/Picture.h"
#include "runtime/Registry.h"

#include <utility>

std::shared_ptr<ItemFoodMC> ItemFoodMC::create(const rt::Library& library, int fps, PictureSource pictures) {
    auto mc = std::make_shared<ItemFoodMC>();
    library.build(*mc, "ItemFoodMC");
    // Must follow `build`, since `init` looks up the children that the library has put in.
    mc->init(fps, std::move(pictures));
    return mc;
}

void ItemFoodMC::regist(rt::Registry& registry) {
    registry.add(
        "ItemFoodMC",
        [](const rt::Library& library, const std::any& context) {
            // Lint makes the class with no application: the library's own pictures and 24 fps then.
            if (const GameRef game(context); game) {
                // The reference is captured by value and tested again at each lookup, as the piece
                // asks for pictures long after it was made.
                return create(library, game->fps, [game](const std::string& name) {
                    return game ? game->bitmapDataMaster->getItemBmp(name) : nullptr;
                });
            }
            // The library is captured by reference here, so it has to outlive the piece.
            return create(library, 24, [&library](const std::string& name) { return library.picture(name); });
        },
        contract());
}

rt::Contract ItemFoodMC::contract() {
    rt::Contract c;
    c.children = {{"_foodAnimMC", rt::ChildKind::Symbol, 0, {"CHANGE_START", "CHANGE"}},
                  {"_foodAnimMC/_animMC", rt::ChildKind::Symbol},
                  {"_kemuriMC", rt::ChildKind::Symbol}};
    // Food numbers start at 1, so entry 0 is skipped; each number adds 2 sides x 3 fire states = 6
    // pictures.
    for (int no = 1; no < static_cast<int>(YAKI_TIME_ARR.size()); ++no)
        for (int men : {OMOTE, URA})
            for (int fire : {NAMA, YAKI, KOGE})
                c.pictures.push_back(bmpName(no, men, fire));
    return c;
}

std::string ItemFoodMC::bmpName(int no, int men, int fire) {
    return "BBQ_" + std::to_string(no) + "_" + std::to_string(men) + "_" + std::to_string(fire) + "_BMP";
}

void ItemFoodMC::init(int framesPerSecond, PictureSource source) {
    fps = framesPerSecond;
    pictures = std::move(source);
    if (rt::Node* kemuri = childByName("_kemuriMC")) {
        kemuri->setVisible(false);
        Tutility::toEnabled(*kemuri, false);
        kemuriMC = kemuri->handle();
    }
    rt::Clip* anim = childAs<rt::Clip>("_foodAnimMC");
    if (!anim) return;
    foodAnimMC = anim->handle();
    if (rt::Node* holder = anim->childByName("_animMC")) {
        // The drawn content only holds the place; the picture added next is the one `setBmp`
        // changes.
        holder->removeChildren();
        foodBmp = std::make_shared<rt::Picture>();
        holder->addChild(foodBmp);
    }
}

rt::Clip* ItemFoodMC::foodAnim() const {
    return foodAnimMC.as<rt::Clip>().get();
}

rt::Node* ItemFoodMC::kemuri() const {
    return kemuriMC.lock().get();
}

void ItemFoodMC::setFood(int no) {
    foodNo = no;
    menStat = OMOTE;
    fireStat_1 = fireStat_2 = NAMA;
    delayCnt_1 = delayCnt_2 = 0;
    // The fire states and the side must be set before this, because the picture name is built from
    // them.
    setBmp();
    step = STEP_FIRE;
    updateKemuri();
}

void ItemFoodMC::reverseFood() {
    menStat = menStat == OMOTE ? URA : OMOTE;
    setBmp();
    // Has to come after `setBmp`, which always hides the smoke.
    updateKemuri();
}

bool ItemFoodMC::checkGet() const {
    return fireStat_1 == YAKI && fireStat_2 == YAKI;
}

bool ItemFoodMC::checkKoge() {
    // Looks at the side facing up, so a side that burns below is noticed only once the piece has
    // been turned.
    if ((menStat == OMOTE ? fireStat_1 : fireStat_2) != KOGE) return false;
    if (rt::Clip* anim = foodAnim()) anim->playFrom("CHANGE_START");
    step = STEP_ANIM;
    return true;
}

bool ItemFoodMC::checkPlaying() const {
    const rt::Clip* anim = foodAnim();
    return anim && anim->isPlaying();
}

void ItemFoodMC::play_loop() {
    if (step == STEP_FIRE)
        grill();
    else if (step == STEP_ANIM)
        replace();
}

// Only the side on the grill cooks: side 2 while side 1 faces up, and the other way round.
void ItemFoodMC::grill() {
    // Each side keeps its own count, so a side that is turned up pauses and goes on from there
    // when it is turned back.
    const bool side2 = menStat == OMOTE;
    int& fire = side2 ? fireStat_2 : fireStat_1;
    int& count = side2 ? delayCnt_2 : delayCnt_1;
    ++count;
    if (fire == NAMA) {
        // The limit is in calls, with the fraction cut off: 24 fps and a time of 2.5 would give
        // 60.
        if (count < static_cast<int>(fps * YAKI_TIME_ARR[static_cast<std::size_t>(foodNo)])) return;
        fire = YAKI;
        // Burning is timed from the moment the side is cooked, not from when it was laid down.
        count = 0;
        if (rt::Node* smoke = kemuri()) smoke->setVisible(true);
    } else if (fire == YAKI) {
        // The picture is not changed here, as this side faces down; `reverseFood` shows the new
        // state.
        if (count >= static_cast<int>(fps * KOGE_TIME)) fire = KOGE;
    } else {
        count = 0;
    }
}

void ItemFoodMC::replace() {
    rt::Clip* anim = foodAnim();
    if (!anim) return;
    if (anim->currentFrame() == anim->frameOfLabel("CHANGE")) {
        // Puts on the same kind of food again, raw on both sides; `setFood` also sets `STEP_FIRE`,
        // hence the next line.
        setFood(foodNo);
        step = STEP_ANIM; // the fresh piece waits for the end of the replacement
    }
    // Cooking waits for the clip's last frame, so no time is counted during the animation.
    if (anim->currentFrame() == anim->totalFrames()) step = STEP_FIRE;
}

void ItemFoodMC::setBmp() {
    if (rt::Node* smoke = kemuri()) smoke->setVisible(false);
    if (!foodBmp) return;
    const int fire = menStat == OMOTE ? fireStat_1 : fireStat_2;
    const std::string name = bmpName(foodNo, menStat, fire);
    auto bitmap = pictures ? pictures(name) : nullptr;
    foodBmp->setPictureName(name);
    // Centred on the piece's origin, where the grill places it.
    foodBmp->setPosition(bitmap ? rt::Point{-bitmap->width() / 2.0, -bitmap->height() / 2.0} : rt::Point{});
    // Comes last because the position above still reads the bitmap, which is moved away here.
    foodBmp->setBitmap(std::move(bitmap));
}

// Smoke rises while the side on the grill (not the one facing up) is cooked or burnt.
void ItemFoodMC::updateKemuri() {
    rt::Node* smoke = kemuri();
    if (!smoke) return;
    const int underside = menStat == OMOTE ? fireStat_2 : fireStat_1;
    smoke->setVisible(underside != NAMA);
}

void ItemFoodMC::_remove() {
    if (foodBmp) foodBmp->removeFromParent();
    // With no picture, `setBmp` returns early if it is still called.
    foodBmp.reset();
    removeChildren();
    step = STEP_END;
}
