#pragma once
// MUSHI's live insect cage (item 1), which shows the insect caught in a zoom view (1 to 3).
// A small interface so the item view can reach the view before every view class exists; views
// implement it next to `KakudaiBaseMC` and the item view finds it with a dynamic cast.
class KakudaiInsectCage {
public:
    virtual void setMushi(int no) = 0;

protected:
    ~KakudaiInsectCage() = default;
};
