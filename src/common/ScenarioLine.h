#pragma once
// The text work on one row of a dialogue block, before a scene plays it: which command word the row's
// tag holds, the numbers written after "item" and "delay", the speech as the player sees it, with its
// "##" line breaks and "$...$" emphasis spans taken out, and the line as the log holds it. No state;
// the game scene and the extra-story scene call these once per row. (kyaku guest, kakudai zoom view,
// gimic gimmick.)
//
// Command words are found anywhere in the tag, with exact case, and the first in the game's order
// wins: "kyakuExit", "charEnter", "item", "delay", "change", "gimicStart", "kakudaiGimicStart". So
// "delay24change" is a delay, and "kakudaiGimicStart" (capital G) is never a "gimicStart".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ScenarioLine {
public:
    ScenarioLine() = delete;

    enum class Command { None, KyakuExit, CharEnter, Item, Delay, Change, GimicStart, KakudaiGimicStart };

    static Command commandOf(std::string_view tag);
    static const char* commandWord(Command command); // "kyakuExit" ...; "" for None
    // `text` with every occurrence of `word` taken out.
    static std::string without(std::string_view text, std::string_view word);
    // A whole number above 0 written in digits only; none for "", "x", "0", "-3", "2.5" or one too
    // large for an int.
    static std::optional<int> wholeNumber(std::string_view text);

    // `speech` with every "##" as '\n'.
    static std::string withBreaks(std::string_view speech);

    // A played line as the stage log holds it: the speaker in square brackets, then the speech.
    static std::string logText(std::string_view speaker, std::string_view speech);

    struct Speech {
        std::string shown;              // no "$", every "##" as '\n'
        std::vector<std::string> spans; // the text of each closed span, in order
    };
    // Outside a span a "$" opens one, inside one the next "$" closes it. Once any span has opened,
    // every "$" goes; a span never closed colours nothing.
    static Speech speechOf(std::string_view speech);
};
