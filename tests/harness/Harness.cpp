#include "Harness.h"

#include "runtime/Clip.h"
#include "runtime/NodeDebug.h"
#include "runtime/Png.h"
#include "runtime/Renderer.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <stdexcept>
#include <stdlib.h>

namespace {

constexpr int GAME_FPS = 24;

std::filesystem::path makeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hinata-harness-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("harness: cannot make a temporary save folder");
    return pattern;
}

} // namespace

Harness::Harness(HarnessDef def)
    : m_saveFolder(def.saveFolder.empty() ? makeTempFolder() : def.saveFolder),
      m_keepSaveFolder(!def.saveFolder.empty()), m_loop(GAME_FPS),
      m_stage(std::make_shared<rt::Stage>(m_loop)), m_http(m_loop), m_audio(m_loop),
      m_wallBase(def.wallClock * 1000), m_share(std::make_shared<platform::ScriptedShareSheet>(m_loop)),
      m_textInput(std::make_shared<platform::ScriptedTextInput>(m_loop)),
      m_extensions(std::make_shared<platform::ScriptedExtensionHost>(m_loop)) {
    MainDef game;
    game.loop = &m_loop;
    game.stage = m_stage.get();
    game.http = &m_http;
    game.audio = &m_audio;
    game.storageFolder = m_saveFolder / "data";
    game.sources.unixMillis = [this] { return m_wallBase + m_loop.now() / 1000; };
    game.sources.random = [](int min, int) { return min; };
    game.screenWidth = def.screenWidth;
    game.screenHeight = def.screenHeight;
    game.services.browser = m_browser;
    game.services.share = m_share;
    game.services.clipboard = m_clipboard;
    game.services.textInput = m_textInput;
    game.services.extensions = m_extensions;
    if (def.adjust) def.adjust(game);
    m_main = std::make_shared<Main>(std::move(game));
    m_stage->addChild(m_main);
}

Harness::~Harness() {
    m_stage->removeChildren();
    m_main.reset();
    if (m_keepSaveFolder) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_saveFolder, ignored);
}

void Harness::frames(int n) {
    m_loop.frames(n);
}

void Harness::ms(int t) {
    m_loop.advanceBy(static_cast<rt::Micros>(t) * 1000);
}

bool Harness::until(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        m_loop.frames(1);
    }
    return pred();
}

void Harness::down(rt::Point p, int id) {
    m_stage->pointerDown(id, p);
    m_loop.runPending();
}

void Harness::move(rt::Point p, int id) {
    m_stage->pointerMove(id, p);
    m_loop.runPending();
}

void Harness::leaveWindow() {
    m_stage->pointerLeftWindow();
    m_loop.runPending();
}

void Harness::type(const std::string& text) {
    m_textInput->type(text);
    m_loop.runPending();
}

void Harness::erase() {
    m_textInput->erase();
    m_loop.runPending();
}

void Harness::confirm() {
    m_textInput->confirm();
    m_loop.runPending();
}

void Harness::up(rt::Point p, int id) {
    m_stage->pointerUp(id, p);
    m_loop.runPending();
}

void Harness::tap(const std::string& path) {
    tap(at(path));
}

void Harness::tap(const rt::Node& node) {
    const rt::Rect box = node.boundsIn(nullptr);
    const rt::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    down(centre);
    frames(1);
    up(centre);
    frames(1);
}

void Harness::drag(rt::Point from, rt::Point to, int steps) {
    down(from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        frames(1);
    }
    up(to);
    frames(1);
}

void Harness::deactivate() {
    m_main->onDeactivate();
}

void Harness::activate() {
    m_main->onActivate();
}

void Harness::wallClock(std::int64_t unixSeconds) {
    m_wallBase = unixSeconds * 1000 - m_loop.now() / 1000;
}

void Harness::frameCost(rt::Micros cost) {
    const int rate = cost <= 0 ? GAME_FPS : static_cast<int>(1'000'000 / cost);
    m_loop.setFrameRate(std::clamp(rate, 1, GAME_FPS));
}

rt::Node* Harness::find(const std::string& path) const {
    return rt::NodeDebug::find(*m_main, path).node;
}

rt::Node& Harness::at(const std::string& path) const {
    rt::FindResult found = rt::NodeDebug::find(*m_main, path);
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
    for (rt::Node* n = node; n; n = n->parent())
        if (!n->visible() || n->alphaMilli() <= 0) return false;
    const rt::Rect box = node->boundsIn(nullptr);
    const rt::Rect view = m_stage->visibleArea();
    return box.width <= 0 || box.height <= 0 ||
           (box.x < view.right() && view.x < box.right() && box.y < view.bottom() && view.y < box.bottom());
}

rt::Bitmap Harness::screenshot() const {
    return rt::Renderer().render(*m_stage);
}

void Harness::screenshot(const std::filesystem::path& png) const {
    rt::Png::write(screenshot(), png);
}

std::string Harness::dumpTree() const {
    return rt::NodeDebug::dumpTree(*m_main);
}
