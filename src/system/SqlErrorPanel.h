#pragma once
// The blocking error panel of the save database, as the SQL layer sees it: a message, at most one
// button, and the action of that button. `OneSQL` calls `show` whenever the save database can't be
// used; the game binds the drawn panel (an opaque clip kept on top of `Main`) behind this interface,
// and tests bind a recorder. The panel has no way to close: it covers the app until the app ends.
#include <functional>
#include <string>

class SqlErrorPanel {
public:
    virtual ~SqlErrorPanel() = default;

    // Shows `message` (HTML: "<br>" breaks a line; texts that came from SQLite arrive escaped).
    // A non-empty `buttonLabel` shows one button whose press calls `onPress`; an empty one hides the
    // button. Every call replaces the message and detaches the action of the previous call.
    virtual void show(const std::string& message, const std::string& buttonLabel,
                      std::function<void()> onPress) = 0;
};
