#pragma once
// The drawn error panel of the save database: an opaque sheet over the whole visible area with the
// message in a text field and at most one button below it, kept on top of the game's root on every
// frame (except while the game is paused) until the app ends. It takes every touch over it, so the
// game behind can't be played. `GameSession` makes one, gives it to the game as `MainDef::sqlPanel`
// and `attach`es it to the game's root once that exists; a message shown before waits for it.
//
// Nodes, by name: "sqlErrorPanel" (the clip), under it "_txt" (the message) and "_btn" (the button,
// hidden without a label, its text "_label"). A tap on the button (press and release over it) runs the action
// of the last `show`.
#include "runtime/Loop.h"
#include "runtime/Node.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"
#include "system/SqlErrorPanel.h"

#include <functional>
#include <memory>
#include <string>

class SqlErrorPanelClip : public SqlErrorPanel {
public:
    static constexpr double kStageWidth = 640; // the logical stage the panel is centred on
    static constexpr double kStageHeight = 1120;

    SqlErrorPanelClip();

    // Puts the panel (once shown) on top of `root`, sized to the visible area of `width` by `height`
    // (points of the logical stage). `paused` tells when the game is paused; the panel stays where it
    // is then.
    void attach(rt::Node& root, rt::Loop& loop, double width, double height, std::function<bool()> paused);

    void show(const std::string& message, const std::string& buttonLabel,
              std::function<void()> onPress) override;

    bool shown() const { return m_shown; }

private:
    void layout();
    void raise();

    std::shared_ptr<rt::Node> m_clip;     // the panel
    std::shared_ptr<rt::Shape> m_sheet;   // the opaque background
    std::shared_ptr<rt::TextField> m_txt; // the message
    std::shared_ptr<rt::Node> m_btn;      // the button: background and label
    rt::Handle m_root;                    // where the panel lies, once attached
    double m_width = kStageWidth;         // the visible area
    double m_height = kStageHeight;
    std::function<bool()> m_paused;
    std::function<void()> m_action; // of the last `show`
    std::string m_label;            // of the last `show`; "" hides the button
    bool m_shown = false;
    std::shared_ptr<int> m_life = std::make_shared<int>(0); // the tick and the button's listener end with it
};
