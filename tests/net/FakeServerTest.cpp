#include "fake_server/FakeServer.h"

#include "GameSession.h"
#include "LoopPump.h"
#include "platform/CurlHttpClient.h"
#include "system/MyHTTP.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// ---- fixture --------------------------------------------------------------------------------------
struct FakeServerTest : ::testing::Test {
    rt::Loop loop{24};
    FakeServer server;
    platform::CurlHttpClient client{loop};
    // Clock and random numbers are both fixed at 1, so the cache breakers in the address are the
    // same on each run.
    MyHTTP http{loop, client, server.address(), RequestSources{[] { return 1; }, [](int, int) { return 1; }}};

    // One request, waited for; as_stat -1 when no answer came in time.
    MyHTTP::Record call(const std::string& page, const MyHTTP::Fields& fields) {
        std::optional<MyHTTP::Record> record;
        // MyHTTP adds its own question mark, so the address holds two. The server must still find
        // the page, as the path it logs for the unknown page shows.
        EXPECT_TRUE(
            http._request("ikou_ver2/" + page + "?", fields, [&](const MyHTTP::Record& r) { record = r; }));
        if (!nettest::pumpUntil(loop, [&] { return record.has_value(); })) return {-1, {}, {}};
        return *record;
    }
    // Tests index into this list: 0 is the savekey and 1 the rand_id, so the order matters. A
    // variable missing from the answer gives an empty string.
    MyHTTP::Fields issue() {
        const auto r = call("get_savekey.php", {{"app_id", "170"}, {"tw_user_id", "abcdefghijklmnop"}});
        return {{"savekey", r.var("savekey")}, {"rand_id", r.var("rand_id")}, {"app_id", "170"}};
    }
    // Takes the list by value, so the caller's codes stay as issued and can be used for the next
    // request.
    static MyHTTP::Fields with(MyHTTP::Fields fields, const std::string& name, const std::string& value) {
        fields.emplace_back(name, value);
        return fields;
    }
};
// ---------------------------------------------------------------------------------------------------

TEST_F(FakeServerTest, IssuesCodesOfEightAndFourPrintableCharacters) {
    const auto codes = issue();
    EXPECT_EQ(codes[0].second.size(), 8u);
    EXPECT_EQ(codes[1].second.size(), 4u);
    // A second issue must give a new savekey, or two uploads could land under the same code.
    EXPECT_NE(issue()[0].second, codes[0].second);
    EXPECT_EQ(call("get_savekey.php", {{"app_id", "170"}}).var("res_stat"), "ng"); // no user id
}

TEST_F(FakeServerTest, UploadThenDownloadCheckAndComplete) {
    const auto codes = issue();
    EXPECT_EQ(call("save_get.php", codes).var("res_stat"), "ng"); // nothing uploaded yet
    EXPECT_EQ(call("save_json.php", with(codes, "jsonStr", "QUJD")).var("res_stat"), "ok");
    const auto got = call("save_get.php", codes);
    EXPECT_EQ(got.var("res_stat"), "ok");
    EXPECT_EQ(got.var("jsonStr"), "QUJD");
    // One differing character is enough for a refusal. The refusal leaves the upload in place,
    // since the next check with the right text passes.
    EXPECT_EQ(call("save_check.php", with(codes, "jsonStr", "QUJE")).var("res_stat"), "ng");
    EXPECT_EQ(call("save_check.php", with(codes, "jsonStr", "QUJD")).var("res_stat"), "ok");
    EXPECT_EQ(call("save_comp.php", codes).var("res_stat"), "ok");
    EXPECT_EQ(call("save_get.php", codes).var("res_stat"), "ng"); // taken
}

TEST_F(FakeServerTest, WrongIdOrCancelledUploadIsRefused) {
    const auto codes = issue();
    call("save_json.php", with(codes, "jsonStr", "QUJD"));
    MyHTTP::Fields wrongId = codes;
    // Only the rand_id is changed; the savekey is right, so the refusal comes from the rand_id
    // alone.
    wrongId[1].second = "zzzz";
    EXPECT_EQ(call("save_get.php", wrongId).var("res_stat"), "ng");
    // The cancel succeeds because the refused download did not use up the upload. The second
    // cancel below finds nothing left and is refused.
    EXPECT_EQ(call("save_can.php", codes).var("res_stat"), "ok");
    EXPECT_EQ(call("save_get.php", codes).var("res_stat"), "ng");
    EXPECT_EQ(call("save_can.php", codes).var("res_stat"), "ng");
}

TEST_F(FakeServerTest, SwitchesReplaceVariablesBodyOrStatus) {
    const auto codes = issue();
    call("save_json.php", with(codes, "jsonStr", "QUJD"));
    struct Case {
        const char* name;
        FakeServer::Switch change;
        int as_stat;
        const char* savekey; // "" for the issued one
        const char* jsonStr;
    };
    // Replaced variables leave the others alone: with the savekey changed, jsonStr is still the
    // uploaded QUJD. A raw body replaces the whole answer, so both values come from its text.
    // Status 500 gives as_stat 9 and no variables.
    const Case cases[] = {
        {"wrong code length", {200, false, {{"savekey", "SHORT"}}, {}}, 1, "SHORT", "QUJD"},
        {"bad file", {200, false, {{"jsonStr", "%%not base64%%"}}, {}}, 1, "", "%%not base64%%"},
        {"raw body", {200, false, {}, "res_stat=ok&savekey=RAWRAWRA&jsonStr=AAAA"}, 1, "RAWRAWRA", "AAAA"},
        {"error status", {500, false, {}, {}}, 9, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setSwitch("/ikou_ver2/save_get.php", c.change);
        const auto r = call("save_get.php", codes);
        EXPECT_EQ(r.as_stat, c.as_stat);
        const std::string savekey = *c.savekey ? c.savekey : codes[0].second;
        // With an error status the record has no variables, so an empty savekey is expected there
        // and not the issued one.
        EXPECT_EQ(r.var("savekey"), c.as_stat == 1 ? savekey : "");
        EXPECT_EQ(r.var("jsonStr"), c.jsonStr);
    }
    server.clearSwitches();
    // The upload outlasted the four switched downloads, so a plain download finds it again.
    EXPECT_EQ(call("save_get.php", codes).var("jsonStr"), "QUJD");
}

TEST_F(FakeServerTest, UnknownPageIsNotFound) {
    EXPECT_EQ(call("nothing.php", {}).as_stat, 9);
    // A page that is not found is still logged, with the query cut from its path.
    EXPECT_EQ(server.requests().back().path, "/ikou_ver2/nothing.php");
}

} // namespace

// What the tool prints at its start is what `game --server` takes, so it can be pasted as it stands.
TEST(FakeServerTool, PrintsTheServerSettingOfTheGame) {
    // The adjacent literals put the program's path in single quotes for the shell. Its input is
    // /dev/null, which is at its end from the start, and pclose below waits for the program to
    // exit.
    FILE* tool = popen("'" FAKE_SERVER_PATH "' < /dev/null", "r");
    ASSERT_NE(tool, nullptr);
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, tool) != nullptr;
    pclose(tool);
    ASSERT_TRUE(read);
    // fgets keeps the line break, which has to go before the text is compared as a setting.
    const std::string printed = std::string(line).substr(0, std::string(line).find('\n'));
    EXPECT_EQ(parseServer(printed), printed);
    EXPECT_TRUE(printed.starts_with("127.0.0.1:")) << printed;
    EXPECT_FALSE(parseServer(FakeServer().address())) << "an address with its scheme is refused";
}
