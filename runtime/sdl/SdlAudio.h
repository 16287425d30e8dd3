#pragma once
// The window's `AudioOut`: plays the generated tones through SDL_mixer. A sound's file is loaded when it
// starts and freed when its last play is over, so only the sounds in use are held.
//
// SDL_mixer reports the end of a channel on its audio thread; that report is only posted to the loop
// and handled there, where every other call runs. A mixer channel is handed out again only after its
// end has been handled, so a late report can never be taken for a newer play's. Nothing here tells the
// game that a play ended: the game knows it from the sound's length on its own clock.
//
// SDL_mixer is one per process, so at most one `SdlAudio` is open at a time; a second one, or one
// whose device cannot open, stays silent (and says so once on stderr) but still hands out channels.
// The loop and the bank must outlive it. Volumes 0 to 2.5 are spread over the mixer's range (2.5 is
// its full volume), since a mixer channel cannot amplify.
#include "runtime/AudioOut.h"
#include "runtime/SoundBank.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace rt {

class SdlAudio final : public AudioOut {
public:
    // Opens the default audio device. `folder` holds the bank's files (the build's sound folder).
    SdlAudio(Loop& loop, const SoundBank& bank, std::string folder);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return m_open; }                       // false: silent
    std::size_t loadedSounds() const { return m_loaded.size(); } // sound files held in memory

    Channel start(const std::string& sound, Micros offset, double volume) override;
    void setVolume(Channel channel, double volume) override;
    void stop(Channel channel) override;
    void stopAll() override;

private:
    struct Play {
        Channel id = 0;            // our channel
        std::string sound;         // bank name of what plays
        Mix_Chunk* part = nullptr; // view from the offset into the loaded file, or null from 0
        bool halted = false;       // stopped, its end report not handled yet
    };
    struct Loaded {
        Mix_Chunk* chunk = nullptr; // the whole file
        int plays = 0;              // plays using it
    };

    static void onChannelFinished(int mixerChannel); // audio thread: posts `finished`
    void finished(int mixerChannel);
    Mix_Chunk* acquire(const std::string& sound);
    void release(const std::string& sound);
    int freeMixerChannel();
    Mix_Chunk* partFrom(Mix_Chunk* whole, Micros offset) const;
    int mixerChannelOf(Channel channel) const; // -1 when not playing

    Loop& m_loop;                                           // where end reports are handled
    const SoundBank& m_bank;                                // names to files
    std::string m_folder;                                   // folder of the files
    bool m_open = false;                                    // device open
    Channel m_lastChannel = 0;                              // last channel handed out
    std::vector<std::optional<Play>> m_plays;               // by mixer channel
    std::map<std::string, Loaded> m_loaded;                 // files held, by bank name
    std::shared_ptr<int> m_life = std::make_shared<int>(0); // posted reports die with the backend
};

} // namespace rt
