// The ramune of stage TARO (item 3), shown live in the item view in place of its picture and opened
// and drunk by taps on the item. The first tap pushes the marble in (frame 2, the marble dropping);
// 28 frames later the bottle stands open (frame 3) and the boy remarks on it. Then each tap is a gulp
// and the next frame, after a pause of 4 frames in which taps are lost; 4 frames after the gulp on
// the last frame (5) the ramune turns into the empty bottle, item 4.
#include "GameContext.h"
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiLiveTap.h"
#include "lib/DrawnClass.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

namespace {

constexpr int FRAME_OPENED = 2;
constexpr int FRAME_DRINK = 3; // 3 and 4 are gulps apart, 5 the last
constexpr int FRAME_LAST = 5;
constexpr int BDAMA_WAIT = 28; // int(fps x 1.2)
constexpr int GULP_WAIT = 4;   // int(fps x 0.2)
constexpr int EMPTY_BOTTLE = 4;

class TARO_RAMUNE_KAKUDAI_MC : public DrawnClass<TARO_RAMUNE_KAKUDAI_MC, KakudaiBaseMC>,
                               public KakudaiLiveTap {
public:
    enum Step {
        STEP_END = 0,
        STEP_SEN_TAIKI,
        STEP_DELAY_BDAMA,
        STEP_DRINK,
        STEP_DELAY_DRINK,
        STEP_DELAY_GET_ITEM
    };

    static constexpr const char* SYMBOL = "TARO_RAMUNE_KAKUDAI_MC";
    using DrawnClass::DrawnClass;

    static rt::Contract contract() {
        rt::Contract c;
        c.frames = FRAME_LAST;
        c.children = {{"_bdamaAnimMC", rt::ChildKind::Symbol, 0, {"BDAMA_START"}}};
        c.sounds = {"SE_TANSAN", "SE_GOKU"};
        return c;
    }

    int onLiveTap() override {
        onChangeBin();
        return 0;
    }

    void onChangeBin() {
        if (step == STEP_SEN_TAIKI)
            pushMarble();
        else if (step == STEP_DRINK)
            gulp();
    }

protected:
    void drawn() override {
        showFrame(1);
        if (auto* bdama = marble()) {
            bdama->setVisible(false);
            bdama->stop();
            Tutility::toEnabled(*bdama, false);
        }
    }

private:
    rt::Clip* marble() { return dynamic_cast<rt::Clip*>(childByName("_bdamaAnimMC")); }
    void playSE(const char* name) {
        if (game && game->soundMaster) game->soundMaster->playSE(name);
    }

    void pushMarble() {
        showFrame(FRAME_OPENED);
        playSE("SE_TANSAN");
        if (auto* bdama = marble()) {
            bdama->setVisible(true);
            bdama->playFrom("BDAMA_START");
        }
        step = STEP_DELAY_BDAMA;
        after(BDAMA_WAIT, [this] {
            if (auto* bdama = marble()) bdama->setVisible(false);
            showFrame(FRAME_DRINK);
            talkBokuSet(1, 2);
            step = STEP_DRINK;
        });
    }

    void gulp() {
        playSE("SE_GOKU");
        if (currentFrame() < FRAME_LAST) {
            showFrame(currentFrame() + 1);
            step = STEP_DELAY_DRINK;
            after(GULP_WAIT, [this] { step = STEP_DRINK; });
            return;
        }
        step = STEP_DELAY_GET_ITEM;
        after(GULP_WAIT, [this] {
            itemGetFlg = EMPTY_BOTTLE;
            step = STEP_END;
        });
    }

    Step step = STEP_SEN_TAIKI;
};

} // namespace

void register_TARO_RAMUNE_KAKUDAI_MC(rt::Registry& registry) {
    TARO_RAMUNE_KAKUDAI_MC::regist(registry);
}
