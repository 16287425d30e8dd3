/*
 * Checks percent-escaping and the name=value form text built on it, mostly through tables of cases
 * whose names go into the failure trace. Each row of the escape table is run in both directions,
 * the decode table fixes which texts give pairs and which give no result at all, and the last test
 * chains encode and decode on one set of fields.
 */
#include "platform/UrlForm.h"

#include <gtest/gtest.h>

namespace {

using platform::UrlForm;

TEST(UrlForm, EscapeKeepsOnlyUnreservedBytes) {
    struct Case {
        const char* name;
        std::string text;
        std::string escaped;
    };
    // The last row gives its string a length of 2, because a plain literal would end at the NUL
    // byte and leave nothing to escape.
    const Case cases[] = {
        {"unreserved", "Az09-._~", "Az09-._~"},
        {"base64", "ab+/cd==", "ab%2B%2Fcd%3D%3D"},
        {"blank and amp", "a b&c", "a%20b%26c"},
        {"utf8", "\xE3\x81\x82", "%E3%81%82"},
        {"nul and high byte", std::string("\0\xFF", 2), "%00%FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UrlForm::escape(c.text), c.escaped);
        EXPECT_EQ(UrlForm::unescape(c.escaped, UrlForm::Plus::Blank), c.text);
    }
}

TEST(UrlForm, PlusReadsAsBlankOnlyInForms) {
    EXPECT_EQ(UrlForm::unescape("a+b", UrlForm::Plus::Blank), "a b");
    EXPECT_EQ(UrlForm::unescape("a+b", UrlForm::Plus::Literal), "a+b");
}

TEST(UrlForm, DecodeReadsPairsOrRefusesBrokenText) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<UrlForm::Fields> fields;
    };
    // An empty text is a form without pairs, while nullopt is a refusal. One bad piece refuses the
    // whole text: a=1&garbage does not yield the a pair.
    const Case cases[] = {
        {"two pairs", "a=1&b=x%20y", UrlForm::Fields{{"a", "1"}, {"b", "x y"}}},
        {"empty value", "a=&b=2", UrlForm::Fields{{"a", ""}, {"b", "2"}}},
        {"value holding =", "a=b=c", UrlForm::Fields{{"a", "b=c"}}},
        {"empty pieces skipped", "&a=1&&", UrlForm::Fields{{"a", "1"}}},
        {"empty text", "", UrlForm::Fields{}},
        {"no equals", "a=1&garbage", std::nullopt},
        {"empty name", "=1", std::nullopt},
        {"bad escape", "a=%zz", std::nullopt},
        {"cut escape", "a=%4", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UrlForm::decode(c.text, UrlForm::Plus::Literal), c.fields);
    }
}

TEST(UrlForm, EncodeThenDecodeGivesTheFieldsBack) {
    const UrlForm::Fields fields = {{"jsonStr", "U1FMaXRl+/=="}, {"name with blank", "a&b=c"}, {"empty", ""}};
    const std::string body = UrlForm::encode(fields);
    // Inside names and values & and = become %26 and %3D, so the bare ones left are the separators
    // decode splits on.
    EXPECT_EQ(body, "jsonStr=U1FMaXRl%2B%2F%3D%3D&name%20with%20blank=a%26b%3Dc&empty=");
    EXPECT_EQ(UrlForm::decode(body, UrlForm::Plus::Blank), fields);
}

} // namespace
