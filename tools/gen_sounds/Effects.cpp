/*
 * Renders a named sound effect into 16-bit samples from a small recipe. render looks the voice up
 * in one table, merged on first use from the group functions and only read afterwards, and runs
 * its recipe on a fresh Make. The recipe makes no samples itself: it appends layers, which render
 * then feeds to a Track in the order they were added. One Random serves both the recipe and the
 * track, so an extra draw in a recipe also changes what the later draws give. Times are in
 * seconds; those written as a share of the length stretch with the sound, while plain numbers stay
 * fixed.
 */
#include "Effects.h"

#include "Synth.h"

#include <cmath>
#include <functional>
#include <map>

namespace gen {

namespace {

// What a recipe works with: the sound's pitch and length, its noise, and the layers it adds.
struct Make {
    double hz;      // the pitch the effect is built on
    double length;  // seconds
    // A reference to render's own generator, which goes on to the track after the recipe is done.
    Random& random; // deterministic per sound
    std::vector<Layer> layers;

    // A layer that fades to nothing from its attack on, over `decay`: a hit, a blip, a pluck.
    Layer& hit(double at, double len, double from, double to, Timbre timbre, double level, double decay) {
        // The returned reference points into `layers` and may dangle once another layer is added,
        // so a recipe must finish adjusting a layer before it calls hit or held again.
        Layer l;
        l.at = at;
        l.length = len;
        l.fromHz = from;
        l.toHz = to;
        l.timbre = timbre;
        l.level = level;
        l.attack = 0.002;
        l.decay = decay;
        l.sustain = 0;
        l.release = 0.02;
        layers.push_back(l);
        return layers.back();
    }
    // A layer held at full gain for `len` after a soft attack, then released: a swish, a bed, a tone.
    Layer& held(double at, double len, double from, double to, Timbre timbre, double level, double attack,
                double release) {
        // Starts as a hit and overrides its envelope; sustain 1 is what keeps the gain up where a
        // hit would fade to 0. The reference has the same short life as the one from hit.
        Layer& l = hit(at, len, from, to, timbre, level, 1);
        l.attack = attack;
        l.sustain = 1;
        l.release = release;
        return l;
    }
    // Bell notes on the given pitch ratios, one every `gap` seconds, the last ringing longest.
    void arpeggio(std::initializer_list<double> ratios, double gap, Timbre timbre, double level) {
        double at = 0;
        for (double r : ratios) {
            // The long ring is chosen by time, not by place in the list: a note whose successor
            // would start at 60% of the length or later rings for half the length. With four notes
            // 0.07 apart in 0.45 s the limit is 0.27: the third note (0.21) fades over 0.14 s, the
            // fourth (0.28) over 0.225 s.
            hit(at, 0.02, hz * r, 0, timbre, level, at + gap >= length * 0.6 ? length / 2 : gap * 2);
            at += gap;
        }
    }
    // `count` short hits at random times over the length: crackles, bubbles, chirps.
    void scatter(int count, const std::function<void(double at)>& one) {
        // The time is drawn before `one` runs, and `one` may draw more values for its pitch or
        // level. The hits do not come in time order, and one drawn near the length starts just
        // before the end.
        for (int i = 0; i < count; ++i)
            one(random.between(0, length));
    }
};

using Recipe = std::function<void(Make&)>;

// A very short hiss gives the edge and a falling sine the body. Only the sine follows the sound's
// pitch, so clicks at different pitches share the same edge.
void click(Make& m, double at) {
    m.hit(at, 0.008, 3500, 0, Timbre::Hiss, 0.5, 0.006);
    m.hit(at, 0.02, m.hz, m.hz * 0.8, Timbre::Sine, 0.4, 0.012);
}
// `lift` scales the two pitched layers and leaves the noise of the impact alone, so several taps
// in one sound differ in pitch but strike alike.
void woodTap(Make& m, double at, double lift) {
    m.hit(at, 0.06, m.hz * 0.8 * lift, m.hz * 0.7 * lift, Timbre::Sine, 0.6, 0.03);
    m.hit(at, 0.03, m.hz * 1.7 * lift, 0, Timbre::Triangle, 0.2, 0.015);
    m.hit(at, 0.01, 2500, 0, Timbre::Noise, 0.3, 0.008);
}
void swish(Make& m, double from, double to) {
    m.held(0, m.length * 0.6, from, to, Timbre::Noise, 0.6, m.length * 0.3, m.length * 0.12);
}
// The pitch rises to 1.8 times its start, so a bubble at 500 Hz ends at 900; callers choosing a
// range should count on that higher top.
void bubble(Make& m, double at, double hz) {
    m.hit(at, 0.05, hz, hz * 1.8, Timbre::Sine, 0.35, 0.025);
}
void crackle(Make& m, double at) {
    m.hit(at, 0.004, m.random.between(2000, 7000), 0, Timbre::Hiss, m.random.between(0.2, 0.6), 0.004);
}
void chirp(Make& m, double at) {
    // Drawn once, outside the loop, so the three notes of a chirp share one pitch. They start 0.07
    // s apart and each rises by 30%; the sound's own `hz` plays no part.
    const double hz = m.random.between(2400, 4200);
    for (int k = 0; k < 3; ++k)
        m.hit(at + 0.07 * k, 0.045, hz, hz * 1.3, Timbre::Sine, 0.25, 0.03).vibrato = 0;
}
// The steady ground of an ambience: a noise across the whole loop, its ends overlapping at the seam.
void bed(Make& m, double cutoff, double level) {
    m.held(0, m.length, cutoff, 0, Timbre::Noise, level, 0.3, 0.1);
}

using Table = std::map<std::string, std::pair<bool, Recipe>>; // voice: loops?, recipe

// Touches and switches.
Table touches() {
    return {
        {"tap",
         {false,
          [](Make& m) {
              m.hit(0, 0.06, m.hz, m.hz * 0.6, Timbre::Sine, 0.7, 0.04);
              m.hit(0, 0.02, m.hz * 2, 0, Timbre::Triangle, 0.2, 0.01);
          }}},
        {"click", {false, [](Make& m) { click(m, 0); }}},
        {"switch",
         {false,
          [](Make& m) {
              click(m, 0);
              // Raises the pitch for everything that follows in this recipe, so it must stay
              // between the two clicks: at 1000 Hz the second starts at 1500. The change is gone
              // after the render, as each one has its own Make.
              m.hz *= 1.5;
              click(m, m.length * 0.4);
          }}},
        {"beep",
         {false, [](Make& m) { m.held(0, m.length * 0.6, m.hz, 0, Timbre::Square, 0.4, 0.003, 0.02); }}},
        {"woodtap", {false, [](Make& m) { woodTap(m, 0, 1); }}},
        {"knock",
         {false,
          [](Make& m) {
              // Dividing by 3.2 rather than 3 starts the knocks at 0, 0.31 and 0.63 of the length,
              // which leaves the last one more room to die away. Their lifts are 1, 0.92 and 0.84,
              // each knock a little lower.
              for (int k = 0; k < 3; ++k)
                  woodTap(m, k * m.length / 3.2, 1 - 0.08 * k);
          }}},
        {"assemble",
         {false,
          [](Make& m) {
              woodTap(m, 0, 1);
              click(m, m.length * 0.3);
              woodTap(m, m.length * 0.55, 1.2);
              click(m, m.length * 0.75);
          }}},
        {"pon",
         {false,
          [](Make& m) {
              m.hit(0, 0.08, m.hz * 1.5, m.hz * 0.7, Timbre::Sine, 0.6, 0.05);
              m.hit(0.02, 0.02, m.hz, 0, Timbre::Bell, 0.4, m.length / 3);
          }}},
        {"snap",
         {false,
          [](Make& m) {
              // The random shift of up to 10 ms is smaller than the 25 ms step, so the crackles
              // stay in order and never bunch up.
              for (int k = 0; k < 4; ++k)
                  crackle(m, k * 0.025 + m.random.between(0, 0.01));
              m.hit(0, 0.03, 900, 0, Timbre::Noise, 0.4, 0.02);
          }}},
    };
}

// Paper, cloth and air.
Table paperAndAir() {
    return {
        {"page",
         {false,
          [](Make& m) {
              swish(m, 700, 4500);
              m.hit(m.length * 0.55, 0.02, 3000, 0, Timbre::Hiss, 0.3, 0.03);
          }}},
        {"swish", {false, [](Make& m) { swish(m, 300, 2500); }}},
        {"slide", {false, [](Make& m) { swish(m, 500, 6000); }}},
        {"sand",
         {false,
          [](Make& m) {
              m.held(0, m.length * 0.8, 1500, 900, Timbre::Noise, 0.5, 0.05, 0.1).tremoloHz = 9;
          }}},
        {"brush",
         {false,
          [](Make& m) {
              m.held(0, m.length * 0.8, 2500, 1500, Timbre::Noise, 0.5, 0.04, 0.08).tremoloHz = 5;
          }}},
        {"tear",
         {false,
          [](Make& m) {
              // Only the hiss carries the fast tremolo that gives the ripping; the noise below it
              // stays even and fills the gaps.
              m.held(0, m.length * 0.85, 2000, 0, Timbre::Hiss, 0.6, 0.01, 0.03).tremoloHz = 35;
              m.held(0, m.length * 0.85, 600, 0, Timbre::Noise, 0.3, 0.01, 0.03);
          }}},
        {"zip",
         {false,
          [](Make& m) {
              m.held(0, m.length * 0.8, 2500, 6000, Timbre::Hiss, 0.5, 0.02, 0.03).tremoloHz = 55;
          }}},
        {"saw",
         {false,
          [](Make& m) {
              // Both layers share start, length and tremolo rate, so their strokes fall together;
              // change them as a pair.
              m.held(0, m.length * 0.9, 2800, 0, Timbre::Noise, 0.6, 0.02, 0.04).tremoloHz = 5;
              m.held(0, m.length * 0.9, 4000, 0, Timbre::Hiss, 0.2, 0.02, 0.04).tremoloHz = 5;
          }}},
        {"wash",
         {false,
          [](Make& m) {
              m.held(0, m.length * 0.8, 1200, 0, Timbre::Noise, 0.5, 0.05, 0.1).tremoloHz = 6;
              m.scatter(6, [&m](double at) { bubble(m, at, m.random.between(500, 1200)); });
          }}},
        {"ignite",
         {false,
          [](Make& m) {
              swish(m, 200, 3000);
              m.scatter(10, [&m](double at) { crackle(m, at); });
          }}},
        {"lid",
         {false,
          [](Make& m) {
              m.hit(0, 0.05, 300, 120, Timbre::Noise, 0.6, 0.04);
              // Starts at 0.05 s, where the thud's own 0.05 s is over, so the rush of air follows
              // the knock.
              m.held(0.05, m.length * 0.5, 900, 2500, Timbre::Noise, 0.3, m.length * 0.2, 0.08);
          }}},
    };
}

// Pleasant signals: gains, starts and fanfares.
Table signals() {
    return {
        {"item",
         {false,
          [](Make& m) {
              m.arpeggio({1, 1.25, 1.5, 2}, 0.07, Timbre::Bell, 0.5);
              // The arpeggio's notes fall at 0, 0.07, 0.14 and 0.21 s; these two sparkles carry on
              // from there at fixed times, so a change of its gap has to be matched here.
              m.hit(0.26, 0.02, m.hz * 4, 0, Timbre::Sine, 0.2, 0.15);
              m.hit(0.33, 0.02, m.hz * 5, 0, Timbre::Sine, 0.15, 0.12);
          }}},
        {"start",
         {false,
          [](Make& m) {
              m.arpeggio({1, 1.5, 2}, 0.08, Timbre::Bell, 0.5);
              m.hit(0, 0.05, m.hz, m.hz * 2, Timbre::Square, 0.15, 0.04);
          }}},
        {"jingle",
         {false,
          [](Make& m) {
              m.arpeggio({1.5, 1.25, 1.5, 2, 2.5}, 0.09, Timbre::Pluck, 0.6);
          }}},
        {"fanfare",
         {false,
          [](Make& m) {
              // Splits the length into seven parts: one for each short note, four for the long
              // one. In a 1.4 s sound the short notes start at 0, 0.2 and 0.4, and the long one at
              // 0.6 is held for 0.68 s, up to 1.28, which leaves 0.12 s for its release.
              const double gap = m.length / 7;
              const double notes[] = {1, 1.25, 1.5};
              for (int k = 0; k < 3; ++k)
                  m.held(k * gap, gap * 0.8, m.hz * notes[k], 0, Timbre::Square, 0.3, 0.005, 0.03);
              m.held(3 * gap, m.length - 3.6 * gap, m.hz * 2, 0, Timbre::Square, 0.3, 0.005, 0.12).vibrato =
                  0.01;
              // Still the long note, so this has to come before the bells below add their layers.
              m.layers.back().vibratoHz = 6;
              m.hit(3 * gap, 0.02, m.hz * 2, 0, Timbre::Bell, 0.4, m.length / 3);
              m.hit(3 * gap, 0.02, m.hz * 1.5, 0, Timbre::Bell, 0.3, m.length / 3);
          }}},
        {"unlock",
         {false,
          [](Make& m) {
              m.held(0, m.length * 0.3, m.hz, m.hz * 2, Timbre::Sine, 0.3, 0.02, 0.05);
              // arpeggio counts from 0, so the bells sound over the rising tone and do not wait
              // for it.
              m.arpeggio({2, 2.5, 3, 4}, 0.06, Timbre::Bell, 0.45);
          }}},
    };
}

// Machines and telephones.
Table machines() {
    return {
        {"ring",
         {false,
          [](Make& m) {
              // Two bursts of 0.4 of the length, at 0 and 0.52, leave a pause between them and a
              // short one at the end.
              for (double at : {0.0, m.length * 0.52}) {
                  m.held(at, m.length * 0.4, m.hz, 0, Timbre::Sine, 0.4, 0.005, 0.02).tremoloHz = 20;
                  m.held(at, m.length * 0.4, m.hz * 1.25, 0, Timbre::Sine, 0.3, 0.005, 0.02).tremoloHz = 20;
              }
          }}},
        {"dial",
         {false,
          [](Make& m) {
              for (int k = 0; k < 3; ++k) {
                  const double at = k * m.length / 3;
                  // (k * 7) % 3 gives 0, 1 and 2 here, so the digits are lifted by 1, 1.12 and
                  // 1.24. With more digits the pattern would repeat after three.
                  const double lift = 1 + 0.12 * ((k * 7) % 3);
                  m.held(at, m.length / 4, m.hz * lift, 0, Timbre::Sine, 0.35, 0.004, 0.01);
                  m.held(at, m.length / 4, m.hz * lift * 1.38, 0, Timbre::Sine, 0.3, 0.004, 0.01);
              }
          }}},
        {"card",
         {false,
          [](Make& m) {
              m.held(0, m.length * 0.2, m.hz, 0, Timbre::Square, 0.3, 0.004, 0.01);
              m.held(m.length * 0.3, m.length * 0.35, m.hz * 0.75, 0, Timbre::Square, 0.3, 0.004, 0.02);
          }}},
        {"vending",
         {false,
          [](Make& m) {
              for (int k = 0; k < 3; ++k)
                  m.held(k * 0.1, 0.06, m.hz * (1 + 0.25 * k), 0, Timbre::Square, 0.25, 0.003, 0.01);
              // The hum begins after the third beep, which starts at 0.2 s, and is held until 0.08
              // s before the end. The sound must be longer than 0.4 s for that time to be
              // positive.
              m.held(0.32, m.length - 0.4, 110, 0, Timbre::Saw, 0.25, 0.05, 0.05).tremoloHz = 14;
          }}},
        {"shutter",
         {false,
          [](Make& m) {
              click(m, 0);
              m.hit(0.06, 0.06, 1500, 0, Timbre::Noise, 0.5, 0.04);
              click(m, 0.14);
              // Held until 0.1 s before the end, so the sound has to be longer than 0.3 s.
              m.held(0.2, m.length - 0.3, 220, 260, Timbre::Saw, 0.12, 0.02, 0.03).tremoloHz = 30;
          }}},
        {"ping",
         {false,
          [](Make& m) {
              // The starts crowd together like a ball coming to rest: 0.23, 0.57, 0.70, 0.77 and
              // 0.81 of the length. The level drops from 0.45 to 0.21 on the way, and every second
              // hit is pitched 1.19 times higher.
              for (int k = 0; k < 5; ++k)
                  m.hit(m.length * (1 - 1.0 / (k + 1.3)), 0.01, m.hz * (k % 2 ? 1.19 : 1), 0, Timbre::Bell,
                        0.45 - 0.06 * k, 0.08);
          }}},
        {"clang",
         {false,
          [](Make& m) {
              m.hit(0, 0.02, m.hz, 0, Timbre::Bell, 0.5, m.length / 3);
              m.hit(0, 0.02, m.hz * 1.41, 0, Timbre::Bell, 0.35, m.length / 4);
              m.hit(0, 0.01, 5000, 0, Timbre::Hiss, 0.4, 0.01);
          }}},
        {"whistle",
         {false,
          [](Make& m) {
              Layer& l = m.held(0, m.length * 0.85, m.hz * 0.5, m.hz * 1.6, Timbre::Sine, 0.5, 0.05, 0.05);
              l.vibrato = 0.01;
              l.vibratoHz = 9;
              m.held(0, m.length * 0.85, 5000, 0, Timbre::Hiss, 0.08, 0.05, 0.05);
          }}},
        {"boom",
         {false,
          [](Make& m) {
              m.hit(0, m.length * 0.3, 1200, 100, Timbre::Noise, 0.8, m.length * 0.3);
              m.hit(0, m.length * 0.3, 90, 40, Timbre::Sine, 0.7, m.length * 0.25);
              // Maps the random times onto the part after the blast: 0 becomes 0.3 of the length,
              // and the full length stays the full length.
              m.scatter(14, [&m](double at) { crackle(m, m.length * 0.3 + at * 0.7); });
          }}},
        {"creak",
         {false,
          [](Make& m) {
              Layer& l = m.held(0, m.length * 0.8, m.hz * 0.3, m.hz * 0.24, Timbre::Saw, 0.3, 0.05, 0.05);
              l.vibrato = 0.05;
              l.vibratoHz = 23;
          }}},
        {"squeak",
         {false,
          [](Make& m) {
              Layer& l = m.held(0, m.length * 0.7, m.hz * 1.5, m.hz * 2.1, Timbre::Triangle, 0.4, 0.02, 0.04);
              l.vibrato = 0.03;
              l.vibratoHz = 18;
              m.hit(m.length * 0.75, 0.03, 900, 0, Timbre::Noise, 0.4, 0.03);
          }}},
        {"door",
         {false,
          [](Make& m) {
              Layer& l = m.held(0, m.length * 0.6, m.hz * 0.2, m.hz * 0.16, Timbre::Saw, 0.25, 0.05, 0.03);
              l.vibrato = 0.05;
              l.vibratoHz = 20;
              // The latch falls at 0.65 of the length, just after the creak has been held for 0.6
              // of it.
              m.hit(m.length * 0.65, 0.08, 110, 50, Timbre::Sine, 0.7, 0.06);
              m.hit(m.length * 0.65, 0.04, 500, 0, Timbre::Noise, 0.4, 0.03);
          }}},
    };
}

// Living things and food.
Table livingThings() {
    return {
        {"steps",
         {false,
          [](Make& m) {
              for (int k = 0; k < 3; ++k) {
                  const double at = k * m.length / 3;
                  m.hit(at, 0.05, 500, 200, Timbre::Noise, 0.5, 0.04);
                  m.hit(at, 0.05, 100, 70, Timbre::Sine, 0.4, 0.03);
              }
          }}},
        {"bark",
         {false,
          [](Make& m) {
              for (double at : {0.0, m.length * 0.4}) {
                  m.hit(at, 0.12, m.hz * 0.7, m.hz * 0.5, Timbre::Saw, 0.5, 0.08);
                  m.hit(at, 0.08, 1200, 0, Timbre::Noise, 0.3, 0.05);
              }
          }}},
        {"chirp",
         {false,
          [](Make& m) {
              chirp(m, 0);
              chirp(m, m.length * 0.5);
          }}},
        {"crunch",
         {false,
          [](Make& m) {
              for (int k = 0; k < 3; ++k) {
                  m.hit(k * m.length / 3, 0.05, 2500, 0, Timbre::Noise, 0.6, 0.03);
                  // Four crackles 12 ms apart sit on each bite, at 0, 12, 24 and 36 ms after it,
                  // so they blend into one crunch.
                  for (int c = 0; c < 4; ++c)
                      crackle(m, k * m.length / 3 + c * 0.012);
              }
          }}},
        {"gulp",
         {false,
          [](Make& m) {
              for (double at : {0.0, m.length * 0.5})
                  m.hit(at, 0.1, 320, 140, Timbre::Sine, 0.6, 0.06);
          }}},
        {"strum",
         {false,
          [](Make& m) {
              const double notes[] = {1, 1.25, 1.5, 2, 2.5};
              // The strings start 20 ms apart, from 0 to 80 ms, as a hand moving across them.
              // Setting sustain to 1 cancels the fade that hit gives, while its quick attack
              // stays.
              for (int k = 0; k < 5; ++k)
                  m.hit(k * 0.02, m.length * 0.8, m.hz * notes[k], 0, Timbre::Pluck, 0.35, 1).sustain = 1;
          }}},
    };
}

// Water.
Table water() {
    return {
        {"drip",
         {false,
          [](Make& m) {
              for (double at : {0.0, m.length * 0.55}) {
                  m.hit(at, 0.04, m.hz * 0.7, m.hz * 1.5, Timbre::Sine, 0.6, 0.03);
                  // A quieter, lower drop 30 ms after the main one, as an echo of it.
                  m.hit(at + 0.03, 0.02, m.hz * 0.4, 0, Timbre::Sine, 0.2, 0.05);
              }
          }}},
        {"bubbles",
         {false,
          [](Make& m) {
              // The factor 0.85 keeps the starts out of the last 15% of the length, so the late
              // bubbles have time to finish in a sound that does not loop: in 1 s the latest
              // starts before 0.85.
              m.scatter(10,
                        [&m](double at) { bubble(m, at * 0.85, m.random.between(m.hz * 0.4, m.hz * 0.9)); });
          }}},
        {"fizz",
         {false,
          [](Make& m) {
              m.held(0, m.length * 0.8, 6000, 0, Timbre::Hiss, 0.1, 0.01, 0.1);
              m.scatter(30, [&m](double at) { bubble(m, at * 0.9, m.random.between(2000, 4500)); });
          }}},
        {"pour",
         {false,
          [](Make& m) {
              m.held(0, m.length * 0.8, 900, 600, Timbre::Noise, 0.4, 0.05, 0.08);
              m.scatter(8, [&m](double at) { bubble(m, at * 0.85, m.random.between(400, 900)); });
          }}},
        {"can",
         {false,
          [](Make& m) {
              click(m, 0);
              // Begins 10 ms after the click, so the crack of the tab is heard ahead of the gas.
              m.hit(0.01, m.length * 0.5, 5000, 0, Timbre::Hiss, 0.45, m.length * 0.35);
          }}},
    };
}

// Ambiences: loops that fill the whole length.
Table ambiences() {
    return {
        {"birds",
         {true,
          [](Make& m) {
              bed(m, 450, 0.04);
              m.scatter(5, [&m](double at) { chirp(m, at); });
          }}},
        {"crickets",
         {true,
          [](Make& m) {
              bed(m, 300, 0.08);
              // The step is a fixed half second, so the beat runs on evenly over the seam only if
              // the length is a multiple of 0.5: a 2 s loop has calls at 0, 0.5, 1 and 1.5. Each
              // call draws its own pitch.
              for (double at = 0; at < m.length; at += 0.5)
                  m.held(at, 0.18, m.random.between(4100, 4400), 0, Timbre::Sine, 0.12, 0.01, 0.02)
                      .tremoloHz = 40;
          }}},
        {"cicadas",
         {true,
          [](Make& m) {
              // Two swells, each taking 1/8 of the length to rise, 1/4 held and 1/10 to fall. That
              // is 0.475 of the length, so one has died away just before the next begins, whatever
              // the length is.
              for (double at = 0; at < m.length; at += m.length / 2) {
                  Layer& l = m.held(at, m.length / 4, m.hz * 3, m.hz * 2.6, Timbre::Sine, 0.25, m.length / 8,
                                    m.length / 10);
                  l.tremoloHz = 24;
                  l.vibrato = 0.02;
                  l.vibratoHz = 6;
              }
              bed(m, 3000, 0.06);
          }}},
        {"wind",
         {true,
          [](Make& m) {
              m.held(0, m.length * 0.5, 250, 700, Timbre::Noise, 0.5, m.length * 0.25, m.length * 0.2);
              // The second gust rises while the first is still held and runs on past the end of
              // the loop, so it relies on the same overlap at the seam as `bed`.
              m.held(m.length * 0.5, m.length * 0.5, 600, 300, Timbre::Noise, 0.4, m.length * 0.25,
                     m.length * 0.2);
          }}},
        {"waves",
         {true,
          [](Make& m) {
              // Rise, hold and fall take 0.2, 0.15 and 0.15 of the length, together the half that
              // lies between the two waves, so they follow each other without a gap.
              for (double at : {0.0, m.length * 0.5})
                  m.held(at, m.length * 0.15, 500, 900, Timbre::Noise, 0.6, m.length * 0.2, m.length * 0.15);
              bed(m, 250, 0.1);
          }}},
        {"stream",
         {true,
          [](Make& m) {
              bed(m, 1400, 0.3);
              // The times are used as drawn, without the scaling of the one-shot sounds: in a loop
              // the bubbles should reach right up to the seam.
              m.scatter(24, [&m](double at) { bubble(m, at, m.random.between(600, 1600)); });
          }}},
        {"water",
         {true,
          [](Make& m) {
              bed(m, 2500, 0.5);
              m.held(0, m.length, 4000, 0, Timbre::Hiss, 0.1, 0.3, 0.1);
              m.scatter(16, [&m](double at) { bubble(m, at, m.random.between(700, 1400)); });
          }}},
        {"fire",
         {true,
          [](Make& m) {
              bed(m, 350, 0.35);
              m.scatter(40, [&m](double at) { crackle(m, at); });
          }}},
        {"sparkler",
         {true,
          [](Make& m) {
              m.held(0, m.length, 6000, 0, Timbre::Hiss, 0.08, 0.3, 0.1);
              // The number of crackles is fixed, so their density depends on the length: 160 make
              // 40 a second in a 4 s loop but only 20 in an 8 s one.
              m.scatter(160, [&m](double at) { crackle(m, at); });
          }}},
        {"crossing",
         {true,
          [](Make& m) {
              // Adding a rounded twelfth of the length twelve times may end a hair below the full
              // length; the 0.01 s margin stops that from adding a thirteenth strike on top of the
              // first one at the seam.
              for (double at = 0; at + 0.01 < m.length; at += m.length / 12)
                  m.hit(at, 0.01, std::fmod(at * 12 / m.length, 2) < 1 ? m.hz : m.hz * 0.84, 0, Timbre::Bell,
                        0.5, 0.2);
          }}},
        {"town",
         {true,
          [](Make& m) {
              bed(m, 160, 0.5);
              // Four pairs of steps at quarters of the length, so the walking pace stays even over
              // the seam; the second step of a pair follows by a fixed 0.12 s.
              for (double at = 0; at < m.length; at += m.length / 4) {
                  m.hit(at, 0.04, 800, 0, Timbre::Noise, 0.35, 0.03);
                  m.hit(at + 0.12, 0.04, 700, 0, Timbre::Noise, 0.3, 0.03);
              }
          }}},
    };
}

const Table& recipes() {
    static const Table table = [] {
        Table all;
        // merge keeps the entry that is already there, so a voice name used in two groups would
        // silently lose its later recipe. Names have to be unique across all groups, and a new
        // group is heard only once it is listed here.
        for (Table (*group)() : {touches, paperAndAir, signals, machines, livingThings, water, ambiences})
            all.merge(group());
        return all;
    }();
    return table;
}

} // namespace

bool Effects::known(const std::string& voice) {
    return recipes().count(voice) > 0;
}

// The names come out in alphabetical order, because the table is a sorted map, not in the order of
// the groups.
std::string Effects::names() {
    std::string out;
    for (const auto& [name, recipe] : recipes())
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

std::vector<std::int16_t> Effects::render(const std::string& voice, double hz, std::size_t count, int rate,
                                          std::uint32_t seed) {
    // `at` throws std::out_of_range for an unknown voice, so ask `known` first where the name
    // comes from outside.
    const auto& [loops, recipe] = recipes().at(voice);
    Track track(count, rate, loops);
    Random random(seed);
    // The length is the track's own, taken from `count` and `rate`, so the recipe's shares of the
    // length fit the samples asked for.
    Make make{hz, track.seconds(), random, {}};
    // Must finish before the loop below: the recipe may still adjust a layer after adding it, and
    // its random draws come ahead of the track's.
    recipe(make);
    for (const Layer& layer : make.layers)
        track.add(layer, random);
    return track.finish(0.8);
}

} // namespace gen
