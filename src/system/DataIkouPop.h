#pragma once
// The dialog of the data transfer between devices (glossary: ikou move, sousin send, jusin receive,
// torikomu take in, haritsuke paste, umeume filler). It drives the drawn clip `DataIkouMC` and its
// screens: the start (`top_in`), send (`sousin_in`), sent with the two codes (`sousin2_in`), take in
// with the two code fields (`jusin_in`), taken in (`jusin2_in`, which asks for a restart of the app
// and can't be closed) and the overlay while a request runs (`tushinchu`). The transfer itself is the
// save store's (`MySqlLite::sendSaveData`, `sendSaveCan`, `getSaveData`).
//
// It has no menu entry: the scene controller calls `show` at the end of a scene change while an
// upload waits to be taken on another device (stored "dataikou" 1) or an imported save waits for the
// restart (`torikomiSaikidou`), and `close` otherwise. The one instance is made at the first `show`
// for the running `Main`, with its clip, and lives as long as that game: `Main` forgets it at its
// teardown, so nothing of it outlives the library and context it was made from.
//
// Codes are typed into a tapped field through the text entry of the platform's services, or pasted
// from its clipboard by the paste buttons.
#include "GameContext.h"
#include "platform/Clipboard.h"
#include "platform/TextInput.h"
#include "runtime/Clip.h"
#include "runtime/Handle.h"

#include <memory>
#include <string>

class MySqlLite;

namespace rt {
class Registry;
class TextField;
} // namespace rt

class DataIkouPop {
public:
    // Puts the dialog of `game` on top of Main, reset to the screen its state asks for; a dialog of a
    // game that is gone is dropped first.
    static void show(GameContext& game);
    static void close();                        // takes it off; nothing unless it is on screen
    static void forget(GameContext& game);      // Main's teardown: the game's dialog and its clip end with it
    static void regist(rt::Registry& registry); // the clip's class and the names it binds

    // The store's callbacks.
    void send_res(int ok_flg, const std::string& savekey, const std::string& rand_id);
    void send_can_res(int ok_flg);
    void send_get_res(int ok_flg);

    int showFlg = 0; // 1 while the dialog is on screen

private:
    explicit DataIkouPop(GameContext& game);
    void _show();
    void _close();
    void addListeners();
    void listen(const std::string& path, void (DataIkouPop::*handler)());
    void hideAll();
    void showOnly(const std::string& screen);
    void setShown(const std::string& path, bool on);
    rt::Node& at(const std::string& path) const; // a named descendant of the clip, by '/' path
    rt::TextField& field(const std::string& path) const;
    GameContext& game() const { return *owner; }
    MySqlLite& so() const;
    platform::Clipboard& clipboard() const;
    platform::TextInput& textInput() const;

    // Typing into the code fields.
    void typeKey();
    void typeId();
    void startTyping(const char* path);
    void endTyping();
    static std::string withoutLastCharacter(std::string text);

    // Buttons.
    void okuruBtn();
    void sendBtn();
    void canBtn();
    void torikomuBtn();
    void jusinBtn();
    void copyBtn();
    void copyBtn2();
    void haritukeBtn();
    void haritukeBtn2();
    void contactButton();
    void closeBtn();

    GameRef owner;                // the game it was made for
    std::shared_ptr<rt::Clip> mc; // `DataIkouMC`
};
