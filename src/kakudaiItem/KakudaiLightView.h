#pragma once
// HANABI's dark search views, which learn every frame whether the light of view 1 is on.
// A small interface so the item view can reach the view before every view class exists; views
// implement it next to `KakudaiBaseMC` and the item view finds it with a dynamic cast.
class KakudaiLightView {
public:
    virtual void setLightFlg(int flg) = 0;

protected:
    ~KakudaiLightView() = default;
};
