/*
 * Offers text, number and address helpers around three pieces of shared state: the random engine,
 * an optional replacement source and the browser opener. Each is a function-local static built at
 * first use, so a call from another static object's initialiser also finds it ready. Draws pass
 * through `nextReal`, which prefers the replacement source, and both address builders end in
 * `webOpen`, which does nothing while no opener is set.
 */
#include "lib/MyUtil.h"

#include "runtime/Node.h"

#include <charconv>
#include <cmath>
#include <random>

namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 seeded{std::random_device{}()};
    return seeded;
}

std::function<double()>& randomSource() {
    static std::function<double()> source;
    return source;
}

double nextReal() {
    if (randomSource()) return randomSource()();
    // 53 random bits make every double in [0, 1) on the 2^-53 grid equally likely.
    return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

std::shared_ptr<platform::BrowserOpener>& browser() {
    static std::shared_ptr<platform::BrowserOpener> opener;
    return opener;
}

std::string decimalText(double number) {
    // Whole numbers below 1e18 fit a `long long` and print without an exponent.
    if (number == std::trunc(number) && std::fabs(number) < 1e18)
        return std::to_string(static_cast<long long>(number));
    char buffer[32];
    // Writes the shortest text that reads back as the same double, at most 24 characters, so the
    // buffer suffices.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, end);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Cells of one trimmed row, up to its first empty cell.
std::vector<std::string> cellsOf(const std::string& row, const std::string& separator, int firstCell) {
    // Empty cells pad the front so that the first real cell lands at index `firstCell`: with 1 and
    // a comma, "a,b,,c" gives "", "a", "b".
    std::vector<std::string> cells(static_cast<std::size_t>(firstCell));
    std::size_t start = 0;
    while (start <= row.size()) {
        // An empty separator makes the whole row one cell; searching for it would match at once
        // and yield an empty cell, ending the row.
        const std::size_t at = separator.empty() ? std::string::npos : row.find(separator, start);
        const std::string cell = row.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (cell.empty()) break;
        cells.push_back(cell);
        if (at == std::string::npos) break;
        start = at + separator.size();
    }
    return cells;
}

} // namespace

MyUtil::Rows MyUtil::textFieldToArrayArray(const std::string& text, const std::string& separator,
                                           int firstRow, int firstCell) {
    Rows rows(static_cast<std::size_t>(firstRow));
    const std::string body = trim(text);
    std::size_t start = 0;
    while (start <= body.size()) {
        const std::size_t at = body.find('\r', start);
        const std::string row = body.substr(start, at == std::string::npos ? std::string::npos : at - start);
        // Tested before the row is trimmed: "a\r\rb" stops after "a", while in "a\r\n\r\nb" the
        // middle row is "\n", so it is kept with only its padding cells and "b" still follows.
        if (row.empty()) break;
        rows.push_back(cellsOf(trim(row), separator, firstCell));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return rows;
}

int MyUtil::xGetRandom(int min, int max) {
    // Widened to double before subtracting, so a range wider than an int does not overflow.
    const double span = static_cast<double>(max) - min + 1;
    // The source must stay below 1: for 1 to 6, 0.999 gives floor(5.994) + 1 = 6, but 1.0 would
    // give 7.
    return static_cast<int>(std::floor(nextReal() * span) + min);
}

// Has no effect on draws while a replacement source is set.
void MyUtil::seedRandom(std::uint64_t seed) {
    engine().seed(seed);
}

// An empty function hands the draws back to the engine.
void MyUtil::setRandomSource(std::function<double()> source) {
    randomSource() = std::move(source);
}

std::string MyUtil::trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \n\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \n\r") - first + 1);
}

std::string MyUtil::numberFormat(double number) {
    const std::string text = decimalText(number);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        std::size_t run = 0;
        while (i + 1 + run < text.size() && isDigit(text[i + 1 + run]))
            ++run;
        // A comma follows a digit when the digits after it number a multiple of three: 1234567
        // gets one after 1 (six follow) and after 4 (three follow). The test on the character
        // itself keeps -123 from becoming "-,123".
        if (isDigit(text[i]) && run > 0 && run % 3 == 0) out += ',';
    }
    return out;
}

void MyUtil::webOpen(const std::string& address) {
    if (browser()) browser()->open(address);
}

void MyUtil::setBrowser(std::shared_ptr<platform::BrowserOpener> opener) {
    browser() = std::move(opener);
}

rt::Point MyUtil::getGlobalPoint(const rt::Node& node) {
    return node.localToGlobal({0, 0});
}

void MyUtil::_review(const std::string& domain, int appID) {
    webOpen("http://" + domain + "/api_v1/review.php?app_id=" + std::to_string(appID));
}

void MyUtil::_line_friend(const std::string& domain, int appID) {
    webOpen("http://" + domain + "/tw-friend?" + std::to_string(appID) + "-banner");
}
