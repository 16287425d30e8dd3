/*
 * Loads one data file at construction and keeps it in a single form: no byte order mark, CR as the
 * only line end, and no blanks around the whole. Problems are left in `m_error` rather than
 * thrown; an unreadable file leaves `loadFlg` unset and `getText` empty, while bad UTF-8 is
 * reported with the text kept.
 */
#include "common/TextLoader.h"

#include "lib/MyUtil.h"
#include "runtime/FileText.h"
#include "runtime/Utf8.h"

#include <algorithm>

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The data files' own trimming rule: only spaces, LFs and CRs count, tabs and U+3000 stay.
bool isTrimmed(char c) {
    return c == ' ' || c == '\n' || c == '\r';
}

} // namespace

TextLoader::TextLoader(const std::filesystem::path& folder, std::string name) : fileName(std::move(name)) {
    const std::filesystem::path path = folder / "textfile" / fileName;
    const auto raw = rt::readFileText(path);
    if (!raw) {
        m_error = "textfile/" + fileName + ": cannot be read (" + path.string() + ")";
        return;
    }
    loadText = normalise(*raw);
    loadFlg = 1;
    // Reported, and the text kept as it is: the tables read what they can.
    if (const std::size_t valid = rt::utf8::validLength(loadText); valid < loadText.size()) {
        const auto line = 1 + std::count(loadText.begin(), loadText.begin() + static_cast<long>(valid), '\r');
        m_error = "textfile/" + fileName + ": line " + std::to_string(line) + " is not valid UTF-8";
    }
}

const std::string& TextLoader::getText() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    return loadFlg == 0 ? empty : loadText;
}

void TextLoader::clearText() {
    loadText.clear();
}

std::string TextLoader::normalise(std::string_view raw) {
    if (raw.starts_with(BYTE_ORDER_MARK)) raw.remove_prefix(BYTE_ORDER_MARK.size());
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Skips the CR of a CRLF pair so that the pair gives one line end, not two; a lone CR
        // passes through. "a\r\nb\nc" becomes "a\rb\rc".
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
        text += raw[i] == '\n' ? '\r' : raw[i];
    }
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Text made only of trimmed characters ends with `begin` equal to `end`, which gives an empty
    // string.
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}
