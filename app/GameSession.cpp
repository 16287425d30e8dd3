/*
 * Builds a running game from a GameSessionDef and passes the window's events on to it. The
 * constructor fills a MainDef step by step, lets `adjust` change it, creates Main from it, and
 * only then sets up the web view and error panel layers, which need Main's context. Main receives
 * plain pointers to the loop, stage, HTTP client and audio, so these members of the session must
 * outlive it. The two parsers turn command-line text into a value, or nullopt when it does not
 * fit.
 */
#include "GameSession.h"

#include "Main.h"
#include "lib/MyUtil.h"
#include "platform/AdServerHttp.h"
#include "platform/CurlHttpClient.h"
#include "platform/FakeHttpClient.h"
#include "platform/WebViewLayer.h"
#include "platform/XdgBrowserOpener.h"
#include "platform/XdgStorageFolder.h"
#include "runtime/FontMetrics.h"
#include "runtime/TextField.h"
#include "system/SqlErrorPanelClip.h"

#include <charconv>

namespace {

// A replayable session's server never answers: with nothing scripted, every request stays silent.
std::unique_ptr<platform::HttpClient> makeHttp(rt::Loop& loop, const GameSessionDef& def) {
    // The first match wins: a given factory is used even in a replayable session, and `replayable`
    // overrides `server`.
    if (def.http) return def.http(loop);
    if (def.replayable) return std::make_unique<platform::FakeHttpClient>(loop);
    if (def.server) return std::make_unique<platform::CurlHttpClient>(loop);
    return platform::AdServerHttp::embedded(loop);
}

} // namespace

std::optional<GameSessionDef> parseDevice(std::string_view text) {
    GameSessionDef def;
    const char* end = text.data() + text.size();
    auto [afterWidth, e1] = std::from_chars(text.data(), end, def.screenWidth);
    // The end test comes before the dereference: for "1125" the first number stops at the end and
    // there is no character to read.
    if (e1 != std::errc{} || afterWidth == end || *afterWidth != 'x') return std::nullopt;
    auto [afterHeight, e2] = std::from_chars(afterWidth + 1, end, def.screenHeight);
    // The second number must use up the text, so "1125x2436px" fails; from_chars accepts a minus
    // sign, hence the test for positive sides.
    if (e2 != std::errc{} || afterHeight != end || def.screenWidth <= 0 || def.screenHeight <= 0)
        return std::nullopt;
    return def;
}

std::optional<std::string> parseServer(std::string_view text) {
    const bool plain =
        !text.empty() && text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                "0123456789.-:") == std::string_view::npos;
    // Without a colon both searches give npos and are equal, so a bare host passes; "a:1:2" gives
    // 1 and 3 and is refused.
    if (!plain || text.front() == '-' || text.find(':') != text.rfind(':')) return std::nullopt;
    return std::string(text);
}

// Main sets the stage's visible area itself, from the same screen size.
GameSession::GameSession(const GameSessionDef& def)
    : m_stage(std::make_shared<rt::Stage>(m_loop)), m_http(makeHttp(m_loop, def)),
      m_sqlPanel(std::make_shared<SqlErrorPanelClip>()) {
    // Set before any text field exists: fields keep the metrics they were made with.
    rt::TextMetrics::setDefaultMetrics(def.metrics ? def.metrics : std::make_shared<rt::FontMetrics>());
    MainDef game;
    game.loop = &m_loop;
    game.stage = m_stage.get();
    game.http = m_http.get();
    if (def.sound) m_sound = def.sound(m_loop);
    game.audio = m_sound ? m_sound.get() : &m_silent;
    game.storageFolder =
        def.saveFolder.empty() ? platform::XdgStorageFolder("hinatamichinoki").path() : def.saveFolder;
    if (def.services) game.services = def.services(m_loop);
    // A browser supplied by `services` is kept, even in a replayable session.
    if (!def.replayable && !game.services.browser)
        game.services.browser = std::make_shared<platform::XdgBrowserOpener>();
    if (def.server) game.domain = *def.server;
    game.screenWidth = def.screenWidth;
    game.screenHeight = def.screenHeight;
    game.sqlPanel = m_sqlPanel;
    if (def.replayable) {
        // Seeded before Main is made, so numbers drawn while it is being constructed repeat too.
        MyUtil::seedRandom(kReplaySeed);
        // The loop's clock is divided by 1000 to give milliseconds: at now() = 1500000 the result
        // is 1782864000000 + 1500.
        game.sources.unixMillis = [this] { return kReplayClock * 1000 + m_loop.now() / 1000; };
    }
    if (def.adjust) def.adjust(game);
    m_main = std::make_shared<Main>(std::move(game));
    m_stage->addChild(m_main);
    const GameContext& context = m_main->context();
    // Both lie on the stage, over the game: the web views just above it, under its pop-ups' cover;
    // the error panel on top of everything, the desktop's video overlay and the web views included.
    if (context.webViewLayer) {
        context.webViewLayer->lieAbove(m_main->handle());
        // The weak pointer keeps this callback from holding Main alive; once Main is gone the
        // answer is false.
        context.webViewLayer->setCovered([main = std::weak_ptr<Main>(m_main)] {
            const auto running = main.lock();
            return running && running->popUpOpen();
        });
    }
    m_sqlPanel->attach(*m_stage, m_loop, context.displayWidth, context.displayHeight,
                       [main = std::weak_ptr<Main>(m_main)] {
                           const auto running = main.lock();
                           return running && running->context().chudanFlg == 1;
                       });
}

GameSession::~GameSession() {
    // The stage lets go of Main first, so the reset can destroy it while the loop, HTTP client and
    // audio still exist.
    m_stage->removeChildren();
    m_main.reset();
}

GameContext& GameSession::game() {
    return m_main->context();
}

void GameSession::windowPaused() {
    m_main->onDeactivate();
}

void GameSession::windowResumed() {
    m_main->onActivate();
}

// Main is deactivated before it is told to exit. The session keeps its own pointer, so main() and
// game() still work afterwards.
void GameSession::windowClosed() {
    m_main->onDeactivate();
    m_main->onExiting();
    m_stage->removeChildren();
}
