#pragma once
// The small synthesizer the sounds are made with: a Track of samples and the Layers drawn into it.
//
// A Layer is one sounding thing: a tone of some timbre whose pitch slides from one frequency to
// another, or a noise whose filter slides the same way, shaped by an attack-decay-sustain-release
// envelope, optionally with vibrato and a tremolo. Music notes, drum hits and every part of an effect
// are Layers. A looping Track folds whatever rings past its end back onto its start, so a loop played
// by restart has no seam.
//
// Everything is deterministic: the noise comes from a Random seeded by the caller.
#include <cstdint>
#include <vector>

namespace gen {

// A small fixed-seed generator (xorshift), so the same sounds.json always gives the same files.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_state(seed == 0 ? 0x9e3779b9u : seed) {}
    double unit(); // in [0, 1)
    double between(double low, double high) { return low + (high - low) * unit(); }

private:
    std::uint32_t m_state;
};

enum class Timbre {
    Sine,
    Triangle,
    Flute,  // sine with a breath of overtones
    Square, // odd harmonics, band-limited
    Saw,    // all harmonics, band-limited
    Bell,   // bright partials that die faster than the fundamental
    Pluck,  // a plucked string (Karplus-Strong); ignores the pitch slide
    Noise,  // white noise through a low-pass whose cut-off slides from fromHz to toHz
    Hiss,   // the same noise through a high-pass
};

struct Layer {
    double at = 0;       // start, seconds
    double length = 0.1; // held this long, seconds; the release follows
    double fromHz = 440; // pitch (or filter cut-off) at the start
    double toHz = 0;     // at the end of `length`; 0 = same as fromHz
    Timbre timbre = Timbre::Sine;
    double level = 0.5;    // peak gain
    double attack = 0.005; // seconds to full gain
    double decay = 0.2;    // seconds (time constant) from full gain towards `sustain`
    double sustain = 1.0;  // share of full gain held
    double release = 0.03; // seconds (time constant) of the fade after `length`
    double vibratoHz = 0;  // pitch wobble rate
    double vibrato = 0;    // pitch wobble depth, share of the pitch
    double tremoloHz = 0;  // on-off gain pulsing (a saw, a zip, a rattle)
};

class Track {
public:
    Track(std::size_t count, int rate, bool loop) : m_samples(count, 0.0f), m_rate(rate), m_loop(loop) {}

    void add(const Layer& layer, Random& random);
    // Scales to the given peak through a gentle soft clip; a silent track stays silent.
    std::vector<std::int16_t> finish(double peak) const;

    int rate() const { return m_rate; }
    double seconds() const { return static_cast<double>(m_samples.size()) / m_rate; }

private:
    void put(long index, double value);

    std::vector<float> m_samples; // the mix so far
    int m_rate;                   // samples per second
    bool m_loop;                  // true: what rings past the end wraps to the start
};

} // namespace gen
