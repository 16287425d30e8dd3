// Every text a player reads, at its shipped wording, fits the field that shows it, and where a field
// wraps, its lines break where a Japanese reader expects (LineBreak). The fields come from the
// shipped library; the texts from the library itself and from the shipped tables.
#include "common/ScenarioLine.h"
#include "common/ScenarioPlayer.h"
#include "harness/Harness.h"
#include "runtime/LineBreak.h"
#include "runtime/SymbolDef.h"
#include "runtime/TextField.h"
#include "runtime/Utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The first text field called `name` in the tree of `root`.
rt::TextField* findField(rt::Node& root, const std::string& name) {
    if (auto* field = dynamic_cast<rt::TextField*>(&root); field && root.name() == name) return field;
    for (const auto& child : root.children())
        if (rt::TextField* found = findField(*child, name)) return found;
    return nullptr;
}

void eachField(rt::Node& root, const std::function<void(rt::TextField&)>& visit) {
    if (auto* field = dynamic_cast<rt::TextField*>(&root)) visit(*field);
    for (const auto& child : root.children())
        eachField(*child, visit);
}

// A fault for each line wider than the box inside the gutters, and for the whole text when it is
// taller (`scrolls`: a field that grows with its text, such as the log, is not held to its height).
std::string overflow(const rt::TextField& field, bool scrolls = false) {
    const double width = field.fieldWidth() - 2 * rt::TextField::kGutter;
    const double height = field.fieldHeight() - 2 * rt::TextField::kGutter;
    std::string out;
    if (field.textWidth() > width + 1e-6)
        out += "`" + field.text() + "` is " + std::to_string(field.textWidth()) + " wide in " +
               std::to_string(width) + "; ";
    if (!scrolls && field.textHeight() > height + 1e-6)
        out += "`" + field.text() + "` is " + std::to_string(field.textHeight()) + " high in " +
               std::to_string(height) + "; ";
    return out;
}

// A fault for each wrapped line that starts where Japanese may not break, unless the line before
// holds nothing a line could break in (a word wider than the field, broken where it must).
std::string badBreaks(const rt::TextField& field) {
    const auto& glyphs = field.glyphs();
    std::string out;
    for (const auto& line : field.lines()) {
        if (line.firstGlyph == 0 || line.glyphCount == 0) continue;
        const auto first = static_cast<std::size_t>(line.firstGlyph);
        if (glyphs[first - 1].code == U'\n') continue;
        if (rt::LineBreak::allowedBetween(glyphs[first - 1].code, glyphs[first].code)) continue;
        bool couldBreakEarlier = false;
        for (std::size_t i = first - 1; i > 0 && glyphs[i - 1].code != U'\n' && !couldBreakEarlier; --i)
            couldBreakEarlier = rt::LineBreak::allowedBetween(glyphs[i - 1].code, glyphs[i].code);
        if (!couldBreakEarlier) continue;
        std::string pair;
        rt::utf8::append(pair, glyphs[first - 1].code);
        pair += "/";
        rt::utf8::append(pair, glyphs[first].code);
        out += "`" + field.text() + "` breaks at " + pair + "; ";
    }
    return out;
}

// The shown field of a freshly drawn symbol.
struct Drawn {
    std::shared_ptr<rt::Node> root;
    rt::TextField* field = nullptr;
};
Drawn draw(Harness& h, const char* symbol, const char* name) {
    Drawn d{h.game().library().create(symbol), nullptr};
    d.field = findField(*d.root, name);
    return d;
}

// The names on the name plate: the speaker cells of the shipped dialogue files.
std::vector<std::string> speakers() {
    std::vector<std::string> out;
    for (const char* file : {"scenarioData.txt", "spScenarioData.txt"}) {
        std::ifstream in(std::string(HINATA_ASSETS) + "/textfile/" + file);
        std::string line;
        std::getline(in, line); // the header
        while (std::getline(in, line)) {
            std::istringstream cells(line);
            std::string cell;
            for (int column = 0; std::getline(cells, cell, '\t'); ++column)
                if (column % 4 == 2 && cell != "+" && !cell.empty()) out.push_back(cell);
        }
    }
    return out;
}

TEST(ShippedText, EveryLibraryTextFitsItsField) {
    Harness h;
    for (const std::string& symbol : h.game().library().symbolNames()) {
        SCOPED_TRACE(symbol);
        const auto root = h.game().library().create(symbol);
        eachField(*root, [](rt::TextField& field) {
            if (field.length() == 0) return;
            EXPECT_EQ(overflow(field), "") << field.name();
        });
    }
}

// A drawing's words (a button's word, a notice) are centred on the drawing and cut at its box.
std::string labelOverflow(const rt::LookDef& look, const rt::TextMetrics& metrics) {
    if (look.text.empty() || look.shapes.empty()) return "";
    rt::Rect box = look.shapes.front().bounds();
    for (const auto& shape : look.shapes)
        box = box.united(shape.bounds());
    rt::TextFormat format;
    format.size = look.textSize;
    double widest = 0, width = 0;
    int lines = 1;
    for (char32_t c : rt::utf8::decode(look.text)) {
        width = c == U'\n' ? 0 : width + metrics.advance(c, format);
        lines += c == U'\n';
        widest = std::max(widest, width);
    }
    // Its lines are broken by hand, and must be where Japanese allows.
    const std::u32string text = rt::utf8::decode(look.text);
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == U'\n' && !rt::LineBreak::allowedBetween(text[i - 1], text[i + 1]))
            return "`" + look.text + "` breaks where Japanese does not";
    if (widest <= box.width && lines * metrics.lineHeight(format) <= box.height) return "";
    return "`" + look.text + "` needs " + std::to_string(widest) + " x " +
           std::to_string(lines * metrics.lineHeight(format)) + " in " + std::to_string(box.width) + " x " +
           std::to_string(box.height);
}

TEST(ShippedText, EveryDrawingsWordsFitTheDrawing) {
    Harness h;
    const auto metrics = rt::TextMetrics::defaultMetrics();
    for (const std::string& name : h.game().library().symbolNames()) {
        const rt::SymbolDef& symbol = *h.game().library().symbol(name);
        for (const rt::LookDef& look : symbol.looks)
            EXPECT_EQ(labelOverflow(look, *metrics), "") << name;
        for (const rt::ChildDef& child : symbol.children)
            EXPECT_EQ(labelOverflow(child.look, *metrics), "") << child.source;
    }
}

TEST(ShippedText, StageNamesFitEveryPlaceTheyShowAndBreakWhole) {
    Harness h;
    Tables& tables = *h.game()._tables;
    tables.loadStageData();
    ASSERT_GT(tables.getStageNum(), 0);
    Drawn title = draw(h, "GameTitleMC", "_stageNameTxt"), mini = draw(h, "GameMiniTitleMC", "_stageNameTxt"),
          result = draw(h, "ResultHeader", "_stageNameTxt"),
          button = draw(h, "SelectWakuDialogMC", "_stageTitleTxt"),
          item = draw(h, "ItemPopName", "_itemNameTxt"), share = draw(h, "ShareDialog", "_shareTitleTxt");
    for (auto* d : {&title, &mini, &result, &button, &item, &share})
        ASSERT_NE(d->field, nullptr);
    for (int stage = 1; stage <= tables.getStageNum(); ++stage) {
        const std::string name = tables.getStageName(stage);
        SCOPED_TRACE(name);
        title.field->setText(name);
        mini.field->setText("ステージ" + twoDigits(stage) + "\u3000" + name);
        result.field->setText(name);
        button.field->setText(name);
        share.field->setText("ステージ" + twoDigits(stage) + "「" + name + "」");
        for (auto* d : {&title, &mini, &result, &button, &share})
            EXPECT_EQ(overflow(*d->field), "");
        EXPECT_EQ(badBreaks(*button.field), "");
        for (int no = 1; no <= 8; ++no) {
            const std::string itemName = tables.getStageItemName(stage, no);
            if (itemName == "none") continue;
            item.field->setText(itemName);
            EXPECT_EQ(overflow(*item.field), "");
        }
    }
}

TEST(ShippedText, TheShareTextFitsItsField) {
    Harness h;
    Drawn share = draw(h, "ShareDialog", "_shareTxt");
    ASSERT_NE(share.field, nullptr);
    const GameContext& m = h.game();
    share.field->setText("なぞ解きゲーム「ひなたみちのき」\nアプリ→http://" + m.domain + "/" + m.push_app_id +
                         "\n#" + m.appName);
    EXPECT_EQ(overflow(*share.field), "");
    EXPECT_EQ(badBreaks(*share.field), "");
}

TEST(ShippedText, SpeakerNamesFitTheNamePlate) {
    Harness h;
    Drawn plate = draw(h, "KaiwaNameMC", "_nameTxt");
    ASSERT_NE(plate.field, nullptr);
    const std::vector<std::string> names = speakers();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        plate.field->setText(name);
        EXPECT_EQ(overflow(*plate.field), "");
    }
}

// The log of every stage's dialogue as the game writes it, with the rules between its parts.
TEST(ShippedText, TheLogBreaksWhereJapaneseAllowsAndItsRulesTakeOneLine) {
    Harness h;
    Tables& tables = *h.game()._tables;
    tables.loadStageData();
    tables.loadScenarioData();
    Drawn log = draw(h, "ScrollTextContainer", "_logTxt");
    ASSERT_NE(log.field, nullptr);
    for (const char* rule : {ScenarioPlayer::LOG_SEPARATOR, ScenarioPlayer::LOG_AFTER_SEPARATOR}) {
        log.field->setText(rule);
        EXPECT_EQ(log.field->numLines(), 1) << rule;
    }
    for (int stage = 1; stage <= tables.getStageNum(); ++stage) {
        std::string text;
        for (const char* step : {"scenario_1", "talk_1_1", "clear_1", "scenario_2", "scenario_3"}) {
            for (const auto& row : tables.getScenarioArr(stage, step))
                text += "\n[" + row.name + "]\n" + ScenarioLine::speechOf(row.speech).shown + "\n";
            text += std::string("\n") + ScenarioPlayer::LOG_SEPARATOR + "\n";
        }
        log.field->setText(text);
        EXPECT_EQ(overflow(*log.field, true), "");
        EXPECT_EQ(badBreaks(*log.field), "") << tables.getStageTag(stage);
    }
}

} // namespace

// Each stage's hint as the hint view shows it: the boy's name line, then his hint, read whole in the
// hint area without scrolling and broken where Japanese allows.
TEST(ShippedText, EveryHintFitsTheHintAreaAndBreaksWhereJapaneseAllows) {
    constexpr double kHintAreaHeight = 600; // the mask over the hint text, LogHintContainer's _hintMaskMC
    Harness h;
    Tables& tables = *h.game()._tables;
    tables.loadStageData();
    tables.loadHintData();
    Drawn hint = draw(h, "ScrollTextContainer", "_logTxt");
    ASSERT_NE(hint.field, nullptr);
    for (int stage = 1; stage <= tables.getStageNum(); ++stage) {
        const std::string tag = tables.getStageTag(stage);
        SCOPED_TRACE(tag);
        hint.field->setText("[ぼく]\n" + tables.getHint(tag));
        EXPECT_EQ(overflow(*hint.field, true), "");
        EXPECT_LE(hint.field->textHeight(), kHintAreaHeight);
        EXPECT_EQ(badBreaks(*hint.field), "");
    }
}
