#pragma once
// A lock view that reports being solved (`gimicClearFlg`): the item view's per-stage code reads it
// every puzzle frame, tells the lock's hub and sets the flag back to 0.
// A small interface so the item view can reach the view before every view class exists; views
// implement it next to `KakudaiBaseMC` and the item view finds it with a dynamic cast.
class KakudaiLock {
public:
    virtual int getGimicClearFlg() const = 0; // 1 once solved, until reset
    virtual void setGimicClearFlg(int flg) = 0;

protected:
    ~KakudaiLock() = default;
};
