/*
 * Turns the JSON list of sounds into a SoundBank value, checking each field before it is stored.
 * Control runs from load, which reads and parses the file, to fromJson, which checks the top level
 * and hands each row to readSound. The first fault throws and the half-filled bank is dropped, so
 * a caller holds a complete bank or none. The source and path strings are passed down through the
 * helpers just to word that error.
 */
#include "runtime/SoundBank.h"

#include "runtime/FileText.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace rt {

namespace {

// Throws, and is marked as not returning, so the checks that call it need no else branch or
// fallback value.
[[noreturn]] void fail(const std::string& source, const std::string& path, const std::string& what) {
    throw std::runtime_error(source + ": " + path + ": " + what);
}

// A whole number in [low, high], or a failure naming the field.
int wholeNumber(const nlohmann::json& value, int low, int high, const std::string& source,
                const std::string& path) {
    // The type test must come first, since get on a text would throw the JSON library's own error
    // without the field's path. A value written 250.0 is a float to the library and is refused.
    if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high) {
        fail(source, path,
             "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value.get<int>();
}

std::string text(const nlohmann::json& value, const std::string& source, const std::string& path) {
    if (!value.is_string() || value.get<std::string>().empty())
        fail(source, path, "must be a non-empty text");
    return value.get<std::string>();
}

// A plain file name ending in ".wav": no folders, no leading dot, so it stays inside the sound folder.
bool plainWavName(const std::string& file) {
    const bool plain = std::all_of(file.begin(), file.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
    // Needs a non-empty name, because front() has no character to read otherwise; readSound gets
    // the name through text(), which refuses "". The size test refuses a bare ".wav".
    return plain && file.front() != '.' && file.size() > 4 && file.ends_with(".wav");
}

// Returns a reference into the given object, which must outlive its use. At the top level path is
// "", so a missing rate is reported as "/rate".
const nlohmann::json& field(const nlohmann::json& object, const char* key, const std::string& source,
                            const std::string& path) {
    if (!object.contains(key)) fail(source, path + "/" + key, "is missing");
    return object.at(key);
}

// A key this format does not know is a mistake in the file (a misspelt field would silently keep
// its default), so it is refused as the library refuses one.
void onlyKeys(const nlohmann::json& object, std::initializer_list<const char*> known,
              const std::string& source, const std::string& path) {
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
            fail(source, path + "/" + key, "unknown key");
    }
}

SoundBank::Sound readSound(const nlohmann::json& entry, const std::string& source, const std::string& path) {
    if (!entry.is_object()) fail(source, path, "must be an object");
    // "voice" and "music" are accepted here but not read into the Sound.
    onlyKeys(entry, {"name", "file", "ms", "hz", "voice", "music"}, source, path);
    SoundBank::Sound sound;
    sound.name = text(field(entry, "name", source, path), source, path + "/name");
    sound.file = text(field(entry, "file", source, path), source, path + "/file");
    if (!plainWavName(sound.file)) fail(source, path + "/file", "must be a plain file name ending in .wav");
    // Milliseconds become microseconds: "ms": 250 gives 250,000.
    sound.length =
        Micros{1000} * wholeNumber(field(entry, "ms", source, path), 1, 600'000, source, path + "/ms");
    sound.pitch = wholeNumber(field(entry, "hz", source, path), 20, 20'000, source, path + "/hz");
    return sound;
}

} // namespace

SoundBank SoundBank::load(const std::string& path) {
    // Inside this function the local text hides the helper of the same name.
    const auto text = readFileText(path);
    if (!text) throw std::runtime_error(path + ": cannot be read");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(path + ": is not valid JSON (" + e.what() + ")"); // names line and column
    }
    return fromJson(doc, path);
}

SoundBank SoundBank::fromJson(const nlohmann::json& doc, const std::string& source) {
    if (!doc.is_object()) fail(source, "/", "must be an object");
    onlyKeys(doc, {"rate", "sounds"}, source, "");
    SoundBank bank;
    bank.m_sampleRate = wholeNumber(field(doc, "rate", source, ""), 8000, 96'000, source, "/rate");
    const nlohmann::json& list = field(doc, "sounds", source, "");
    if (!list.is_array()) fail(source, "/sounds", "must be an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = "/sounds/" + std::to_string(i);
        Sound sound = readSound(list[i], source, path);
        // The search runs before the new sound is added, so it cannot match itself; this keeps
        // names unique in the bank.
        if (bank.find(sound.name)) fail(source, path + "/name", "`" + sound.name + "` is listed twice");
        bank.m_sounds.push_back(std::move(sound));
    }
    return bank;
}

// The pointer leads into this bank's own list, so it must not be kept longer than the bank.
const SoundBank::Sound* SoundBank::find(std::string_view name) const {
    auto it =
        std::find_if(m_sounds.begin(), m_sounds.end(), [name](const Sound& s) { return s.name == name; });
    return it == m_sounds.end() ? nullptr : &*it;
}

} // namespace rt
