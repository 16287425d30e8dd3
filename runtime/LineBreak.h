#pragma once
// Where a line of Japanese text may break, as a Japanese reader expects (the kinsoku rules, kept
// simple). Between most characters a line may break, kana and kanji alike, but never:
//   - before a character that may not start a line: closing brackets and punctuation (、。」』）！？…),
//     the long-vowel mark ー, small kana (ッャュョァ...), the iteration marks (々ゝヽ);
//   - after a character that may not end a line: opening brackets (「『（);
//   - inside a word of katakana (クローバー) or of Latin letters and digits (ID, 1200).
// A run that cannot break and is wider than a whole line still breaks by character where it must;
// the text fields and the typewriter do that themselves.
#include <cstddef>
#include <string>

namespace rt::LineBreak {

bool mayNotStart(char32_t c); // may not be the first character of a line
bool mayNotEnd(char32_t c);   // may not be the last character of a line
// True when a line may break between `before` and `after`.
bool allowedBetween(char32_t before, char32_t after);
// The end of the run that starts at `from` and may not break: the first index after `from` where a
// line may break, a '\n' or `stop` stands, or the end of the text.
std::size_t runEnd(const std::u32string& text, std::size_t from, char32_t stop = U'\n');

} // namespace rt::LineBreak
