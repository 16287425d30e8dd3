#pragma once
// A game_shot script: what to do with the game, one command a line, in stage points and frames.
//
//     # the title, then the first tap          lines starting with '#' and blank lines are skipped
//     wait 24                                   N frames (ticks of the loop)
//     tap 320 900                               down, a frame, up, a frame
//     drag 100 600 500 600 8                    down, then N moves to the end point, up; a frame after each
//     shot title                                writes title.png (letters, digits, '_', '-' only)
//     confirm 2 normal                          the selection's stage confirmation for story 2
//                                               ("normal": a main stage, "add": an extra story),
//                                               as a list row opens it
//     view FRIEND_KAKUDAI_2_MC                  that zoom view in the item view, for a stage that
//                                               does not play yet (see ShotView)
//
// Parsing checks every line first, and `run` every view against the game before the first step, so a
// broken script writes nothing; errors name file and line.
// `run` plays a script on a session's stage; `play` gives the same steps to any Player (a test plays
// them through the desktop window's events).
#include "GameSession.h"

#include "runtime/Geometry.h"
#include "runtime/Renderer.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class ShotScript {
public:
    struct Command {
        enum class Kind { Wait, Tap, Drag, Shot, Confirm, View };
        Kind kind = Kind::Wait;
        int frames = 0;    // Wait: frames; Drag: moves
        rt::Point from;    // Tap, Drag
        rt::Point to;      // Drag
        std::string name;  // Shot: file name without ".png"; Confirm: the mode; View: the view's class
        int storyNo = 0;   // Confirm
        std::string where; // "file:line"
    };

    // What a script drives: touch 0, the loop's ticks and the pictures.
    class Player {
    public:
        virtual ~Player() = default;
        virtual void down(rt::Point p) = 0;
        virtual void move(rt::Point p) = 0;
        virtual void up(rt::Point p) = 0;
        virtual void frames(int n) = 0;
        virtual void shot(const std::string& name) = 0;
        virtual void confirm(const Command& c); // throws: only game_shot's player reaches the selection
        virtual void view(const Command& c);    // throws: only game_shot's player shows views
    };

    // Throws std::runtime_error "file:line: message" for the first bad line.
    static ShotScript parse(std::string_view text, const std::string& fileName);
    static ShotScript load(const std::filesystem::path& path); // also throws when unreadable

    const std::vector<Command>& commands() const { return m_commands; }

    // Gives the commands to `player` in order; a tap is down, a frame, up, a frame.
    void play(Player& player) const;
    // Plays the commands on the session; a shot is the renderer's picture of the stage, saved in
    // `outDir` (which must exist), and a view is opened by a ShotView, which stays until the next
    // view or the end. Throws "file:line: ..." before the first step for a view the game cannot show.
    // Returns the files written, in order.
    std::vector<std::filesystem::path> run(GameSession& session, const rt::Renderer& renderer,
                                           const std::filesystem::path& outDir) const;

private:
    std::vector<Command> m_commands;
};
