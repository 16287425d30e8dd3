#pragma once
// The seam to the keyboard's text entry: while a field of the game takes text, what the player types
// (a whole composed piece at a time, UTF-8), erases and confirms comes to the handlers of `begin`.
// A paste is typed text too: the desktop side types the clipboard's text on Ctrl+V.
//
// Rules every side keeps: handlers run on the loop's thread, never inside `begin` or `end`; a new
// `begin` replaces the handlers of the last one; after `end` none of them runs.
//
// The desktop side is rt::SdlTextInput (fed by the window); tests script ScriptedTextInput.
#include <functional>
#include <string>

namespace platform {

class TextInput {
public:
    struct Handlers {
        std::function<void(const std::string& text)> typed; // to be added at the end of the field
        std::function<void()> erased;                       // the last character taken back
        std::function<void()> done;                         // the player confirmed (Enter)
    };

    virtual ~TextInput() = default;

    virtual void begin(Handlers handlers) = 0; // text goes to these handlers from now on
    virtual void end() = 0;                    // no field takes text
    virtual bool active() const = 0;           // between begin and end
};

} // namespace platform
