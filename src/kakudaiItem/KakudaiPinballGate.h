#pragma once
// YOYO's view 1: reports that the money was given (`pinBallJunbiFlg`) and learns that the pinball
// was won (`yoyoJunbiFlg`), which opens the yo-yo stall.
// A small interface so the item view can reach the view before every view class exists; views
// implement it next to `KakudaiBaseMC` and the item view finds it with a dynamic cast.
class KakudaiPinballGate {
public:
    virtual int getPinBallJunbiFlg() const = 0;
    virtual void setPinBallJunbiFlg(int flg) = 0;
    virtual void setYoyoJunbiFlg(int flg) = 0;

protected:
    ~KakudaiPinballGate() = default;
};
