#pragma once
// Static helpers used throughout the game: the row/cell splitter of the data tables, random whole
// numbers, trimming, the thousands separator, and opening web pages (the review and LINE friend
// links among them). Random numbers come from one engine seeded from the system at start; tests
// seed it or put a source of their own in its place, and likewise replace the web opener so that
// nothing is spawned.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
    // is ignored. The default opener spawns "xdg-open <address>" directly, never through a shell.
    static void webOpen(const std::string& address);
    static void setWebOpener(std::function<void(const std::string&)> opener); // null: xdg-open
    static bool isWebAddress(const std::string& address); // "http://" or "https://", no blanks

    // The maker's review page and LINE friend link for the app `appID` on the server `domain`.
    static void _review(const std::string& domain, int appID);
    static void _line_friend(const std::string& domain, int appID);
};
