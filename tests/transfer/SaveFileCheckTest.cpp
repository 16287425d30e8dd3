/*
 * Writes save files to disk, good ones and ones that break a rule, and compares the text
 * SaveFileCheck::problem() returns for each. An empty text means that the file passes; otherwise
 * the exact wording is expected. The fixture supplies the bytes, from a real store or from raw
 * SQL, and check() puts them into one file that each call overwrites.
 */
#include "system/SaveFileCheck.h"

#include "TransferFixture.h"

namespace {

class SaveFileCheckTest : public TransferFixture {
protected:
    // The defaults fit a good file made with the key "ABCDEFGH", so a case need name only what it
    // changes.
    std::string check(const std::string& bytes, std::uintmax_t maxBytes = 1'000'000,
                      const std::string& savekey = "ABCDEFGH") {
        const fs::path file = root / "checked.db";
        writeFile(file, bytes);
        return SaveFileCheck::problem(file, {"etc_data_vemo", maxBytes, savekey});
    }
};

TEST_F(SaveFileCheckTest, AStoresOwnFileWithTheRightKeyPasses) {
    const std::string file = storeFile("ABCDEFGH", {{"stage", {1, 2, 3}}, {"name", "boku"}});
    EXPECT_EQ(check(file), "");
    // The limit itself is allowed: a file of n bytes passes with n and is "too large" with n - 1,
    // as the table below shows.
    EXPECT_EQ(check(file, file.size()), "") << "a file exactly at the limit passes";
    EXPECT_EQ(check(file, 1'000'000, ""), "") << "no key asked for";
}

TEST_F(SaveFileCheckTest, EveryBrokenRuleIsNamed) {
    struct Case {
        const char* name;
        std::string bytes;
        std::uintmax_t maxBytes;
        const char* problem;
    };
    const std::string good = storeFile("ABCDEFGH", {{"stage", 1}});
    std::string damaged = good;
    // SQLite's file header takes up the first 100 bytes. They stay intact, so the file still looks
    // like a database and the damage lies in the pages behind.
    for (std::size_t i = 100; i < damaged.size(); ++i)
        damaged[i] = static_cast<char>(0x5a);
    // A file without a save key row gets the same answer as one with a wrong key, and one without
    // the save table is reported for the table it has instead. The type letter cases hold the
    // right key, leaving the letter as the one fault.
    const Case cases[] = {
        {"empty", "", 1'000'000, "not a database"},
        {"text", "hello, this is not a database at all", 1'000'000, "not a database"},
        {"too large", good, good.size() - 1, "too large"},
        {"another save key", storeFile("ZZZZZZZZ", {}), 1'000'000, "another save key"},
        {"no save key row", sqlFile({TABLE}), 1'000'000, "another save key"},
        {"view in place of the table",
         sqlFile({"CREATE TABLE t (key TEXT, value TEXT, type TEXT)",
                  "CREATE VIEW etc_data_vemo AS SELECT key, value, type FROM t"}),
         1'000'000, "a view"},
        {"trigger", sqlFile({TABLE, "CREATE TRIGGER tr AFTER INSERT ON etc_data_vemo BEGIN SELECT 1; END"}),
         1'000'000, "a trigger"},
        {"another table", sqlFile({TABLE, "CREATE TABLE extra (a)"}), 1'000'000, "an unknown table"},
        {"another index", sqlFile({TABLE, "CREATE INDEX ix ON etc_data_vemo (value)"}), 1'000'000,
         "an unknown index"},
        {"no save table", sqlFile({"CREATE TABLE etc_data_other (key, value, type)"}), 1'000'000,
         "an unknown table"},
        {"four columns", sqlFile({"CREATE TABLE etc_data_vemo (key TEXT, value TEXT, type TEXT, more TEXT)"}),
         1'000'000, "wrong columns"},
        {"unknown type letter",
         sqlFile({TABLE, "INSERT INTO etc_data_vemo VALUES ('savekey', 'ABCDEFGH', 'P')",
                  "INSERT INTO etc_data_vemo VALUES ('x', '1', 'Q')"}),
         1'000'000, "an unknown type"},
        {"null type letter",
         sqlFile({TABLE, "INSERT INTO etc_data_vemo VALUES ('savekey', 'ABCDEFGH', NULL)"}), 1'000'000,
         "an unknown type"},
        {"damaged pages", damaged, 1'000'000, "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(check(c.bytes, c.maxBytes), c.problem);
    }
}

TEST_F(SaveFileCheckTest, AMissingFileOrAFolderIsNoFile) {
    // With no key asked for, the path alone decides; `root` exists but is a folder.
    EXPECT_EQ(SaveFileCheck::problem(root / "absent.db", {"etc_data_vemo", 1'000'000, ""}), "no file");
    EXPECT_EQ(SaveFileCheck::problem(root, {"etc_data_vemo", 1'000'000, ""}), "no file");
}

} // namespace
