#include "common/TextWrite.h"

#include "lib/MyUtil.h"
#include "runtime/LineBreak.h"
#include "runtime/TextMarkup.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr char32_t BREAK = U'Θ';       // the line-break mark of the queue
constexpr double WRAP_MARGIN = 3;      // a line may grow to the field's width less this, in points
constexpr int LINE_COUNT_LIMIT = 1000; // no field holds more lines; stops the count on odd metrics

bool isColor(const std::string& color) {
    return color.size() == 7 && color[0] == '#' && std::all_of(color.begin() + 1, color.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

// A character as markup text: the three characters the markup reads are written as entities.
std::string escaped(char32_t c) {
    std::string out;
    rt::utf8::append(out, c);
    return rt::TextMarkup::escape(out, false);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\r" : "") + lines[i];
    return out;
}

} // namespace

TextWrite::TextWrite(rt::TextField& field)
    : m_field(field.handle()), m_measure(rt::TextFieldDef{.width = field.fieldWidth(),
                                                          .height = field.fieldHeight(),
                                                          .format = field.defaultFormat(),
                                                          .multiline = field.multiline(),
                                                          .wordWrap = false,
                                                          .metrics = field.metrics()}) {
    const std::string kept = field.htmlText();
    field.setText("あ");
    const std::string wrapped = field.htmlText();
    const auto at = wrapped.find("あ");
    tag_start = wrapped.substr(0, at);
    tag_end = wrapped.substr(at + std::string("あ").size());
    field.setWordWrap(false);
    field.setHtmlText(kept);
    std::string lines = "あ";
    m_measure.setText(lines);
    for (lineMax = 1; lineMax < LINE_COUNT_LIMIT; ++lineMax) {
        m_measure.setText(lines += "\rあ");
        if (m_measure.textHeight() > m_measure.fieldHeight()) break;
    }
    m_measure.setText("");
}

void TextWrite::setWriteSpeed(int frames) {
    defMachi = std::max(frames, 1);
}

void TextWrite::clearText() {
    if (auto field = m_field.as<rt::TextField>()) field->setText("");
    m_measure.setText("");
    startFlg = 0;
    retArray.clear();
    colorMojiArray.clear();
    sizeMojiArray.clear();
    lineArray.clear();
    mojiCnt = 0;
    kaiCnt = 0;
}

void TextWrite::setColor(const std::string& word, const std::string& color, int size) {
    const std::u32string chars = rt::utf8::decode(word);
    if (chars.empty() || !isColor(color)) return;
    for (const auto& known : m_colorWords)
        if (known.chars == chars) return;
    m_colorWords.push_back({chars, color, std::max(size, 0)});
}

void TextWrite::clearColor() {
    m_colorWords.clear();
}

void TextWrite::addText(const std::string& text, bool newLine) {
    const std::u32string chars = rt::utf8::decode(MyUtil::trim(text));
    const std::size_t from = retArray.size();
    if (newLine && !retArray.empty()) retArray += BREAK;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const bool crlf = chars[i] == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n';
        retArray += chars[i] == U'\r' || chars[i] == U'\n' ? BREAK : chars[i];
        if (crlf) ++i;
    }
    colorMojiArray.resize(retArray.size());
    sizeMojiArray.resize(retArray.size());
    colorAdded(from);
}

// Every occurrence within the characters just added, overlapping ones included; a word that would
// run past their end is not coloured there.
void TextWrite::colorAdded(std::size_t from) {
    for (const auto& word : m_colorWords)
        for (std::size_t at = from; at + word.chars.size() <= retArray.size(); ++at) {
            if (retArray.compare(at, word.chars.size(), word.chars) != 0) continue;
            for (std::size_t i = at; i < at + word.chars.size(); ++i) {
                colorMojiArray[i] = word.color;
                sizeMojiArray[i] = word.size;
            }
        }
}

void TextWrite::writeStart() {
    if (startFlg == 1) return;
    startFlg = 1;
    machiMax = machiCnt = defMachi;
}

int TextWrite::writeLoop() {
    for (;;) {
        if (startFlg == 0) return 0;
        if (mojiCnt >= retArray.size()) {
            startFlg = 0;
            return 2;
        }
        if (++machiCnt < machiMax) return 1;
        machiCnt = 0;
        if (retArray[mojiCnt] == BREAK) {
            machiMax = 0; // the character after a break comes at the very next call
            draw();
            ++mojiCnt;
            kaiCnt = 0;
            return 1;
        }
        if (kaiCnt == 0) beginLine();
        if (!lineArray.back().empty() && runWraps(mojiCnt)) { // the word goes to the next line whole
            kaiCnt = 0;
            continue;
        }
        const std::string markup = charMarkup(mojiCnt);
        // Too wide: the same character again on a new line, unless this line is still empty, where
        // it stays, however wide, so that the writer always moves on.
        if (!fits(markup) && !lineArray.back().empty()) {
            kaiCnt = 0;
            continue;
        }
        lineArray.back() += markup;
        draw();
        machiMax = defMachi;
        ++kaiCnt;
        ++mojiCnt;
        return 1;
    }
}

void TextWrite::textAllWrite() {
    if (startFlg == 0) return;
    while (writeLoop() != 2) {
    }
}

std::string TextWrite::charMarkup(std::size_t index) const {
    const std::string text = escaped(retArray[index]);
    if (colorMojiArray[index].empty()) return text;
    std::string open = "<FONT COLOR=\"" + colorMojiArray[index] + "\"";
    if (sizeMojiArray[index] > 0) open += " SIZE=\"" + std::to_string(sizeMojiArray[index]) + "\"";
    return open + ">" + text + "</FONT>";
}

// True at the start of a run of characters that may not break (LineBreak) and does not fit on this
// line but would on a line of its own; a longer run stays and breaks by character.
bool TextWrite::runWraps(std::size_t index) {
    if (index > 0 && retArray[index - 1] != BREAK &&
        !rt::LineBreak::allowedBetween(retArray[index - 1], retArray[index]))
        return false;
    const std::size_t end = rt::LineBreak::runEnd(retArray, index, BREAK);
    std::string run;
    for (std::size_t i = index; i < end; ++i)
        run += charMarkup(i);
    if (fits(run)) return false;
    m_measure.setHtmlText(tag_start + run + tag_end);
    return m_measure.textWidth() <= m_measure.fieldWidth() - WRAP_MARGIN;
}

bool TextWrite::fits(const std::string& markup) {
    m_measure.setHtmlText(tag_start + lineArray.back() + markup + tag_end);
    return m_measure.textWidth() <= m_measure.fieldWidth() - WRAP_MARGIN;
}

void TextWrite::beginLine() {
    lineArray.emplace_back();
    if (static_cast<int>(lineArray.size()) > lineMax) lineArray.erase(lineArray.begin());
}

void TextWrite::draw() {
    if (auto field = m_field.as<rt::TextField>()) field->setHtmlText(tag_start + joined(lineArray) + tag_end);
}
