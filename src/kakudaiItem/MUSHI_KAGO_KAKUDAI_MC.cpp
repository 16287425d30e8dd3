// The insect cage of stage MUSHI (item 1), shown live in the item view in place of its picture. The
// insects caught in the zoom views go in through the item view (`setMushi`): 1 the ladybird, 2 the
// stag beetle, 3 the butterfly, each shown and moving from the moment it is put in. Taps do nothing.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiInsectCage.h"
#include "lib/DrawnClass.h"
#include "lib/Tutility.h"

#include <string>

namespace {

constexpr int MUSHI_MAX = 3;

std::string insect(int no) {
    return "_mushi" + std::to_string(no) + "MC";
}

class MUSHI_KAGO_KAKUDAI_MC : public DrawnClass<MUSHI_KAGO_KAKUDAI_MC, KakudaiBaseMC>,
                              public KakudaiInsectCage {
public:
    static constexpr const char* SYMBOL = "MUSHI_KAGO_KAKUDAI_MC";
    using DrawnClass::DrawnClass;

    static rt::Contract contract() {
        rt::Contract c;
        for (int no = 1; no <= MUSHI_MAX; ++no)
            c.children.push_back({insect(no), rt::ChildKind::Symbol});
        return c;
    }

    // A number outside the cage's insects is none of them.
    void setMushi(int no) override {
        if (no < 1 || no > MUSHI_MAX) return;
        if (auto* mushi = dynamic_cast<rt::Clip*>(childByName(insect(no)))) {
            mushi->setVisible(true);
            mushi->play();
        }
    }

protected:
    void drawn() override {
        for (int no = 1; no <= MUSHI_MAX; ++no)
            if (auto* mushi = dynamic_cast<rt::Clip*>(childByName(insect(no)))) {
                mushi->setVisible(false);
                mushi->stop();
                Tutility::toEnabled(*mushi, false);
            }
    }
};

} // namespace

void register_MUSHI_KAGO_KAKUDAI_MC(rt::Registry& registry) {
    MUSHI_KAGO_KAKUDAI_MC::regist(registry);
}
