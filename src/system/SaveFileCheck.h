#pragma once
// The test a save database from elsewhere must pass before it may take the place of the player's
// save: a downloaded file is untrusted input. The file is opened read-only, with SQLite's defensive
// settings (no triggers, no views, no schema-defined functions, no writes to the schema), and must
// - start with the SQLite header and be at most `maxBytes` long;
// - pass "PRAGMA quick_check" with the one answer "ok";
// - hold exactly one table, the store's own (its primary-key index aside), with the three columns
//   key, value and type in that order, and no triggers, views or other indexes;
// - give only known type letters ("P", "A", "AA", "VI" ... "VVUI") in every row;
// - hold a "savekey" row whose value is `savekey`, when one is asked for.
//
// Used by the save store's import; stateless. The reason names the failed rule only, never a value
// from the file, because the file and its codes are the player's and stay out of every log.
#include <cstdint>
#include <filesystem>
#include <string>

class SaveFileCheck {
public:
    struct Rules {
        std::string table;       // "etc_data_<prefix>"
        std::uintmax_t maxBytes; // the largest file accepted
        std::string savekey;     // the value the "savekey" row must have; "" = not asked
    };

    // "" when `file` passes every rule, else a short reason ("not a database", "a view", ...).
    static std::string problem(const std::filesystem::path& file, const Rules& rules);
};
