#pragma once
// The typewriter: writes one dialogue text into a text field character by character, driven by the
// frame tick of the scene that owns it. It wraps lines itself where the next character would make the
// line wider than the field less 3 points, moving a word that may not break (LineBreak: a katakana
// word, a character with the 。 or 」 after it) to the next line whole; it scrolls the oldest line away
// once `lineMax` lines are shown; it colours registered words wherever they occur; and it can write
// all that is left at once. Widths come from a hidden measuring field with the output field's own
// format and metrics. Texts are counted in characters (code points), never bytes.
//
// The game scene and the extra-story scene each make one over their `_kaiwaTxt` and keep it as long
// as the scene. The writer holds the field by handle: once the field is gone, calls do nothing.
//
// One line of dialogue: clearText, setColor per marked word, addText, clearColor, writeStart, then
// writeLoop every tick (isStart tells whether to show the "next" marker); a tap while writing calls
// textAllWrite. "Θ" in a text is a line break. A character wider than the field gets a line of its
// own rather than stalling the writer. (kaiCnt: characters on the line; machi: wait; moji: character.)
#include "runtime/Handle.h"
#include "runtime/TextField.h"

#include <string>
#include <vector>

class TextWrite {
public:
    explicit TextWrite(rt::TextField& field); // leaves the content, switches the field's wrapping off

    void setWriteSpeed(int frames); // calls per character; below 1 becomes 1
    void clearText();               // empties field and queue, stops; keeps colours, speed, wrappers
    // Colours every occurrence of `word` in later addText calls. `color` is "#" and six hex digits
    // (anything else is ignored, as is an empty word); a word already registered keeps its first colour.
    void setColor(const std::string& word, const std::string& color, int size = 0);
    void clearColor();
    void addText(const std::string& text, bool newLine = true); // queues, behind a break if newLine
    void writeStart();                                          // nothing while writing
    int writeLoop();     // one tick: 0 idle, 1 writing, 2 on the call that finds everything written
    void textAllWrite(); // writes all that is left at once, with the same wrapping and scrolling
    bool isStart() const { return startFlg == 1; }

    int getLineMax() const { return lineMax; } // lines that fit into the field

private:
    struct ColorWord {
        std::u32string chars; // the word
        std::string color;    // "#RRGGBB"
        int size;             // points, 0 for the field's own
    };

    std::string charMarkup(std::size_t index) const;
    bool fits(const std::string& markup);
    bool runWraps(std::size_t index);
    void beginLine();
    void draw();
    void colorAdded(std::size_t from);

    rt::Handle m_field;                      // the output field
    rt::TextField m_measure;                 // hidden twin of the field, for widths and heights
    std::string tag_start;                   // the field's own markup before its content
    std::string tag_end;                     // and after it
    int lineMax = 1;                         // lines that fit, at least 1
    int defMachi = 1;                        // speed: calls per character
    std::u32string retArray;                 // queued characters, written and not, "Θ" for a break
    std::vector<std::string> colorMojiArray; // per queued character: its colour or ""
    std::vector<int> sizeMojiArray;          // per queued character: its size or 0
    std::vector<ColorWord> m_colorWords;     // registered words, in order
    std::vector<std::string> lineArray;      // markup of each line shown, oldest first
    std::size_t mojiCnt = 0;                 // next character to write
    int kaiCnt = 0;                          // characters on the current line; 0: next starts a line
    int machiCnt = 0;                        // calls since the last step
    int machiMax = 0;                        // calls to wait before the next step
    int startFlg = 0;                        // 1 while writing
};
