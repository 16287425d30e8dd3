/*
 * Turns the JSON description of a loop into 16-bit samples in two stages: fromJson checks the
 * fields and fills a Song, then render plays it. Parsing throws at the first fault with the path
 * of the field, so the playing code can divide by bar, chord and pattern counts without testing
 * them again. render derives the bar length from the sample count and hands one Track and one
 * Random to melody, harmony, bass and drums in turn. Melody and bass tokens first become notes
 * with times in timed, pitched parts get their frequencies from pitch, and every sound reaches the
 * Track as a Layer.
 */
#include "Song.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace gen {

namespace {

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Each scale needs exactly seven entries, because pitch counts octaves in steps of 7 and reads
// entries 0 to 6 without a bounds check.
const std::map<std::string, std::vector<int>> kScales = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},
    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
};

std::string text(const nlohmann::json& object, const char* key, const std::string& where) {
    if (!object.contains(key) || !object.at(key).is_string()) fail(where + "/" + key, "must be a text");
    return object.at(key).get<std::string>();
}

// An empty list is refused because the bass and drum lists are later repeated with a modulo by
// their size. An empty text inside the list passes here, so the caller has to refuse it.
std::vector<std::string> texts(const nlohmann::json& object, const char* key, const std::string& where) {
    const std::string path = where + "/" + key;
    if (!object.contains(key) || !object.at(key).is_array() || object.at(key).empty())
        fail(path, "must be a list of texts, one per bar");
    std::vector<std::string> out;
    for (const auto& item : object.at(key)) {
        // The items before this one have all been stored, so out.size() is the index of the faulty
        // one.
        if (!item.is_string()) fail(path + "/" + std::to_string(out.size()), "must be a text");
        out.push_back(item.get<std::string>());
    }
    return out;
}

// A note, a hold or a rest, as written in a bar ("5", "3b", "_", ".").
template <typename Token> Token token(const std::string& word, const std::string& where) {
    // A template because Song::Token is private and a free function cannot name it; fromJson,
    // being a member, passes it in. The token starts as a rest, so "." returns it unchanged.
    Token t;
    if (word == "_") t.kind = Token::Hold;
    if (word == "_" || word == ".") return t;
    std::size_t used = 0;
    try {
        // stoi stops at the first character that is not part of the number: "3b" gives degree 3
        // and used 1, which leaves "b" as the bend. A word without a number, or with one too large
        // for int, throws and ends in the same message as a bad suffix.
        t.degree = std::stoi(word, &used);
    } catch (const std::exception&) {
        fail(where, "`" + word + "` is not a degree, `_` or `.`");
    }
    const std::string rest = word.substr(used);
    if (rest == "b")
        t.bend = -1;
    else if (rest == "#")
        t.bend = 1;
    else if (!rest.empty())
        fail(where, "`" + word + "` is not a degree, `_` or `.`");
    t.kind = Token::Note;
    return t;
}

// Start and length are in seconds from the start of the loop. The degree is kept unresolved
// because the melody counts it from the key and the bass from the chord root.
struct Timed {
    double start = 0, length = 0;
    int degree = 1, bend = 0;
};

// The notes of bars laid end to end (repeated to `count` bars), holds joined to the note before.
template <typename Bar>
std::vector<Timed> timed(const std::vector<Bar>& bars, std::size_t count, double bar, double swing) {
    std::vector<Timed> out;
    // Lives outside the bar loop, so a hold opening a bar extends the last note of the bar before.
    // It also guards out.back(): a hold after a rest, or at the very start, finds nothing sounding
    // and stays silent.
    bool sounding = false;
    for (std::size_t b = 0; b < count; ++b) {
        const Bar& tokens = bars[b % bars.size()];
        const double step = bar / static_cast<double>(tokens.size());
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            // Only odd positions are delayed. A 2 s bar of four tokens with swing 0.2 has steps of
            // 0.5 s and starts at 0, 0.6, 1.0 and 1.6 s.
            const double start = b * bar + i * step + (i % 2 == 1 ? swing * step : 0);
            if (tokens[i].kind == tokens[i].Hold && sounding) {
                // Measured from the note's own start, so successive holds keep stretching it:
                // without swing, "1 _ _ 5" in a 2 s bar gives the first note 1.5 s.
                out.back().length = start + step - out.back().start;
                continue;
            }
            sounding = tokens[i].kind == tokens[i].Note;
            if (sounding) out.push_back({start, step, tokens[i].degree, tokens[i].bend});
        }
    }
    return out;
}

const std::map<std::string, int> kLeads = {{"flute", 0}, {"bell", 1}, {"square", 2}, {"pluck", 3}};

} // namespace

Song Song::fromJson(const nlohmann::json& music, const std::string& where) {
    if (!music.is_object()) fail(where, "must be an object");
    Song song;
    const std::string scale = text(music, "scale", where);
    if (!kScales.count(scale)) fail(where + "/scale", "must be major, minor, dorian or mixolydian");
    song.m_scale = kScales.at(scale);

    std::istringstream chords(text(music, "chords", where));
    for (std::string word; chords >> word;) {
        const Token t = token<Token>(word, where + "/chords");
        // The shared token reader also accepts holds, rests, bends and degrees beyond the octave,
        // none of which can be a chord root, so they are refused here.
        if (t.kind != Token::Note || t.degree < 1 || t.degree > 7 || t.bend != 0)
            fail(where + "/chords", "`" + word + "` must be a degree from 1 to 7");
        song.m_chords.push_back(t.degree);
    }
    if (song.m_chords.empty()) fail(where + "/chords", "must name at least one chord");

    auto bars = [&](const char* key) {
        std::vector<Bar> out;
        for (const std::string& line : texts(music, key, where)) {
            const std::string path = where + "/" + key + "/" + std::to_string(out.size());
            std::istringstream words(line);
            Bar bar;
            for (std::string word; words >> word;)
                bar.push_back(token<Token>(word, path));
            if (bar.empty()) fail(path, "must hold at least one token");
            out.push_back(bar);
        }
        return out;
    };
    song.m_melody = bars("melody");
    // Needs the chords read first. The melody must match them bar for bar, while the bass and
    // drums may be shorter and repeat.
    if (song.m_melody.size() != song.m_chords.size())
        fail(where + "/melody", "must have one bar per chord (" + std::to_string(song.m_chords.size()) + ")");
    song.m_bass = bars("bass");
    song.m_drums = texts(music, "drums", where);
    // An empty pattern would make addDrums divide the bar by zero, and a letter unknown to its
    // switch would pass as a rest without notice.
    for (std::size_t i = 0; i < song.m_drums.size(); ++i)
        if (song.m_drums[i].empty() || song.m_drums[i].find_first_not_of("kshotbxc.") != std::string::npos)
            fail(where + "/drums/" + std::to_string(i), "must be letters of k s h o t b x c and `.`");

    const std::string lead = text(music, "lead", where);
    if (!kLeads.count(lead)) fail(where + "/lead", "must be flute, bell, square or pluck");
    // The order must match the indices in kLeads. The numbers fill Voicing in field order: level,
    // attack, decay, sustain, release, vibrato.
    const Voicing leads[] = {
        {Timbre::Flute, 0.34, 0.04, 0.4, 0.75, 0.08, 0.006},
        {Timbre::Bell, 0.34, 0.003, 0.5, 0.15, 0.35, 0},
        {Timbre::Square, 0.2, 0.005, 0.2, 0.55, 0.04, 0.003},
        {Timbre::Pluck, 0.5, 0.002, 0.6, 0.3, 0.2, 0},
    };
    song.m_lead = leads[kLeads.at(lead)];

    const std::map<std::string, Harmony> harmonies = {
        {"none", Harmony::None}, {"arp", Harmony::Arp}, {"pad", Harmony::Pad}, {"strum", Harmony::Strum}};
    const std::string harmony = text(music, "harmony", where);
    if (!harmonies.count(harmony)) fail(where + "/harmony", "must be none, arp, pad or strum");
    song.m_harmony = harmonies.at(harmony);

    // Optional, and straight time when absent. The limit of 0.5 keeps a delayed token at least
    // half a step ahead of the next one.
    if (music.contains("swing")) {
        const auto& swing = music.at("swing");
        if (!swing.is_number() || swing.get<double>() < 0 || swing.get<double>() > 0.5)
            fail(where + "/swing", "must be a number from 0 to 0.5");
        song.m_swing = swing.get<double>();
    }
    return song;
}

double Song::pitch(double baseHz, int degree, int bend) const {
    const int index = degree - 1;
    // Rounds the octave down, where plain division would round toward zero and give a negative
    // index. Degree 0 has index -1, octave -1 and scale entry 6, so in major 11 - 12 = -1
    // semitone; degree 10 has octave 1 and entry 2, so 4 + 12 = 16.
    const int octave = index >= 0 ? index / 7 : -((6 - index) / 7);
    const int semitones = m_scale[static_cast<std::size_t>(index - 7 * octave)] + 12 * octave + bend;
    return baseHz * std::pow(2.0, semitones / 12.0);
}

void Song::addMelody(Track& track, Random& random, double tonicHz, double bar) const {
    for (const Timed& n : timed(m_melody, m_chords.size(), bar, m_swing)) {
        Layer l;
        l.at = n.start;
        l.length = n.length * 0.9;
        l.fromHz = pitch(tonicHz, n.degree, n.bend);
        l.timbre = m_lead.timbre;
        l.level = m_lead.level;
        l.attack = m_lead.attack;
        l.decay = m_lead.decay;
        l.sustain = m_lead.sustain;
        l.release = m_lead.release;
        l.vibrato = m_lead.vibrato;
        l.vibratoHz = 5.5;
        track.add(l, random);
    }
}

void Song::addHarmony(Track& track, Random& random, double tonicHz, double bar) const {
    static constexpr int kArp[] = {0, 2, 4, 7, 4, 2, 0, 2}; // degrees above the root, one per eighth
    // Chord notes are steps of the scale, not fixed intervals, so major or minor follows from the
    // root: in a major key root 5 stacks degrees 5, 7 and 9. With Harmony::None no branch adds
    // anything.
    for (std::size_t b = 0; b < m_chords.size(); ++b) {
        const int root = m_chords[b];
        const double start = b * bar;
        Layer l;
        l.timbre = Timbre::Pluck;
        if (m_harmony == Harmony::Arp) {
            for (int i = 0; i < 8; ++i) {
                l.at = start + i * bar / 8 + (i % 2 == 1 ? m_swing * bar / 8 : 0);
                l.length = bar / 8;
                l.fromHz = pitch(tonicHz / 2, root + kArp[i], 0);
                l.level = 0.16;
                l.release = 0.12;
                track.add(l, random);
            }
        } else if (m_harmony == Harmony::Strum) {
            for (int beat = 0; beat < 4; beat += 2)
                for (int k = 0; k < 3; ++k) {
                    // The three strings start 15 ms apart, lowest first, on the first and third
                    // beats.
                    l.at = start + beat * bar / 4 + 0.015 * k;
                    l.length = bar / 2;
                    l.fromHz = pitch(tonicHz / 2, root + 2 * k, 0);
                    l.level = 0.14;
                    l.release = 0.2;
                    track.add(l, random);
                }
        } else if (m_harmony == Harmony::Pad) {
            for (int k = 0; k < 3; ++k) {
                Layer pad;
                pad.at = start;
                pad.length = bar;
                pad.fromHz = pitch(tonicHz / 2, root + 2 * k, 0);
                pad.timbre = Timbre::Triangle;
                pad.level = 0.07;
                pad.attack = bar / 4;
                pad.sustain = 0.9;
                pad.release = bar / 8;
                pad.vibrato = 0.002;
                pad.vibratoHz = 4;
                track.add(pad, random);
            }
        }
    }
}

void Song::addBass(Track& track, Random& random, double tonicHz, double bar) const {
    const std::vector<Timed> notes = timed(m_bass, m_chords.size(), bar, m_swing);
    for (const Timed& n : notes) {
        // A note held over a bar line is a single Timed, so it keeps the root chosen here for its
        // whole length.
        const int root = m_chords[static_cast<std::size_t>(n.start / bar) % m_chords.size()];
        Layer l;
        l.at = n.start;
        l.length = n.length * 0.85;
        // Both numbers count from 1, hence the -1: bass 5 over chord 4 is degree 8, the tonic an
        // octave up.
        l.fromHz = pitch(tonicHz / 4, root + n.degree - 1, n.bend);
        l.timbre = Timbre::Triangle;
        l.level = 0.4;
        l.decay = 0.25;
        l.sustain = 0.6;
        l.release = 0.05;
        track.add(l, random);
    }
}

void Song::addDrums(Track& track, Random& random, double bar) const {
    auto hit = [&](double at, Timbre timbre, double fromHz, double toHz, double length, double level) {
        Layer l;
        l.at = at;
        l.length = length;
        l.fromHz = fromHz;
        l.toHz = toHz;
        l.timbre = timbre;
        l.level = level;
        l.attack = 0.001;
        l.decay = length / 2;
        l.sustain = 0;
        l.release = 0.02;
        track.add(l, random);
    };
    for (std::size_t b = 0; b < m_chords.size(); ++b) {
        const std::string& pattern = m_drums[b % m_drums.size()];
        // Each pattern divides the bar by its own length, so 16 letters in a 5 s bar are 0.3125 s
        // apart.
        const double step = bar / static_cast<double>(pattern.size());
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const double at = b * bar + i * step + (i % 2 == 1 ? m_swing * step : 0);
            switch (pattern[i]) {
            case 'k':
                hit(at, Timbre::Sine, 150, 45, 0.16, 0.6);
                break;
            case 's':
                hit(at, Timbre::Hiss, 1800, 0, 0.12, 0.25);
                hit(at, Timbre::Triangle, 210, 160, 0.08, 0.2);
                break;
            case 'h':
                hit(at, Timbre::Hiss, 7000, 0, 0.03, 0.1);
                break;
            case 'o':
                hit(at, Timbre::Hiss, 6000, 0, 0.2, 0.08);
                break;
            case 't':
                hit(at, Timbre::Sine, 120, 70, 0.35, 0.55);
                hit(at, Timbre::Noise, 400, 0, 0.05, 0.2);
                break;
            case 'b':
                hit(at, Timbre::Sine, 1050, 0, 0.05, 0.18);
                hit(at, Timbre::Triangle, 1600, 0, 0.03, 0.08);
                break;
            case 'x':
                hit(at, Timbre::Hiss, 5000, 0, 0.06, 0.06);
                break;
            case 'c':
                // Two 12 ms bursts at 0 and 11 ms, then a 120 ms one at 22 ms.
                for (int k = 0; k < 3; ++k)
                    hit(at + 0.011 * k, Timbre::Hiss, 1200, 0, k == 2 ? 0.12 : 0.012, 0.2);
                break;
            default:
                break; // a rest
            }
        }
    }
}

std::vector<std::int16_t> Song::render(double tonicHz, std::size_t count, int rate) const {
    Track track(count, rate, true);
    // Seeded from the tonic alone, so rendering the same song again starts from the same random
    // state.
    Random random(static_cast<std::uint32_t>(tonicHz * 1000));
    // The tempo follows from the loop length: 20 s over four chords makes 5 s bars. The song must
    // come from fromJson, which guarantees at least one chord.
    const double bar = track.seconds() / static_cast<double>(m_chords.size());
    addMelody(track, random, tonicHz, bar);
    addHarmony(track, random, tonicHz, bar);
    addBass(track, random, tonicHz, bar);
    addDrums(track, random, bar);
    return track.finish(0.8);
}

} // namespace gen
