#pragma once
// A hub view whose content a lock opens: `gimicClear` plays its opening and shows what lies inside.
// Called by the item view's per-stage code when the hub's lock reports that it is solved.
// A small interface so the item view can reach the view before every view class exists; views
// implement it next to `KakudaiBaseMC` and the item view finds it with a dynamic cast.
class KakudaiHub {
public:
    virtual void gimicClear() = 0;

protected:
    ~KakudaiHub() = default;
};
