/*
 * Reads the text of dialogue rows: finds the command word in a tag, parses whole numbers, and
 * turns speech markup into display text plus the spans to emphasise. The functions keep no state
 * and return new values, so they can be called in any order.
 */
#include "common/ScenarioLine.h"

#include <charconv>
#include <utility>

namespace {

// Table order decides when a tag contains several words: one with both "item" and "change" gives
// Item. Matching is case-sensitive, so "kakudaiGimicStart" does not match "gimicStart".
constexpr std::pair<ScenarioLine::Command, const char*> WORDS[] = {
    {ScenarioLine::Command::KyakuExit, "kyakuExit"},
    {ScenarioLine::Command::CharEnter, "charEnter"},
    {ScenarioLine::Command::Item, "item"},
    {ScenarioLine::Command::Delay, "delay"},
    {ScenarioLine::Command::Change, "change"},
    {ScenarioLine::Command::GimicStart, "gimicStart"},
    {ScenarioLine::Command::KakudaiGimicStart, "kakudaiGimicStart"},
};

constexpr char MARK = '$';

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    // `from` must not be empty, or `at` would never advance. Replaced text is not scanned again:
    // "###" with "##" as `from` becomes one line break and "#".
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, from.size()) == from) {
            out += to;
            at += from.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

} // namespace

ScenarioLine::Command ScenarioLine::commandOf(std::string_view tag) {
    for (const auto& [command, word] : WORDS)
        if (tag.find(word) != std::string_view::npos) return command;
    return Command::None;
}

const char* ScenarioLine::commandWord(Command command) {
    for (const auto& [c, word] : WORDS)
        if (c == command) return word;
    return "";
}

std::string ScenarioLine::without(std::string_view text, std::string_view word) {
    return word.empty() ? std::string(text) : replaced(text, word, "");
}

std::optional<int> ScenarioLine::wholeNumber(std::string_view text) {
    // Signs and blanks are refused here; zero and digits too large for an int are refused below.
    // "007" gives 7.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

std::string ScenarioLine::withBreaks(std::string_view speech) {
    return replaced(speech, "##", "\n");
}

std::string ScenarioLine::logText(std::string_view speaker, std::string_view speech) {
    return "\n[" + std::string(speaker) + "]\n" + std::string(speech) + "\n";
}

// "$" is one byte that never occurs inside a UTF-8 sequence, so the speech is read byte by byte.
ScenarioLine::Speech ScenarioLine::speechOf(std::string_view speech) {
    // "a$bc$d" gives the shown text "abcd" and the span "bc". Breaks are converted first, so a
    // span matches the shown text even across lines.
    const std::string broken = withBreaks(speech);
    Speech out;
    bool inSpan = false;
    std::string span;
    for (char c : broken) {
        if (c == MARK) {
            // Spans are stored at the closing mark; after an unclosed one the text is still shown,
            // but without a span.
            if (inSpan) out.spans.push_back(std::exchange(span, {}));
            inSpan = !inSpan;
            continue;
        }
        out.shown += c;
        if (inSpan) span += c;
    }
    return out;
}
