#pragma once
// YOYO's pinball view 2: made playable by `changeStepTaiki`; reports the win in `yoyoJunbiFlg`.
// A small interface so the item view can reach the view before every view class exists; views
// implement it next to `KakudaiBaseMC` and the item view finds it with a dynamic cast.
class KakudaiPinball {
public:
    virtual void changeStepTaiki() = 0;
    virtual int getYoyoJunbiFlg() const = 0;
    virtual void setYoyoJunbiFlg(int flg) = 0;

protected:
    ~KakudaiPinball() = default;
};
