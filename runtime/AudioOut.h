#pragma once
// The sound output seen by the game: it only sounds. A backend starts a named sound of the library
// once, from an offset, at a volume, and can change that volume or stop it; nothing more.
//
// Everything with a notion of time — positions, loops by restart, fades, the end of a play — is game
// logic on the loop's clock (`rt::Loop`), which knows each sound's length from the `SoundBank`. So a
// backend never calls back into the game; whatever a real device reports from its own thread it posts to
// the loop and handles there.
//
// Backends: `NullAudio` (silent), `RecordingAudio` (logs every call with the loop time, for tests) and
// `SdlAudio` (the window's speakers). The owner of the game's managers owns the backend and keeps it
// alive as long as they are.
#include "runtime/Loop.h"

#include <cstdint>
#include <string>

namespace rt {

class AudioOut {
public:
    using Channel = std::uint64_t; // one started play; 0 is never returned

    virtual ~AudioOut() = default;

    // Plays `sound` (a name of the `SoundBank`) once, from `offset` into it, at `volume` (a gain on the
    // sound's own level, 1.0 being that level, 0 to 2.5). Returns the new play's channel.
    virtual Channel start(const std::string& sound, Micros offset, double volume) = 0;
    // Changes the volume of a play. A channel that has ended or was stopped is ignored.
    virtual void setVolume(Channel channel, double volume) = 0;
    // Stops a play at once. A channel that has ended or was stopped is ignored.
    virtual void stop(Channel channel) = 0;
    // Stops every play at once (the application's pause silences the device with this).
    virtual void stopAll() = 0;
};

} // namespace rt
