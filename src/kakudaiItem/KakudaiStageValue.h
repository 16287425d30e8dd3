#pragma once
// The number a zoom view or live item clip hands to its stage clip through the item view's per-stage
// code: each view answers with its own field (`kumitateFlg`, `hoseFlg`, `taneGetNum`, `kanseiFlg`...).
// A view that has such a number derives from this as well as from `KakudaiBaseMC`.
// A small interface so the item view can reach the view before every view class exists; views
// implement it next to `KakudaiBaseMC` and the item view finds it with a dynamic cast.
class KakudaiStageValue {
public:
    virtual int stageValue() const = 0; // 0 until the view has something to report

protected:
    ~KakudaiStageValue() = default;
};
