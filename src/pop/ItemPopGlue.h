#pragma once
// The item view's per-stage rules that act on its zoom views, read from the stage's row
// (`StageRules::ItemView`): the number that `checkFlg` gives the stage clip every puzzle frame (read
// from public fields of built zoom views and of the live item clip), the hand-overs between zoom
// views (a lock solved tells its hub, which the item view then focuses), and the item view's hooks
// on showing a view, on a view's close request, on an item shown from a view, on the restart after
// the take-back talk and after a talk. A stage's own code (`ItemView::glue`, `onBuild`) uses the
// helpers below.
//
// The views are reached through the small interfaces of src/kakudaiItem (KakudaiLock, KakudaiHub,
// KakudaiStageValue, ...): a view not yet built, or built without the interface, counts as 0 and is
// skipped, so each view takes part as soon as its class lands. Stateless; called by `ItemPop` only,
// which it reaches through `ItemViewAccess`.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "lib/StageRules.h"
#include "pop/ItemViewAccess.h"

#include <memory>

class ItemPopGlue {
public:
    using Pop = ItemViewAccess;

    static int checkFlg(Pop& pop);                                // 0 until the view has shown anything
    static void buildRule(Pop& pop, int no, KakudaiBaseMC& view); // before the view is told `open`
    static void closeRule(Pop& pop);                              // the shown view's close request
    static void itemOpenRule(Pop& pop, KakudaiBaseMC& view);      // an item shown from the view
    static void iniKakudai(Pop& pop);                             // the take-back talk's restart
    static bool closeBtnAfterTalk(const Pop& pop);                // false: no close button after a talk

    // Helpers for a stage's own code.
    template <class Role> static Role* role(const Pop& pop, int no) {
        auto view = pop.builtView(no);
        return dynamic_cast<Role*>(view.get());
    }
    static int value(const Pop& pop, int no);   // the stage value of view n; 0 when not built
    static int lockFlg(const Pop& pop, int no); // the lock flag of view n; 0 when not a lock
    static void handOver(Pop& pop, const StageRules::HandOver& rule);
};
