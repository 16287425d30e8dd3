#include "common/TextLoader.h"

#include "common/MyUtil.h"

#include <fstream>
#include <sstream>

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The data files' own trimming rule: only spaces, LFs and CRs count, tabs and U+3000 stay.
bool isTrimmed(char c) {
    return c == ' ' || c == '\n' || c == '\r';
}

} // namespace

TextLoader::TextLoader(const std::filesystem::path& folder, std::string name) : fileName(std::move(name)) {
    const std::filesystem::path path = folder / "textfile" / fileName;
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    std::ostringstream raw;
    if (in) raw << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        m_error = "textfile/" + fileName + ": cannot be read (" + path.string() + ")";
        return;
    }
    loadText = normalise(raw.str());
    loadFlg = 1;
}

const std::string& TextLoader::getText() const {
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
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
        text += raw[i] == '\n' ? '\r' : raw[i];
    }
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}
