#include "ShotScript.h"

#include "runtime/Png.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Kind = ShotScript::Command::Kind;

std::string parseError(const std::string& text) {
    try {
        ShotScript::parse(text, "s.txt");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(ShotScript, ReadsEveryCommand) {
    const ShotScript script =
        ShotScript::parse("# a comment\n\nwait 24\n  tap 320 900.5\r\ndrag 1 2 3 4 5\nshot a_b-1\n", "s.txt");
    const auto& c = script.commands();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].frames, 24);
    EXPECT_EQ(c[1].kind, Kind::Tap);
    EXPECT_EQ(c[1].from, (rt::Point{320, 900.5}));
    EXPECT_EQ(c[2].kind, Kind::Drag);
    EXPECT_EQ(c[2].from, (rt::Point{1, 2}));
    EXPECT_EQ(c[2].to, (rt::Point{3, 4}));
    EXPECT_EQ(c[2].frames, 5);
    EXPECT_EQ(c[3].kind, Kind::Shot);
    EXPECT_EQ(c[3].name, "a_b-1");
}

TEST(ShotScript, BadLinesNameFileLineAndCause) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"wait without count", "wait", "s.txt:1: expected 'wait FRAMES'"},
        {"wait of words", "wait soon", "s.txt:1: 'soon' is not a frame count"},
        {"wait of zero", "wait 0", "s.txt:1: '0' is not a frame count"},
        {"wait too long", "wait 9999999", "is not a frame count from 1 to 14400"},
        {"tap short", "tap 1", "s.txt:1: expected 'tap X Y'"},
        {"tap of words", "tap x 2", "s.txt:1: 'x' is not a number"},
        {"drag short", "drag 1 2 3 4", "expected 'drag X1 Y1 X2 Y2 MOVES'"},
        {"shot into another folder", "shot ../../etc/x", "may hold only letters"},
        {"shot with a slash", "shot a/b", "may hold only letters"},
        {"unknown", "jump 3", "s.txt:1: unknown command 'jump'"},
        {"line count skips nothing", "# note\n\nwait 1\nbogus", "s.txt:4: unknown command 'bogus'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(parseError(c.text).find(c.expected), std::string::npos) << parseError(c.text);
    }
}

TEST(ShotScript, AMissingFileIsNamed) {
    EXPECT_THROW(ShotScript::load("/nonexistent/s.txt"), std::runtime_error);
}

class ShotScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        m_out = std::filesystem::path(::testing::TempDir()) /
                ("shots-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_out);
        std::filesystem::create_directories(m_out);
    }
    void TearDown() override { std::filesystem::remove_all(m_out); }

    std::string count() { return m_session.stage().childAt(0)->childAs<rt::TextField>("_countTxt")->text(); }

    GameSession m_session;
    rt::Renderer m_renderer;
    std::filesystem::path m_out;
};

TEST_F(ShotScriptRun, TapsReachTheDemoAndShotsAreWritten) {
    const auto files = ShotScript::parse("shot before\ntap 320 880\nshot after\n", "s.txt")
                           .run(m_session, m_renderer, m_out);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], m_out / "before.png");
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(m_session.loop().ticks(), 2u); // a tap takes a frame after its down and after its up
    const rt::Bitmap before = rt::Png::read(files[0]), after = rt::Png::read(files[1]);
    EXPECT_EQ(before.width(), 640);
    EXPECT_EQ(before.height(), 1120);
    EXPECT_NE(before, after);
}

TEST_F(ShotScriptRun, ADragThatLeavesTheButtonDoesNotCount) {
    ShotScript::parse("drag 320 880 20 20 6\n", "s.txt").run(m_session, m_renderer, m_out);
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(m_session.loop().ticks(), 8u);
}

TEST(GameSession, VisibleHeightFollowsTheScreen) {
    struct Case {
        const char* name;
        int width, height;
        double expected;
    };
    const Case cases[] = {
        {"the stage's own aspect", 640, 1120, 1120},
        {"a little taller", 750, 1334, 640.0 * 1334 / 750},
        {"very tall is capped", 1125, 2436, 1270},
        {"wider shows the stage whole", 1536, 2048, 1120},
        {"no size given", 0, 0, 1120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(GameSession::visibleHeight(c.width, c.height), c.expected);
    }
}

} // namespace
