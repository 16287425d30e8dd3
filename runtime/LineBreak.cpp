/*
 * Decides from the two characters beside a gap whether a line may break there, and walks the text
 * by that test to find how far an unbreakable run reaches.
 */
#include "runtime/LineBreak.h"

#include <algorithm>
#include <string_view>

namespace rt::LineBreak {

namespace {

constexpr std::u32string_view kNoStart =
    U"、。，．,.:;!?！？：；・」』）］｝〉》】〕〙〛”’)]}>"
    U"…‥ーｰ～〜ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ々ゝゞヽヾ％%";
constexpr std::u32string_view kNoEnd = U"「『（［｛〈《【〔〘〚“‘([{<";

// The long-vowel mark counts as katakana, so no break falls after it inside クローバー either.
bool katakana(char32_t c) {
    return (c >= U'\u30A1' && c <= U'\u30FA') || c == U'ー' || c == U'ｰ' ||
           (c >= U'\u31F0' && c <= U'\u31FF') || (c >= U'\uFF66' && c <= U'\uFF9D');
}

bool latin(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= U'０' && c <= U'９') || (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ');
}

} // namespace

bool mayNotStart(char32_t c) {
    return kNoStart.find(c) != std::u32string_view::npos;
}

bool mayNotEnd(char32_t c) {
    return kNoEnd.find(c) != std::u32string_view::npos;
}

bool allowedBetween(char32_t before, char32_t after) {
    if (mayNotEnd(before) || mayNotStart(after)) return false;
    if (katakana(before) && katakana(after)) return false;
    return !(latin(before) && latin(after));
}

// For "(1200)円" from 0 the result is 6, just before 円. The last min keeps the result within the
// text when `from` is already its end.
std::size_t runEnd(const std::u32string& text, std::size_t from, char32_t stop) {
    std::size_t end = from + 1;
    while (end < text.size() && text[end] != U'\n' && text[end] != stop &&
           !allowedBetween(text[end - 1], text[end]))
        ++end;
    return std::min(end, text.size());
}

} // namespace rt::LineBreak
