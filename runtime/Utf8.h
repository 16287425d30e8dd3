#pragma once
// UTF-8 helpers. Text is kept as UTF-8 bytes and counted in code points. Invalid bytes decode as
// U+FFFD one byte at a time, so every input decodes and nothing reads past the end.
#include <string>
#include <string_view>
#include <vector>

namespace rt::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
void append(std::string& out, char32_t c);
std::size_t length(std::string_view text);      // number of code points
std::size_t validLength(std::string_view text); // bytes before the first that is no valid UTF-8

} // namespace rt::utf8
