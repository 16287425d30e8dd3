#pragma once
// The install attribution's API key is a setting of the environment (HINATA_ATTRIBUTION_KEY), never a
// part of the program. `takeAttributionKey` reads it once, at the very start of the program, and
// removes it from the environment at once, so that no program the game starts later (the browser
// opener's) inherits it. A second call finds nothing and gives "".
#include <string>

namespace platform {

std::string takeAttributionKey();

} // namespace platform
