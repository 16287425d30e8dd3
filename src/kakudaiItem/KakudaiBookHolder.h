#pragma once
// TIME's hub view 1, which hides its book once view 5 reports it taken.
// A small interface so the item view can reach the view before every view class exists; views
// implement it next to `KakudaiBaseMC` and the item view finds it with a dynamic cast.
class KakudaiBookHolder {
public:
    virtual void changeBookVisible() = 0;

protected:
    ~KakudaiBookHolder() = default;
};
