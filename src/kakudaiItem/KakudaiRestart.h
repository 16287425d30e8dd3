#pragma once
// KAIMONO's shop view 2, whose puzzle starts over (`restartStep`) after one talk of the stage.
// A small interface so the item view can reach the view before every view class exists; views
// implement it next to `KakudaiBaseMC` and the item view finds it with a dynamic cast.
class KakudaiRestart {
public:
    virtual void restartStep() = 0;

protected:
    ~KakudaiRestart() = default;
};
