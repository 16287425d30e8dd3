/*
 * Checks how BitmapDataMaster caches pictures per name, using a fake source that counts its
 * requests. Each test builds its own FakeLibrary, hands source() to a master and judges the
 * lookups by pointer identity and by the counts in `asked`. The source makes a new copy on each
 * hit, so two equal pointers can only come from the master's cache.
 */
#include "lib/BitmapDataMaster.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A library of two pictures and the two dummies that counts how often it is asked for each name.
struct FakeLibrary {
    std::map<std::string, int> asked;
    std::map<std::string, std::shared_ptr<const rt::Bitmap>> pictures = {
        {"ITEM_TOMATO_1_BMP", std::make_shared<rt::Bitmap>(4, 4)},
        {"PHOTO_KAIHO_TOMATO_BMP", std::make_shared<rt::Bitmap>(8, 6)},
        {"HAKO_DUMMY_BMP", std::make_shared<rt::Bitmap>(20, 15)},
        {"CHAR_DUMMY_BMP", std::make_shared<rt::Bitmap>(10, 10)},
    };
    // The returned function captures `this`, so the library has to outlive the master that holds
    // it; the tests declare the library first.
    BitmapDataMaster::PictureSource source() {
        return [this](const std::string& name) -> std::shared_ptr<const rt::Bitmap> {
            ++asked[name];
            auto found = pictures.find(name);
            return found == pictures.end() ? nullptr : std::make_shared<rt::Bitmap>(*found->second);
        };
    }
};

TEST(BitmapDataMaster, EachLookupHandsOutOneInstancePerName) {
    FakeLibrary library;
    BitmapDataMaster bdm(library.source());
    const auto first = bdm.getItemBmp("ITEM_TOMATO_1_BMP");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(bdm.getItemBmp("ITEM_TOMATO_1_BMP"), first);
    EXPECT_EQ(library.asked["ITEM_TOMATO_1_BMP"], 1);
    const auto other = bdm.getShareBmp("ITEM_TOMATO_1_BMP"); // another cache holds its own
    EXPECT_NE(other, first);
    EXPECT_EQ(bdm.getShareBmp("ITEM_TOMATO_1_BMP"), other);
}

TEST(BitmapDataMaster, MissingPicturesGiveNoneOrACachedDummy) {
    using Lookup = BitmapDataMaster::Bmp (BitmapDataMaster::*)(const std::string&);
    struct Case {
        const char* name;
        Lookup lookup;
        const char* dummy; // null: gives none
    };
    const Case cases[] = {
        {"item", &BitmapDataMaster::getItemBmp, nullptr},
        {"share", &BitmapDataMaster::getShareBmp, nullptr},
        {"hint", &BitmapDataMaster::getHintBmp, nullptr},
        {"answer", &BitmapDataMaster::getAnsBmp, nullptr},
        {"photo", &BitmapDataMaster::getPhotoBmp, "HAKO_DUMMY_BMP"},
        {"character photo", &BitmapDataMaster::getCharPhotoBmp, "CHAR_DUMMY_BMP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh library per case starts the counts at zero; a shared one would carry the
        // requests for MISSING_BMP over into the next row.
        FakeLibrary library;
        BitmapDataMaster bdm(library.source());
        const auto first = (bdm.*c.lookup)("MISSING_BMP");
        const auto second = (bdm.*c.lookup)("MISSING_BMP");
        if (!c.dummy) {
            EXPECT_EQ(first, nullptr);
            EXPECT_EQ(second, nullptr);
            EXPECT_EQ(library.asked["MISSING_BMP"], 2); // the library is asked again each time
            continue;
        }
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(second, first);
        // Equal content behind a different pointer shows that the dummy came through the source
        // and is not the map's own object.
        EXPECT_EQ(*first, *library.pictures[c.dummy]);
        EXPECT_NE(first, library.pictures[c.dummy]);
        // One request for two calls: the dummy is remembered under the missing name.
        EXPECT_EQ(library.asked["MISSING_BMP"], 1);
    }
}

} // namespace
