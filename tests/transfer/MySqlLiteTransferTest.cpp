// The store's transfer operations against a scripted server on the virtual clock: what is sent, what
// is stored, and that no bad answer or bad file can touch the player's save.
#include "system/MySqlLite.h"

#include "TransferFixture.h"
#include "platform/FakeHttpClient.h"
#include "platform/UrlForm.h"
#include "system/Base64.h"

using nlohmann::json;
using platform::FakeHttpClient;
using platform::UrlForm;

namespace {

// Eight characters for the save key and four for the id are what the store accepts: the tests
// below refuse keys of 7 and 9 and ids of 3 and 5.
constexpr const char* KEY = "ABCDEFGH";
constexpr const char* ID = "wxyz";
const std::string ROOT = "http://127.0.0.1:9/ikou_ver2/"; // the server address given, and the folder

// ---- fixture --------------------------------------------------------------------------------------
class MySqlLiteTransferTest : public TransferFixture {
protected:
    // The save is written before setTransfer(), so every test starts with a file on disk whose
    // bytes can be compared, and with the value "local" that a failed transfer must leave there.
    void SetUp() override {
        TransferFixture::SetUp();
        store = open();
        store->data["stage"] = "local";
        ASSERT_TRUE(store->flush());
        ASSERT_TRUE(store->waitForDisk()); // the save exists as a player's would
        // The 1'000'000 is the size limit that the "too large" case exceeds. The two functions at
        // the end give a fixed time and a fixed pick (lo + 7), so a run does not depend on the
        // real clock or on chance.
        store->setTransfer(
            {&loop,
             &client,
             "http://127.0.0.1:9",
             170,
             1'000'000,
             {[] { return std::int64_t{1'783'252'800'000}; }, [](int lo, int) { return lo + 7; }}});
    }

    static std::string answer(const UrlForm::Fields& fields) { return UrlForm::encode(fields); }
    // An empty `file` leaves the jsonStr field out altogether instead of sending it empty; the "no
    // file" case depends on this.
    static std::string okWith(const std::string& key, const std::string& id, const std::string& file = "") {
        UrlForm::Fields fields = {{"res_stat", "ok"}, {"savekey", key}, {"rand_id", id}};
        if (!file.empty()) fields.emplace_back("jsonStr", file);
        return answer(fields);
    }
    // The form fields of request `i`.
    UrlForm::Fields sentFields(std::size_t i) const {
        // Both at() and value() throw, so a request that was not sent or a body that is no form
        // fails the test here and not in a later comparison.
        return UrlForm::decode(client.sent().at(i).request.body, UrlForm::Plus::Blank).value();
    }
    // The marker keeps a missing field apart from one sent empty.
    static std::string field(const UrlForm::Fields& fields, const std::string& name) {
        for (const auto& [n, v] : fields)
            if (n == name) return v;
        return "<absent>";
    }
    // One step of the virtual clock covers one exchange. Tests call it twice where a second
    // request follows the first answer.
    void settle() { loop.advanceBy(1'000); }

    std::vector<int> results;
    // Appends to `results`, so a test sees how often the callback came and in which order, as well
    // as the values.
    MySqlLite::OkResult keep() {
        return [this](int ok) { results.push_back(ok); };
    }

    // Saving still works: a value written now is there after a restart.
    void expectSavingWorks() {
        // The store is dropped before it is opened again, so both values must come from the disk
        // and not from memory. "stage" shows that the old save survived beside the new value.
        store->data["after"] = "saved";
        EXPECT_TRUE(store->flush());
        store.reset();
        store = open();
        EXPECT_EQ(store->data["after"], "saved");
        EXPECT_EQ(store->data["stage"], "local");
    }

    // Members are destroyed in reverse order: the store goes first, while the client and the loop
    // it holds pointers to still exist. Keep `store` last.
    rt::Loop loop{24};
    FakeHttpClient client{loop};
    std::unique_ptr<MySqlLite> store;
};
// ---------------------------------------------------------------------------------------------------

TEST_F(MySqlLiteTransferTest, UploadSendsTheRefreshedBackupUnderTheIssuedCodes) {
    // The first answer issues the codes, the second confirms the upload by repeating them.
    client.script(FakeHttpClient::answer(okWith(KEY, ID)));
    client.script(FakeHttpClient::answer(okWith(KEY, ID)));
    std::vector<std::string> got;
    store->sendSaveData([&](int ok, const std::string& key, const std::string& id) {
        got = {std::to_string(ok), key, id};
    });
    settle();
    settle();
    ASSERT_EQ(got, (std::vector<std::string>{"1", KEY, ID}));
    ASSERT_EQ(client.sent().size(), 2u);
    // Just the start of the address is compared; whatever follows "xram=" is left open.
    EXPECT_TRUE(client.sent()[0].request.url.starts_with(ROOT + "get_savekey.php??xram="));
    const auto first = sentFields(0);
    // The store makes this id itself, 16 characters long, and must also keep it in its data,
    // because the next upload sends it again.
    const std::string userId = field(first, "tw_user_id");
    EXPECT_EQ(field(first, "app_id"), "170");
    EXPECT_EQ(userId.size(), 16u);
    EXPECT_EQ(store->data["tw_user_id"], userId);
    EXPECT_EQ(store->data["savekey"], KEY);
    EXPECT_EQ(store->data["rand_id"], ID);

    const auto second = sentFields(1);
    EXPECT_EQ(field(second, "savekey"), KEY);
    EXPECT_EQ(field(second, "rand_id"), ID);
    // Decoding may fail, hence the ASSERT before the value is used.
    const auto file = Base64::decode(field(second, "jsonStr"));
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, readFile(backup())) << "the uploaded file is the backup as refreshed";
    // The sent bytes are opened as a store of their own. getLocal() looks for vemoDB.db in its
    // folder, so the file is copied there under that name. Finding the key inside proves that the
    // codes were written to the save before the backup was taken.
    writeFile(root / "sent.db", *file);
    OneSQLDef sent = def();
    sent.storageFolder = root / "sentFolder";
    fs::create_directories(sent.storageFolder);
    fs::copy_file(root / "sent.db", sent.storageFolder / "vemoDB.db");
    EXPECT_EQ(MySqlLite::getLocal(sent)->data["savekey"], KEY) << "the file carries its codes";
}

TEST_F(MySqlLiteTransferTest, TheUserIdIsMadeOnceAndSentAgain) {
    for (int round = 0; round < 2; ++round) {
        client.script(FakeHttpClient::answer(okWith(KEY, ID)));
        client.script(FakeHttpClient::answer(okWith(KEY, ID)));
        // No callback is given, and the upload must still run to its end: the count of four
        // requests below would fall short otherwise.
        store->sendSaveData(nullptr);
        settle();
        settle();
    }
    ASSERT_EQ(client.sent().size(), 4u);
    // Each round sends two requests, so 0 and 2 are the ones asking for codes and 1 and 3 the
    // uploads.
    EXPECT_EQ(field(sentFields(0), "tw_user_id"), field(sentFields(2), "tw_user_id"));
}

TEST_F(MySqlLiteTransferTest, UploadFailsOnEveryBadAnswerWithEmptyCodes) {
    // `requests` tells where the operation must stop: 1 means the file was not sent after the bad
    // answer, 2 means the upload itself went wrong.
    struct Case {
        const char* name;
        std::vector<FakeHttpClient::Reply> replies;
        std::size_t requests;
    };
    // Each bad value breaks one rule alone. "ABCD FGH" still has eight characters and "wx\x01z"
    // still four, so a length check would not catch them; "HGFEDCBA" is well formed but is not the
    // key issued before.
    const Case cases[] = {
        {"refused codes", {FakeHttpClient::answer(answer({{"res_stat", "ng"}}))}, 1},
        {"save key of 7", {FakeHttpClient::answer(okWith("ABCDEFG", ID))}, 1},
        {"save key of 9", {FakeHttpClient::answer(okWith("ABCDEFGHI", ID))}, 1},
        {"id of 3", {FakeHttpClient::answer(okWith(KEY, "wxy"))}, 1},
        {"blank in the key", {FakeHttpClient::answer(okWith("ABCD FGH", ID))}, 1},
        {"control character in the id", {FakeHttpClient::answer(okWith(KEY, "wx\x01z"))}, 1},
        {"unreadable answer", {FakeHttpClient::answer("<html>oops</html>")}, 1},
        {"server error", {FakeHttpClient::answer(okWith(KEY, ID), 500)}, 1},
        {"transport failure", {FakeHttpClient::failure()}, 1},
        {"upload refused",
         {FakeHttpClient::answer(okWith(KEY, ID)), FakeHttpClient::answer(answer({{"res_stat", "ng"}}))},
         2},
        {"other codes in the upload answer",
         {FakeHttpClient::answer(okWith(KEY, ID)), FakeHttpClient::answer(okWith("HGFEDCBA", ID))},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The client's list of sent requests grows over all the cases, so each case counts from
        // where the last one ended.
        const std::size_t before = client.sent().size();
        for (const auto& reply : c.replies)
            client.script(reply);
        std::vector<std::string> got;
        store->sendSaveData([&](int ok, const std::string& key, const std::string& id) {
            got = {std::to_string(ok), key, id};
        });
        settle();
        settle();
        // `got` starts empty, so this also fails if the callback never comes.
        EXPECT_EQ(got, (std::vector<std::string>{"0", "", ""}));
        EXPECT_EQ(client.sent().size() - before, c.requests);
    }
}

TEST_F(MySqlLiteTransferTest, AFailedBackupFailsTheUpload) {
    // The backup must go first, because a folder can't be created where a file of that name
    // exists.
    fs::remove(backup());
    fs::create_directories(backup()); // the copy can't be renamed over a folder
    client.script(FakeHttpClient::answer(okWith(KEY, ID)));
    // -1 means that no answer has come, which a failure reported as 0 could not be told from.
    int result = -1;
    store->sendSaveData([&](int ok, const std::string&, const std::string&) { result = ok; });
    settle();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(client.sent().size(), 1u) << "no old file is sent";
}

TEST_F(MySqlLiteTransferTest, ASecondOperationWhileOneRunsFailsAtOnceAndLeavesTheFirstAlone) {
    // The delay of 100'000 keeps the upload running while the other two operations are asked for.
    client.script(FakeHttpClient::answer(okWith(KEY, ID), 200, 100'000));
    client.script(FakeHttpClient::answer(okWith(KEY, ID)));
    int upload = -1;
    store->sendSaveData([&](int ok, const std::string&, const std::string&) { upload = ok; });
    store->getSaveData(KEY, ID, keep());
    store->sendSaveCan(KEY, ID, keep());
    // The clock has not moved since the calls, so both refusals must have come from within them.
    // Neither may use up a scripted answer: the two given are just enough for the upload.
    EXPECT_EQ(results, (std::vector<int>{0, 0}));
    loop.advanceBy(200'000);
    EXPECT_EQ(upload, 1);
}

TEST_F(MySqlLiteTransferTest, CancelSendsTheCodesAndReportsTheAnswer) {
    // The answer holds no codes, and the cancel still succeeds: here res_stat alone decides. The
    // second call also shows that a new operation may start once the first has ended.
    client.script(FakeHttpClient::answer(answer({{"res_stat", "ok"}})));
    client.script(FakeHttpClient::answer(answer({{"res_stat", "ng"}})));
    store->sendSaveCan(KEY, ID, keep());
    settle();
    store->sendSaveCan(KEY, ID, keep());
    settle();
    EXPECT_EQ(results, (std::vector<int>{1, 0}));
    EXPECT_TRUE(client.sent()[0].request.url.starts_with(ROOT + "save_can.php??xram="));
    EXPECT_EQ(field(sentFields(0), "savekey"), KEY);
    EXPECT_EQ(field(sentFields(0), "rand_id"), ID);
    EXPECT_EQ(field(sentFields(0), "app_id"), "170");
}

TEST_F(MySqlLiteTransferTest, ImportPutsTheConfirmedFileInPlaceAndStopsSaving) {
    // This file comes from another store in its own folder, so its "stage" differs from the
    // "local" of the save it replaces.
    const std::string file = storeFile(KEY, {{"stage", "imported"}});
    // Two answers are scripted for three requests: download, check and completion. The import
    // reports success although nothing is scripted for the completion.
    client.script(FakeHttpClient::answer(okWith(KEY, ID, Base64::encode(file))));
    client.script(FakeHttpClient::answer(okWith(KEY, ID)));
    store->getSaveData(KEY, ID, keep());
    settle();
    settle();
    ASSERT_EQ(results, (std::vector<int>{1}));
    ASSERT_EQ(client.sent().size(), 3u);
    EXPECT_TRUE(client.sent()[0].request.url.starts_with(ROOT + "save_get.php?xram="));
    EXPECT_EQ(Base64::decode(field(sentFields(1), "jsonStr")), file) << "the check carries the file";
    EXPECT_TRUE(client.sent()[2].request.url.starts_with(ROOT + "save_comp.php??xram="));
    // The file is taken over byte for byte, not read and written anew.
    EXPECT_EQ(readFile(db()), file);
    EXPECT_FALSE(fs::exists(saves / "vemoDB.dbtmp"));
    EXPECT_TRUE(store->torikomiSaikidou);
    store->data["stage"] = "old state in memory";
    // After an import the memory still holds the old state. A flush that went through would write
    // it over the imported file, so flush() must refuse until the restart.
    EXPECT_FALSE(store->flush());
    // Closing the old store must leave the imported file alone too, which the reopened one then
    // shows.
    store.reset();
    EXPECT_EQ(open()->data["stage"], "imported") << "the next start loads the imported save";
}

TEST_F(MySqlLiteTransferTest, NoBadAnswerOrBadFileTouchesTheSave) {
    const std::string good = Base64::encode(storeFile(KEY, {{"stage", "imported"}}));
    // The value alone has 1'200'000 characters, so the file is larger than the 1'000'000 bytes set
    // in SetUp().
    const std::string big = Base64::encode(storeFile(KEY, {{"stage", std::string(1'200'000, 'x')}}));
    // The view has the name and the columns of the save table, so a plain SELECT would read it
    // like the real one.
    const std::string view = Base64::encode(sqlFile({"CREATE TABLE t (key TEXT, value TEXT, type TEXT)",
                                                     "CREATE VIEW etc_data_vemo AS SELECT * FROM t"}));
    struct Case {
        const char* name;
        std::vector<FakeHttpClient::Reply> replies;
        // True where the last reply is silence, so that the failure comes only after the clock has
        // passed the time-out.
        bool timeOut;
    };
    const Case cases[] = {
        {"refused download", {FakeHttpClient::answer(answer({{"res_stat", "ng"}}))}, false},
        {"save key of 7", {FakeHttpClient::answer(okWith("ABCDEFG", ID, good))}, false},
        {"id of 5", {FakeHttpClient::answer(okWith(KEY, "wxyz1", good))}, false},
        {"not Base64", {FakeHttpClient::answer(okWith(KEY, ID, "not*base64"))}, false},
        {"not a database", {FakeHttpClient::answer(okWith(KEY, ID, Base64::encode("plain text")))}, false},
        {"no file", {FakeHttpClient::answer(okWith(KEY, ID))}, false},
        {"a view in place of the table", {FakeHttpClient::answer(okWith(KEY, ID, view))}, false},
        {"too large", {FakeHttpClient::answer(okWith(KEY, ID, big))}, false},
        {"save-key mismatch", {FakeHttpClient::answer(okWith("HGFEDCBA", ID, good))}, false},
        {"unreadable answer", {FakeHttpClient::answer("jsonStr")}, false},
        {"server error", {FakeHttpClient::answer(okWith(KEY, ID, good), 503)}, false},
        {"check refused",
         {FakeHttpClient::answer(okWith(KEY, ID, good)),
          FakeHttpClient::answer(answer({{"res_stat", "ng"}}))},
         false},
        {"time-out at the check",
         {FakeHttpClient::answer(okWith(KEY, ID, good)), FakeHttpClient::silence()},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, since the one before ended by saving a value of its own.
        const std::string before = readFile(db());
        for (const auto& reply : c.replies)
            client.script(reply);
        results.clear();
        store->getSaveData(KEY, ID, keep());
        settle();
        if (c.timeOut) {
            EXPECT_TRUE(results.empty()) << "the check waits for its answer";
            loop.advanceBy(MyHTTP::TIMEOUT);
        }
        settle();
        EXPECT_EQ(results, (std::vector<int>{0}));
        EXPECT_EQ(readFile(db()), before);
        EXPECT_FALSE(store->torikomiSaikidou);
        EXPECT_FALSE(fs::exists(saves / "vemoDB.dbtmp")) << "a file that failed is deleted";
        // Each case saves under its own name, so a store that stopped saving shows up in the case
        // that caused it. Waiting for the disk keeps a late write from changing the file after the
        // next case has read it.
        store->data[c.name] = "still saving";
        EXPECT_TRUE(store->flush());
        EXPECT_TRUE(store->waitForDisk());
    }
    expectSavingWorks();
}

TEST_F(MySqlLiteTransferTest, AConfirmedFileThatCanNotBePlacedLeavesTheSaveOpen) {
    // Both answers are good, so the import gets as far as putting the file in place and fails
    // there, after the server's confirmation.
    fs::create_directories(saves / "vemoDB.db-copy"); // the copy's temporary name is taken
    client.script(FakeHttpClient::answer(okWith(KEY, ID, Base64::encode(storeFile(KEY, {})))));
    client.script(FakeHttpClient::answer(okWith(KEY, ID)));
    const std::string before = readFile(db());
    store->getSaveData(KEY, ID, keep());
    settle();
    settle();
    EXPECT_EQ(results, (std::vector<int>{0}));
    EXPECT_EQ(readFile(db()), before);
    EXPECT_FALSE(store->torikomiSaikidou);
    // The two requests are the download and the check. A completion would make the server drop the
    // upload although this device did not get the save.
    EXPECT_EQ(client.sent().size(), 2u) << "no completion is reported";
    fs::remove(saves / "vemoDB.db-copy");
    expectSavingWorks();
}

} // namespace
