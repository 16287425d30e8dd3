// The newspaper of stage SUMO (item 1), shown live in the item view in place of its picture: each tap
// on the item unfolds it (frame 2, drawn 1.43 times as large) or folds it again (frame 1, its own
// size), with the rustle of the page.
#include "GameContext.h"
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiLiveTap.h"
#include "lib/DrawnClass.h"
#include "lib/SoundMaster.h"

namespace {

constexpr int FRAME_FOLDED = 1;
constexpr int FRAME_OPEN = 2;
constexpr double OPEN_SCALE = 1.43;

class SUMO_SHINBUN_KAKUDAI_MC : public DrawnClass<SUMO_SHINBUN_KAKUDAI_MC, KakudaiBaseMC>,
                                public KakudaiLiveTap {
public:
    static constexpr const char* SYMBOL = "SUMO_SHINBUN_KAKUDAI_MC";
    using DrawnClass::DrawnClass;

    static rt::Contract contract() {
        rt::Contract c;
        c.frames = FRAME_OPEN;
        c.sounds = {"SE_MEKURU"};
        return c;
    }

    int onLiveTap() override {
        onChangeShinbun();
        return 0;
    }

    void onChangeShinbun() {
        const bool unfold = currentFrame() == FRAME_FOLDED;
        setScale(unfold ? OPEN_SCALE : 1);
        showFrame(unfold ? FRAME_OPEN : FRAME_FOLDED);
        if (game && game->soundMaster) game->soundMaster->playSE("SE_MEKURU");
    }

protected:
    void drawn() override { showFrame(FRAME_FOLDED); }
};

} // namespace

void register_SUMO_SHINBUN_KAKUDAI_MC(rt::Registry& registry) {
    SUMO_SHINBUN_KAKUDAI_MC::regist(registry);
}
