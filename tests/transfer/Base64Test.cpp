/*
 * Checks that Base64 encodes and decodes byte strings exactly and that decode accepts only the one
 * canonical spelling of each, answering nullopt for everything else.
 */
#include "system/Base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64Test, EncodesTheStandardVectorsAndDecodesThemBack) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    // The test vectors of RFC 4648, section 10, and bytes that use "+" and "/".
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"},
                          {"\xfb\xff\xbf", "+/+/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64::encode(c.bytes), c.text);
        EXPECT_EQ(Base64::decode(c.text), std::optional<std::string>(c.bytes));
    }
    // The length is given because the string starts with NUL bytes, which would otherwise end it
    // at once.
    const std::string zeros("\0\0\x01", 3);
    EXPECT_EQ(Base64::decode(Base64::encode(zeros)), zeros);
}

TEST(Base64Test, RefusesEveryTextThatIsNotCanonical) {
    struct Case {
        const char* name;
        const char* text;
    };
    // In "Zm9=" the last letter has the value 61, binary 111101, and its low two bits belong to no
    // byte, so they must be zero. "Zh==" leaves four such bits, and h is 33, binary 100001.
    // Without this rule "Zh==" and "Zg==" would both decode to "f".
    const Case cases[] = {
        {"length not a multiple of 4", "Zm9vY"},
        {"missing padding", "Zg"},
        {"line break", "Zm9v\nYmFy"},
        {"blank", "Zm9v YmFy"},
        {"url-safe alphabet", "-_-_"},
        {"padding in the middle", "Zg==Zm9v"},
        {"three padding characters", "Z==="},
        {"padding then a letter", "Zg=a"},
        {"non-zero bits under one pad", "Zm9="},
        {"non-zero bits under two pads", "Zh=="},
        {"other character", "Zm9*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Base64::decode(c.text), std::nullopt);
    }
}

} // namespace
