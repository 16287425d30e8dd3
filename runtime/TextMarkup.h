#pragma once
// The small markup of text fields, read into runs and written back:
//
//     <P ALIGN="LEFT|CENTER|RIGHT"> ... </P>   one line (paragraph); a raw CR, LF or CR LF, or <BR>,
//                                              also breaks the line inside it
//     <FONT FACE="..." SIZE="24" COLOR="#RRGGBB"> ... </FONT>   nests; absent attributes inherit
//     &lt; &gt; &amp; &quot; &apos; &#NN; &#xNN;                entities
//
// Tag and attribute names are case-insensitive; attribute values are in double or single quotes.
// Text outside any tag takes the default format. Everything else (another tag, a bad colour or size,
// an unclosed tag or attribute) throws std::invalid_argument naming what and the character offset.
//
// Writing gives the canonical form: every line as <P ALIGN="..."> holding one
// <FONT FACE=".." SIZE=".." COLOR="#RRGGBB"> per run, with <, > and & escaped. Reading the canonical form
// back gives the same runs, and writing them again gives the same text, byte for byte.
#include "runtime/TextFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {

class TextMarkup {
public:
    // Runs of the markup, adjacent runs of equal format merged, breaks as '\n'.
    static std::vector<TextRun> parse(std::string_view markup, const TextFormat& defaults);
    // The canonical markup of the runs. No runs gives one empty line in the default alignment.
    static std::string write(const std::vector<TextRun>& runs, const TextFormat& defaults);
    // Text that the markup reads back as exactly itself: <, > and & (and, for attribute values, ")
    // written as entities.
    static std::string escape(std::string_view text, bool quotes = true);
    // Plain text as runs: CR LF, CR and LF become '\n'; nothing is read as markup.
    static std::vector<TextRun> plain(std::string_view text, const TextFormat& format);
};

} // namespace rt
