#pragma once
// KINGYO's preparation state shared by its two zoom views (0 hose not fitted, 1 fitted, 2 water on):
// view 1 takes view 2's state when it is shown.
// A small interface so the item view can reach the view before every view class exists; views
// implement it next to `KakudaiBaseMC` and the item view finds it with a dynamic cast.
class KakudaiKingyoJunbi {
public:
    virtual int getKingyoJunbiFlg() const = 0;
    virtual void setKingyoJunbiFlg(int flg) = 0;

protected:
    ~KakudaiKingyoJunbi() = default;
};
