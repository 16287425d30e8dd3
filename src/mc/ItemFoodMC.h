#pragma once
// One piece of food on the grill of the BBQ zoom view, cooking on the side that lies on the grill
// while the player turns it over. Each side is raw, cooked or burnt; a side cooks after its kind's
// grilling time and burns a fixed time later. The picture shows the side facing up, so a burnt
// underside shows only after turning; smoke rises while the side on the grill is cooked or burnt. A
// burnt side turned up plays the replacement, which lays a fresh raw piece.
//
// The zoom view places twelve, calls `setFood` for each, `play_loop` of all of them every frame, and
// on a tap: nothing while `checkPlaying`, else `reverseFood`, then `checkGet` (collect) or
// `checkKoge` (burnt mark). It switches off the piece's input itself. Times count frames at the
// frame rate given on creation. Glossary: yaki grilled, koge burnt, nama raw, omote/ura front/back,
// men side, kemuri smoke.
#include "runtime/Bitmap.h"
#include "runtime/Clip.h"
#include "runtime/Contract.h"

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace rt {
class Library;
class Picture;
class Registry;
} // namespace rt

class ItemFoodMC : public rt::Clip {
public:
    using PictureSource = std::function<std::shared_ptr<const rt::Bitmap>(const std::string& name)>;

    static constexpr std::array<int, 7> YAKI_TIME_ARR = {0, 9, 11, 12, 8, 6, 4}; // seconds per side, by kind
    static constexpr int KOGE_TIME = 5; // seconds a cooked side may stay on the grill
    static constexpr int OMOTE = 1;     // side 1 faces up
    static constexpr int URA = 2;       // side 2 faces up
    static constexpr int NAMA = 1;      // raw
    static constexpr int YAKI = 2;      // cooked
    static constexpr int KOGE = 3;      // burnt
    static constexpr int STEP_END = 0;  // idle
    static constexpr int STEP_FIRE = 1; // grilling
    static constexpr int STEP_ANIM = 2; // replacing a burnt piece

    const char* kind() const override { return "ItemFoodMC"; }

    // Draws the symbol, hides the smoke (touch off) and puts an empty picture into `_animMC`.
    // `pictures` gives the food pictures by name (the bitmap lookup's getItemBmp in the game).
    static std::shared_ptr<ItemFoodMC> create(const rt::Library& library, int fps, PictureSource pictures);
    static void regist(rt::Registry& registry); // class "ItemFoodMC" and its contract
    static rt::Contract contract();
    // "BBQ_" + kind + "_" + side facing up + "_" + state of that side + "_BMP"
    static std::string bmpName(int foodNo, int men, int fire);

    void setFood(int no);  // a fresh raw piece of kind 1 to 6, side 1 up, grilling
    void reverseFood();    // turns the piece over
    bool checkGet() const; // both sides cooked, neither raw nor burnt
    bool checkKoge();      // side up burnt: starts the replacement and answers true
    bool checkPlaying() const;
    void play_loop();
    void _remove();

    // Read-outs for the owner and tests.
    int getFoodNo() const { return foodNo; }
    int getMenStat() const { return menStat; }
    int getFireStat(int side) const { return side == 1 ? fireStat_1 : fireStat_2; }
    int getDelayCnt(int side) const { return side == 1 ? delayCnt_1 : delayCnt_2; }
    int getStep() const { return step; }
    rt::Picture* picture() const { return foodBmp.get(); } // null after `_remove`
    rt::Node* kemuri() const;                              // the smoke, or null

private:
    void init(int framesPerSecond, PictureSource source);
    void setBmp();
    void updateKemuri();
    void grill();
    void replace();
    rt::Clip* foodAnim() const;

    int fps = 24;
    PictureSource pictures;                   // food pictures by name
    rt::Handle foodAnimMC;                    // the food's animation clip
    rt::Handle kemuriMC;                      // the smoke
    std::shared_ptr<rt::Picture> foodBmp;     // inside `_animMC`
    int foodNo = 1;                           // kind, 1 to 6
    int menStat = OMOTE;                      // side facing up
    int fireStat_1 = NAMA, fireStat_2 = NAMA; // state of each side
    int delayCnt_1 = 0, delayCnt_2 = 0;       // frames grilled, per side
    int step = STEP_END;                      // animation state
};
