/*
 * Runs the dialog that uploads the save for a pair of codes, cancels that upload, or fetches a
 * save by codes typed or pasted. One instance is kept for the running GameContext; `show` puts its
 * clip on the root and binds the buttons, and `_close` takes both away again. Buttons lead from
 * screen to screen through `showOnly`, and `tushinchu` is shown while a request waits for its
 * `..._res` method. The save data's "dataikou" flag remembers a finished upload, so reopening the
 * dialog leads back to its codes.
 */
#include "system/DataIkouPop.h"

#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "lib/MyClickManager.h"
#include "lib/MyUtil.h"
#include "platform/UrlForm.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"
#include "runtime/TextField.h"
#include "runtime/Utf8.h"
#include "system/MySqlLite.h"
#include "system/SaveValueCodec.h"

#include <stdexcept>

namespace {

std::unique_ptr<DataIkouPop> instance;

// `tushinchu` is in the list too, so `hideAll` also clears the waiting screen.
const char* const SCREENS[] = {"top_in", "sousin_in", "sousin2_in", "jusin_in", "jusin2_in", "tushinchu"};
// Paths run from the dialog's clip downwards, one child name between slashes, as `at` reads them.
const char* const SENT_KEY = "sousin2_in/send_ok_mc/savekey_txt";
const char* const SENT_ID = "sousin2_in/send_ok_mc/rand_id_txt";
const char* const INPUT_KEY = "jusin_in/input_mc/savekey_txt";
const char* const INPUT_ID = "jusin_in/input_mc/rand_id_txt";
const char* const COPY_MC[] = {"sousin2_in/send_ok_mc/copyMC", "sousin2_in/send_ok_mc/copyMC2"};

// The drawn dialog: a clip of its symbol, registered with the names the dialog binds.
class DataIkouMC : public DrawnClass<DataIkouMC> {
public:
    static constexpr const char* SYMBOL = "DataIkouMC";
    static rt::Contract contract();
};

rt::Contract DataIkouMC::contract() {
    using K = rt::ChildKind;
    rt::Contract c;
    c.symbol = SYMBOL;
    // The names here and those given to `at` must agree, since `at` throws on a child it does not
    // find.
    for (const char* screen : SCREENS)
        c.children.push_back({screen, K::Symbol});
    c.children.insert(c.children.end(), {{"umeume", K::Text},
                                         {"top_in/okuruBtn", K::Symbol},
                                         {"top_in/torikomuBtn", K::Symbol},
                                         {"top_in/closeBtn", K::Symbol},
                                         {"sousin_in/sendBtn", K::Symbol},
                                         {"sousin_in/closeBtn", K::Symbol},
                                         {"sousin_in/ng_mc", K::Any},
                                         {SENT_KEY, K::Text},
                                         {SENT_ID, K::Text},
                                         {"sousin2_in/send_ok_mc/copyBtn", K::Symbol},
                                         {"sousin2_in/send_ok_mc/copyBtn2", K::Symbol},
                                         {COPY_MC[0], K::Symbol, 2}, // the copied notices play from 2
                                         {COPY_MC[1], K::Symbol, 2},
                                         {"sousin2_in/canBtn", K::Symbol},
                                         {"sousin2_in/contactButton", K::Symbol},
                                         {"sousin2_in/ng_mc", K::Any},
                                         {INPUT_KEY, K::Text},
                                         {INPUT_ID, K::Text},
                                         {"jusin_in/input_mc/haritukeBtn", K::Symbol},
                                         {"jusin_in/input_mc/haritukeBtn2", K::Symbol},
                                         {"jusin_in/jusinBtn", K::Symbol},
                                         {"jusin_in/closeBtn", K::Symbol},
                                         {"jusin_in/ng_mc", K::Any},
                                         {"jusin_in/ng_mc2", K::Any},
                                         {"jusin_in/ng_mc3", K::Any}});
    return c;
}

// A stored value as text: a code typed of digits alone may have been kept as a number.
std::string storedText(const nlohmann::json& data, const std::string& key) {
    // A missing key and a stored null both read as empty text; the number 12345 reads as "12345".
    const auto found = data.find(key);
    if (found == data.end() || found->is_null()) return "";
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// The copied notice: hidden and still on frame 1, shown from frame 2 on, hidden again when its play
// comes back round to frame 1.
void makeNotice(rt::Clip& notice) {
    notice.onFrame(1, [&notice] {
        notice.stop();
        notice.setVisible(false);
    });
    notice.onFrame(2, [&notice] { notice.setVisible(true); });
    // Sets the resting state at once, without waiting for the notice to enter frame 1.
    notice.stop();
    notice.setVisible(false);
}

} // namespace

void DataIkouPop::show(GameContext& game) {
    // The same game gets its old dialog back, with the screen it last showed; another game gets a
    // new one in its place.
    if (!instance || !instance->owner.is(&game)) instance.reset(new DataIkouPop(game));
    instance->_show();
}

void DataIkouPop::close() {
    // Does nothing while the dialog is not showing, so it can be called at any time.
    if (instance && instance->showFlg == 1) instance->_close();
}

void DataIkouPop::forget(GameContext& game) {
    // The owner check keeps a game that ends from dropping a dialog that already belongs to
    // another game.
    if (instance && instance->owner.is(&game)) instance.reset();
}

void DataIkouPop::regist(rt::Registry& registry) {
    DataIkouMC::regist(registry);
}

platform::Clipboard& DataIkouPop::clipboard() const {
    return *game().def.services.clipboard;
}

// `endTyping` asks this service on each screen change and on closing, so the game needs it even
// when no code is ever typed.
platform::TextInput& DataIkouPop::textInput() const {
    return *game().def.services.textInput;
}

DataIkouPop::DataIkouPop(GameContext& running) : owner(&running) {
    mc = std::dynamic_pointer_cast<rt::Clip>(
        running.library().create("DataIkouMC", running.registryContext()));
    // A null here means that the library gave nothing or something other than a clip. The throw
    // comes before `instance` is replaced, so no half-made dialog is kept.
    if (!mc) throw std::runtime_error("DataIkouPop: the library has no clip \"DataIkouMC\"");
    mc->setName("DataIkouMC");
    // Nothing in the dialog shows this text again.
    at("umeume").setVisible(false);
    // The cast to a reference throws if a notice is not a clip, so a wrong drawing shows up when
    // the dialog is made and not at the first copy.
    for (const char* notice : COPY_MC)
        makeNotice(dynamic_cast<rt::Clip&>(at(notice)));
}

void DataIkouPop::_show() {
    // A parent means that the dialog is already open with its listeners bound. Binding them again
    // would run a handler twice for one tap, so only a dialog that was closed gets them.
    if (mc->parent())
        mc->removeFromParent(); // put back on top below
    else
        addListeners();
    showFlg = 1;
    game().root().addChild(mc);
    if (so().torikomiSaikidou) return; // the screen last shown stays
    hideAll();
    // A missing flag counts as 0, so a player without a finished upload starts at `top_in`. With
    // the flag at 1, the stored codes are written into the fields again.
    if (SaveValueCodec::toNumber(so().data.value("dataikou", nlohmann::json(0))) == 1) {
        field(SENT_KEY).setText(storedText(so().data, "savekey"));
        field(SENT_ID).setText(storedText(so().data, "rand_id"));
        setShown("sousin2_in/canBtn", true);
        setShown("sousin2_in/ng_mc", false);
        setShown("sousin2_in", true);
    } else {
        setShown("top_in", true);
    }
}

void DataIkouPop::_close() {
    // Typing ends first, while the field it writes to is still on the screen.
    endTyping();
    mc->removeFromParent();
    showFlg = 0;
    // Removes the bindings that `addListeners` made on the clip's children; `_show` relies on this
    // when it binds them again at the next opening.
    game().myClickManager->removeEventListenerAll(*mc);
}

// Three screens share one close handler. `sousin2_in` has none and is left through its cancel
// button, which leads back to `sousin_in` once the server agrees.
void DataIkouPop::addListeners() {
    listen("top_in/closeBtn", &DataIkouPop::closeBtn);
    listen("sousin_in/closeBtn", &DataIkouPop::closeBtn);
    listen("jusin_in/closeBtn", &DataIkouPop::closeBtn);
    listen("top_in/okuruBtn", &DataIkouPop::okuruBtn);
    listen("top_in/torikomuBtn", &DataIkouPop::torikomuBtn);
    listen("sousin_in/sendBtn", &DataIkouPop::sendBtn);
    listen("sousin2_in/canBtn", &DataIkouPop::canBtn);
    listen("jusin_in/jusinBtn", &DataIkouPop::jusinBtn);
    listen("sousin2_in/send_ok_mc/copyBtn", &DataIkouPop::copyBtn);
    listen("jusin_in/input_mc/haritukeBtn", &DataIkouPop::haritukeBtn);
    listen("sousin2_in/send_ok_mc/copyBtn2", &DataIkouPop::copyBtn2);
    listen("jusin_in/input_mc/haritukeBtn2", &DataIkouPop::haritukeBtn2);
    listen("sousin2_in/contactButton", &DataIkouPop::contactButton);
    // The two code fields are bound like buttons: a tap on one starts the typing there.
    listen(INPUT_KEY, &DataIkouPop::typeKey);
    listen(INPUT_ID, &DataIkouPop::typeId);
}

// The handlers run for the dialog, which lives for the run of its Main, so `this` stays valid.
void DataIkouPop::listen(const std::string& path, void (DataIkouPop::*handler)()) {
    // `at` throws for a path that is not in the drawing, so a wrong name fails when the dialog
    // opens and not at the tap.
    game().myClickManager->addEventListener(at(path),
                                            [this, handler](const rt::PointerEvent&) { (this->*handler)(); });
}

void DataIkouPop::hideAll() {
    // The field being typed into may be on a screen that is about to hide, so the typing stops
    // with it.
    endTyping();
    for (const char* screen : SCREENS)
        setShown(screen, false);
}

void DataIkouPop::showOnly(const std::string& screen) {
    hideAll();
    setShown(screen, true);
}

void DataIkouPop::setShown(const std::string& path, bool on) {
    // Changes this one node only. A mark inside a screen keeps its own state while the screen is
    // hidden, which is why the buttons that open a screen also reset its marks.
    at(path).setVisible(on);
}

rt::Node& DataIkouPop::at(const std::string& path) const {
    rt::Node* node = mc.get();
    std::size_t start = 0;
    while (node && start <= path.size()) {
        // For "sousin_in/sendBtn" the first pass takes characters 0 to 8 and sets `start` to 10.
        // The second finds no slash, so `end` becomes the length 17, `start` becomes 18 and the
        // loop ends. A child missing on the way leaves `node` null and ends it too.
        const std::size_t end = std::min(path.find('/', start), path.size());
        node = node->childByName(std::string_view(path).substr(start, end - start));
        start = end + 1;
    }
    if (!node) throw std::runtime_error("DataIkouPop: no child \"" + path + "\" in DataIkouMC");
    return *node;
}

rt::TextField& DataIkouPop::field(const std::string& path) const {
    // Throws if the child is something other than a text field.
    return dynamic_cast<rt::TextField&>(at(path));
}

MySqlLite& DataIkouPop::so() const {
    return *game().so;
}

// ---- Upload -----------------------------------------------------------------------------------------

void DataIkouPop::okuruBtn() {
    showOnly("sousin_in");
    // Failure marks from an earlier visit are cleared, so the screen opens ready to send.
    setShown("sousin_in/sendBtn", true);
    setShown("sousin_in/ng_mc", false);
}

void DataIkouPop::sendBtn() {
    setShown("tushinchu", true);
    setShown("sousin_in/ng_mc", false);
    // The old record is wiped and saved before the request goes out. If the upload fails or the
    // application ends meanwhile, the next opening does not offer the former codes as a finished
    // upload.
    so().data["dataikou"] = 0;
    so().data["savekey"] = "";
    so().data["rand_id"] = "";
    so().flush();
    so().sendSaveData([this](int ok_flg, const std::string& savekey, const std::string& rand_id) {
        send_res(ok_flg, savekey, rand_id);
    });
}

void DataIkouPop::send_res(int ok_flg, const std::string& savekey, const std::string& rand_id) {
    // On a failure `sousin_in` is still there under its mark and the flag stays 0, so the player
    // can press send again.
    if (ok_flg != 1) {
        setShown("tushinchu", false);
        setShown("sousin_in/ng_mc", true);
        return;
    }
    showOnly("sousin2_in");
    field(SENT_KEY).setText(savekey);
    field(SENT_ID).setText(rand_id);
    setShown("sousin2_in/canBtn", true);
    setShown("sousin2_in/ng_mc", false);
    // Set only after a good answer; from here on `_show` opens the dialog on the codes.
    so().data["dataikou"] = 1;
    so().flush();
}

void DataIkouPop::copyBtn() {
    // The code comes from the save data and not from the text field, so the data must hold it by
    // the time this button can be pressed.
    clipboard().setText(storedText(so().data, "savekey"));
    // Frame 2 makes the notice visible, and its return to frame 1 hides it. Another press starts
    // it over.
    dynamic_cast<rt::Clip&>(at(COPY_MC[0])).playFrom(2);
}

void DataIkouPop::copyBtn2() {
    clipboard().setText(storedText(so().data, "rand_id"));
    dynamic_cast<rt::Clip&>(at(COPY_MC[1])).playFrom(2);
}

void DataIkouPop::contactButton() {
    // Name and user id are escaped because a blank or an "&" in them would break the query apart.
    // Without a stored user id, the parameter is sent empty.
    MyUtil::webOpen("http://" + game().domain +
                    "/api_v1/toiawase.php?app_name=" + platform::UrlForm::escape(game().appName) +
                    "&tw_user_id=" + platform::UrlForm::escape(storedText(so().data, "tw_user_id")));
}

// ---- Cancel -----------------------------------------------------------------------------------------

void DataIkouPop::canBtn() {
    setShown("tushinchu", true);
    so().sendSaveCan(storedText(so().data, "savekey"), storedText(so().data, "rand_id"),
                     [this](int ok_flg) { send_can_res(ok_flg); });
}

void DataIkouPop::send_can_res(int ok_flg) {
    // A refused cancel keeps the flag and the codes, so the upload still counts as present and the
    // cancel can be tried again.
    if (ok_flg != 1) {
        setShown("tushinchu", false);
        setShown("sousin2_in/ng_mc", true);
        return;
    }
    // With the flag back at 0, the next opening starts at `top_in`.
    so().data["dataikou"] = 0;
    so().data["savekey"] = "";
    so().flush();
    showOnly("sousin_in");
    setShown("sousin_in/ng_mc", false);
}

// ---- Import -----------------------------------------------------------------------------------------

void DataIkouPop::torikomuBtn() {
    showOnly("jusin_in");
    // The marks and both fields are cleared, so codes and errors from an earlier try do not come
    // back.
    for (const char* mark : {"jusin_in/ng_mc", "jusin_in/ng_mc2", "jusin_in/ng_mc3"})
        setShown(mark, false);
    field(INPUT_KEY).setText("");
    field(INPUT_ID).setText("");
}

// A tapped code field takes what the player types until another screen shows or the dialog closes;
// a tap on the other field moves the typing there.
void DataIkouPop::typeKey() {
    startTyping(INPUT_KEY);
}

void DataIkouPop::typeId() {
    startTyping(INPUT_ID);
}

void DataIkouPop::startTyping(const char* path) {
    // The callbacks hold a handle and not the field itself, so input that arrives after the field
    // is gone changes nothing. `field` has already checked the type, which is what allows the
    // plain cast inside.
    rt::Handle target = field(path).handle();
    auto edit = [target](auto change) {
        if (auto node = target.lock()) {
            auto& typed = static_cast<rt::TextField&>(*node);
            typed.setText(change(typed.text()));
        }
    };
    // Each input changes the field's text as it is at that moment, not a copy kept from the start.
    // After typing "12" and pasting "ab" over it, a typed "3" gives "ab3".
    textInput().begin({[edit](const std::string& text) { edit([&](std::string now) { return now + text; }); },
                       [edit] { edit(withoutLastCharacter); }, [this] { endTyping(); }});
}

void DataIkouPop::endTyping() {
    // The check lets `hideAll` and `_close` call this whether or not anything is being typed.
    if (textInput().active()) textInput().end();
}

std::string DataIkouPop::withoutLastCharacter(std::string text) {
    // Works on whole characters and not bytes: "aé" is three bytes long, and cutting one byte
    // would leave a broken character, while this gives "a". Empty text stays empty.
    std::u32string characters = rt::utf8::decode(text);
    if (!characters.empty()) characters.pop_back();
    return rt::utf8::encode(characters);
}

void DataIkouPop::haritukeBtn() {
    // Replaces what the field held and does not add to it; the form is checked later, in
    // `jusinBtn`.
    field(INPUT_KEY).setText(clipboard().text());
}

void DataIkouPop::haritukeBtn2() {
    field(INPUT_ID).setText(clipboard().text());
}

void DataIkouPop::jusinBtn() {
    const std::string typedKey = field(INPUT_KEY).text();
    const std::string typedId = field(INPUT_ID).text();
    // Both marks are set anew at each press, so a field filled in since the last try loses its
    // mark, and two empty fields are marked together.
    setShown("jusin_in/ng_mc2", typedKey.empty());
    setShown("jusin_in/ng_mc3", typedId.empty());
    if (typedKey.empty() || typedId.empty()) return;
    // Blanks or line breaks picked up around a pasted code are cut before the check. A field of
    // blanks alone passes the test for emptiness above and is judged here by its trimmed text.
    const std::string savekey = MyUtil::trim(typedKey);
    const std::string rand_id = MyUtil::trim(typedId);
    // Only the server's form goes out: whatever else was typed or pasted never reaches a request.
    const bool keyOk = MySqlLite::isCode(savekey, MySqlLite::SAVEKEY_LENGTH);
    const bool idOk = MySqlLite::isCode(rand_id, MySqlLite::RAND_ID_LENGTH);
    setShown("jusin_in/ng_mc2", !keyOk);
    setShown("jusin_in/ng_mc3", !idOk);
    if (!keyOk || !idOk) return;
    setShown("jusin_in/ng_mc", false);
    setShown("tushinchu", true);
    so().getSaveData(savekey, rand_id, [this](int ok_flg) { send_get_res(ok_flg); });
}

void DataIkouPop::send_get_res(int ok_flg) {
    // The waiting screen goes in both cases. After a failure `jusin_in` is still shown with the
    // typed codes, so they can be corrected and sent again.
    setShown("tushinchu", false);
    if (ok_flg != 1) {
        setShown("jusin_in/ng_mc", true);
        return;
    }
    showOnly("jusin2_in");
}

void DataIkouPop::closeBtn() {
    _close();
}
