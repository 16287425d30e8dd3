#pragma once
// The game as the benchmarks run it: a replayable GameSession (as game_shot runs it: silent, no
// server, the shipped font's metrics) on a temporary save folder that is removed with the object.
// `launch` starts the game again on the same folder, as the next start of the application would.
#include "GameContext.h"
#include "GameSession.h"
#include "system/SceneController.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <stdlib.h>
#include <string>

class BenchSession {
public:
    // `adjust` makes the last changes to the game's settings at every launch (another library).
    explicit BenchSession(std::function<void(MainDef&)> adjust = {})
        : m_folder(makeFolder()), m_adjust(std::move(adjust)) {}
    ~BenchSession() {
        m_session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    // A new start of the game on the folder (the one before is closed first).
    GameSession& launch() {
        m_session.reset();
        GameSessionDef def;
        def.saveFolder = m_folder / "data";
        def.replayable = true;
        def.adjust = m_adjust;
        m_session = std::make_unique<GameSession>(def);
        return *m_session;
    }
    // Closes the game, as the application's exit does.
    void close() { m_session.reset(); }
    GameSession& session() { return *m_session; }
    GameContext& game() { return m_session->game(); }

    // Ticks until `done` holds; throws after `maxFrames`.
    void until(const std::function<bool()>& done, int maxFrames, const char* what) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return;
            m_session->loop().frames(1);
        }
        throw std::runtime_error(what);
    }
    void untilScene(const char* scene, int maxFrames) {
        until([&] { return game().sceneController->getStartSceneClass() == scene; }, maxFrames,
              (std::string(scene) + " never started").c_str());
    }

private:
    static std::filesystem::path makeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hinata-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a save folder");
        return pattern;
    }

    std::filesystem::path m_folder;         // the save folder's parent, removed at the end
    std::function<void(MainDef&)> m_adjust; // the settings' last changes; may be empty
    std::unique_ptr<GameSession> m_session; // the running game
};
