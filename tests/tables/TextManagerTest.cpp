/*
 * Checks that TextManager hands out the text of added files by name, refuses names that lead out
 * of its folder or into a subfolder, and keeps one error for each file it could not take.
 */
#include "common/TextManager.h"

#include "TablesFixture.h"

TEST(TextManager, GivesEachFilesTextByName) {
    TempFolder folder;
    folder.write("textfile/a.txt", "one\r\n");
    folder.write("textfile/b.txt", "two");
    TextManager text(folder.path());
    // A file that was not added reads as empty and counts as no error, as the check of errors()
    // below shows.
    EXPECT_EQ(text.getLoadText("a.txt"), "");
    text.addFile("a.txt");
    text.addFile("b.txt");
    EXPECT_EQ(text.getLoadText("a.txt"), "one");
    EXPECT_EQ(text.getLoadText("a.txt"), "one");
    EXPECT_EQ(text.getLoadText("b.txt"), "two");
    EXPECT_EQ(text.getLoadText("never.txt"), "");
    EXPECT_TRUE(text.errors().empty());
    text.clearAllText();
    EXPECT_EQ(text.getLoadText("b.txt"), "");
}

TEST(TextManager, RefusesNamesOutsideTheFolder) {
    TempFolder folder;
    folder.write("secret.txt", "no");
    folder.write("textfile/sub/x.txt", "no");
    TextManager text(folder.path());
    // secret.txt and sub/x.txt do exist, so their empty text comes from the refusal and not from a
    // missing file.
    for (const char* name : {"../secret.txt", "sub/x.txt", "..", "", "a\\b"}) {
        SCOPED_TRACE(name);
        const auto before = text.errors().size();
        text.addFile(name);
        EXPECT_EQ(text.getLoadText(name), "");
        EXPECT_EQ(text.errors().size(), before + 1);
    }
}

TEST(TextManager, ReportsAMissingDataFile) {
    TempFolder folder;
    TextManager text(folder.path());
    text.addDataFiles();
    ASSERT_EQ(text.errors().size(), TextManager::DATA_FILES.size());
    EXPECT_NE(text.errors()[1].find("stageData.txt"), std::string::npos);
}
