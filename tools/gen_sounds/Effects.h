#pragma once
// The sound effects and ambiences, by voice: sounds.json gives each SE row a "voice" naming one of
// the recipes here ("tap", "page", "item", "fanfare", "birds"...), and the row's hz and ms the pitch
// it is built on and its length. A recipe is a handful of Layers (see Synth.h): blips with pitch
// sweeps, filtered noise swishes, bell arpeggios, plucked strings. Ambience voices ("birds",
// "stream"...) are loops: they fill the whole length and wrap their tails to the start.
#include <cstdint>
#include <string>
#include <vector>

namespace gen {

namespace Effects {

// True when `voice` names a recipe.
bool known(const std::string& voice);
// The names of all recipes, for an error message.
std::string names();
// The effect, `count` samples long at `rate`, built on `hz`; `seed` varies its noise and timing.
std::vector<std::int16_t> render(const std::string& voice, double hz, std::size_t count, int rate,
                                 std::uint32_t seed);

} // namespace Effects

} // namespace gen
