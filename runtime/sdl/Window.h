#pragma once
// The desktop window: shows the stage as the renderer draws it, scaled to fit the window whole
// ("show all", black bars on the sides that do not fit), and turns the desktop's input into the
// game's: the left mouse button is touch 0; holding Ctrl while pressing adds touch 1 at the point
// mirrored through the stage's centre, for pinching; F12 saves the frame shown as a PNG; F3, the debug
// key, shows or hides the drawings' debugging names. Focus and close go to a WindowListener (see
// there). The pointer leaving the window reaches the stage's WindowLeave listeners; while a field
// takes text, the keys go to the text entry (`setTextInput`).
//
// Each frame the stage is drawn into an RGBA bitmap by rt::Renderer and shown in the window's surface,
// scaled linearly; the window only scales it, so what it shows is exactly what game_shot writes (at a
// scale of one, pixel for pixel). A tick that changed nothing drawn (Node::drawGeneration stayed) is
// not drawn again, and of a frame drawn only the rows that changed are scaled and sent to the
// display: a still screen costs next to nothing. The desktop's requests (uncovered, resized) show
// the picture kept.
//
// One Window per process (SDL's video is one per process); made and used on the game's thread, after
// the stage and listener, which must outlive it. `run` drives the stage's loop by wall time.
#include "runtime/Bitmap.h"
#include "runtime/Geometry.h"
#include "runtime/Renderer.h"
#include "runtime/sdl/WindowListener.h"

#include <cstdint>
#include <filesystem>
#include <string>

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace rt {

class SdlTextInput;
class Stage;

struct WindowDef {
    std::string title = "ひなたみちのき";
    int screenWidth = 640;         // the phone screen to emulate: the window takes its aspect
    int screenHeight = 1120;       //
    int width = 0;                 // window size in pixels; 0 = as large as the desktop allows
    int height = 0;                //   at the screen's aspect
    std::filesystem::path shotDir; // where F12 saves; empty = the current folder
};

class Window {
public:
    // Opens the window; throws std::runtime_error with SDL's reason when there is no display.
    Window(Stage& stage, WindowListener& listener, const WindowDef& def = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drives the game until the window closes: the loop's clock follows wall time from now on,
    // each new tick is drawn and presented, events are handled as they come.
    void run();

    // Handles every waiting event, waiting at most `waitMs` for the first; false once closed.
    bool handleEvents(int waitMs = 0);
    // Draws the stage and shows it.
    void present();
    // present() if anything drawn changed since the last present(); true if it drew.
    bool presentIfChanged();
    // The pixels the window shows of the stage (read back from the display), at window resolution.
    Bitmap readShown();
    // The frame last presented, at one pixel per stage point.
    const Bitmap& lastFrame() const { return m_frame; }
    // Saves lastFrame() as the next free screenshot-N.png in the shot folder; returns its path.
    std::filesystem::path saveScreenshot() const;

    // Where the keys of text entry go; null: none. The entry outlives the window or is unset first.
    void setTextInput(SdlTextInput* input) { m_textInput = input; }

    // The box that content of the given size takes in an output of the given size, scaled to fit
    // whole and centred (pure; rounded to whole pixels).
    static Rect showAll(double contentWidth, double contentHeight, double outWidth, double outHeight);
    // The stage point under a window position (window coordinates, as SDL gives mouse events).
    Point toStage(double windowX, double windowY) const;

private:
    void handle(const SDL_Event& event);
    bool takenByTextInput(const SDL_Event& event);
    void press(Point stagePoint, bool pinch);
    void drag(Point stagePoint);
    void release(Point stagePoint);
    Point mirrored(Point stagePoint) const;
    void pause();
    void close();
    void render();
    SDL_Surface* surface();
    void showAll();
    void showRows(int changedFirst, int changedEnd);
    void blitRows(SDL_Surface* target, const Rect& view, int first, int end);
    void reshow();

    Stage& m_stage;                      // what is shown; outlives the window
    WindowListener& m_listener;          // application events
    std::filesystem::path m_shotDir;     // F12 folder
    Renderer m_renderer;                 // stage to RGBA
    Bitmap m_frame{1, 1};                // last drawn frame
    Bitmap m_previous{1, 1};             // the one before: only rows that differ are shown again
    Bitmap m_scaled{1, 1};               // m_frame scaled to the window's view
    std::uint64_t m_drawnGeneration = 0; // Node::drawGeneration() when m_frame was drawn
    SDL_Window* m_window = nullptr;
    bool m_shown = false;                // m_frame has been shown
    SdlTextInput* m_textInput = nullptr; // text entry, if any
    Point m_touch;                       // where touch 0 last was, stage points
    bool m_pressed = false;              // touch 0 is down
    bool m_pinch = false;                // touch 1 follows it, mirrored
    bool m_paused = false;               // focus lost
    bool m_closed = false;               // closed: nothing more is reported
};

} // namespace rt
