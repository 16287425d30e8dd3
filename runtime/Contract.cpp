/*
 * Names the child kinds, and finds the likeliest intended name for a misspelt one by measuring its
 * distance to each candidate and keeping the nearest.
 */
#include "runtime/Contract.h"

#include <algorithm>

namespace rt {

const char* childKindName(ChildKind kind) {
    switch (kind) {
    case ChildKind::Shape:
        return "shape";
    case ChildKind::Picture:
        return "picture";
    case ChildKind::Text:
        return "text";
    case ChildKind::Symbol:
        return "symbol";
    case ChildKind::Hit:
        return "hit";
    case ChildKind::Any:
        return "any";
    }
    return "any";
}

namespace {

// Levenshtein distance, one row at a time.
std::size_t distance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal holds the previous row's value at j - 1, which row[j - 1] has lost by being
        // overwritten.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::string closestName(const std::string& name, const std::vector<std::string>& candidates) {
    std::string best;
    // One past the largest distance accepted: 9 letters give max(1, 3) + 1 = 4, so up to 3 edits
    // pass, and names under 3 letters may still differ by one.
    std::size_t bestDistance = std::max<std::size_t>(1, name.size() / 3) + 1;
    for (const auto& c : candidates) {
        const std::size_t d = distance(name, c);
        // The strict comparison keeps the first of equally near candidates.
        if (d < bestDistance && c != name) best = c, bestDistance = d;
    }
    return best;
}

} // namespace rt
