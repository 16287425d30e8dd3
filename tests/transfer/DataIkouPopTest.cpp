// The transfer dialog played through the whole game: screens, code fields, paste and copy, the
// scene controller's rule, against the harness's scripted server.
#include "system/DataIkouPop.h"

#include "Main.h"
#include "TransferFixture.h"
#include "harness/Harness.h"
#include "platform/UrlForm.h"
#include "runtime/TextField.h"
#include "system/Base64.h"
#include "system/MySqlLite.h"
#include "system/SceneController.h"

using platform::FakeHttpClient;
using platform::UrlForm;

namespace {

// Eight characters for the key and four for the id, letters and digits only, are what the dialog
// accepts. The wrong codes in the tests below are built around these lengths.
constexpr const char* KEY = "ABCDEFGH";
constexpr const char* ID = "wxyz";
const std::string POP = "DataIkouMC/";

// ---- fixture --------------------------------------------------------------------------------------
class DataIkouPopTest : public TransferFixture {
protected:
    void SetUp() override {
        TransferFixture::SetUp();
        ASSERT_TRUE(
            h.until([&] { return h.shown("TitleScene") && !h.game().sceneController->isChanging(); }, 240));
        // Requests sent while the game started are left out of the count, so requests() tells only
        // what a test itself caused.
        sentBefore = h.http().size();
    }
    static std::string okWith(const std::string& key, const std::string& id, const std::string& file = "") {
        UrlForm::Fields fields = {{"res_stat", "ok"}, {"savekey", key}, {"rand_id", id}};
        // An empty file leaves jsonStr out altogether, so the same helper builds answers that
        // carry only the codes.
        if (!file.empty()) fields.emplace_back("jsonStr", file);
        return UrlForm::encode(fields);
    }
    bool onScreen(const std::string& screen) { return h.shown(POP + screen); }
    // The screen of the dialog that shows, "" when none or the dialog is off.
    std::string screen() {
        // tushinchu is not in this list, so a test has to ask for it through onScreen.
        for (const char* name : {"top_in", "sousin_in", "sousin2_in", "jusin_in", "jusin2_in"})
            if (onScreen(name)) return name;
        return "";
    }
    // Changes from the title to the title again. The scene stays the same, but the change still
    // runs in full, and that is when the dialog is opened or closed according to what is pending.
    void sceneChange() {
        h.game().sceneController->toScene("TitleScene");
        h.until([&] { return !h.game().sceneController->isChanging(); }, 240);
    }
    // Sets the fields directly, without the keyboard, so a case can hold any bytes. The cast to a
    // reference throws if the path leads to something other than a text field.
    void type(const std::string& key, const std::string& id) {
        dynamic_cast<rt::TextField&>(h.at(POP + "jusin_in/input_mc/savekey_txt")).setText(key);
        dynamic_cast<rt::TextField&>(h.at(POP + "jusin_in/input_mc/rand_id_txt")).setText(id);
    }
    std::size_t requests() const { return h.http().size() - sentBefore; }
    MySqlLite& so() { return *h.game().so; }

    Harness h;
    std::size_t sentBefore = 0;
};
// ---------------------------------------------------------------------------------------------------

TEST_F(DataIkouPopTest, OpensOnlyWhileATransferIsPendingAndUploadShowsTheStoredCodes) {
    sceneChange();
    EXPECT_EQ(screen(), "") << "nothing pending: closed";
    // An explicit show opens the dialog even though nothing is pending.
    DataIkouPop::show(h.game());
    EXPECT_EQ(screen(), "top_in");
    h.tap(POP + "top_in/okuruBtn");
    EXPECT_EQ(screen(), "sousin_in");

    // Answers have to be queued before the tap, because the tap starts the sending; the frames
    // after it give the answers time to arrive.
    h.httpClient().script(FakeHttpClient::answer(okWith(KEY, ID)));
    h.httpClient().script(FakeHttpClient::answer(okWith(KEY, ID)));
    h.tap(POP + "sousin_in/sendBtn");
    h.frames(2);
    ASSERT_EQ(screen(), "sousin2_in");
    EXPECT_FALSE(onScreen("tushinchu"));
    EXPECT_EQ(h.text(POP + "sousin2_in/send_ok_mc/savekey_txt"), KEY);
    EXPECT_EQ(h.text(POP + "sousin2_in/send_ok_mc/rand_id_txt"), ID);
    // The value 1 marks the upload as pending, and it is what brings the dialog back after the
    // scene change below.
    EXPECT_EQ(so().data["dataikou"], 1);
    EXPECT_EQ(so().data["savekey"], KEY);

    h.tap(POP + "sousin2_in/send_ok_mc/copyBtn2");
    EXPECT_EQ(h.clipboard().text(), ID);
    EXPECT_TRUE(onScreen("sousin2_in/send_ok_mc/copyMC2"));
    h.frames(30);
    EXPECT_FALSE(onScreen("sousin2_in/send_ok_mc/copyMC2")) << "the notice hides after one play";

    sceneChange();
    EXPECT_EQ(screen(), "sousin2_in") << "an upload pending brings the dialog back";

    h.httpClient().script(FakeHttpClient::answer(UrlForm::encode({{"res_stat", "ok"}})));
    // Cancelling sets the mark back to 0 and returns to the send screen, but the dialog itself
    // stays open until the next scene change.
    h.tap(POP + "sousin2_in/canBtn");
    h.frames(2);
    EXPECT_EQ(screen(), "sousin_in");
    EXPECT_EQ(so().data["dataikou"], 0);
    sceneChange();
    EXPECT_EQ(screen(), "") << "the cancel closes it at the next change";
}

// Only codes of the server's form go out: its length and its letters and digits. Every other
// character (an emoji or an accent of the right byte length, a control character, a NUL, a symbol)
// is marked as the wrong code before any request.
TEST_F(DataIkouPopTest, CodesOfTheWrongLengthOrAlphabetAreMarkedAndSendNothing) {
    struct Case {
        const char* name;
        std::string key;
        std::string id;
        bool keyMark, idMark;
    };
    // Several keys have the right length in bytes and fail only by their alphabet: "ABCD" and a
    // four-byte emoji make 8, and "wx" and a two-byte accent make 4. The literal with \x01 is
    // split because the escape would otherwise take the E and F after it as hex digits. The key
    // with the NUL needs its length given, or it would end after "ABCD".
    const Case cases[] = {
        {"both empty", "", "", true, true},
        {"key of 7", "ABCDEFG", ID, true, false},
        {"key of 9", "ABCDEFGHI", ID, true, false},
        {"id of 3", KEY, "wxy", false, true},
        {"both wrong", "AB", "wxyz1", true, true},
        {"only blanks around", "   \n", ID, true, false},
        {"an emoji of four bytes", "ABCD\xF0\x9F\x98\x80", ID, true, false},
        {"a control character",
         "ABC\x01"
         "EFGH",
         ID, true, false},
        {"a NUL", std::string("ABCD\0FGH", 8), ID, true, false},
        {"a symbol", "ABCD-FGH", ID, true, false},
        {"an accent in the id", KEY, "wx\xC3\xA9", false, true},
        {"a tab in the id", KEY, "w\txy", false, true},
    };
    DataIkouPop::show(h.game());
    h.tap(POP + "top_in/torikomuBtn");
    ASSERT_EQ(screen(), "jusin_in");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run on the same open screen, so each tap must also clear old marks: "id of 3"
        // follows two cases that marked the key and expects the key unmarked.
        type(c.key, c.id);
        h.tap(POP + "jusin_in/jusinBtn");
        EXPECT_EQ(onScreen("jusin_in/ng_mc2"), c.keyMark);
        EXPECT_EQ(onScreen("jusin_in/ng_mc3"), c.idMark);
        EXPECT_EQ(requests(), 0u);
    }
    // The counterpart to the cases above: blanks and line ends around valid codes are cut off and
    // the request goes out. The scripted "ng" then shows ng_mc, a mark separate from the two for
    // malformed codes.
    h.httpClient().script(FakeHttpClient::answer(UrlForm::encode({{"res_stat", "ng"}})));
    type(" ABCDEFGH\r\n", "\nwxyz ");
    h.tap(POP + "jusin_in/jusinBtn");
    h.frames(2);
    ASSERT_EQ(requests(), 1u);
    const auto sent = UrlForm::decode(h.http().back().request.body, UrlForm::Plus::Blank).value();
    EXPECT_EQ(sent[0], (std::pair<std::string, std::string>{"savekey", KEY})) << "trimmed";
    EXPECT_EQ(sent[1], (std::pair<std::string, std::string>{"rand_id", ID}));
    EXPECT_TRUE(onScreen("jusin_in/ng_mc")) << "the refused import is marked";
    h.tap(POP + "jusin_in/closeBtn");
    EXPECT_EQ(screen(), "");
}

// Keys struck over a tapped code field: typed text, a paste typed by the desktop's Ctrl+V, erasing
// by whole characters, a tap on the other field moving the typing there, and nothing typed once the
// screen has gone.
TEST_F(DataIkouPopTest, ATappedCodeFieldTakesTheKeysTypedUntilTheScreenGoes) {
    const std::string keyField = POP + "jusin_in/input_mc/savekey_txt";
    const std::string idField = POP + "jusin_in/input_mc/rand_id_txt";
    DataIkouPop::show(h.game());
    h.tap(POP + "top_in/torikomuBtn");
    h.type("AB");
    EXPECT_EQ(h.text(keyField), "") << "no field tapped yet";
    h.tap(keyField);
    EXPECT_TRUE(h.textInput().active());
    struct Step {
        const char* name;
        std::function<void()> keys;
        const char* key;
        const char* id;
    };
    // The steps build on each other, and both fields are compared after each, so a key that lands
    // in the wrong field is noticed. あ is three bytes in UTF-8, and one erase must remove all of
    // them. The field takes it although no code may contain it; the alphabet is checked only when
    // the import is sent. Six erases on four characters must stop at empty.
    const Step steps[] = {
        {"typed", [&] { h.type("ABC"); }, "ABC", ""},
        {"a composed piece", [&] { h.type("DEFGHあ"); }, "ABCDEFGHあ", ""},
        {"erased by character", [&] { h.erase(); }, "ABCDEFGH", ""},
        {"the other field",
         [&] {
             h.tap(idField);
             h.type("wxyz");
         },
         "ABCDEFGH", "wxyz"},
        {"erased past empty",
         [&] {
             for (int i = 0; i < 6; ++i)
                 h.erase();
         },
         "ABCDEFGH", ""},
        {"typed again", [&] { h.type(ID); }, "ABCDEFGH", ID},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.keys();
        EXPECT_EQ(h.text(keyField), step.key);
        EXPECT_EQ(h.text(idField), step.id);
    }
    h.confirm();
    EXPECT_FALSE(h.textInput().active()) << "Enter ends the typing";
    // Typing has ended with Enter, so the field is tapped again to give the close something to
    // end.
    h.tap(idField);
    // The reference is taken while the screen is open and used after it has closed. That works
    // because closing the dialog keeps its clip.
    auto& idText = dynamic_cast<rt::TextField&>(h.at(idField));
    h.tap(POP + "jusin_in/closeBtn");
    EXPECT_FALSE(h.textInput().active()) << "the dialog's close ends it";
    h.type("Z");
    EXPECT_EQ(idText.text(), ID);
}

TEST_F(DataIkouPopTest, APastedImportEndsOnTheRestartScreenForTheRestOfTheRun) {
    const std::string file = Base64::encode(storeFile(KEY, {{"name", "first device"}}));
    DataIkouPop::show(h.game());
    h.tap(POP + "top_in/torikomuBtn");
    // Both paste buttons read the same clipboard, so it is filled anew before each tap.
    h.clipboard().setText(KEY);
    h.tap(POP + "jusin_in/input_mc/haritukeBtn");
    h.clipboard().setText(ID);
    h.tap(POP + "jusin_in/input_mc/haritukeBtn2");
    EXPECT_EQ(h.text(POP + "jusin_in/input_mc/savekey_txt"), KEY);

    // The first answer carries the file, the second only the codes.
    h.httpClient().script(FakeHttpClient::answer(okWith(KEY, ID, file)));
    h.httpClient().script(FakeHttpClient::answer(okWith(KEY, ID)));
    h.tap(POP + "jusin_in/jusinBtn");
    h.frames(2);
    EXPECT_EQ(screen(), "jusin2_in");
    EXPECT_TRUE(so().torikomiSaikidou);
    // A change with nothing pending would normally close the dialog; after an import it must leave
    // the restart screen up.
    sceneChange();
    EXPECT_EQ(screen(), "jusin2_in") << "the restart screen stays";
    // The file on disk must match the decoded download byte for byte.
    EXPECT_EQ(readFile(h.saveFolder() / "data" / "vemoDB.db"), *Base64::decode(file));
}

// The dialog and its clip go with the game they were made for: nothing of them outlives it.
TEST(DataIkouPopLifeTest, TheDialogEndsWithItsGame) {
    // Declared outside the block so that it can be asked after the harness has been destroyed. The
    // handle does not keep the clip alive, or expired() could never turn true.
    rt::Handle clip;
    {
        Harness h;
        ASSERT_TRUE(h.until([&] { return h.shown("TitleScene"); }, 240));
        DataIkouPop::show(h.game());
        clip = h.at("DataIkouMC").handle();
        DataIkouPop::close();
        ASSERT_FALSE(clip.expired()) << "the dialog keeps its clip for the next show";
    }
    EXPECT_TRUE(clip.expired());
}

} // namespace
