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
#include <vector>

namespace rt {

namespace {

// Share of the desktop a window sized by default may cover, so it fits beside the panels.
constexpr double kDesktopShare = 0.9;
// Longest wait for events when no tick is due (frame rate 0), so posted completions still run.
constexpr int kIdleWaitMs = 50;

std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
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

// One axis of the linear scaling: for each output position, the two source positions it blends and
// the weight of the second, 0..256. At a scale of one every weight is 0: each pixel stays as it is.
struct Taps {
    std::vector<int> first, second, weight;
};

Taps tapsOf(int source, int out) {
    Taps taps;
    for (int i = 0; i < out; ++i) {
        const double s = std::clamp((i + 0.5) * source / out - 0.5, 0.0, source - 1.0);
        const int at = static_cast<int>(s);
        taps.first.push_back(at);
        taps.second.push_back(std::min(at + 1, source - 1));
        taps.weight.push_back(static_cast<int>(std::lround((s - at) * 256)));
    }
    return taps;
}

// Rows first <= y < end of `to` as `from` scaled to its size, blending the four nearest pixels.
void scaleRows(const Bitmap& from, Bitmap& to, int first, int end) {
    const Taps xs = tapsOf(from.width(), to.width()), ys = tapsOf(from.height(), to.height());
    const std::size_t fromPitch = static_cast<std::size_t>(from.width()) * 4;
    for (int y = first; y < end; ++y) {
        const std::uint8_t* top = from.pixels().data() + static_cast<std::size_t>(ys.first[y]) * fromPitch;
        const std::uint8_t* bottom =
            from.pixels().data() + static_cast<std::size_t>(ys.second[y]) * fromPitch;
        const int wy = ys.weight[y];
        std::uint8_t* out = to.pixels().data() + static_cast<std::size_t>(y) * to.width() * 4;
        for (int x = 0; x < to.width(); ++x) {
            const int a = xs.first[x] * 4, b = xs.second[x] * 4, wx = xs.weight[x];
            for (int k = 0; k < 4; ++k) {
                const int upper = top[a + k] * (256 - wx) + top[b + k] * wx;
                const int lower = bottom[a + k] * (256 - wx) + bottom[b + k] * wx;
                out[x * 4 + k] = static_cast<std::uint8_t>((upper * (256 - wy) + lower * wy + 32768) >> 16);
            }
        }
    }
}

} // namespace

Window::Window(Stage& stage, WindowListener& listener, const WindowDef& def)
    : m_stage(stage), m_listener(listener), m_shotDir(def.shotDir) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlError("no display");
    // The window's own pixels (shared memory on X11), not a texture: only the rows that changed go to
    // the display, where a texture would have the whole window drawn again for each frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Point size = defaultSize(def);
    m_window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window || !SDL_GetWindowSurface(m_window)) {
        const std::runtime_error error = sdlError("cannot open the window");
        if (m_window) SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
}

Window::~Window() {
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
        if (e.key.keysym.sym == SDLK_F3 && !e.key.repeat) {
            m_renderer.showNames(!m_renderer.namesShown());
            m_drawnGeneration = ~std::uint64_t{0}; // no node changed, but the picture did: draw it again
        }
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

// Renders the stage into m_frame, the frame before kept in m_previous.
void Window::render() {
    m_drawnGeneration = Node::drawGeneration();
    std::swap(m_frame, m_previous);
    m_renderer.render(m_stage, m_frame);
}

void Window::present() {
    render();
    showAll();
}

bool Window::presentIfChanged() {
    if (m_shown && Node::drawGeneration() == m_drawnGeneration) return false;
    render();
    if (!m_shown) {
        showAll();
        return true;
    }
    const Rows band = changedRows(m_previous, m_frame);
    if (band.first == band.end) return false;
    showRows(band.first, band.end);
    return true;
}

// The window's surface; throws when the system cannot give one.
SDL_Surface* Window::surface() {
    SDL_Surface* out = SDL_GetWindowSurface(m_window);
    if (!out) throw sdlError("cannot draw into the window");
    return out;
}

// Shows the whole of m_frame on black bars.
void Window::showAll() {
    SDL_Surface* target = surface();
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    const Rect view = Window::showAll(m_frame.width(), m_frame.height(), target->w, target->h);
    m_scaled = Bitmap(static_cast<int>(view.width), static_cast<int>(view.height));
    if (!m_scaled.pixels().empty()) blitRows(target, view, 0, m_scaled.height());
    SDL_UpdateWindowSurface(m_window);
    m_shown = true;
}

// Shows rows first <= y < end of m_frame, which changed, and updates only their part of the window.
void Window::showRows(int changedFirst, int changedEnd) {
    SDL_Surface* target = surface();
    const Rect view = Window::showAll(m_frame.width(), m_frame.height(), target->w, target->h);
    if (view.width != m_scaled.width() || view.height != m_scaled.height()) return showAll();
    // The window rows that sample the band, with the neighbour that linear scaling blends in.
    const double scale = view.height / m_frame.height();
    const int first = std::max(0, static_cast<int>(std::floor((changedFirst - 1) * scale)));
    const int end = std::min(m_scaled.height(), static_cast<int>(std::ceil((changedEnd + 1) * scale)));
    if (first >= end) return;
    blitRows(target, view, first, end);
    const SDL_Rect updated{static_cast<int>(view.x), static_cast<int>(view.y) + first, m_scaled.width(),
                           end - first};
    SDL_UpdateWindowSurfaceRects(m_window, &updated, 1);
}

// Scales rows first <= y < end of the view from m_frame and copies them into the window's surface.
void Window::blitRows(SDL_Surface* target, const Rect& view, int first, int end) {
    scaleRows(m_frame, m_scaled, first, end);
    const int pitch = m_scaled.width() * 4;
    SDL_Surface* rows = SDL_CreateRGBSurfaceWithFormatFrom(
        m_scaled.pixels().data() + static_cast<std::size_t>(first) * static_cast<std::size_t>(pitch),
        m_scaled.width(), end - first, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    if (!rows) throw sdlError("cannot wrap the frame");
    SDL_SetSurfaceBlendMode(rows, SDL_BLENDMODE_NONE);
    SDL_Rect at{static_cast<int>(view.x), static_cast<int>(view.y) + first, 0, 0};
    SDL_BlitSurface(rows, nullptr, target, &at);
    SDL_FreeSurface(rows);
}

// The picture kept, shown again without drawing the stage.
void Window::reshow() {
    if (m_shown) showAll();
}

Bitmap Window::readShown() {
    if (!m_shown) present();
    showAll();
    SDL_Surface* shown = surface();
    Bitmap out(shown->w, shown->h);
    if (SDL_MUSTLOCK(shown)) SDL_LockSurface(shown);
    const int status =
        SDL_ConvertPixels(shown->w, shown->h, shown->format->format, shown->pixels, shown->pitch,
                          SDL_PIXELFORMAT_RGBA32, out.pixels().data(), shown->w * 4);
    if (SDL_MUSTLOCK(shown)) SDL_UnlockSurface(shown);
    if (status != 0) throw sdlError("cannot read the window back");
    return out;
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
