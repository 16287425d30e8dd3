/*
 * Splits the level text into pieces at its commas, then looks for the known labels in each piece
 * and stores what remains in the matching field.
 */
#include "jp/tarnwillow/MaxEvent.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t';
}

// The level text cut at its commas, each piece without the blanks that touch a comma.
std::vector<std::string> pieces(const std::string& level) {
    std::vector<std::string> found;
    std::size_t start = 0;
    while (start <= level.size()) {
        // Without a further comma the piece runs to the end of the text; start then becomes size +
        // 1 and the loop stops.
        const std::size_t comma = std::min(level.find(',', start), level.size());
        std::size_t first = start, last = comma;
        // Only a side that touches a comma is trimmed: " a , b " gives " a" and "b ".
        if (start > 0)
            while (first < last && blank(level[first]))
                ++first;
        if (comma < level.size())
            while (last > first && blank(level[last - 1]))
                --last;
        if (last > first) found.push_back(level.substr(first, last - first));
        start = comma + 1;
    }
    return found;
}

} // namespace

MaxEvent MaxEvent::read(const std::string& code, const std::string& level) {
    MaxEvent event;
    event.type = code;
    const std::pair<const char*, std::string MaxEvent::*> labels[] = {
        {"AdUnitID:", &MaxEvent::adUnitID},   {"AdNetworkName:", &MaxEvent::adNetworkName},
        {"Placement:", &MaxEvent::placement}, {"CreativeId:", &MaxEvent::creativeId},
        {"ErrorCode:", &MaxEvent::errorCode}, {"ErrorMessage:", &MaxEvent::errorMessage}};
    for (const std::string& piece : pieces(level))
        for (const auto& [label, field] : labels) {
            // The label may stand anywhere in the piece, and the text before it stays in the
            // value: "xErrorCode:5" gives "x5". The search goes on after a match, so a piece with
            // two labels fills both fields.
            const std::size_t at = piece.find(label);
            if (at == std::string::npos) continue;
            std::string value = piece;
            value.erase(at, std::char_traits<char>::length(label));
            event.*field = std::move(value);
        }
    return event;
}
