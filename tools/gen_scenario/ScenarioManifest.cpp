/*
 * Reads the dialogue manifest line by line into blocks of steps and rows, and turns those blocks
 * into one of two tab-separated tables. parse cuts the text into lines and feeds them to a Parser,
 * whose state is the block list built so far: a step joins the last block and a row the last step,
 * so the order of lines carries the structure. The first broken rule throws, and no partial
 * manifest is returned. fileText later fills unwritten steps with placeholder rows, closes each
 * step with its "end" row and sets the chosen blocks side by side.
 */
#include "ScenarioManifest.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Placeholder dialogue by the kind of step, so an unwritten step still reads like the game.
struct Lines {
    // Compared with the start of the step key; the first entry that matches wins, so the empty
    // prefix has to stay last.
    std::string_view prefix;
    // fileRows reads entries 0 and 1, so every prefix needs two lines: an opener and the boy's
    // answer.
    std::vector<std::string_view> lines;
};
const Lines PLACEHOLDERS[] = {
    {"scenario_1", {"やあ、来てくれたんだね。", "うん。何かあったの？"}},
    {"talk_", {"うーん、どうしたらいいかなあ。", "まわりを$よく見て$みようよ。"}},
    {"boku_talk_", {"これ、何かに使えそうだな。", "ここはまだ調べられないみたい。"}},
    {"clear_", {"わあ、ありがとう！##本当に助かったよ。", "どういたしまして！"}},
    {"scenario_2", {"本当にありがとう。##また遊びに来てね。", "うん、また来るよ！"}},
    {"scenario_3", {"あの日のこと、今でも覚えてるよ。", "ぼくもだよ。"}},
    {"", {"今日はどこへ行こうか。", "川のほうへ行ってみようよ。"}},
};

[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

std::string trimmed(std::string_view s) {
    const auto begin = s.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return std::string(s.substr(begin, s.find_last_not_of(' ') - begin + 1));
}

// Splits at each "|" and trims the parts: "a | 1 | hi" gives three, text without a bar gives one,
// and a trailing bar adds an empty last part. In the last round `bar` is npos, so the length is
// far too large and substr cuts it to what is left.
std::vector<std::string> fields(std::string_view s) {
    std::vector<std::string> out;
    for (std::size_t at = 0;;) {
        const auto bar = s.find('|', at);
        out.push_back(trimmed(s.substr(at, bar - at)));
        if (bar == std::string_view::npos) return out;
        at = bar + 1;
    }
}

class Parser {
public:
    explicit Parser(const std::string& file) : m_file(file) {}

    // Receives only lines holding something besides spaces, since parse skips the others, so
    // `indent` is a real position here. Tabs are refused first because fileText joins cells with
    // them: one inside a spoken line would shift every column to its right.
    void line(std::string_view text, int number) {
        m_number = number;
        if (text.find('\t') != std::string_view::npos)
            fail(m_file, number, "tab in a line; cells use \" | \"");
        const auto indent = text.find_first_not_of(' ');
        if (indent == 0) return block(text);
        if (indent == 4) return step(text.substr(4));
        if (indent == 8) return row(text.substr(8));
        fail(m_file, number, "indent must be 0, 4 or 8 spaces");
    }

    // Whether a block stayed empty is known only at the end, so the error carries the number of
    // the last line parsed, not that of the block. The list is moved out, which makes this the
    // parser's final call.
    std::vector<ScenarioManifest::Block> take() {
        if (m_blocks.empty()) fail(m_file, m_number, "no block");
        for (const auto& b : m_blocks)
            if (b.steps.empty()) fail(m_file, m_number, "block " + b.tag + " has no step");
        return std::move(m_blocks);
    }

private:
    void block(std::string_view text) {
        const auto words = splitWords(text);
        const std::string& tag = words.front();
        if (!std::all_of(tag.begin(), tag.end(),
                         [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }))
            fail(m_file, m_number, "tag \"" + tag + "\" is not an upper-case word");
        for (const auto& b : m_blocks)
            if (b.tag == tag) fail(m_file, m_number, "block " + tag + " appears twice");
        m_blocks.push_back({tag, {}, {}, {}});
        // The block is already in the list at this point because `speaker` writes into the last
        // one. If a number is given twice, the later name stays.
        for (std::size_t i = 1; i < words.size(); ++i)
            speaker(words[i]);
    }

    void speaker(const std::string& word) {
        auto& block = m_blocks.back();
        if (word.size() > 2 && word.starts_with("1="))
            block.speaker1 = word.substr(2);
        else if (word.size() > 2 && word.starts_with("2="))
            block.speaker2 = word.substr(2);
        else
            fail(m_file, m_number, "\"" + word + "\" is not 1=name or 2=name");
    }

    void step(std::string_view text) {
        if (m_blocks.empty()) fail(m_file, m_number, "step before any block");
        auto& block = m_blocks.back();
        const auto parts = fields(text);
        const std::string& key = parts.front();
        // "+" and "end" have meanings of their own in the tag column of the table, so a step under
        // such a key could not be told from a continuation or a closing row.
        if (key.empty() || key == "end" || key == "+" || key.find(' ') != std::string::npos)
            fail(m_file, m_number, "\"" + key + "\" cannot be a step key");
        for (const auto& s : block.steps)
            if (s.key == key) fail(m_file, m_number, "key " + key + " appears twice in " + block.tag);
        block.steps.push_back({key, {}});
        // A bare key leaves `rows` empty, and that emptiness is what later makes fileRows put in
        // placeholders.
        if (parts.size() == 1) return;
        if (parts.size() != 3) fail(m_file, m_number, "expected key | speaker | line");
        block.steps.back().rows.push_back(makeRow(parts));
    }

    void row(std::string_view text) {
        if (m_blocks.empty() || m_blocks.back().steps.empty()) fail(m_file, m_number, "row before any step");
        const auto parts = fields(text);
        if (parts.size() != 3) fail(m_file, m_number, "expected cell | speaker | line");
        if (parts[0] == "end") fail(m_file, m_number, "\"end\" is written by the generator");
        auto& step = m_blocks.back().steps.back();
        // A row added to a bare key would make `rows` non-empty, so fileRows would skip the
        // placeholders and the step would be written without the row that carries its key.
        if (step.rows.empty()) fail(m_file, m_number, "step " + step.key + " needs its first row given too");
        step.rows.push_back(makeRow(parts));
    }

    ScenarioManifest::Row makeRow(const std::vector<std::string>& parts) {
        for (const auto& p : parts)
            if (p.empty()) fail(m_file, m_number, "empty cell; write \"+\" or \"noSpeech\"");
        return {parts[0], speakerName(parts[1]), parts[2]};
    }

    std::string speakerName(const std::string& s) {
        const auto& block = m_blocks.back();
        // Only the exact texts "1" and "2" are looked up in the block; anything else is the name
        // itself. makeRow has already refused empty cells, so the check below can fail only for a
        // number whose name the block line did not give.
        const std::string& name = s == "1" ? block.speaker1 : s == "2" ? block.speaker2 : s;
        if (name.empty()) fail(m_file, m_number, "speaker " + s + " has no name in this block");
        return name;
    }

    std::vector<std::string> splitWords(std::string_view text) {
        std::vector<std::string> words;
        std::size_t at = 0;
        // After the last word `end` is npos, and a search from npos finds nothing, which ends the
        // loop.
        while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
            const auto end = text.find(' ', at);
            words.emplace_back(text.substr(at, end - at));
            at = end;
        }
        return words;
    }

    // A reference, so the string must outlive the parser; parse passes its own argument, which
    // does.
    const std::string& m_file;
    int m_number = 0;
    std::vector<ScenarioManifest::Block> m_blocks;
};

// The last entry's empty prefix matches every key, extra stories' included.
const Lines& placeholderFor(const std::string& key) {
    return *std::find_if(std::begin(PLACEHOLDERS), std::end(PLACEHOLDERS),
                         [&](const Lines& p) { return key.starts_with(p.prefix); });
}

// The rows of one step as written in the file: given rows or placeholders, then "end".
// A remark of the boy is his alone; other steps open with speaker 1 and the boy answers.
std::vector<ScenarioManifest::Row> fileRows(const ScenarioManifest::Step& step, const std::string& speaker1) {
    std::vector<ScenarioManifest::Row> rows = step.rows;
    if (rows.empty()) {
        const auto& lines = placeholderFor(step.key).lines;
        // A block without a speaker 1 has nobody to open the talk, so the boy says the first line
        // alone there too.
        const bool boy = step.key.starts_with("boku_talk_") || speaker1.empty();
        rows.push_back({step.key, boy ? "ぼく" : speaker1, std::string(lines[0])});
        if (!boy) rows.push_back({"+", "ぼく", std::string(lines[1])});
    }
    rows.push_back({"end", "+", "+"});
    return rows;
}

} // namespace

ScenarioManifest ScenarioManifest::parse(std::string_view text, const std::string& fileName) {
    Parser parser(fileName);
    int number = 0;
    // `<=` lets the text after the last newline count as a line, even when it is empty; `at` then
    // becomes size + 1 and the loop ends. Skipped lines are numbered as well, so errors match what
    // an editor shows.
    for (std::size_t at = 0; at <= text.size();) {
        auto end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r')) line.remove_suffix(1);
        ++number;
        if (!trimmed(line).empty() && !line.starts_with('#')) parser.line(line, number);
        at = end + 1;
    }
    ScenarioManifest manifest;
    manifest.m_blocks = parser.take();
    return manifest;
}

// Each chosen block becomes four columns, in manifest order. Its tag stands in the header and in
// its first body row; the rows below have "+" there. When no block is chosen the result is a
// single newline.
std::string ScenarioManifest::fileText(bool extra) const {
    std::vector<std::vector<std::string>> columns; // per block: its body rows as four joined cells
    std::string text;
    for (const auto& block : m_blocks) {
        if (isExtraTag(block.tag) != extra) continue;
        text += (columns.empty() ? "" : "\t") + block.tag + "\ttag\tchar\tspeech";
        auto& body = columns.emplace_back();
        for (const auto& step : block.steps)
            for (const auto& row : fileRows(step, block.speaker1))
                body.push_back((body.empty() ? block.tag : "+") + "\t" + row.cell + "\t" + row.speaker +
                               "\t" + row.line);
    }
    text += "\n";
    std::size_t height = 0;
    for (const auto& body : columns)
        height = std::max(height, body.size());
    for (std::size_t r = 0; r < height; ++r) {
        // Shorter blocks to the left are padded with "+" cells, while finished blocks to the right
        // are left out. With heights 3 and 5, the fourth row pads the first block; with 5 and 3,
        // it ends after the first block.
        std::size_t last = 0; // the rightmost block still going on in this row
        for (std::size_t b = 0; b < columns.size(); ++b)
            if (r < columns[b].size()) last = b;
        for (std::size_t b = 0; b <= last; ++b)
            text += (b ? "\t" : "") + (r < columns[b].size() ? columns[b][r] : std::string("+\t+\t+\t+"));
        text += "\n";
    }
    return text;
}
