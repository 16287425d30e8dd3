// gen_sounds: writes a placeholder tone for every sound of sounds.json into a folder, as 16-bit mono
// WAV files of exactly the listed length and pitch, then a stamp file so the build knows they are done.
//
//     gen_sounds assets/sounds.json build/dev/sounds
//
// Each file is first written under a temporary name and then renamed, so a failed run never leaves a
// half-written tone behind. A broken sounds.json fails the build with the file and field named.
#include "runtime/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

// Loud enough that the backend's full gain of 2.5 reaches full scale: level 1.0 plays at 0.32 of it.
constexpr double kAmplitude = 0.8;
// Short ramps at both ends, so the tone starts and stops, and loops by restart, without a click.
constexpr double kRampSeconds = 0.01;

std::vector<std::int16_t> tone(const rt::SoundBank::Sound& sound, int rate) {
    const auto count = static_cast<std::size_t>(sound.length * rate / 1'000'000);
    const double ramp = kRampSeconds * rate;
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double edge = std::min(static_cast<double>(i), static_cast<double>(count - 1 - i));
        const double envelope = std::min(1.0, edge / ramp);
        const double value = kAmplitude * envelope * std::sin(2.0 * std::numbers::pi * sound.pitch * t);
        samples[i] = static_cast<std::int16_t>(std::lround(value * 32767.0));
    }
    return samples;
}

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rateBytes = static_cast<std::uint32_t>(rate);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);            // format chunk size
    put(out, 1, 2);             // PCM
    put(out, 1, 2);             // mono
    put(out, rateBytes, 4);     // samples per second
    put(out, rateBytes * 2, 4); // bytes per second
    put(out, 2, 2);             // bytes per sample frame
    put(out, 16, 2);            // bits per sample
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (std::int16_t s : samples)
        put(out, static_cast<std::uint16_t>(s), 2);
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
}

void writeAtomically(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int rate) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    writeWav(temporary, samples, rate);
    std::filesystem::rename(temporary, path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gen_sounds <sounds.json> <out folder>\n";
        return 2;
    }
    try {
        const rt::SoundBank bank = rt::SoundBank::load(argv[1]);
        const std::filesystem::path folder = argv[2];
        std::filesystem::create_directories(folder);
        for (const auto& sound : bank.sounds()) {
            writeAtomically(folder / sound.file, tone(sound, bank.sampleRate()), bank.sampleRate());
        }
        std::ofstream(folder / "sounds.stamp") << bank.sounds().size() << " sounds\n";
    } catch (const std::exception& e) {
        std::cerr << "gen_sounds: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
