#include "stage/CoverFade.h"

#include "runtime/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The black cover of a stage's own game, frame by frame, at the paces the games use: the frame it
// reaches black (where the owner changes the scene), the frames it holds, the frame it is clear.
TEST(CoverFadeTest, TheCoverDarkensHoldsAndLiftsAtItsPace) {
    struct Case {
        const char* name;
        CoverFade::Pace pace;
        int blackAt;             // frames from the start
        int clearAt;             // frames from the start
        std::vector<double> top; // the opacity of the first frames
    } const cases[] = {
        {"a retry: 0.1 a frame, 9 held", {0.1, 9, 0.1}, 10, 10 + 9 + 11, {0.1, 0.2, 0.3}},
        {"a reveal: 0.04 in, 14 held, 0.05 out", {0.04, 14, 0.05}, 25, 25 + 14 + 21, {0.04, 0.08, 0.12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sheet = std::make_shared<rt::Node>();
        sheet->setVisible(false);
        CoverFade fade(c.pace);
        EXPECT_FALSE(fade.running());
        EXPECT_EQ(fade.step(), CoverFade::Event::None); // idle: nothing
        fade.start(sheet->handle());
        EXPECT_TRUE(sheet->visible());
        EXPECT_EQ(sheet->alpha(), 0);
        std::vector<CoverFade::Event> events;
        std::vector<double> alphas;
        for (int frame = 1; frame <= c.clearAt + 2; ++frame) {
            events.push_back(fade.step());
            alphas.push_back(sheet->alpha());
        }
        for (std::size_t i = 0; i < c.top.size(); ++i)
            EXPECT_NEAR(alphas[i], c.top[i], 1e-9);
        for (int frame = 1; frame <= c.clearAt + 2; ++frame) {
            const CoverFade::Event expected = frame == c.blackAt   ? CoverFade::Event::Black
                                              : frame == c.clearAt ? CoverFade::Event::Clear
                                                                   : CoverFade::Event::None;
            EXPECT_EQ(events[frame - 1], expected) << "frame " << frame;
            if (frame >= c.blackAt && frame <= c.blackAt + c.pace.hold) {
                EXPECT_EQ(alphas[frame - 1], 1) << "frame " << frame;
            }
        }
        EXPECT_LT(alphas[c.blackAt + c.pace.hold], 1); // the first frame of the lift
        EXPECT_NEAR(alphas[c.clearAt - 2], 0, 1e-9);   // clear, and still shown, one frame
        EXPECT_FALSE(sheet->visible());
        EXPECT_EQ(sheet->alpha(), 1);
        EXPECT_FALSE(fade.running());
    }
}

} // namespace
