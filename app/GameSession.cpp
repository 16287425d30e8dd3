#include "GameSession.h"

#include "Main.h"
#include "platform/CurlHttpClient.h"
#include "runtime/FontMetrics.h"
#include "runtime/TextField.h"
#include "system/SaveFolder.h"

#include <algorithm>

GameSession::GameSession(const GameSessionDef& def)
    : m_stage(std::make_shared<rt::Stage>(m_loop)), m_library(rt::Library::load({})) {
    // Set before any text field exists: fields keep the metrics they were made with.
    rt::TextMetrics::setDefaultMetrics(std::make_shared<rt::FontMetrics>());
    m_stage->setVisibleSize(rt::Stage::kWidth, visibleHeight(def.screenWidth, def.screenHeight));
    if (def.game)
        startGame(def);
    else
        start();
}

// Main sets the stage's visible area itself, from the same screen size.
void GameSession::startGame(const GameSessionDef& def) {
    m_http = std::make_unique<platform::CurlHttpClient>(m_loop);
    MainDef game;
    game.loop = &m_loop;
    game.stage = m_stage.get();
    game.http = m_http.get();
    if (def.sound) m_sound = def.sound(m_loop);
    game.audio = m_sound ? m_sound.get() : &m_silent;
    game.storageFolder = def.saveFolder.empty() ? SaveFolder::forApp("hinatamichinoki") : def.saveFolder;
    game.screenWidth = def.screenWidth;
    game.screenHeight = def.screenHeight;
    m_main = std::make_shared<Main>(std::move(game));
    m_stage->addChild(m_main);
}

GameSession::~GameSession() {
    m_stage->removeChildren();
    m_main.reset();
}

double GameSession::visibleHeight(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return rt::Stage::kHeight;
    const double tall = static_cast<double>(rt::Stage::kWidth) * screenHeight / screenWidth;
    return std::clamp(tall, static_cast<double>(rt::Stage::kHeight),
                      static_cast<double>(rt::Stage::kMaxVisibleHeight));
}

void GameSession::start() {
    m_demo = m_library.create("DemoScene");
    m_stage->addChild(m_demo);
    auto* button = m_demo->childAs<rt::Clip>("_tapBtn");
    button->addPointerListener(rt::PointerEvent::Type::Down,
                               [button](const rt::PointerEvent&) { button->showFrame("down"); });
    button->addPointerListener(rt::PointerEvent::Type::Leave,
                               [button](const rt::PointerEvent&) { button->showFrame("up"); });
    button->addPointerListener(rt::PointerEvent::Type::Up, [this](const rt::PointerEvent&) { countTap(); });
}

void GameSession::countTap() {
    m_demo->childAs<rt::TextField>("_countTxt")->setText(std::to_string(++m_taps));
}

void GameSession::windowPaused() {
    if (m_main) {
        m_main->onDeactivate();
        return;
    }
    if (auto* sun = m_demo->childAs<rt::Clip>("_sunMC")) sun->stop();
}

void GameSession::windowResumed() {
    if (m_main) {
        m_main->onActivate();
        return;
    }
    if (auto* sun = m_demo->childAs<rt::Clip>("_sunMC")) sun->play();
}

void GameSession::windowClosed() {
    if (m_main) {
        m_main->onDeactivate();
        m_main->onExiting();
    }
    m_stage->removeChildren();
}
