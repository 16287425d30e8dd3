/*
 * Runs FileCopy::replace on files on disk, once where it succeeds and twice where it must fail and
 * leave everything as it was.
 */
#include "system/FileCopy.h"

#include "StoreFixture.h"

namespace {

class FileCopyTest : public StoreFixture {};

TEST_F(FileCopyTest, ReplacesTheTargetWhole) {
    writeFile(root / "from", std::string(200'000, 'n'));
    writeFile(root / "to", "old");
    ASSERT_TRUE(FileCopy::replace(root / "from", root / "to"));
    EXPECT_EQ(readFile(root / "to"), std::string(200'000, 'n'));
    EXPECT_FALSE(fs::exists(root / "to-copy"));
}

TEST_F(FileCopyTest, AFailedCopyLeavesTheTargetAlone) {
    writeFile(root / "to", "old");
    EXPECT_FALSE(FileCopy::replace(root / "missing", root / "to"));
    EXPECT_EQ(readFile(root / "to"), "old");
    // Here the source exists and the target's folder does not; it must not be created.
    EXPECT_FALSE(FileCopy::replace(root / "to", root / "no-such-folder" / "x"));
    EXPECT_FALSE(fs::exists(root / "no-such-folder"));
}

} // namespace
