// The tones the build generates: one file per sound of the bank, of exactly the listed length.
#include "runtime/SoundBank.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>

namespace {

struct WavShape {
    std::uint32_t rate = 0;
    std::uint16_t channels = 0;
    std::uint16_t bits = 0;
    std::uint32_t dataBytes = 0;
};

std::uint32_t little(const unsigned char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

// Reads the canonical 44-byte header that the generator writes.
WavShape readShape(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[44] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    if (!in || std::string(reinterpret_cast<char*>(h), 4) != "RIFF") return {};
    return {little(h + 24, 4), static_cast<std::uint16_t>(little(h + 22, 2)),
            static_cast<std::uint16_t>(little(h + 34, 2)), little(h + 40, 4)};
}

TEST(GenSounds, EverySoundHasAToneOfItsLength) {
    const rt::SoundBank bank = rt::SoundBank::load(std::string(HINATA_ASSETS) + "/sounds.json");
    for (const auto& sound : bank.sounds()) {
        SCOPED_TRACE(sound.name);
        const WavShape shape = readShape(std::string(HINATA_SOUND_DIR) + "/" + sound.file);
        EXPECT_EQ(shape.rate, static_cast<std::uint32_t>(bank.sampleRate()));
        EXPECT_EQ(shape.channels, 1);
        EXPECT_EQ(shape.bits, 16);
        EXPECT_EQ(shape.dataBytes, sound.length * bank.sampleRate() / 1'000'000 * 2);
    }
}

} // namespace
