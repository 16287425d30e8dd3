/*
 * Numbers each started sound one higher than the last, from 1.
 */
#include "runtime/NullAudio.h"

namespace rt {

AudioOut::Channel NullAudio::start(const std::string&, Micros, double) {
    return ++m_lastChannel;
}

} // namespace rt
