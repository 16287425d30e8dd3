/*
 * Builds a `GameSession` on fakes and turns touches, time and lookups into calls on its loop,
 * stage and node tree. The session calls back for sound, HTTP and services, and those callbacks
 * keep pointers to the fakes, through which tests later script and read them. Touch primitives
 * deliver at once without a tick, while `tap` and `drag` add the frames in between. The wall clock
 * is computed from the loop's time, so it moves only as the loop does.
 */
#include "Harness.h"

#include "runtime/Clip.h"
#include "runtime/GridMetrics.h"
#include "runtime/NodeDebug.h"
#include "runtime/Png.h"
#include "runtime/Renderer.h"
#include "runtime/TextField.h"
#include "system/SceneController.h"

#include <algorithm>
#include <stdexcept>
#include <stdlib.h>

namespace {

// The full rate, and the upper limit for `frameCost`.
constexpr int GAME_FPS = GameSession::kFrameRate;

std::filesystem::path makeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hinata-harness-XXXXXX").string();
    // mkdtemp replaces the six X's in place, hence the writable string, and creates a folder of
    // its own for each harness.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("harness: cannot make a temporary save folder");
    return pattern;
}

// The ad server's answer for the video units, so that the scripted mediation starts, and a missing
// page for the own full-screen ad, so that the title is free at once rather than under the ad's
// loading for 3 s; any other request stays silent unless the test scripts it.
std::optional<platform::FakeHttpClient::Reply> defaultPages(const platform::HttpRequest& request) {
    if (request.url.find("/app_cm/300x250_disp_ver2.php?") != std::string::npos)
        return platform::FakeHttpClient::answer("", 404);
    if (request.url.find("/api_v1/get_max.php?") == std::string::npos) return std::nullopt;
    // The body reads "max_re_and=test-reward-unit&max_in_and=test-inter-unit".
    return platform::FakeHttpClient::answer("max_re_and=" + std::string(Harness::REWARD_UNIT) +
                                            "&max_in_and=" + Harness::INTER_UNIT);
}

} // namespace

// The wall clock is given in seconds and kept in milliseconds: the default 1'782'864'000 becomes
// 1'782'864'000'000.
Harness::Harness(HarnessDef def)
    : m_saveFolder(def.saveFolder.empty() ? makeTempFolder() : def.saveFolder),
      m_keepSaveFolder(!def.saveFolder.empty()), m_wallBase(def.wallClock * 1000) {
    GameSessionDef session;
    session.screenWidth = def.screenWidth;
    session.screenHeight = def.screenHeight;
    session.saveFolder = m_saveFolder / "data";
    session.replayable = true;
    session.metrics = std::make_shared<rt::GridMetrics>();
    session.sound = [this](rt::Loop& loop) {
        auto audio = std::make_unique<rt::RecordingAudio>(loop);
        // The session takes ownership, but moving the unique_ptr does not move the object, so the
        // plain pointer stays good as long as the session lives.
        m_audio = audio.get();
        return audio;
    };
    session.http = [this](rt::Loop& loop) {
        auto http = std::make_unique<platform::FakeHttpClient>(loop);
        m_http = http.get();
        // Set before the client is handed over, so that even the game's first request finds its
        // answer.
        http->answerBy(defaultPages);
        return http;
    };
    // The fakes made here need the session's loop, which does not exist before this call; the
    // browser and the clipboard need none and are made with the harness.
    session.services = [this](rt::Loop& loop) {
        m_share = std::make_shared<platform::ScriptedShareSheet>(loop);
        m_textInput = std::make_shared<platform::ScriptedTextInput>(loop);
        m_extensions = std::make_shared<platform::ScriptedExtensionHost>(loop);
        m_max = std::make_shared<ScriptedMax>(loop);
        m_extensions->provide("jp.tarnwillow.Max", m_max);
        platform::Services services;
        services.browser = m_browser;
        services.share = m_share;
        services.clipboard = m_clipboard;
        services.textInput = m_textInput;
        services.extensions = m_extensions;
        return services;
    };
    session.adjust = [this, adjust = std::move(def.adjust)](MainDef& game) {
        // Loop time is in microseconds: 2 s into the run `clock.now() / 1000` adds 2000 ms to the
        // base.
        game.sources.unixMillis = [this, &clock = *game.loop] { return m_wallBase + clock.now() / 1000; };
        // Random choices take the lowest value, so that runs repeat exactly.
        game.sources.random = [](int min, int) { return min; };
        // Runs last, so a test can replace the clock and the random source set above.
        if (adjust) adjust(game);
    };
    m_session = std::make_unique<GameSession>(session);
}

Harness::~Harness() {
    // The session goes first, so that the game is finished with its save folder before the folder
    // is removed. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    m_session.reset();
    if (m_keepSaveFolder) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_saveFolder, ignored);
}

void Harness::frames(int n) {
    loop().frames(n);
}

void Harness::ms(int t) {
    // Widened before the multiplication: a 32-bit int would overflow from 2'147'484 ms on.
    loop().advanceBy(static_cast<rt::Micros>(t) * 1000);
}

// The condition is tested before each tick and once more after the last, so one that already holds
// costs no frame, and with `maxFrames` 0 it is simply tested once.
bool Harness::until(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        loop().frames(1);
    }
    return pred();
}

bool Harness::reach(const std::string& sceneClass, int maxFrames) {
    return until(
        [&] {
            const SceneController& scenes = *game().sceneController;
            // Both halves are needed: the scene's class alone can match while the loading curtain
            // still lies over it.
            return scenes.getStartSceneClass() == sceneClass && !scenes.loading->parent();
        },
        maxFrames);
}

bool Harness::untilOverWire(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames && !pred(); ++i) {
        loop().waitForPost(std::chrono::milliseconds(25));
        loop().runPending();
        loop().frames(1);
    }
    return pred();
}

// Takes no tick. Callers add frames themselves where the game has to read this event before the
// next one.
void Harness::down(rt::Point p, int id) {
    stage().pointerDown(id, p);
    loop().runPending();
}

void Harness::move(rt::Point p, int id) {
    stage().pointerMove(id, p);
    loop().runPending();
}

void Harness::leaveWindow() {
    stage().pointerLeftWindow();
    loop().runPending();
}

void Harness::type(const std::string& text) {
    m_textInput->type(text);
    loop().runPending();
}

void Harness::erase() {
    m_textInput->erase();
    loop().runPending();
}

void Harness::confirm() {
    m_textInput->confirm();
    loop().runPending();
}

void Harness::up(rt::Point p, int id) {
    stage().pointerUp(id, p);
    loop().runPending();
}

void Harness::tap(const std::string& path) {
    tap(at(path));
}

void Harness::tap(const rt::Node& node) {
    // The centre is fixed before the press, so a node that moves during the frame in between is
    // still released where it was pressed. Nothing checks that the node is visible; the touch goes
    // to its place either way.
    const rt::Rect box = node.boundsIn(nullptr);
    const rt::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    down(centre);
    frames(1);
    up(centre);
    frames(1);
}

void Harness::click(const rt::Node& node) {
    tap(node);
    frames(1);
}

void Harness::drag(rt::Point from, rt::Point to, int steps) {
    down(from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        // The last move lands exactly on `to`: from x 0 to 100 in 4 steps gives 25, 50, 75, 100.
        // With `steps` 0 the loop is skipped and nothing is divided.
        move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        frames(1);
    }
    up(to);
    frames(1);
}

void Harness::deactivate() {
    main().onDeactivate();
}

void Harness::activate() {
    main().onActivate();
}

void Harness::wallClock(std::int64_t unixSeconds) {
    // Takes off the time already run, so the clock reads the given value now. At 5 s of loop time,
    // setting 1000 gives a base of 995'000 ms, and adding the 5000 gives 1'000'000.
    m_wallBase = unixSeconds * 1000 - loop().now() / 1000;
}

void Harness::frameCost(rt::Micros cost) {
    // A cost of 50'000 gives 20 ticks a second. Costs above a second divide to 0, which the clamp
    // raises to 1.
    const int rate = cost <= 0 ? GAME_FPS : static_cast<int>(1'000'000 / cost);
    loop().setFrameRate(std::clamp(rate, 1, GAME_FPS));
}

rt::Node* Harness::find(const std::string& path) const {
    return rt::NodeDebug::find(main(), path).node;
}

rt::Node& Harness::at(const std::string& path) const {
    rt::FindResult found = rt::NodeDebug::find(main(), path);
    if (!found.node) throw std::runtime_error("no node at \"" + path + "\"\n" + found.error);
    return *found.node;
}

std::string Harness::text(const std::string& path) const {
    auto* field = dynamic_cast<rt::TextField*>(&at(path));
    if (!field) throw std::runtime_error("\"" + path + "\" is not a text field");
    return field->text();
}

int Harness::frame(const std::string& path) const {
    auto* clip = dynamic_cast<rt::Clip*>(&at(path));
    if (!clip) throw std::runtime_error("\"" + path + "\" is not a clip");
    return clip->currentFrame();
}

std::string Harness::label(const std::string& path) const {
    auto* clip = dynamic_cast<rt::Clip*>(&at(path));
    if (!clip) throw std::runtime_error("\"" + path + "\" is not a clip");
    return clip->currentLabel();
}

bool Harness::shown(const std::string& path) const {
    rt::Node* node = find(path);
    if (!node || !node->isOnStage()) return false;
    // One hidden or fully transparent ancestor is enough to hide the node, so the whole chain up
    // to the root is checked.
    for (rt::Node* n = node; n; n = n->parent())
        if (!n->visible() || n->alphaMilli() <= 0) return false;
    const rt::Rect box = node->boundsIn(nullptr);
    const rt::Rect view = stage().visibleArea();
    // A node without an area counts as in view, since it has no box to compare. Otherwise the
    // boxes must overlap: one that ends at x 0 beside a view starting at 0 is not shown.
    return box.width <= 0 || box.height <= 0 ||
           (box.x < view.right() && view.x < box.right() && box.y < view.bottom() && view.y < box.bottom());
}

// A start line reads "<ms> start #<channel> <sound> from <ms> vol <gain>".
int Harness::soundStarts(const std::string& sound) const {
    // The spaces on both sides make the match exact: "SE_TAP" does not count a longer name that
    // starts with it.
    const std::string name = " " + sound + " ";
    // `audio()` returns a copy, so both iterators have to come from this one vector.
    const auto lines = audio();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(" start ") != std::string::npos && line.find(name) != std::string::npos;
    }));
}

rt::Bitmap Harness::screenshot() const {
    return rt::Renderer().render(stage());
}

void Harness::screenshot(const std::filesystem::path& png) const {
    rt::Png::write(screenshot(), png);
}

std::string Harness::dumpTree() const {
    return rt::NodeDebug::dumpTree(main());
}
