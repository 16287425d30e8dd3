#pragma once
// An `AudioOut` that logs every call with the loop time, so tests can pin the exact sequence of what
// sounded: which sound started where and how loud, each volume change and each stop. It can pass every
// call on to another backend, so the window can both sound and keep the log.
//
// The log lines read like "41.666 volume #1 0.10": the loop time in milliseconds (three decimals when
// not whole), the call, the channel, then the call's values.
//
//     rt::RecordingAudio audio(loop);
//     ... play ...
//     EXPECT_EQ(audio.lines(), (std::vector<std::string>{"0 start #1 SE_TAP from 0 vol 1.00"}));
//
// The loop and the backend passed on to must outlive the recorder.
#include "runtime/AudioOut.h"

#include <string>
#include <vector>

namespace rt {

class RecordingAudio final : public AudioOut {
public:
    enum class Op { Start, Volume, Stop, StopAll };
    struct Call {
        Micros at = 0;       // loop time of the call
        Op op = Op::Start;   // what was asked
        Channel channel = 0; // the play concerned (0 for StopAll)
        std::string sound;   // Start: the sound's name
        Micros offset = 0;   // Start: where in the sound it began
        double volume = 0;   // Start and Volume: the volume asked for
    };

    // Logs against `loop`'s clock; passes every call on to `forward` when it is given.
    explicit RecordingAudio(const Loop& loop, AudioOut* forward = nullptr);

    Channel start(const std::string& sound, Micros offset, double volume) override;
    void setVolume(Channel channel, double volume) override;
    void stop(Channel channel) override;
    void stopAll() override;

    const std::vector<Call>& calls() const { return m_calls; } // valid until the next call or clear()
    std::vector<std::string> lines() const;                    // every call, as its log line
    void clear() { m_calls.clear(); }                          // forgets the log, keeps the channels

    static std::string line(const Call& call); // one call as its log line

private:
    const Loop& m_loop;        // clock of the log
    AudioOut* m_forward;       // backend that really sounds, or null
    Channel m_lastChannel = 0; // last channel handed out when nothing is passed on
    std::vector<Call> m_calls; // the log, oldest first
};

} // namespace rt
