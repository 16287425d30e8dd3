#pragma once
// Zoom view 2 of BIRD: the finder of grandfather's old camera, looking at a wide picture of the pond.
// Dark until the lid of view 1 is off (`gimicClear`); then two arrows held down pan the picture six
// points a frame within its limits, and a ball dragged along the bar focuses it: every tick of the
// ball away from the focus point shows more of the blurred picture and enlarges both. In focus with
// the picture panned onto the pair of birds, a release of an arrow or of the ball solves the stage.
// The touches only record; the frame loop acts. Glossary: anten dark, pint focus, memori tick.
#include "kakudaiItem/KakudaiHub.h"
#include "kakudaiItem/ZoomDriver.h"

class BIRD_KAKUDAI_2_MC : public ZoomDriver, public KakudaiHub {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_ANTEN = 1;
    static constexpr int STEP_TAIKI = 2;
    static constexpr double MOVE_STEP = 6;                // points a frame while an arrow is held
    static constexpr double RESTRICT_PHOTO_RIGHT = -1338; // the pictures' x, panned furthest right
    static constexpr double RESTRICT_PHOTO_LEFT = -168;   // and furthest left
    static constexpr double CLEAR_LEFT = -270;            // the sharp picture's x that solves, both included
    static constexpr double CLEAR_RIGHT = -240;
    static constexpr double ALPHA_STEP = 0.06; // a tick of focus
    static constexpr double SCALE_STEP = 0.05;
    static constexpr double VIEW_CENTRE_X = 320; // the item view's picture place in stage points

    using ZoomDriver::ZoomDriver;

    void init() override;
    void play_loop() override;
    void gimicClear() override;

    int getStep() const { return animStat; }
    int getLevel() const { return level; }
    // Half up: 2.5 ticks is 3.
    static int levelOf(int distance, int oneMemori);

private:
    enum Scroll { NONE, DOWN, MOVE, UP, OUT };

    void bindArrow(rt::Node& arrow, int held);
    void pan();
    void scroll(Scroll event, double touchX);
    void focus();
    void judge();
    rt::Node* child(const char* name) const { return childByName(name); }

    int animStat = STEP_ANTEN;
    int buttonFlg = 0;       // 0 none, 1 right, 2 left held
    Scroll scrollFlg = NONE; // the bar's event since the last frame
    double mousePoint = 0;   // its touch, in points right of the view's centre
    int pintFlg = 0;         // 1 while the ball is held
    int level = 0;           // ticks from the focus point
    int oneMemori = 1;
    int clearMemori = 0;
    int restrictLeft = 0;
    int restrictRight = 0;
};
