#pragma once
// A live item clip that reacts to a tap on the item shown (TARO's bottle `onChangeBin`, DAGASHI's ice
// `onChangeIce`, SUMO's newspaper `onChangeShinbun`): each clip maps its own operation to this one.
// A small interface so the item view can reach the view before every view class exists; views
// implement it next to `KakudaiBaseMC` and the item view finds it with a dynamic cast.
class KakudaiLiveTap {
public:
    virtual int onLiveTap() = 0; // above 0: the tap finished the item (DAGASHI's last bite)

protected:
    ~KakudaiLiveTap() = default;
};
