#include "GameSession.h"

#include "runtime/FontMetrics.h"
#include "runtime/TextField.h"

#include <algorithm>

GameSession::GameSession(const GameSessionDef& def)
    : m_stage(std::make_shared<rt::Stage>(m_loop)), m_library(rt::Library::load({})) {
    // Set before any text field exists: fields keep the metrics they were made with.
    rt::TextMetrics::setDefaultMetrics(std::make_shared<rt::FontMetrics>());
    m_stage->setVisibleSize(rt::Stage::kWidth, visibleHeight(def.screenWidth, def.screenHeight));
    start();
}

GameSession::~GameSession() {
    m_stage->removeChildren();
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
    if (auto* sun = m_demo->childAs<rt::Clip>("_sunMC")) sun->stop();
}

void GameSession::windowResumed() {
    if (auto* sun = m_demo->childAs<rt::Clip>("_sunMC")) sun->play();
}

void GameSession::windowClosed() {
    m_stage->removeChildren();
}
