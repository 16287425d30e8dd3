// The transfer between two save folders over real HTTP, against the loopback stand-in of the server:
// the second device ends with the first one's save, and no bad answer or bad file touches its own.
#include "system/MySqlLite.h"

#include "TransferFixture.h"
#include "fake_server/FakeServer.h"
#include "net/LoopPump.h"
#include "platform/CurlHttpClient.h"
#include "system/Base64.h"

using nlohmann::json;

namespace {

// Paths without the query, as the server compares them when it looks for a switch.
const char* const SAVE_GET = "/ikou_ver2/save_get.php";
const char* const SAVE_CHECK = "/ikou_ver2/save_check.php";

// ---- fixture --------------------------------------------------------------------------------------
class TransferEndToEndTest : public TransferFixture {
protected:
    // The folder follows from the name, so a second call with the same name, after the first store
    // is gone, is a restart of that device on its own files.
    std::unique_ptr<MySqlLite> device(const std::string& name, std::uintmax_t maxBytes = 1'000'000) {
        OneSQLDef d = def();
        d.storageFolder = root / name;
        auto store = MySqlLite::getLocal(d);
        TransferDef transfer;
        transfer.loop = &loop;
        transfer.http = &client;
        transfer.domain = server.address();
        transfer.app_id = 170;
        transfer.maxSaveBytes = maxBytes;
        store->setTransfer(transfer);
        return store;
    }
    // The first wait ends with a result or with a request the server is holding. A held request
    // gets no answer, so the loop's clock is moved past the time-out instead of waiting for it in
    // real time, and the second wait collects the failure. -1 stands for no result yet.
    int import(MySqlLite& store, const std::string& key, const std::string& id) {
        int result = -1;
        store.getSaveData(key, id, [&](int ok) { result = ok; });
        nettest::pumpUntil(loop, [&] { return result != -1 || server.heldCount() > 0; });
        if (server.heldCount() > 0) loop.advanceBy(MyHTTP::TIMEOUT); // the check gets no answer
        nettest::pumpUntil(loop, [&] { return result != -1; });
        return result;
    }
    // requests() gives a copy made under the server's lock, so the list can't change during the
    // search.
    bool sawPage(const std::string& path) const {
        for (const auto& request : server.requests())
            if (request.path == path) return true;
        return false;
    }

    rt::Loop loop{24};
    FakeServer server;
    platform::CurlHttpClient client{loop};
};
// ---------------------------------------------------------------------------------------------------

TEST_F(TransferEndToEndTest, TheSecondDeviceEndsWithTheFirstDevicesSave) {
    auto first = device("first");
    first->data["stage"] = json::array({3, 3, 1});
    first->data["name"] = "first device";
    ASSERT_TRUE(first->flush());
    std::vector<std::string> codes;
    first->sendSaveData([&](int ok, const std::string& key, const std::string& id) {
        codes = {std::to_string(ok), key, id};
    });
    ASSERT_TRUE(nettest::pumpUntil(loop, [&] { return !codes.empty(); }));
    // The codes are empty texts after a failure, so the test must not go on with them.
    ASSERT_EQ(codes[0], "1");
    EXPECT_EQ(first->data["savekey"], codes[1]);
    EXPECT_EQ(first->data["rand_id"], codes[2]);

    auto second = device("second");
    // The second device gets a save of its own first, so that the name read after the restart
    // proves a replacement and not just a filled gap.
    second->data["name"] = "second device";
    ASSERT_TRUE(second->flush());
    ASSERT_EQ(import(*second, codes[1], codes[2]), 1);
    EXPECT_TRUE(second->torikomiSaikidou);
    // The import reports its result without waiting for the completion to be answered, so that
    // request may reach the server a little later. Once it is in the log the upload is already
    // gone, because the server logs and erases under one lock.
    EXPECT_TRUE(nettest::waitUntil([&] { return sawPage("/ikou_ver2/save_comp.php"); }));
    EXPECT_FALSE(server.upload(codes[1])) << "the completed upload is gone from the server";

    second.reset(); // the restart
    second = device("second");
    EXPECT_EQ(second->data["name"], "first device");
    // The numbers come back from the file as texts: 3, 3, 1 was saved and "3", "3", "1" is read.
    EXPECT_EQ(second->data["stage"], json::array({"3", "3", "1"}));
    EXPECT_EQ(second->data["savekey"], codes[1]);
    // The store that imported refuses to save; the one opened after the restart must save again.
    second->data["name"] = "playing on";
    EXPECT_TRUE(second->flush());
}

TEST_F(TransferEndToEndTest, BadAnswersAndBadFilesLeaveTheLocalSaveIntactAndSaving) {
    auto first = device("first");
    std::vector<std::string> codes;
    first->sendSaveData([&](int ok, const std::string& key, const std::string& id) {
        codes = {std::to_string(ok), key, id};
    });
    ASSERT_TRUE(nettest::pumpUntil(loop, [&] { return !codes.empty(); }));
    ASSERT_EQ(codes[0], "1");
    // Kept to compare at the end, when the server must still hold the very same text.
    const std::string uploaded = *server.upload(codes[1]);
    const std::string view = Base64::encode(sqlFile({"CREATE TABLE t (key TEXT, value TEXT, type TEXT)",
                                                     "CREATE VIEW etc_data_vemo AS SELECT * FROM t"}));

    auto second = device("second", Base64::decode(uploaded)->size() - 1); // the real file is too large
    second->data["name"] = "second device";
    ASSERT_TRUE(second->flush());
    // This store has the normal limit, so the real file fits and the switch is the one thing that
    // can make its import fail.
    auto small = device("small");
    struct Case {
        const char* name;
        const char* page;
        // The values are, in order: the status, whether the server stays silent, the fields to
        // replace in the answer, and a body to send instead of the page's own.
        FakeServer::Switch change;
        bool fitting; // with a size limit the real file fits
    };
    // "too large" changes nothing at the server; the low limit of the second device makes it fail.
    // The last two cases hand out the real file and fail at the check, when the download is
    // already on disk.
    const Case cases[] = {
        {"save key of 7", SAVE_GET, {200, false, {{"savekey", "ABCDEFG"}}, {}}, true},
        {"id of 5", SAVE_GET, {200, false, {{"rand_id", "abcde"}}, {}}, true},
        {"not Base64", SAVE_GET, {200, false, {{"jsonStr", "bm90IGJhc2U2NA"}}, {}}, true},
        {"not a database", SAVE_GET, {200, false, {{"jsonStr", Base64::encode("just some text")}}, {}}, true},
        {"a view in place of the table", SAVE_GET, {200, false, {{"jsonStr", view}}, {}}, true},
        {"save-key mismatch", SAVE_GET, {200, false, {{"savekey", "ZZZZZZZZ"}}, {}}, true},
        {"unreadable answer", SAVE_GET, {200, false, {}, std::string("<html>busy</html>")}, true},
        {"too large", SAVE_GET, {}, false},
        {"check refused", SAVE_CHECK, {500, false, {}, {}}, true},
        {"time-out at the check", SAVE_CHECK, {200, true, {}, {}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the change made for the case before would still act, on the same page or on
        // another.
        server.clearSwitches();
        server.setSwitch(c.page, c.change);
        MySqlLite& store = c.fitting ? *small : *second;
        const fs::path file = store.getUserDB_PATH();
        const std::string before = readFile(file);
        EXPECT_EQ(import(store, codes[1], codes[2]), 0);
        // Lets a request still held by the time-out case finish on the server's side.
        server.releaseHeld();
        EXPECT_EQ(readFile(file), before);
        EXPECT_FALSE(store.torikomiSaikidou);
        EXPECT_FALSE(fs::exists(file.string() + "tmp"));
        store.data[c.name] = "still saving";
        EXPECT_TRUE(store.flush());
    }
    // A completion or a cancel would have erased the upload, so finding it unchanged shows that no
    // failed import sent either.
    EXPECT_EQ(server.upload(codes[1]), uploaded) << "nothing completed the upload";
    // The name must now come from the disk, after the failed import of the file that was too
    // large.
    second.reset();
    EXPECT_EQ(device("second")->data["name"], "second device");
}

} // namespace
