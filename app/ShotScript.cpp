/*
 * Turns script text into commands and plays them in order on a Player. Parsing splits a line into
 * words, picks the command by its first word and has a LineReader check the operands; a failure is
 * thrown with the file and line. Playing knows nothing of the session: it only calls the Player,
 * which moves the touch, advances the loop or takes a picture. A run on a session first asks
 * ShotView about the views, then plays through a StagePlayer and returns the paths that one
 * collected.
 */
#include "ShotScript.h"

#include "SelectScene.h"
#include "ShotView.h"
#include "runtime/FileText.h"
#include "runtime/Png.h"
#include "system/SceneController.h"

#include <cctype>
#include <charconv>
#include <memory>
#include <sstream>

namespace {

// Longest wait or drag a script may ask for: ten minutes of play at 24 fps.
constexpr int kMaxFrames = 24 * 600;

// Splits at whitespace, so repeated spaces and a carriage return at the line's end make no extra
// words, and a blank line gives an empty list. No word in the result is empty.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Checks and converts the operands of one line. It refers to the caller's words without copying
// them, so they must outlive it. Index 0 is the command itself, and the readers do not check their
// index: call expectCount first.
class LineReader {
public:
    LineReader(const std::vector<std::string>& words, std::string where)
        : m_words(words), m_where(std::move(where)) {}

    // Being [[noreturn]], it lets parseLine end with a call to it instead of a return value.
    [[noreturn]] void fail(const std::string& message) const {
        throw std::runtime_error(m_where + ": " + message);
    }
    // The count includes the command: "wait 24" is two words.
    void expectCount(std::size_t n, const char* usage) const {
        if (m_words.size() != n) fail(std::string("expected '") + usage + "'");
    }
    double number(std::size_t i) const {
        double v = 0;
        const std::string& w = m_words[i];
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), v);
        // The whole word must be used: "12px" converts to 12 but stops at 'p', so it is refused.
        // Negative and fractional values pass.
        if (error != std::errc{} || end != w.data() + w.size()) fail("'" + w + "' is not a number");
        return v;
    }
    int frames(std::size_t i) const {
        int v = 0;
        const std::string& w = m_words[i];
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), v);
        // With kMaxFrames at 14400, "0", "14401" and "24.5" all fail here, the last because the
        // integer stops at the dot. The lower limit also keeps press from dividing by zero.
        if (error != std::errc{} || end != w.data() + w.size() || v < 1 || v > kMaxFrames)
            fail("'" + w + "' is not a frame count from 1 to " + std::to_string(kMaxFrames));
        return v;
    }
    int storyNo(std::size_t i) const {
        int v = 0;
        const std::string& w = m_words[i];
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), v);
        // Only the lower limit is checked; parsing has no game to ask which stories exist.
        if (error != std::errc{} || end != w.data() + w.size() || v < 1)
            fail("'" + w + "' is not a story number");
        return v;
    }
    std::string mode(std::size_t i) const {
        const std::string& w = m_words[i];
        if (w != "normal" && w != "add") fail("mode '" + w + "' is neither 'normal' nor 'add'");
        return w;
    }
    std::string shotName(std::size_t i) const {
        const std::string& w = m_words[i];
        // The cast is needed because isalnum is undefined for negative char values. Refusing '/'
        // and '.' keeps the picture directly in the output folder.
        for (char c : w)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
                fail("shot name '" + w + "' may hold only letters, digits, '_' and '-'");
        return w;
    }
    std::string viewName(std::size_t i) const {
        // Checks the form of the name only; whether the game has such a view is asked in `run`,
        // where there is a session.
        const std::string& w = m_words[i];
        if (!ShotView::parse(w)) fail("view '" + w + "' is not a zoom view's class name (TAG_KAKUDAI_N_MC)");
        return w;
    }

private:
    const std::vector<std::string>& m_words;
    std::string m_where;
};

// Needs at least one word, which `parse` ensures by skipping blank lines. The command's `where`
// stays empty here and is filled in by the caller.
ShotScript::Command parseLine(const std::vector<std::string>& w, const LineReader& r) {
    using Kind = ShotScript::Command::Kind;
    const std::string& verb = w[0];
    if (verb == "wait") {
        r.expectCount(2, "wait FRAMES");
        return {.kind = Kind::Wait, .frames = r.frames(1), .from = {}, .to = {}, .name = {}};
    }
    if (verb == "tap") {
        r.expectCount(3, "tap X Y");
        return {.kind = Kind::Tap, .frames = 0, .from = {r.number(1), r.number(2)}, .to = {}, .name = {}};
    }
    if (verb == "drag") {
        r.expectCount(6, "drag X1 Y1 X2 Y2 MOVES");
        return {.kind = Kind::Drag,
                .frames = r.frames(5),
                .from = {r.number(1), r.number(2)},
                .to = {r.number(3), r.number(4)},
                .name = {}};
    }
    if (verb == "shot") {
        r.expectCount(2, "shot NAME");
        return {.kind = Kind::Shot, .frames = 0, .from = {}, .to = {}, .name = r.shotName(1)};
    }
    if (verb == "confirm") {
        r.expectCount(3, "confirm NO MODE");
        // The operands are read in the order of the fields, not of the line: with both wrong, the
        // mode is reported before the story number.
        return {.kind = Kind::Confirm,
                .frames = 0,
                .from = {},
                .to = {},
                .name = r.mode(2),
                .storyNo = r.storyNo(1)};
    }
    if (verb == "view") {
        r.expectCount(2, "view CLASS");
        return {.kind = Kind::View, .frames = 0, .from = {}, .to = {}, .name = r.viewName(1)};
    }
    r.fail("unknown command '" + verb + "' (expected wait, tap, drag, shot, confirm or view)");
}

// Plays a tap or a drag as one touch. A tap takes two frames, a drag its number of moves plus two:
// "drag 100 600 500 600 8" takes ten.
void press(ShotScript::Player& player, const ShotScript::Command& c) {
    const bool drag = c.kind == ShotScript::Command::Kind::Drag;
    player.down(c.from);
    player.frames(1);
    // Starts at 1 because the press itself was at the start point; for a tap the condition is
    // false at once.
    for (int i = 1; drag && i <= c.frames; ++i) {
        // Without the cast the integer division would give 0 until the last move. In the drag from
        // x 100 to 500 with 8 moves, the first t is 0.125 and x is 150; the last t is 1, the end
        // point.
        const double t = static_cast<double>(i) / c.frames;
        player.move({c.from.x + (c.to.x - c.from.x) * t, c.from.y + (c.to.y - c.from.y) * t});
        player.frames(1);
    }
    player.up(drag ? c.to : c.from);
    player.frames(1);
}

// game_shot's player: the session's stage and loop, shots by the renderer.
class StagePlayer : public ShotScript::Player {
public:
    // Keeps references to the session and the renderer, so both must outlive the player.
    StagePlayer(GameSession& session, const rt::Renderer& renderer, std::filesystem::path outDir)
        : m_session(session), m_renderer(renderer), m_outDir(std::move(outDir)) {}

    void down(rt::Point p) override { m_session.stage().pointerDown(0, p); }
    void move(rt::Point p) override { m_session.stage().pointerMove(0, p); }
    void up(rt::Point p) override { m_session.stage().pointerUp(0, p); }
    void frames(int n) override { m_session.loop().frames(n); }
    void shot(const std::string& name) override {
        // Two shots with the same name give the same path, listed twice. Taking a picture does not
        // advance the loop, so it shows the stage as the previous command left it.
        m_written.push_back(m_outDir / (name + ".png"));
        rt::Png::write(m_renderer.render(m_session.stage()), m_written.back());
    }
    void confirm(const ShotScript::Command& c) override {
        // The cast gives null when the start scene is not a SelectScene, for example if the script
        // has not waited long enough to reach it.
        auto* selection = dynamic_cast<SelectScene*>(m_session.game().sceneController->getStartScene());
        if (!selection) throw std::runtime_error("confirm: no stage selection is running");
        selection->confirmCallBackfunc(c.storyNo, c.name);
    }
    void view(const ShotScript::Command& c) override {
        // Assignment alone would build the new view while the old one was still on Main and
        // listening to the loop.
        m_view.reset(); // the item view shown before goes first
        m_view = std::make_unique<ShotView>(m_session, c.name);
    }
    const std::vector<std::filesystem::path>& written() const { return m_written; }

private:
    GameSession& m_session;
    const rt::Renderer& m_renderer;
    std::filesystem::path m_outDir;
    std::vector<std::filesystem::path> m_written;
    std::unique_ptr<ShotView> m_view;
};

} // namespace

void ShotScript::Player::confirm(const Command&) {
    throw std::runtime_error("confirm: this player reaches no selection");
}

void ShotScript::Player::view(const Command& c) {
    throw std::runtime_error(c.where + ": this player shows no zoom views");
}

ShotScript ShotScript::parse(std::string_view text, const std::string& fileName) {
    ShotScript script;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts skipped lines as well, so the number in a message matches the line in the file.
        ++number;
        const std::vector<std::string> w = words(line);
        // Only the first word is tested: an indented '#' line is skipped, but a remark after a
        // command counts as extra words and fails.
        if (w.empty() || w[0][0] == '#') continue;
        const std::string where = fileName + ":" + std::to_string(number);
        script.m_commands.push_back(parseLine(w, LineReader(w, where)));
        script.m_commands.back().where = where;
    }
    return script;
}

ShotScript ShotScript::load(const std::filesystem::path& path) {
    const auto text = rt::readFileText(path);
    if (!text) throw std::runtime_error(path.string() + ": cannot read the script");
    return parse(*text, path.string());
}

void ShotScript::play(Player& player) const {
    for (const Command& c : m_commands) {
        switch (c.kind) {
        case Command::Kind::Wait:
            player.frames(c.frames);
            break;
        case Command::Kind::Tap:
        case Command::Kind::Drag:
            press(player, c);
            break;
        case Command::Kind::Shot:
            player.shot(c.name);
            break;
        case Command::Kind::Confirm:
            player.confirm(c);
            break;
        case Command::Kind::View:
            player.view(c);
            break;
        }
    }
}

std::vector<std::filesystem::path> ShotScript::run(GameSession& session, const rt::Renderer& renderer,
                                                   const std::filesystem::path& outDir) const {
    // Goes through the whole script first, so a refused view on the last line stops the run before
    // any picture is written.
    for (const Command& c : m_commands)
        if (c.kind == Command::Kind::View)
            if (const std::string why = ShotView::refusal(session, c.name); !why.empty())
                throw std::runtime_error(c.where + ": " + why);
    StagePlayer player(session, renderer, outDir);
    play(player);
    // The list is copied out before the player is destroyed; its destruction also closes the last
    // view, while the session still exists.
    return player.written();
}
