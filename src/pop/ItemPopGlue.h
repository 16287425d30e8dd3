#pragma once
// The item view's stage rules that are code, keyed by the stage tag of the item clip: the number
// that `checkFlg` gives the stage clip every puzzle frame (read from public fields of built zoom
// views and of the live item clip), the hand-overs between zoom views (a lock solved tells its hub,
// which the item view then focuses), and the item view's per-stage hooks on showing a view, on a
// view's close request, on an item shown from a view, on the restart of KAIMONO's shop and after a
// talk. The data rules are `ItemPopRules`.
//
// The views are reached through the small interfaces of src/kakudaiItem (KakudaiLock, KakudaiHub,
// KakudaiStageValue, ...): a view not yet built, or built without the interface, counts as 0 and is
// skipped, so each view takes part as soon as its class lands. Stateless; called by `ItemPop` only.
class ItemPop;
class KakudaiBaseMC;

class ItemPopGlue {
public:
    static int checkFlg(ItemPop& pop);                                // 0 until the view has shown anything
    static void buildRule(ItemPop& pop, int no, KakudaiBaseMC& view); // before the view is told `open`
    static void closeRule(ItemPop& pop);                              // the shown view's close request
    static void itemOpenRule(ItemPop& pop, KakudaiBaseMC& view);      // an item shown from the view
    static void iniKakudai(ItemPop& pop);                             // KAIMONO's shop starts over
    static bool closeBtnAfterTalk(const ItemPop& pop);                // false: no close button after a talk
};
