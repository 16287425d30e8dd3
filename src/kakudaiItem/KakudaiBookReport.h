#pragma once
// TIME's view 5, which reports that its book was taken (`getBookFlg`).
// A small interface so the item view can reach the view before every view class exists; views
// implement it next to `KakudaiBaseMC` and the item view finds it with a dynamic cast.
class KakudaiBookReport {
public:
    virtual int getBookFlg() const = 0; // 1 once the book is taken, until reset
    virtual void setBookFlg(int flg) = 0;

protected:
    ~KakudaiBookReport() = default;
};
