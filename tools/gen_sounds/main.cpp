// gen_sounds: makes every sound of sounds.json into a folder, as 16-bit mono WAV files of exactly the
// listed length, then a stamp file so the build knows they are done. A row with "music" is a loop
// composed as Song.h describes; a row with "voice" is an effect or ambience from Effects.h. Our own
// synthesis rather than an outside synthesizer: the same input gives the same bytes on every machine,
// the build needs no extra package, and all sixty-odd sounds take well under a second.
//
//     gen_sounds assets/sounds.json build/dev/sounds
//
// Each file is first written under a temporary name and then renamed, so a failed run never leaves a
// half-written tone behind. A broken sounds.json fails the build with the file and field named.
#include "Effects.h"
#include "Song.h"
#include "runtime/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace {

// The sound of one row: its music, or its effect's voice (checked here, naming the field at fault).
std::vector<std::int16_t> make(const rt::SoundBank::Sound& sound, const nlohmann::json& row, int rate,
                               const std::string& where) {
    const auto count = static_cast<std::size_t>(sound.length * rate / 1'000'000);
    if (row.contains("music"))
        return gen::Song::fromJson(row.at("music"), where + "/music").render(sound.pitch, count, rate);
    if (!row.contains("voice") || !row.at("voice").is_string() || !gen::Effects::known(row.at("voice")))
        throw std::runtime_error(where + "/voice: must be one of " + gen::Effects::names() +
                                 " (or the row a \"music\")");
    std::uint32_t seed = 2166136261u; // FNV-1a of the name: each sound its own noise, the same every run
    for (char c : sound.name)
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    return gen::Effects::render(row.at("voice"), sound.pitch, count, rate, seed);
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
    std::vector<char> bytes;
    bytes.reserve(dataBytes);
    for (std::int16_t s : samples) {
        const auto u = static_cast<std::uint16_t>(s);
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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
        const nlohmann::json rows = nlohmann::json::parse(std::ifstream(argv[1])).at("sounds");
        const std::filesystem::path folder = argv[2];
        std::filesystem::create_directories(folder);
        for (std::size_t i = 0; i < bank.sounds().size(); ++i) {
            const auto& sound = bank.sounds()[i];
            const std::string where = std::string(argv[1]) + ": /sounds/" + std::to_string(i);
            writeAtomically(folder / sound.file, make(sound, rows[i], bank.sampleRate(), where),
                            bank.sampleRate());
        }
        std::ofstream(folder / "sounds.stamp") << bank.sounds().size() << " sounds\n";
    } catch (const std::exception& e) {
        std::cerr << "gen_sounds: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
