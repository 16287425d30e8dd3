#include "runtime/sdl/Window.h"

#include "runtime/Png.h"
#include "runtime/Stage.h"
#include "runtime/sdl/SdlTextInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace rt {

namespace {

// Share of the desktop a window sized by default may cover, so it fits beside the panels.
constexpr double kDesktopShare = 0.9;
// Longest wait for events when no tick is due (frame rate 0), so posted completions still run.
constexpr int kIdleWaitMs = 50;

std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Rect toSdl(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

// The default window: the phone screen's aspect, as large as fits the desktop.
SDL_Point defaultSize(const WindowDef& def) {
    if (def.width > 0 && def.height > 0) return {def.width, def.height};
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Rect fit = Window::showAll(std::max(1, def.screenWidth), std::max(1, def.screenHeight),
                                     desktop.w * kDesktopShare, desktop.h * kDesktopShare);
    return {std::max(1, static_cast<int>(fit.width)), std::max(1, static_cast<int>(fit.height))};
}

// Rows first <= y < end.
struct Rows {
    int first, end;
};

// The rows from the first to the last in which two frames differ; empty when they are the same, all
// of them when their sizes differ.
Rows changedRows(const Bitmap& before, const Bitmap& after) {
    if (before.width() != after.width() || before.height() != after.height()) return {0, after.height()};
    const std::size_t rowBytes = static_cast<std::size_t>(after.width()) * 4;
    const auto same = [&](int y) {
        const std::size_t at = static_cast<std::size_t>(y) * rowBytes;
        return std::memcmp(before.pixels().data() + at, after.pixels().data() + at, rowBytes) == 0;
    };
    Rows rows{0, after.height()};
    while (rows.first < rows.end && same(rows.first))
        ++rows.first;
    while (rows.end > rows.first && same(rows.end - 1))
        --rows.end;
    return rows;
}

} // namespace

Window::Window(Stage& stage, WindowListener& listener, const WindowDef& def)
    : m_stage(stage), m_listener(listener), m_shotDir(def.shotDir) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlError("no display");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const SDL_Point size = defaultSize(def);
    m_window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window) m_sdlRenderer = SDL_CreateRenderer(m_window, -1, 0);
    if (m_window && !m_sdlRenderer) m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_sdlRenderer) {
        const std::runtime_error error = sdlError("cannot open the window");
        if (m_window) SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
}

Window::~Window() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    SDL_DestroyRenderer(m_sdlRenderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run() {
    Loop& loop = m_stage.loop();
    const Micros loopStart = loop.now();
    const Uint64 wallStart = SDL_GetTicks64();
    present();
    std::uint64_t shownTick = loop.ticks();
    int waitMs = 0;
    while (handleEvents(waitMs)) {
        const Micros now = loopStart + static_cast<Micros>(SDL_GetTicks64() - wallStart) * 1000;
        loop.advanceTo(now);
        if (loop.ticks() != shownTick) {
            shownTick = loop.ticks();
            presentIfChanged();
        }
        const auto next = loop.nextTickTime();
        waitMs = next ? static_cast<int>(std::clamp<Micros>((*next - now + 999) / 1000, 1, kIdleWaitMs))
                      : kIdleWaitMs;
    }
}

bool Window::handleEvents(int waitMs) {
    SDL_Event event;
    const bool any = waitMs > 0 ? SDL_WaitEventTimeout(&event, waitMs) != 0 : SDL_PollEvent(&event) != 0;
    if (any) {
        handle(event);
        while (!m_closed && SDL_PollEvent(&event))
            handle(event);
    }
    return !m_closed;
}

void Window::handle(const SDL_Event& e) {
    if (m_closed || takenByTextInput(e)) return;
    switch (e.type) {
    case SDL_QUIT:
        close();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pause();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && m_paused) {
            m_paused = false;
            m_listener.windowResumed();
        }
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) close();
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) m_stage.pointerLeftWindow();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            reshow();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
            press(toStage(e.button.x, e.button.y), SDL_GetModState() & KMOD_CTRL);
        break;
    case SDL_MOUSEMOTION:
        if (m_pressed) drag(toStage(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && m_pressed) release(toStage(e.button.x, e.button.y));
        break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) {
            try {
                std::cout << "screenshot: " << saveScreenshot().string() << std::endl;
            } catch (const std::exception& error) {
                std::cerr << "screenshot failed: " << error.what() << std::endl;
            }
        }
        break;
    default:
        break;
    }
}

bool Window::takenByTextInput(const SDL_Event& e) {
    return m_textInput && m_textInput->handle(e);
}

void Window::press(Point p, bool pinch) {
    if (m_pressed) return;
    m_pressed = true;
    m_pinch = pinch;
    m_touch = p;
    m_stage.pointerDown(0, p);
    if (m_pinch) m_stage.pointerDown(1, mirrored(p));
}

void Window::drag(Point p) {
    m_touch = p;
    m_stage.pointerMove(0, p);
    if (m_pinch) m_stage.pointerMove(1, mirrored(p));
}

void Window::release(Point p) {
    m_pressed = false;
    m_stage.pointerUp(0, p);
    if (m_pinch) m_stage.pointerUp(1, mirrored(p));
    m_pinch = false;
}

Point Window::mirrored(Point p) const {
    return {Stage::kWidth - p.x, Stage::kHeight - p.y};
}

void Window::pause() {
    if (m_paused || m_closed) return;
    // A touch held while the focus goes would never see its release.
    if (m_pressed) release(m_touch);
    m_paused = true;
    m_listener.windowPaused();
}

void Window::close() {
    pause();
    m_closed = true;
    m_listener.windowClosed();
}

void Window::drawFrame() {
    uploadFrame();
    copyFrame();
}

// Renders the stage into m_frame and brings the texture up to date, uploading only the band of rows
// that changed; false when the frame came out as the one before.
bool Window::uploadFrame() {
    m_drawnGeneration = Node::drawGeneration();
    std::swap(m_frame, m_previous);
    m_renderer.render(m_stage, m_frame);
    int w = 0, h = 0;
    if (m_texture) SDL_QueryTexture(m_texture, nullptr, nullptr, &w, &h);
    const bool fresh = !m_texture || w != m_frame.width() || h != m_frame.height();
    if (fresh) {
        if (m_texture) SDL_DestroyTexture(m_texture);
        m_texture = SDL_CreateTexture(m_sdlRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      m_frame.width(), m_frame.height());
        if (!m_texture) throw sdlError("cannot make the frame texture");
    }
    const Rows band = fresh ? Rows{0, m_frame.height()} : changedRows(m_previous, m_frame);
    if (band.first == band.end) return false;
    const SDL_Rect rect{0, band.first, m_frame.width(), band.end - band.first};
    const std::size_t rowBytes = static_cast<std::size_t>(m_frame.width()) * 4;
    SDL_UpdateTexture(m_texture, &rect,
                      m_frame.pixels().data() + static_cast<std::size_t>(band.first) * rowBytes,
                      m_frame.width() * 4);
    return true;
}

// The texture scaled into the back buffer, on black bars.
void Window::copyFrame() {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(m_sdlRenderer, &outW, &outH);
    const SDL_Rect view = toSdl(showAll(m_frame.width(), m_frame.height(), outW, outH));
    SDL_SetRenderDrawColor(m_sdlRenderer, 0, 0, 0, 255);
    SDL_RenderClear(m_sdlRenderer);
    SDL_RenderCopy(m_sdlRenderer, m_texture, nullptr, &view);
}

void Window::present() {
    drawFrame();
    SDL_RenderPresent(m_sdlRenderer);
}

bool Window::presentIfChanged() {
    if (m_texture && Node::drawGeneration() == m_drawnGeneration) return false;
    if (!uploadFrame()) return false;
    copyFrame();
    SDL_RenderPresent(m_sdlRenderer);
    return true;
}

// The picture kept, shown again without drawing the stage (the back buffer is lost after a present).
void Window::reshow() {
    if (!m_texture) return;
    copyFrame();
    SDL_RenderPresent(m_sdlRenderer);
}

Bitmap Window::readShown() {
    // The back buffer is undefined after a present, so draw the frame again and read it before showing.
    drawFrame();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(m_sdlRenderer, &outW, &outH);
    Bitmap shown(outW, outH);
    if (SDL_RenderReadPixels(m_sdlRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels().data(),
                             outW * 4) != 0)
        throw sdlError("cannot read the window back");
    SDL_RenderPresent(m_sdlRenderer);
    return shown;
}

std::filesystem::path Window::saveScreenshot() const {
    const std::filesystem::path dir = m_shotDir.empty() ? std::filesystem::current_path() : m_shotDir;
    for (int n = 1; n < 10'000; ++n) {
        const auto path = dir / ("screenshot-" + std::to_string(n) + ".png");
        if (std::filesystem::exists(path)) continue;
        Png::write(m_frame, path);
        return path;
    }
    throw std::runtime_error(dir.string() + ": no free screenshot name left");
}

Rect Window::showAll(double contentWidth, double contentHeight, double outWidth, double outHeight) {
    if (contentWidth <= 0 || contentHeight <= 0) return {};
    const double scale = std::min(outWidth / contentWidth, outHeight / contentHeight);
    const double w = std::round(contentWidth * scale), h = std::round(contentHeight * scale);
    return {std::floor((outWidth - w) / 2), std::floor((outHeight - h) / 2), w, h};
}

Point Window::toStage(double windowX, double windowY) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    const Rect area = m_stage.visibleArea();
    const Rect view = showAll(area.width, area.height, w, h);
    if (view.isEmpty()) return {area.x, area.y};
    const double scale = view.width / area.width;
    return {area.x + (windowX - view.x) / scale, area.y + (windowY - view.y) / scale};
}

} // namespace rt
