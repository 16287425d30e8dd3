/*
 * Checks play scripts in two stages: first the parser alone, by the commands it yields or the
 * message it throws, then whole scripts on a real game session. The fixture gives each of those
 * runs its own output folder with a save folder inside, and run() parses a text, plays it on the
 * session and returns the paths of the pictures written. The results are read from the session's
 * tick count, its scene and the PNG files. Errors come as std::runtime_error, whose text the tests
 * compare.
 */
#include "ShotScript.h"

#include "Main.h"
#include "Tables.h"
#include "harness/TestProgram.h"
#include "lib/Pro.h"
#include "runtime/Png.h"
#include "shots/ShotSave.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using Kind = ShotScript::Command::Kind;

// Returns "" when the text parses. The table below then finds no expected text in it, so a bad
// line that is wrongly accepted fails its case.
std::string parseError(const std::string& text) {
    try {
        ShotScript::parse(text, "s.txt");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(ShotScript, ReadsEveryCommand) {
    // Seven lines give five commands: the comment and the blank line leave nothing behind, and
    // neither the indent before "tap" nor the carriage return after it reaches the values.
    const ShotScript script = ShotScript::parse(
        "# a comment\n\nwait 24\n  tap 320 900.5\r\ndrag 1 2 3 4 5\nshot a_b-1\nconfirm 3 add\n", "s.txt");
    const auto& c = script.commands();
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].frames, 24);
    EXPECT_EQ(c[1].kind, Kind::Tap);
    EXPECT_EQ(c[1].from, (rt::Point{320, 900.5}));
    EXPECT_EQ(c[2].kind, Kind::Drag);
    EXPECT_EQ(c[2].from, (rt::Point{1, 2}));
    EXPECT_EQ(c[2].to, (rt::Point{3, 4}));
    // The frames field does double duty: it is the count of a wait and the number of moves of a
    // drag. In the same way name holds a shot's file name or a confirm's mode.
    EXPECT_EQ(c[2].frames, 5);
    EXPECT_EQ(c[3].kind, Kind::Shot);
    EXPECT_EQ(c[3].name, "a_b-1");
    EXPECT_EQ(c[4].kind, Kind::Confirm);
    EXPECT_EQ(c[4].storyNo, 3);
    EXPECT_EQ(c[4].name, "add");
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
        {"confirm of no story", "confirm 0 normal", "s.txt:1: '0' is not a story number"},
        {"confirm of another mode", "confirm 2 replay", "mode 'replay' is neither 'normal' nor 'add'"},
        {"confirm without mode", "confirm 2", "expected 'confirm NO MODE'"},
        {"unknown", "jump 3", "s.txt:1: unknown command 'jump'"},
        {"view without name", "view", "s.txt:1: expected 'view CLASS'"},
        {"view of a stage clip", "view STAGE_FRIEND",
         "s.txt:1: view 'STAGE_FRIEND' is not a zoom view's class"},
        {"view beyond eight", "view FRIEND_KAKUDAI_9_MC", "is not a zoom view's class name"},
        {"line count skips nothing", "# note\n\nwait 1\nbogus", "s.txt:4: unknown command 'bogus'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(parseError(c.text).find(c.expected), std::string::npos) << parseError(c.text);
    }
}

TEST(ShotScript, AMissingOrUnreadableFileIsNamed) {
    const std::string folder = ::testing::TempDir();
    // The second path exists but is a folder. On Linux a stream can open a folder and fail only
    // when it reads, so load() must notice failed reads as well as failed opens.
    for (const std::string& path : {std::string("/nonexistent/s.txt"), folder}) {
        SCOPED_TRACE(path);
        try {
            ShotScript::load(path);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), path + ": cannot read the script");
        }
    }
}

// On the game itself, on a new save: the title's start button at (320, 870) leads into stage 1.
class ShotScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so that tests of this fixture do not write into each
        // other's saves and pictures.
        m_out = TestProgram::ownTempDir(
            "shots-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, since TearDown did not run then; an
        // old before.png would break the checks that nothing was written.
        std::filesystem::remove_all(m_out);
        std::filesystem::create_directories(m_out / "save");
        open();
    }
    // Starts a session on whatever the save folder holds now. SetUp calls it on an empty folder; a
    // test that needs a prepared save drops the session, writes the save and calls it again.
    void open() {
        GameSessionDef def;
        def.saveFolder = m_out / "save";
        def.replayable = true;
        m_session = std::make_unique<GameSession>(def);
    }
    void TearDown() override {
        // The session goes first, so that it is gone before its save folder is deleted.
        m_session.reset();
        std::filesystem::remove_all(m_out);
    }

    // The name "s.txt" is only the label that messages carry; no such file is read.
    std::vector<std::filesystem::path> run(const std::string& script) {
        return ShotScript::parse(script, "s.txt").run(*m_session, m_renderer, m_out);
    }
    std::string scene() { return m_session->game().sceneController->getStartSceneClass(); }

    std::unique_ptr<GameSession> m_session;
    rt::Renderer m_renderer;
    std::filesystem::path m_out;
};

TEST_F(ShotScriptRun, TapsReachTheGameAndShotsAreWritten) {
    // The launch's own full-screen ad covers the title for 3 s, as its page never comes.
    const auto files = run("wait 90\nshot before\ntap 320 870\nwait 48\nshot after\n");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], m_out / "before.png");
    // The sum is 90 + 2 + 48 = 140, so the two shots take no ticks.
    EXPECT_EQ(m_session->loop().ticks(), 140u); // a tap takes a frame after its down and after its up
    EXPECT_EQ(scene(), "GameScene");
    const rt::Bitmap before = rt::Png::read(files[0]), after = rt::Png::read(files[1]);
    EXPECT_EQ(before.width(), 640);
    EXPECT_EQ(before.height(), 1120);
    // Guards against a shot that is written but does not follow the game: the tap changed the
    // scene, so the pictures must differ.
    EXPECT_NE(before, after);
}

// A view is checked against the game before the first step, so a script that names a view the game
// cannot show writes nothing.
TEST_F(ShotScriptRun, AViewTheGameCannotShowIsNamedWithItsLineAndNothingIsWritten) {
    const struct {
        const char* view;
        const char* expected;
    } cases[] = {
        {"FRIEND_KAKUDAI_8_MC", "s.txt:3: the game has no zoom view 'FRIEND_KAKUDAI_8_MC'"},
        {"NOSUCH_KAKUDAI_1_MC", "s.txt:3: the game has no zoom view 'NOSUCH_KAKUDAI_1_MC'"},
        {"HIMITSU_KAKUDAI_2_MC", "s.txt:3: stage HIMITSU plays: reach its views by playing it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        try {
            run(std::string("shot before\nwait 1\nview ") + c.view + "\nshot after\n");
            ADD_FAILURE() << "played";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
        EXPECT_FALSE(std::filesystem::exists(m_out / "before.png"));
        // The cases share one session, so a case that advanced it would also fail the ones after
        // it.
        EXPECT_EQ(m_session->loop().ticks(), 0u);
    }
}

// The box around the pixels in which two pictures of the same size differ; empty when equal.
rt::Rect differingBox(const rt::Bitmap& a, const rt::Bitmap& b) {
    // The box starts inside out: the first differing pixel sets all four sides, and right stays -1
    // when there is none.
    int left = a.width(), top = a.height(), right = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Four bytes per pixel, row after row: in a picture 640 wide, pixel (150, 440) starts
            // at (440 * 640 + 150) * 4 = 1127000. The second picture is read at the same index, so
            // it must be the same size.
            const std::size_t i = (static_cast<std::size_t>(y) * a.width() + x) * 4;
            if (std::equal(&a.pixels()[i], &a.pixels()[i] + 4, &b.pixels()[i])) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    // Both edges are inclusive, hence the + 1: columns 150 to 189 make a width of 40.
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left + 1),
            static_cast<double>(bottom - top + 1)};
}

// The item view of a played stage takes the script's touches: a tap on the first button of KAIDAN's
// lock, reached as docs/shots/kaidan_lock.txt reaches it, turns that button and nothing else; the play
// state holds the stage, whose items the item view shows.
TEST_F(ShotScriptRun, TheItemViewOfAPlayedStageTakesTheTaps) {
    // Needed before open(), whose assignment would build the new session while the old one still
    // lived on the same folder.
    m_session.reset();
    ShotSave::finishTutorial(m_out / "save", 37);
    open();
    std::ifstream file(std::filesystem::path(HINATA_SHOTS) / "kaidan_lock.txt");
    // A missing file gives an empty string here, and the two ASSERT_NE checks below then stop the
    // test.
    const std::string played{std::istreambuf_iterator<char>(file), {}};
    // Here the launch's ad is not answered and covers the title for 3 s; the script goes on from the
    // title's start button.
    const std::size_t start = played.find("tap 320 870\n"), lock = played.find("tap 170 460\n");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(lock, std::string::npos);
    // Takes the file's steps from the start button up to, but not including, the tap on the lock,
    // then makes that tap itself between two shots, so that the pictures differ only by what
    // happens from the tap on.
    run("wait 90\n" + played.substr(start, lock - start) + "shot before\ntap 170 460\nwait 8\nshot after\n");
    EXPECT_EQ(m_session->game().pro->getStageSelectNo(),
              m_session->game()._tables->getStageNoByTag("KAIDAN"));
    const rt::Rect changed =
        differingBox(rt::Png::read(m_out / "before.png"), rt::Png::read(m_out / "after.png"));
    EXPECT_GT(changed.width, 0);
    // The tap at (170, 460) is the centre of this square, whose far edges are 190 and 480. A
    // change outside it means that something else moved too.
    const rt::Rect button{150, 440, 40, 40}; // the first button, view centre (320, 550)
    EXPECT_GE(changed.x, button.x);
    EXPECT_GE(changed.y, button.y);
    EXPECT_LE(changed.x + changed.width, button.x + button.width);
    EXPECT_LE(changed.y + changed.height, button.y + button.height);
}

TEST_F(ShotScriptRun, ADragThatLeavesTheButtonDoesNotPressIt) {
    run("wait 30\ndrag 320 870 20 20 6\nwait 48\n");
    // Without the waits, 86 - 30 - 48 leaves 8 ticks for a drag of 6 moves.
    EXPECT_EQ(m_session->loop().ticks(), 86u);
    EXPECT_EQ(scene(), "TitleScene");
}

TEST_F(ShotScriptRun, AConfirmationOutsideTheSelectionIsAnError) {
    try {
        run("wait 30\nconfirm 2 normal\n");
        ADD_FAILURE() << "ran";
    } catch (const std::runtime_error& e) {
        // The line itself parses, so this error arises from the state of the game and carries no
        // file name or line number.
        EXPECT_EQ(std::string(e.what()), "confirm: no stage selection is running");
    }
}

} // namespace
