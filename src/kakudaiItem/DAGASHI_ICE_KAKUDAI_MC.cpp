// The ice on a stick of stage DAGASHI (item 8), shown live in the item view in place of its picture
// and eaten by taps on the item: the first tap tears the wrapper, each later one is a bite and the
// next frame; the bite that reaches the last frame (the bare stick) solves the stage. Each tap
// silences the sounds playing (the item view's tap sound among them) before its own.
#include "GameContext.h"
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiLiveTap.h"
#include "lib/DrawnClass.h"
#include "lib/SoundMaster.h"

namespace {

constexpr int FRAME_WRAPPED = 1;
constexpr int FRAMES = 5; // wrapped, unwrapped, two bites, the stick

class DAGASHI_ICE_KAKUDAI_MC : public DrawnClass<DAGASHI_ICE_KAKUDAI_MC, KakudaiBaseMC>,
                               public KakudaiLiveTap {
public:
    static constexpr const char* SYMBOL = "DAGASHI_ICE_KAKUDAI_MC";
    using DrawnClass::DrawnClass;

    static rt::Contract contract() {
        rt::Contract c;
        c.frames = FRAMES;
        c.sounds = {"SE_YABURU", "SE_KAJIRU"};
        return c;
    }

    int onLiveTap() override { return onChangeIce(); }

    // 1 when this tap took the last bite; an eaten ice does nothing.
    int onChangeIce() {
        const int frame = currentFrame();
        if (frame == totalFrames()) return 0;
        if (game && game->soundMaster) {
            game->soundMaster->stopSEAll();
            game->soundMaster->playSE(frame == FRAME_WRAPPED ? "SE_YABURU" : "SE_KAJIRU");
        }
        showFrame(frame + 1);
        return frame == totalFrames() - 1 ? 1 : 0;
    }

protected:
    void drawn() override { showFrame(FRAME_WRAPPED); }
};

} // namespace

void register_DAGASHI_ICE_KAKUDAI_MC(rt::Registry& registry) {
    DAGASHI_ICE_KAKUDAI_MC::regist(registry);
}
