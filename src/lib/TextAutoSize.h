#pragma once
// Fits a text field's height to its text, keeping its width and its top-left corner, as phone fields
// that size themselves to their text grow downwards. The list pop-ups use it after filling a field,
// so that the field's container measures the whole text. No state.
namespace rt {
class TextField;
}

class TextAutoSize {
public:
    TextAutoSize() = delete;

    static void fitHeight(rt::TextField& field);
};
