#pragma once
// Static helpers used throughout the game: the row/cell splitter of the data tables, random whole
// numbers, trimming, the thousands separator, a node's stage position, and opening web pages (the
// review and LINE friend links among them). Random numbers come from one engine seeded from the
// system at start; tests seed it or put a source of their own in its place. Web pages open through
// the browser seam that the application object sets (`setBrowser`).
#include "platform/BrowserOpener.h"
#include "runtime/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Node;
}

class MyUtil {
public:
    using Rows = std::vector<std::vector<std::string>>;

    // Splits a table text into rows (at CR) and cells (at `separator`). The walk stops at the first
    // empty row, and a row stops at its first empty cell. Row i of the text lands at index
    // firstRow + i and cell j at firstCell + j; the indexes below hold nothing (empty).
    static Rows textFieldToArrayArray(const std::string& text, const std::string& separator, int firstRow = 1,
                                      int firstCell = 1);

    // A whole number from min to max, both included: int(r * (max - min + 1)) + min, 0 <= r < 1.
    static int xGetRandom(int min, int max);
    static void seedRandom(std::uint64_t seed);                  // restarts the engine from `seed`
    static void setRandomSource(std::function<double()> source); // r from `source`; null: the engine

    // The text without leading and trailing spaces (U+0020), LFs and CRs; tabs and U+3000 stay.
    static std::string trim(const std::string& text);

    // The decimal text with a comma after each digit followed by whole groups of three digits and
    // then a non-digit or the end: 1234567 -> "1,234,567", -1000 -> "-1,000".
    static std::string numberFormat(double number);

    // Opens an http or https address in the system's browser; any other address, and any failure,
    // is ignored, as is every address while no browser is set.
    static void webOpen(const std::string& address);
    static void setBrowser(std::shared_ptr<platform::BrowserOpener> browser); // null: none

    // Where the node's own origin lies in stage points.
    static rt::Point getGlobalPoint(const rt::Node& node);

    // The maker's review page and LINE friend link for the app `appID` on the server `domain`.
    static void _review(const std::string& domain, int appID);
    static void _line_friend(const std::string& domain, int appID);
};
