/*
 * Converts between markup and lists of formatted runs. Reading goes through Parser, which walks
 * the input once, keeps a stack of formats for the open elements and appends characters in the
 * format on top. Writing splits the runs at their breaks and emits one P per line with a FONT for
 * each piece. Malformed markup ends in fail(), which throws, so a caller gets either the complete
 * run list or none.
 */
#include "runtime/TextMarkup.h"

#include "runtime/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace rt {

namespace {

// Lets tag names, attribute names and ALIGN values match in either case. The cast matters because
// toupper is undefined for negative char values.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

[[noreturn]] void fail(const std::string& what, std::size_t offset) {
    throw std::invalid_argument("text markup: " + what + " at character " + std::to_string(offset));
}

// Takes the text between '&' and ';'. Names match in lower case only; "#65" and "#x41" both give
// 'A'.
std::optional<char32_t> namedEntity(std::string_view name) {
    if (name == "lt") return U'<';
    if (name == "gt") return U'>';
    if (name == "amp") return U'&';
    if (name == "quot") return U'"';
    if (name == "apos") return U'\'';
    if (name.size() < 2 || name[0] != '#') return std::nullopt;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    // The digits must be consumed to the end, so "#12a" is refused, as is "#x" with nothing after
    // it.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return static_cast<char32_t>(value);
}

// Decodes the entity at text[i] == '&', advancing i past its ';'.
char32_t entityAt(std::string_view text, std::size_t& i, std::size_t base) {
    const std::size_t semi = text.find(';', i);
    // The limit leaves at most nine characters for the name, so a stray '&' is not paired with a
    // semicolon far along in the text.
    if (semi == std::string_view::npos || semi - i > 10) fail("'&' without entity", base + i);
    auto c = namedEntity(text.substr(i + 1, semi - i - 1));
    if (!c) fail("unknown entity '" + std::string(text.substr(i, semi - i + 1)) + "'", base + i);
    i = semi + 1;
    return *c;
}

// Entities become UTF-8 and other bytes are copied as they are. entityAt moves i past the entity,
// so this loop advances i itself only for plain bytes.
std::string decodeValue(std::string_view value, std::size_t base) {
    std::string out;
    for (std::size_t i = 0; i < value.size();) {
        if (value[i] == '&') {
            utf8::append(out, entityAt(value, i, base));
        } else {
            out.push_back(value[i++]);
        }
    }
    return out;
}

// Appends to out. Quotes need escaping only inside an attribute value; in running text they stay
// readable.
void escape(std::string& out, std::string_view text, bool quote) {
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += quote ? "&quot;" : "\"";
            break;
        default:
            out.push_back(c);
        }
    }
}

std::string number(double v) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return error == std::errc{} ? std::string(buffer, end) : "0";
}

const char* alignName(TextAlign a) {
    switch (a) {
    case TextAlign::Left:
        return "LEFT";
    case TextAlign::Center:
        return "CENTER";
    case TextAlign::Right:
        return "RIGHT";
    }
    return "LEFT";
}

struct Tag {
    bool closing = false;
    std::string name;                                       // upper case
    std::vector<std::pair<std::string, std::string>> attrs; // upper-case name, decoded value
};

// Reads the tag whose '<' is at markup[i]; i ends after its '>'.
Tag readTag(std::string_view markup, std::size_t& i) {
    const std::size_t start = i;
    // The first '>' ends the tag even within a quoted value, so a value holding that character
    // must spell it &gt;, as escape() does.
    const std::size_t close = markup.find('>', i);
    if (close == std::string_view::npos) fail("unclosed tag", start);
    std::string_view body = markup.substr(i + 1, close - i - 1);
    i = close + 1;
    Tag tag;
    std::size_t k = 0;
    auto skipSpace = [&] {
        while (k < body.size() && std::isspace(static_cast<unsigned char>(body[k])))
            ++k;
    };
    if (k < body.size() && body[k] == '/') tag.closing = true, ++k;
    const std::size_t nameStart = k;
    while (k < body.size() && std::isalpha(static_cast<unsigned char>(body[k])))
        ++k;
    tag.name = upper(body.substr(nameStart, k - nameStart));
    // A '/' ends the attribute list, which is how <BR/> is accepted. Whitespace is skipped before
    // each test so that blanks at the end of a tag are not taken for an attribute.
    for (skipSpace(); k < body.size() && body[k] != '/'; skipSpace()) {
        const std::size_t attrStart = k;
        while (k < body.size() && (std::isalnum(static_cast<unsigned char>(body[k])) || body[k] == '-'))
            ++k;
        std::string attr = upper(body.substr(attrStart, k - attrStart));
        skipSpace();
        if (attr.empty() || k >= body.size() || body[k] != '=')
            fail("bad attribute in <" + tag.name + ">", start);
        ++k;
        skipSpace();
        // The closing quote must be the same character as the opening one, so a value in double
        // quotes may contain an apostrophe. A missing quote leaves end at npos and fails.
        const char quote = k < body.size() ? body[k] : '\0';
        const std::size_t end =
            (quote == '"' || quote == '\'') ? body.find(quote, k + 1) : std::string_view::npos;
        if (end == std::string_view::npos) fail("unquoted or unclosed value of " + attr, start);
        tag.attrs.emplace_back(attr, decodeValue(body.substr(k + 1, end - k - 1), start));
        k = end + 1;
    }
    return tag;
}

TextAlign parseAlign(const std::string& value, std::size_t at) {
    const std::string v = upper(value);
    if (v == "LEFT") return TextAlign::Left;
    if (v == "CENTER") return TextAlign::Center;
    if (v == "RIGHT") return TextAlign::Right;
    fail("unknown ALIGN \"" + value + "\"", at);
}

// The length test comes first and short-circuits the rest, so shorter values are never parsed.
// Comparing the end pointer rejects "#12345G", where parsing stops one digit early.
Color parseColor(const std::string& value, std::size_t at) {
    std::uint32_t rgb = 0;
    const char* begin = value.data() + 1;
    const char* end = value.data() + value.size();
    if (value.size() != 7 || value[0] != '#' || std::from_chars(begin, end, rgb, 16).ptr != end)
        fail("COLOR \"" + value + "\" is not #RRGGBB", at);
    return Color::rgb(rgb);
}

double parseSize(const std::string& value, std::size_t at) {
    double size = 0;
    const char* end = value.data() + value.size();
    // Written as !(size > 0) so that NaN is refused too; isfinite catches "inf". An empty or
    // out-of-range number leaves size at 0 and fails the same test.
    if (std::from_chars(value.data(), end, size).ptr != end || !(size > 0) || !std::isfinite(size))
        fail("SIZE \"" + value + "\" is not a positive number", at);
    return size;
}

// Builds runs from a stream of characters with formats, merging equal neighbours.
class Parser {
public:
    // The defaults sit at the bottom of the stack and are never popped, so m_stack.back() is valid
    // throughout.
    Parser(std::string_view markup, const TextFormat& defaults) : m_markup(markup) {
        m_stack.push_back(defaults);
    }

    std::vector<TextRun> run() {
        for (std::size_t i = 0; i < m_markup.size();) {
            const char c = m_markup[i];
            if (c == '<') {
                const std::size_t at = i;
                handle(readTag(m_markup, i), at);
            } else if (c == '\r' || c == '\n') {
                // CR LF is consumed as a single break, a lone CR or LF as one each.
                i += (c == '\r' && i + 1 < m_markup.size() && m_markup[i + 1] == '\n') ? 2 : 1;
                put(U'\n', m_stack.back());
            } else if (c == '&') {
                const char32_t decoded = entityAt(m_markup, i, 0);
                put(decoded, m_stack.back());
            } else {
                // Copies a stretch of plain bytes without decoding. Cutting there cannot split a
                // character, because the bytes of a multi-byte UTF-8 sequence never equal these
                // ASCII delimiters.
                std::size_t end = i;
                while (end < m_markup.size() && m_markup[end] != '<' && m_markup[end] != '&' &&
                       m_markup[end] != '\r' && m_markup[end] != '\n')
                    ++end;
                putText(m_markup.substr(i, end - i));
                i = end;
            }
        }
        return std::move(m_runs);
    }

private:
    // Keeps m_stack one entry longer than m_open: an opening P or FONT pushes on both, and close()
    // pops both.
    void handle(const Tag& tag, std::size_t at) {
        // BR has no content and is not pushed. A closing </BR> falls through to the unsupported
        // tag error.
        if (tag.name == "BR" && !tag.closing) return put(U'\n', m_stack.back());
        if (tag.name != "P" && tag.name != "FONT") fail("unsupported tag <" + tag.name + ">", at);
        if (tag.closing) return close(tag.name, at);
        // Comes before the new format is pushed, so a break added here takes the format of the
        // surrounding text, not that of the paragraph being opened.
        if (tag.name == "P") openParagraph();
        // Starts from the enclosing format, so <FONT COLOR="#FF0000"> inside a larger FONT changes
        // the colour and inherits face and size.
        TextFormat format = m_stack.back();
        for (const auto& [name, value] : tag.attrs)
            apply(format, tag.name, name, value, at);
        m_stack.push_back(format);
        m_open.push_back(tag.name);
    }

    // Changes one field of f. When an attribute is repeated in a tag, the last one wins.
    static void apply(TextFormat& f, const std::string& tag, const std::string& name,
                      const std::string& value, std::size_t at) {
        if (tag == "P" && name == "ALIGN")
            f.align = parseAlign(value, at);
        else if (tag == "FONT" && name == "FACE")
            f.font = value;
        else if (tag == "FONT" && name == "SIZE")
            f.size = parseSize(value, at);
        else if (tag == "FONT" && name == "COLOR")
            f.color = parseColor(value, at);
        else
            fail("unsupported attribute " + name + " of <" + tag + ">", at);
    }

    // Elements must nest strictly: <P><FONT></P> fails because FONT is the innermost open element.
    // For P the format has to be saved before the stack is popped.
    void close(const std::string& name, std::size_t at) {
        if (m_open.empty() || m_open.back() != name)
            fail("</" + name + "> does not close an open <" + name + ">", at);
        // The break between paragraphs carries the closed paragraph's format (and so its alignment).
        if (name == "P") m_pendingBreak = m_stack.back();
        m_open.pop_back();
        m_stack.pop_back();
    }

    // Starts a paragraph on a new line without doubling breaks. "a<P>b" gives "a\nb", and
    // "a<BR><P>b" gives the same, since the text already ends in a break. After a closed paragraph
    // the waiting break is used instead.
    void openParagraph() {
        if (m_pendingBreak) return flushBreak();
        if (!m_runs.empty() && !m_runs.back().text.ends_with('\n')) put(U'\n', m_stack.back());
    }

    // The break of a closed paragraph is written only when more content follows, so "<P>a</P>"
    // yields "a" and "<P>a</P><P>b</P>" yields "a\nb".
    void flushBreak() {
        if (!m_pendingBreak) return;
        // Copied first, because reset() destroys the stored format.
        const TextFormat format = *m_pendingBreak;
        m_pendingBreak.reset();
        append("\n", format);
    }

    // The waiting break has to go out before the character. A BR straight after </P> therefore
    // gives two breaks.
    void put(char32_t c, const TextFormat& format) {
        std::string bytes;
        utf8::append(bytes, c);
        flushBreak();
        append(bytes, format);
    }

    void putText(std::string_view text) {
        flushBreak();
        append(text, m_stack.back());
    }

    // Extends the last run when the format is equal, so text split by entities or redundant FONT
    // tags still ends up in one run.
    void append(std::string_view text, const TextFormat& format) {
        if (!m_runs.empty() && m_runs.back().format == format)
            m_runs.back().text += text;
        else
            m_runs.push_back({std::string(text), format});
    }

    // A view, not a copy: the markup must outlive the parser, which parse() uses within a single
    // call.
    std::string_view m_markup;                // input
    std::vector<TextFormat> m_stack;          // formats of the open elements, defaults at the bottom
    std::vector<std::string> m_open;          // names of the open elements
    std::optional<TextFormat> m_pendingBreak; // a closed paragraph waiting for more content
    std::vector<TextRun> m_runs;              // output
};

// Alignment is left out here because the enclosing P carries it. The alpha of the colour is not
// written either.
void writeFont(std::string& out, std::string_view text, const TextFormat& f) {
    if (text.empty()) return;
    out += "<FONT FACE=\"";
    escape(out, f.font, true);
    out += "\" SIZE=\"" + number(f.size) + "\" COLOR=\"#";
    static const char digits[] = "0123456789ABCDEF";
    // Shifts of 20 down to 0 pick out six hex digits, highest first.
    for (int shift = 20; shift >= 0; shift -= 4)
        out.push_back(digits[(f.color.toRgb() >> shift) & 0xF]);
    out += "\">";
    escape(out, text, false);
    out += "</FONT>";
}

} // namespace

std::vector<TextRun> TextMarkup::parse(std::string_view markup, const TextFormat& defaults) {
    return Parser(markup, defaults).run();
}

std::string TextMarkup::write(const std::vector<TextRun>& runs, const TextFormat& defaults) {
    // Split into lines of (text, format) pieces; a line's alignment is that of its first character,
    // or of its break when it is empty.
    struct Piece {
        std::string_view text;
        const TextFormat* format;
    };
    // Starts with one line, so an empty run list still gives one empty P. The two vectors grow
    // together and share their index. Pieces and formats point into runs, which stays unmodified
    // during the call.
    std::vector<std::vector<Piece>> lines(1);
    std::vector<const TextFormat*> lineFormat(1, nullptr);
    for (const auto& run : runs) {
        std::string_view rest = run.text;
        // For "a\n\nb" the first pass stores "a", the second finds the break at 0 and leaves an
        // empty line, and the third stores "b" and stops, giving three paragraphs.
        while (!rest.empty()) {
            const std::size_t cut = rest.find('\n');
            const std::string_view piece = rest.substr(0, cut);
            if (!piece.empty()) lines.back().push_back({piece, &run.format});
            // Set once per line, by its first character or by the break of an empty line; later
            // runs on the line do not change it.
            if (!lineFormat.back() && (!piece.empty() || cut != std::string_view::npos))
                lineFormat.back() = &run.format;
            if (cut == std::string_view::npos) break;
            lines.emplace_back();
            lineFormat.push_back(nullptr);
            rest.remove_prefix(cut + 1);
        }
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += "<P ALIGN=\"";
        // A line with neither text nor a break, such as the one after a final break, has no format
        // of its own and takes the default alignment.
        out += alignName((lineFormat[i] ? *lineFormat[i] : defaults).align);
        out += "\">";
        for (const Piece& piece : lines[i])
            writeFont(out, piece.text, *piece.format);
        out += "</P>";
    }
    return out;
}

std::string TextMarkup::escape(std::string_view text, bool quotes) {
    std::string out;
    // Qualified because the plain name would find this member function rather than the helper
    // above.
    rt::escape(out, text, quotes);
    return out;
}

// Turns CR LF and lone CR into '\n': "a\r\nb\rc" becomes "a\nb\nc". Markup characters pass through
// untouched.
std::vector<TextRun> TextMarkup::plain(std::string_view text, const TextFormat& format) {
    std::string normalised;
    normalised.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            normalised.push_back(text[i]);
            continue;
        }
        normalised.push_back('\n');
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    // Empty text gives no runs at all, not one run with empty text.
    if (normalised.empty()) return {};
    return {{std::move(normalised), format}};
}

} // namespace rt
