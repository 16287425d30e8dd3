// Every text fits inside its field, so no line runs into the field's gutters: the texts drawn in the
// library, and every name of the data tables in each field that shows it.
#include "Tables.h"
#include "harness/Harness.h"
#include "runtime/Clip.h"
#include "runtime/Library.h"
#include "runtime/NodeDebug.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// "'text' is 212 x 30 in a room of 200 x 30", or "" when it fits.
std::string overflow(const rt::TextField& t) {
    // The gutter lies on both sides, so it is taken off twice in each direction.
    const double width = t.fieldWidth() - 2 * rt::TextField::kGutter;
    const double height = t.fieldHeight() - 2 * rt::TextField::kGutter;
    // Half a pixel of excess is tolerated: in a room of 200, a width of 200.4 passes and 200.6
    // does not.
    if (t.textWidth() <= width + 0.5 && t.textHeight() <= height + 0.5) return "";
    // The casts cut off fractions, so a text 200.6 wide is reported as 200 in a room of 200.
    return "'" + t.text() + "' is " + std::to_string(int(t.textWidth())) + " x " +
           std::to_string(int(t.textHeight())) + " in a room of " + std::to_string(int(width)) + " x " +
           std::to_string(int(height));
}

// Visits the node itself, then its children depth first, adding each child's name to the path. A
// text field directly inside GameTitleMC is thus handed over as GameTitleMC/_stageNameTxt.
void eachText(rt::Node& node, const std::string& path,
              const std::function<void(rt::TextField&, const std::string&)>& f) {
    if (auto* text = dynamic_cast<rt::TextField*>(&node)) f(*text, path);
    for (const auto& child : node.children())
        eachText(*child, path + "/" + child->name(), f);
}

TEST(TextFitTest, EveryTextDrawnInTheLibraryFitsItsField) {
    Harness h;
    const rt::Library& library = h.game().library();
    for (const std::string& name : library.symbolNames()) {
        // A new clip for every symbol keeps the children of one out of the walk over the next.
        rt::Clip clip;
        library.build(clip, name, h.game().registryContext());
        eachText(clip, name, [](rt::TextField& t, const std::string& path) {
            // Empty fields are skipped, and ADD_FAILURE does not stop the test, so one run lists
            // every text that is too big.
            if (const std::string why = overflow(t); !t.text().empty() && !why.empty())
                ADD_FAILURE() << path << ": " << why;
        });
    }
}

// The names of the tables in the fields that show them, as the game writes them there.
TEST(TextFitTest, EveryNameOfTheTablesFitsTheFieldsThatShowIt) {
    Harness h;
    Tables& tables = *h.game()._tables;
    std::vector<std::string> stages, titled, items, chars, stories, confirmed;
    for (int no = 1; no <= tables.getStageNum(); ++no) {
        stages.push_back(tables.getStageName(no));
        titled.push_back("ステージ" + Tables::getTwoDigitNo(no) + "\u3000" + tables.getStageName(no));
        // Item slots without a name come back empty or with ERROR in the text; neither is a name
        // to measure.
        for (int item = 1; item <= 8; ++item)
            if (const std::string n = tables.getStageItemName(no, item);
                !n.empty() && n.find("ERROR") == std::string::npos)
                items.push_back(n);
    }
    // The confirm dialog shows both kinds of title, so its list starts as a copy of the stage
    // titles and the added stories are appended below. The list titled itself must stay without
    // them.
    confirmed = titled;
    for (int no = 1; no <= tables.getCharNum(); ++no)
        chars.push_back(tables.getCharName(no));
    for (int no = 1; no <= tables.getAddNum(); ++no) {
        stories.push_back(tables.getAddStageName(no));
        confirmed.push_back("追加STORY" + Tables::getFixedNo(no) + "\u3000" + tables.getAddStageName(no));
    }
    // The texts are held by reference, so the lists above have to live as long as the rows.
    struct Row {
        const char* symbol;
        const char* field;
        const std::vector<std::string>& texts;
    };
    const Row rows[] = {
        {"ResultHeader", "_stageNameTxt", stages},        {"GameTitleMC", "_stageNameTxt", stages},
        {"GameMiniTitleMC", "_stageNameTxt", titled},     {"CharPageTitleMC", "_stageNameTxt", stages},
        {"SelectWakuDialogMC", "_stageTitleTxt", stages}, {"ConfirmDialog", "_storyNameTxt", confirmed},
        {"ItemPopName", "_itemNameTxt", items},           {"CharWakuMC", "_charNameText", chars},
        {"ProfileDialog1", "_charNameText", chars},       {"ProfileDialog2", "_charNameText", chars},
        {"CondiCharWakuMC", "_charNameText", chars},      {"CondiDialog", "_storyNameTxt", stories},
        {"AddWakuMC", "_storyNameTxt", stories},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.symbol) + "/" + row.field);
        rt::Clip clip;
        h.game().library().build(clip, row.symbol, h.game().registryContext());
        // A child that is missing and one that is not a text field both end as null here, so the
        // check below catches a renamed field either way.
        auto* field = dynamic_cast<rt::TextField*>(clip.childByName(row.field));
        // A failed ASSERT leaves the whole test, so the rows after it are not measured in that
        // run.
        ASSERT_NE(field, nullptr);
        // With an empty list the loop below would check nothing and the row would pass unnoticed.
        ASSERT_FALSE(row.texts.empty());
        for (const std::string& text : row.texts) {
            // The same field is reused, each name replacing the last, so its size and format are
            // those the library drew.
            field->setText(text);
            if (const std::string why = overflow(*field); !why.empty()) ADD_FAILURE() << why;
        }
    }
}

} // namespace
