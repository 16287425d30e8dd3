/*
 * Moves one environment variable into a returned string.
 */
#include "platform/AttributionKey.h"

#include <cstdlib>

namespace platform {

std::string takeAttributionKey() {
    const char* value = std::getenv("HINATA_ATTRIBUTION_KEY");
    // Copied before the variable is unset, which may invalidate getenv's pointer.
    std::string key = value ? value : "";
    ::unsetenv("HINATA_ATTRIBUTION_KEY");
    return key;
}

} // namespace platform
