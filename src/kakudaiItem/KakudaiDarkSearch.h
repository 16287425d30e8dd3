#pragma once
// A dark place searched with a light (zoom views 2 and 3 of HANABI, one class twice): the picture
// `_haikeiMC` is masked by the round light `_lightMC`, so only what lies under the light shows, and
// its soft edge `_lightBokashiMC` moves with it. Unlit (`setLightFlg` 0, written by the item view
// every puzzle frame) the view stays dark; lit, the dialogue's "kakudaiGimicStart" lets the finger
// carry the light, 50 points above the touch, and moving it onto the hidden piece `_kamikazariMC`
// finds it: 9 frames later the view's remark and a close request. The piece leaves the picture at the
// first close after its find. Built by the item view (hidden, by the stage's glue) and kept until the
// game scene goes.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiLightView.h"

#include "runtime/Contract.h"
#include "runtime/Geometry.h"

#include <optional>
#include <string>

namespace rt {
class Registry;
}

class KakudaiDarkSearch : public KakudaiBaseMC, public KakudaiLightView {
public:
    static constexpr int STEP_ANTEN = 1;                      // dark: the light does not follow the finger
    static constexpr int STEP_TAIKI = 2;                      // the light follows the finger
    static constexpr int STEP_DELAY = 3;                      // the piece found, the remark on its way
    static constexpr double LIGHT_ABOVE = 50;                 // points between the finger and the light
    static constexpr rt::Point OUT_OF_PICTURE = {1000, 2000}; // where the unlit light waits

    // `found` is the view's remark on its find, as {a, b} of "boku_talk_a_b".
    KakudaiDarkSearch(const std::any& context, std::string name, int foundA, int foundB);
    const char* kind() const override { return className.c_str(); }
    static rt::Contract contract(const std::string& name);
    // Registers the view `name`, its find remarked with "boku_talk_<foundA>_<foundB>".
    static void regist(rt::Registry& registry, const std::string& name, int foundA, int foundB);

    void init(); // the touch of the whole view bound, the light and the piece found
    void play_loop() override;
    void open() override;
    void close() override;
    void kakudaiChange() override;
    void setLightFlg(int flg) override { setLightFlgValue = flg; }

    int getAnimStat() const { return animStat; }
    int getKamikazariGetFlg() const { return kamikazariGetFlg; }

    // The search test: `point` within the piece's box, its edges included.
    static bool lightFinds(rt::Point point, rt::Point piece, double width, double height);

private:
    void onTouch(Touch touch, rt::Point stagePoint);
    void placeLight(rt::Point at);
    bool findsPiece() const;

    std::string className;        // HANABI_KAKUDAI_2_MC or _3_
    int remarkA, remarkB;         // the find's remark
    int setLightFlgValue = 0;     // the light of view 1: 0 off, 1 on
    int lightTwiceFlg = 0;        // 1 after the first opening with the light on
    int kamikazariGetFlg = 0;     // 1 once the piece has been found
    rt::Point lightPoint;         // in the view's own space
    std::optional<Touch> moveFlg; // the last touch since the last frame
    int animStat = STEP_ANTEN;
    int delayCnt = 0;
};
