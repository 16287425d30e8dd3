// Every word the shipped drawings carry is Japanese: the words drawn for the player, and the names
// that the window's debug key draws over each drawing. Latin letters appear only in the game's own
// fixed words.
#include "harness/Harness.h"
#include "runtime/SymbolDef.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

const std::set<std::string> kOwnWords = {"STORY", "ID", "LINE"}; // "追加STORY", "引き継ぎコード / ID", ...

// Whether `text` holds a run of Latin letters that is not one of the game's own words.
bool hasForeignWord(const std::string& text) {
    std::string run;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
            run += text[i];
        } else if (!run.empty()) {
            if (!kOwnWords.contains(run)) return true;
            run.clear();
        }
    }
    return false;
}

void check(const std::string& words, const std::string& where, std::string& faults) {
    if (hasForeignWord(words)) faults += where + ": \"" + words + "\"\n";
}

TEST(ShippedWords, EveryDrawnWordAndDebugNameIsJapanese) {
    Harness h;
    const rt::Library& library = h.game().library();
    std::string faults;
    for (const std::string& name : library.symbolNames()) {
        const rt::SymbolDef& symbol = *library.symbol(name);
        for (const rt::LookDef& look : symbol.looks)
            for (const std::string& words : {look.text, look.label})
                check(words, symbol.file, faults);
        for (const rt::ChildDef& child : symbol.children)
            for (const std::string& words : {child.look.text, child.look.label, child.text})
                check(words, child.source, faults);
    }
    EXPECT_EQ(faults, "");
}

} // namespace
