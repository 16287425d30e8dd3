/*
 * Plays sounds on mixer channels, with m_plays recording which play occupies each one and m_loaded
 * counting the plays that share a file. A start takes a free slot and a reference on the file;
 * both are given back in finished, which runs from the loop after the mixer reports the end, also
 * for plays that were stopped. The audio thread reaches the open backend through g_live under its
 * mutex and touches no play data itself.
 */
#include "runtime/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <mutex>

namespace rt {

namespace {

constexpr double kFullGain = 2.5;  // the gain that maps to the mixer's full volume
constexpr int kFirstChannels = 16; // mixer channels allocated at first; doubled when all are busy
constexpr int kMaxChannels = 256;  // beyond this a start stays silent

// The mixer's end callback has no user pointer, so it finds the open backend here.
std::mutex g_liveMutex;
SdlAudio* g_live = nullptr;

// Clamps first, then scales: 1.0 gives 1 / 2.5 * 128 = 51.2, rounded to 51.
int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, kFullGain) / kFullGain * MIX_MAX_VOLUME));
}

} // namespace

SdlAudio::SdlAudio(Loop& loop, const SoundBank& bank, std::string folder)
    : m_loop(loop), m_bank(bank), m_folder(std::move(folder)) {
    {
        std::lock_guard lock(g_liveMutex);
        if (g_live) {
            std::cerr << "audio: a device is open already; this one stays silent\n";
            return;
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::cerr << "audio: cannot open the device (" << SDL_GetError() << "); sound stays silent\n";
        return;
    }
    m_open = true;
    // One slot per mixer channel, so a mixer channel number indexes m_plays directly.
    m_plays.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)));
    {
        std::lock_guard lock(g_liveMutex);
        g_live = this;
    }
    Mix_ChannelFinished(&SdlAudio::onChannelFinished);
}

SdlAudio::~SdlAudio() {
    if (!m_open) return;
    {
        std::lock_guard lock(g_liveMutex); // released before halting: the halt calls the callback
        // With this null, end callbacks set off by the halt below return without posting to the
        // loop.
        g_live = nullptr;
    }
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (auto& play : m_plays) {
        if (play && play->part) Mix_FreeChunk(play->part);
    }
    for (auto& [name, loaded] : m_loaded)
        Mix_FreeChunk(loaded.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::onChannelFinished(int mixerChannel) {
    std::lock_guard lock(g_liveMutex);
    if (!g_live) return;
    std::weak_ptr<int> life = g_live->m_life;
    SdlAudio* self = g_live;
    // The lock is held through the post, so the destructor cannot get past its own locking step
    // while the backend is in use here.
    g_live->m_loop.post([life, self, mixerChannel] {
        // The backend may be gone by the time this runs; self is used only if m_life still exists.
        if (life.lock()) self->finished(mixerChannel);
    });
}

void SdlAudio::finished(int mixerChannel) {
    auto& play = m_plays.at(static_cast<std::size_t>(mixerChannel));
    if (!play) return;
    if (play->part) Mix_FreeChunk(play->part); // a view: frees the header, not the file's samples
    // Copied because the reset destroys the string that release still needs for its lookup.
    const std::string sound = play->sound;
    play.reset();
    release(sound);
}

AudioOut::Channel SdlAudio::start(const std::string& sound, Micros offset, double volume) {
    // An id is handed out even when nothing will sound; setVolume and stop then find no slot for
    // it and do nothing.
    const Channel id = ++m_lastChannel;
    if (!m_open) return id;
    const int mixerChannel = freeMixerChannel();
    // The channel comes first, so no file is loaded when there is nowhere to play it.
    Mix_Chunk* whole = mixerChannel >= 0 ? acquire(sound) : nullptr;
    if (!whole) return id;
    Mix_Chunk* part = offset > 0 ? partFrom(whole, offset) : nullptr;
    if (offset > 0 && !part) { // nothing left to play from there
        release(sound);
        return id;
    }
    Mix_Volume(mixerChannel, mixerVolume(volume));
    if (Mix_PlayChannel(mixerChannel, part ? part : whole, 0) < 0) {
        if (part) Mix_FreeChunk(part);
        release(sound);
        return id;
    }
    // Even a very short sound cannot be finished before this slot is filled, as its end is handled
    // later on the loop.
    m_plays[static_cast<std::size_t>(mixerChannel)] = Play{id, sound, part, false};
    return id;
}

void SdlAudio::setVolume(Channel channel, double volume) {
    const int mixerChannel = mixerChannelOf(channel);
    if (mixerChannel >= 0) Mix_Volume(mixerChannel, mixerVolume(volume));
}

void SdlAudio::stop(Channel channel) {
    const int mixerChannel = mixerChannelOf(channel);
    if (mixerChannel < 0) return;
    // The slot stays taken until finished clears it; the flag only hides it from setVolume and a
    // second stop.
    m_plays[static_cast<std::size_t>(mixerChannel)]->halted = true;
    Mix_HaltChannel(mixerChannel);
}

void SdlAudio::stopAll() {
    if (!m_open) return;
    for (auto& play : m_plays) {
        if (play) play->halted = true;
    }
    Mix_HaltChannel(-1);
}

int SdlAudio::mixerChannelOf(Channel channel) const {
    for (std::size_t i = 0; i < m_plays.size(); ++i) {
        if (m_plays[i] && m_plays[i]->id == channel && !m_plays[i]->halted) return static_cast<int>(i);
    }
    return -1;
}

int SdlAudio::freeMixerChannel() {
    auto it = std::find_if(m_plays.begin(), m_plays.end(), [](const auto& play) { return !play; });
    if (it != m_plays.end()) return static_cast<int>(it - m_plays.begin());
    const auto count = static_cast<int>(m_plays.size());
    if (count >= kMaxChannels) return -1;
    // Doubling goes from 16 to 32 and so on up to 256; the old count is the index of the first new
    // channel.
    m_plays.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)));
    return count;
}

Mix_Chunk* SdlAudio::acquire(const std::string& sound) {
    auto it = m_loaded.find(sound);
    if (it == m_loaded.end()) {
        const SoundBank::Sound* entry = m_bank.find(sound);
        if (!entry) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV((m_folder + "/" + entry->file).c_str());
        if (!chunk) {
            std::cerr << "audio: cannot load " << m_folder << "/" << entry->file << " (" << Mix_GetError()
                      << ")\n";
            return nullptr;
        }
        it = m_loaded.emplace(sound, Loaded{chunk, 0}).first;
    }
    ++it->second.plays;
    return it->second.chunk;
}

void SdlAudio::release(const std::string& sound) {
    auto it = m_loaded.find(sound);
    if (it == m_loaded.end() || --it->second.plays > 0) return;
    Mix_FreeChunk(it->second.chunk);
    m_loaded.erase(it);
}

// A chunk that starts `offset` into `whole` and shares its samples; null when the offset is past the end.
Mix_Chunk* SdlAudio::partFrom(Mix_Chunk* whole, Micros offset) const {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<Uint32>(channels);
    // Rounds down to whole frames so a cut never splits a sample: 500,000 microseconds at 44,100
    // Hz is 22,050 frames, or 88,200 bytes in 16-bit stereo.
    const auto frames = static_cast<Uint64>(offset) * static_cast<Uint64>(rate) / 1'000'000;
    const Uint64 bytes = frames * frameBytes;
    if (bytes >= whole->alen) return nullptr;
    return Mix_QuickLoad_RAW(whole->abuf + bytes, whole->alen - static_cast<Uint32>(bytes));
}

} // namespace rt
