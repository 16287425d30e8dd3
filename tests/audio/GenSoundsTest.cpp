// The sounds the build generates: one file per sound of the bank, of exactly the listed length, and
// music that is music: several pitches, and nothing held unchanged for long.
#include "runtime/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <vector>

namespace {

struct Wav {
    std::uint32_t rate = 0;
    std::uint16_t channels = 0;
    std::uint16_t bits = 0;
    std::uint32_t dataBytes = 0;
    std::vector<double> samples; // -1 to 1
};

std::uint32_t little(const unsigned char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

// Reads the canonical 44-byte header that the generator writes, and the 16-bit samples after it.
Wav readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF") return {};
    const unsigned char* h = bytes.data();
    Wav wav{little(h + 24, 4),
            static_cast<std::uint16_t>(little(h + 22, 2)),
            static_cast<std::uint16_t>(little(h + 34, 2)),
            little(h + 40, 4),
            {}};
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
        wav.samples.push_back(static_cast<std::int16_t>(little(h + i, 2)) / 32768.0);
    return wav;
}

// What one stretch of a recording sounds like: its strongest pitch, as a semitone number (from the
// best autocorrelation between 80 and 1000 Hz), and its loudness.
struct Window {
    int semitone = 0;
    double rms = 0;
};

Window listen(const std::vector<double>& s, std::size_t from, std::size_t count, double rate) {
    Window w;
    for (std::size_t i = from; i < from + count; ++i)
        w.rms += s[i] * s[i];
    w.rms = std::sqrt(w.rms / count);
    double best = -1;
    std::size_t bestLag = 0;
    for (auto lag = static_cast<std::size_t>(rate / 1000); lag <= static_cast<std::size_t>(rate / 80);
         ++lag) {
        double sum = 0;
        for (std::size_t i = from; i + lag < from + count; i += 2) // every other sample is plenty
            sum += s[i] * s[i + lag];
        if (sum > best) best = sum, bestLag = lag;
    }
    w.semitone = static_cast<int>(std::lround(12 * std::log2(rate / bestLag / 440.0)));
    return w;
}

const rt::SoundBank& bank() {
    static const rt::SoundBank b = rt::SoundBank::load(std::string(HINATA_ASSETS) + "/sounds.json");
    return b;
}

std::string generated(const rt::SoundBank::Sound& sound) {
    return std::string(HINATA_SOUND_DIR) + "/" + sound.file;
}

TEST(GenSounds, EverySoundHasAFileOfItsLength) {
    for (const auto& sound : bank().sounds()) {
        SCOPED_TRACE(sound.name);
        const Wav wav = readWav(generated(sound));
        EXPECT_EQ(wav.rate, static_cast<std::uint32_t>(bank().sampleRate()));
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.dataBytes, sound.length * bank().sampleRate() / 1'000'000 * 2);
        EXPECT_GT(*std::max_element(wav.samples.begin(), wav.samples.end()), 0.3); // not silent
    }
}

// A steady hum fails both: one pitch, and every window like the one before it.
TEST(GenSounds, MusicHasAMelodyAndNothingHeldLong) {
    constexpr double kWindowSeconds = 0.2;
    constexpr int kLongestSteady = 4; // windows in a row alike; five (a second) is a held drone
    int pieces = 0;
    for (const auto& sound : bank().sounds()) {
        if (!sound.name.starts_with("BGM_")) continue;
        SCOPED_TRACE(sound.name);
        ++pieces;
        const Wav wav = readWav(generated(sound));
        ASSERT_FALSE(wav.samples.empty());
        const auto window = static_cast<std::size_t>(kWindowSeconds * wav.rate);
        std::set<int> pitches;
        int steady = 0, longest = 0;
        Window before;
        for (std::size_t from = 0; from + window <= wav.samples.size(); from += window) {
            const Window w = listen(wav.samples, from, window, wav.rate);
            pitches.insert(w.semitone);
            const bool alike =
                w.semitone == before.semitone && std::abs(w.rms - before.rms) <= 0.05 * before.rms;
            steady = alike ? steady + 1 : 0;
            longest = std::max(longest, steady);
            before = w;
        }
        EXPECT_GE(pitches.size(), 4u);
        EXPECT_LE(longest, kLongestSteady);
    }
    EXPECT_EQ(pieces, 5);
}

} // namespace
