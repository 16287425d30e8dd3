#pragma once
// A piece of loop music as sounds.json writes it, under "music" of a BGM row: a key and a chord per
// bar, a melody, a bass and a drum pattern, and the instruments that play them.
//
//     "hz": 349, "ms": 20000,
//     "music": { "scale": "major", "lead": "flute", "harmony": "arp", "swing": 0.15,
//                "chords": "1 6 4 5",
//                "melody": ["3 _ 5 _ 6 5 3 _", "1 _ _ . 2 3 2 _", "...", "..."],
//                "bass":   ["1 _ _ 5 8 _ 5 _"],
//                "drums":  ["k.h.s.h.k.khs.h."] }
//
// The row's hz is the tonic of the melody's octave, its ms the length of the loop; the bars share it
// evenly. Melody and bass tokens are scale degrees (1 the tonic, 8 the octave above, 0 the seventh
// below; "b" or "#" after a number bends it a semitone), "_" holds the note before, "." rests; a bar
// may have any number of tokens and each takes its share of the bar. Bass numbers count from the
// bar's chord root (1 root, 3 third, 5 fifth, 8 octave). The bass and drum lists repeat when shorter
// than the chords. Drum letters: k kick, s snare, h hat, o open hat, t taiko, b wood block, x shaker,
// c clap, "." nothing. The song is rendered as a seamless loop: notes ringing past the end sound at
// the start.
#include "Synth.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace gen {

class Song {
public:
    // Reads the "music" object; throws std::runtime_error naming `where` + the field on any fault.
    static Song fromJson(const nlohmann::json& music, const std::string& where);

    // The loop, `count` samples long, with its melody's tonic at `tonicHz`.
    std::vector<std::int16_t> render(double tonicHz, std::size_t count, int rate) const;

private:
    struct Token {
        enum Kind { Note, Hold, Rest } kind = Rest;
        int degree = 1; // scale degree, for a note
        int bend = 0;   // semitones added, -1 to 1
    };
    using Bar = std::vector<Token>;
    struct Voicing {
        Timbre timbre = Timbre::Flute;
        double level = 0.3, attack = 0.02, decay = 0.3, sustain = 0.8, release = 0.06, vibrato = 0;
    };
    enum class Harmony { None, Arp, Pad, Strum };

    double pitch(double baseHz, int degree, int bend) const;
    void addMelody(Track& track, Random& random, double tonicHz, double bar) const;
    void addHarmony(Track& track, Random& random, double tonicHz, double bar) const;
    void addBass(Track& track, Random& random, double tonicHz, double bar) const;
    void addDrums(Track& track, Random& random, double bar) const;

    std::vector<int> m_scale;          // semitones of the seven degrees above the tonic
    std::vector<int> m_chords;         // root degree of each bar's chord
    std::vector<Bar> m_melody;         // one per bar
    std::vector<Bar> m_bass;           // repeated over the bars
    std::vector<std::string> m_drums;  // repeated over the bars
    Voicing m_lead;                    // who plays the melody
    Harmony m_harmony = Harmony::None; // how the chords are played
    double m_swing = 0;                // share of a step the off-beat tokens are late by
};

} // namespace gen
