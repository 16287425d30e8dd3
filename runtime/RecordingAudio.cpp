/*
 * Logs audio calls as plain data and turns them into text only when asked. Each call goes first to
 * the backend, if there is one, and is then appended to the log with the loop time, so an entry is
 * added only once the backend has returned. Reading the log back formats the entries in the order
 * they were made.
 */
#include "runtime/RecordingAudio.h"

#include <cstdio>

namespace rt {

namespace {

// Milliseconds, with three decimals only when the time is not whole, so most lines stay short.
std::string millis(Micros t) {
    char text[32];
    if (t % 1000 == 0) {
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(t / 1000));
    } else {
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(t) / 1000.0);
    }
    return text;
}

std::string gain(double volume) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", volume);
    return text;
}

} // namespace

RecordingAudio::RecordingAudio(const Loop& loop, AudioOut* forward) : m_loop(loop), m_forward(forward) {}

AudioOut::Channel RecordingAudio::start(const std::string& sound, Micros offset, double volume) {
    // With a backend its channel number is returned and logged, so later calls reach the right
    // play. Without one, numbers count up from 1, which leaves 0 for the stopAll entries.
    const Channel channel = m_forward ? m_forward->start(sound, offset, volume) : ++m_lastChannel;
    m_calls.push_back({m_loop.now(), Op::Start, channel, sound, offset, volume});
    return channel;
}

void RecordingAudio::setVolume(Channel channel, double volume) {
    if (m_forward) m_forward->setVolume(channel, volume);
    m_calls.push_back({m_loop.now(), Op::Volume, channel, {}, 0, volume});
}

void RecordingAudio::stop(Channel channel) {
    if (m_forward) m_forward->stop(channel);
    m_calls.push_back({m_loop.now(), Op::Stop, channel, {}, 0, 0});
}

void RecordingAudio::stopAll() {
    if (m_forward) m_forward->stopAll();
    m_calls.push_back({m_loop.now(), Op::StopAll, 0, {}, 0, 0});
}

std::vector<std::string> RecordingAudio::lines() const {
    std::vector<std::string> out;
    out.reserve(m_calls.size());
    for (const Call& call : m_calls)
        out.push_back(line(call));
    return out;
}

std::string RecordingAudio::line(const Call& call) {
    const std::string head = millis(call.at) + " ";
    const std::string channel = "#" + std::to_string(call.channel);
    switch (call.op) {
    case Op::Start:
        return head + "start " + channel + " " + call.sound + " from " + millis(call.offset) + " vol " +
               gain(call.volume);
    case Op::Volume:
        return head + "volume " + channel + " " + gain(call.volume);
    case Op::Stop:
        return head + "stop " + channel;
    case Op::StopAll:
        return head + "stopAll";
    }
    // Reached only if op holds none of the four enumerators, as the switch has no default.
    return head;
}

} // namespace rt
