#pragma once
// The sounds of the app's library, as listed in assets/sounds.json: for each sound its name (the name
// the game plays it by), the file the build generates for it, its length and the pitch it is built
// on (how it is built, from the row's "music" or "voice", is the generator's business: tools/gen_sounds). The
// sound logic reads lengths here to know on the clock when a play ends; a backend finds the file to load
// here.
//
//     { "rate": 22050,
//       "sounds": [ { "name": "SE_TAP", "file": "SE_TAP.wav", "ms": 250, "hz": 880 }, ... ] }
//
// Loading validates everything and throws `std::runtime_error` naming the file and the JSON path of
// the first fault ("sounds.json: /sounds/3/ms: must be a whole number above 0"). File names are
// plain names inside the sound folder, so a bad entry can never reach outside it. The bank is a value;
// whoever creates it keeps it as long as the sound objects that read it.
#include "runtime/Loop.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class SoundBank {
public:
    struct Sound {
        std::string name;  // the name the game plays it by, "SE_TAP"
        std::string file;  // generated file in the sound folder, "SE_TAP.wav"
        Micros length = 0; // length of one play, above 0
        int pitch = 0;     // the pitch it is built on, in Hz (a music's tonic)
    };

    static SoundBank load(const std::string& path); // reads a file
    static SoundBank fromJson(const nlohmann::json& doc,
                              const std::string& source); // source names it in errors

    const Sound* find(std::string_view name) const;               // null when the bank has no such sound
    const std::vector<Sound>& sounds() const { return m_sounds; } // in file order
    int sampleRate() const { return m_sampleRate; }               // samples per second of the generated files

private:
    int m_sampleRate = 22050;    // of the generated files
    std::vector<Sound> m_sounds; // in file order, names unique
};

} // namespace rt
