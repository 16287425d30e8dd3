#pragma once
// Measures characters for text layout. The runtime ships GridMetrics (the fixed grid of the game's
// CJK font: full width 1 em, half width 1/2 em); a font-backed implementation plugs in through this
// same interface. Implementations are immutable and shared (std::shared_ptr<const TextMetrics>).
#include "runtime/TextFormat.h"

#include <memory>

namespace rt {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    virtual double advance(char32_t c, const TextFormat& format) const = 0; // horizontal, points
    virtual double lineHeight(const TextFormat& format) const = 0;          // ascent + descent, points
    virtual double ascent(const TextFormat& format) const = 0;              // baseline from line top

    // The metrics text fields use when none is given; GridMetrics until replaced. Set it once at
    // start-up (the desktop program sets the font-backed one); fields made before keep theirs.
    static std::shared_ptr<const TextMetrics> defaultMetrics();
    static void setDefaultMetrics(std::shared_ptr<const TextMetrics> metrics);
};

} // namespace rt
