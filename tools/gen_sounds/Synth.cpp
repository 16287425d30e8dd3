#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kMaxHarmonics = 12;    // enough for a bright tone; more only costs time
constexpr double kTailReleases = 6;  // a release has faded below -50 dB after this many time constants
constexpr long kControlSamples = 16; // pitch, gain and filter move this often; finer is inaudible

// Gain of the envelope at time t of a layer.
double envelope(const Layer& l, double t) {
    const double attack = std::max(l.attack, 0.002); // never a click at the start
    auto held = [&](double s) {
        if (s < attack) return s / attack;
        return l.sustain + (1.0 - l.sustain) * std::exp(-(s - attack) / std::max(l.decay, 1e-3));
    };
    if (t <= l.length) return held(t);
    return held(l.length) * std::exp(-(t - l.length) / std::max(l.release, 1e-3));
}

// Sum of sines at the harmonics 1, 1+step, 1+2*step... below the Nyquist frequency, each at 1/k. The
// sines come from one sine and cosine by the recurrence sin((k+1)x) = 2 cos x sin(kx) - sin((k-1)x).
double harmonics(double phase, double hz, int rate, int step) {
    const int top = std::min(kMaxHarmonics, static_cast<int>(rate / 2.0 / std::max(hz, 1.0)));
    const double twoCos = 2 * std::cos(phase);
    double previous = 0, current = std::sin(phase), sum = 0;
    for (int k = 1; k <= top; ++k) {
        if ((k - 1) % step == 0) sum += current / k;
        const double next = twoCos * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

double wave(Timbre timbre, double phase, double hz, int rate, double t) {
    switch (timbre) {
    case Timbre::Sine:
        return std::sin(phase);
    case Timbre::Triangle: { // in step with the sine: rising through 0 at the start of a period
        const double turn = std::fmod(phase, kTwoPi) / kTwoPi;
        return turn < 0.25 ? 4 * turn : turn < 0.75 ? 2 - 4 * turn : 4 * turn - 4;
    }
    case Timbre::Flute:
        return std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
    case Timbre::Square:
        return 0.9 * harmonics(phase, hz, rate, 2);
    case Timbre::Saw:
        return 0.55 * harmonics(phase, hz, rate, 1);
    case Timbre::Bell: {
        static constexpr double ratio[] = {1.0, 2.0, 3.01, 4.16, 5.43};
        static constexpr double amp[] = {1.0, 0.5, 0.3, 0.22, 0.15};
        double sum = 0;
        for (int k = 0; k < 5; ++k)
            if (hz * ratio[k] < rate / 2.0)
                sum += amp[k] * std::exp(-t * 2.5 * k) * std::sin(ratio[k] * phase);
        return sum;
    }
    default:
        return 0;
    }
}

} // namespace

double Random::unit() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return (m_state >> 8) * (1.0 / 16777216.0);
}

void Track::put(long index, double value) {
    const long count = static_cast<long>(m_samples.size());
    if (count == 0) return;
    if (m_loop) index = ((index % count) + count) % count;
    if (index < 0 || index >= count) return;
    m_samples[static_cast<std::size_t>(index)] += static_cast<float>(value);
}

void Track::add(const Layer& l, Random& random) {
    const double toHz = l.toHz > 0 ? l.toHz : l.fromHz;
    const long start = std::lround(l.at * m_rate);
    const long count = std::lround((l.length + kTailReleases * l.release) * m_rate);
    double phase = 0, low = 0;
    std::vector<double> string; // the plucked string's delay line
    if (l.timbre == Timbre::Pluck) {
        string.resize(static_cast<std::size_t>(std::max(2.0, m_rate / l.fromHz)));
        for (double& s : string)
            s = random.between(-1, 1);
    }
    double hz = l.fromHz, gain = 0, pole = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / m_rate;
        if (i % kControlSamples == 0) {
            hz = t < l.length ? l.fromHz * std::pow(toHz / l.fromHz, t / l.length) : toHz;
            if (l.vibrato > 0) hz *= 1.0 + l.vibrato * std::sin(kTwoPi * l.vibratoHz * t);
            pole = 1.0 - std::exp(-kTwoPi * hz / m_rate);
            gain = l.level * envelope(l, t);
            if (l.tremoloHz > 0) {
                const double pulse = 0.5 + 0.5 * std::sin(kTwoPi * l.tremoloHz * t);
                gain *= pulse * pulse;
            }
        }
        double value = 0;
        if (l.timbre == Timbre::Pluck) {
            const std::size_t here = static_cast<std::size_t>(i) % string.size();
            value = string[here];
            string[here] = 0.4985 * (string[here] + string[(here + 1) % string.size()]);
        } else if (l.timbre == Timbre::Noise || l.timbre == Timbre::Hiss) {
            const double x = random.between(-1, 1);
            low += pole * (x - low);
            // A narrow low-pass leaves little of the noise; lift it back towards the same loudness.
            value = l.timbre == Timbre::Hiss ? x - low : low * std::min(4.0, std::sqrt(m_rate / (2.0 * hz)));
        } else {
            value = wave(l.timbre, phase, hz, m_rate, t);
            phase = std::fmod(phase + kTwoPi * hz / m_rate, kTwoPi * 1000.0);
        }
        put(start + i, gain * value);
    }
}

std::vector<std::int16_t> Track::finish(double peak) const {
    float loudest = 0;
    for (float s : m_samples)
        loudest = std::max(loudest, std::abs(s));
    std::vector<std::int16_t> out(m_samples.size(), 0);
    if (loudest == 0) return out;
    // tanh keeps the rare stacked peak from dominating the scale; the loudest sample lands on `peak`.
    constexpr double kDrive = 1.5;
    const double scale = peak / std::tanh(kDrive);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(
            std::lround(32767.0 * scale * std::tanh(kDrive * m_samples[i] / loudest)));
    return out;
}

} // namespace gen
