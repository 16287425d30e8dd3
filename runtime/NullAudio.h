#pragma once
// A silent `AudioOut`: it hands out channel numbers and sounds nothing. Used headless where no one
// listens or checks what would have sounded.
#include "runtime/AudioOut.h"

namespace rt {

class NullAudio final : public AudioOut {
public:
    Channel start(const std::string& sound, Micros offset, double volume) override;
    void setVolume(Channel, double) override {}
    void stop(Channel) override {}
    void stopAll() override {}

private:
    Channel m_lastChannel = 0; // last channel handed out
};

} // namespace rt
