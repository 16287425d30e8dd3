#include "TableNamesLint.h"

#include "Tables.h"
#include "mc/CharPhotoMC.h"
#include "pop/ItemPopRules.h"

#include <map>
#include <regex>

namespace {

constexpr int ITEM_MAX = 8; // item name columns of a stage row

// Words of the placeholder hint that every row holds until its stage is built.
constexpr const char* PLACEHOLDER_HINT = "まわりをよく見て";

// A zoom view is opened from the stage by its hit area: `_kakudai<n>HitAreaMC` opens view n.
const std::regex kZoomHitArea("_kakudai([0-9]+)HitAreaMC");

std::string lineOf(const char* file, int rowNo) {
    return std::string(file) + ":" + std::to_string(rowNo + 1); // line 1 is the header
}

std::string misspelt(const std::string& name, const std::set<std::string>& candidates) {
    const std::string guess = rt::closestName(name, {candidates.begin(), candidates.end()});
    return guess.empty() ? "" : "misspelt '" + guess + "'?";
}

} // namespace

TableNamesLint::TableNamesLint(const rt::Library& library, const rt::Registry& registry)
    : m_library(library), m_registry(registry) {}

TableNamesLint::Findings TableNamesLint::check(Tables& tables) const {
    Findings findings;
    std::vector<Wanted> wanted;
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo) {
        wantStagePictures(tables, stageNo, wanted);
        checkViewSteps(tables, stageNo, findings);
        if (!m_registry.has("STAGE_" + tables.getStageTag(stageNo))) continue;
        ++findings.stagesInFull;
        wantStageClassNames(tables, stageNo, wanted);
        checkSteps(tables, stageNo, findings);
        checkHintAndAnswer(tables, stageNo, findings);
    }
    wantPhotos(tables, wanted);
    report(wanted, findings);
    checkClassesHaveRows(tables, findings);
    return findings;
}

void TableNamesLint::wantStagePictures(Tables& tables, int stageNo, std::vector<Wanted>& out) const {
    const std::string where = lineOf("stageData.txt", stageNo);
    const std::string tag = tables.getStageTag(stageNo);
    out.push_back({where, "ANS_" + tag + "_BMP", "answer picture in pictures.json",
                   "the hint view would show no answer; not drawn, or the tag misspelt?"});
    if (tables.getStageDogaNum(stageNo) > 0)
        out.push_back({where, "DOGA_" + tag + "_BMP", "after-story picture in pictures.json",
                       "the after-story offer would show the dummy photo; not drawn, or the tag misspelt?"});
}

void TableNamesLint::wantStageClassNames(Tables& tables, int stageNo, std::vector<Wanted>& out) const {
    const std::string where = lineOf("stageData.txt", stageNo);
    const std::string tag = tables.getStageTag(stageNo);
    for (int itemNo = 1; itemNo <= ITEM_MAX; ++itemNo) {
        const std::string itemName = tables.getStageItemName(stageNo, itemNo);
        if (itemName == "none") continue;
        out.push_back({where, "ITEM_" + tag + "_" + std::to_string(itemNo) + "_BMP",
                       "picture for item " + std::to_string(itemNo) + " (" + itemName + ") in pictures.json",
                       "not drawn, or ItemName" + std::to_string(itemNo) + " should be none?"});
    }
    for (const auto& child : m_registry.contract("STAGE_" + tag)->children) {
        std::smatch zoom;
        // An area without a view by design says what it is in the stage's rules (`areas`).
        if (!std::regex_match(child.path, zoom, kZoomHitArea) ||
            ItemPopRules::area(tag, std::stoi(zoom[1].str())))
            continue;
        out.push_back({where, tag + "_KAKUDAI_" + zoom[1].str() + "_MC",
                       "class for the zoom view of STAGE_" + tag + "'s " + child.path,
                       "no class file in src/kakudaiItem/, and the stage's rules give no area " +
                           zoom[1].str() + " (an item to show or a remark)",
                       true});
    }
}

// The steps the game plays of a stage's block: the opening, the first talk (asked when the puzzle
// begins, whatever the counts), the clear and the closing for every stage; each regular talk the row
// counts; for a row with an after-story, its replay; and the event talks its class names.
void TableNamesLint::checkSteps(Tables& tables, int stageNo, Findings& findings) const {
    const std::string always = "every stage plays it; misspelt there?";
    std::vector<std::pair<std::string, std::string>> steps = {
        {"scenario_1", always}, {"talk_1_1", always}, {"clear_1", always}, {"scenario_2", always}};
    const auto counted = [&](const std::string& column, int count) {
        return "asked as its " + column + " is " + std::to_string(count) +
               "; the count too high, or the step misspelt there?";
    };
    for (int charNo : {1, 2}) {
        const int count = charNo == 1 ? tables.getStageTalk1Num(stageNo) : tables.getStageTalk2Num(stageNo);
        for (int no = 1; no <= count; ++no)
            steps.emplace_back(Tables::TAG_TALK + std::to_string(charNo) + "_" + std::to_string(no),
                               counted("talk" + std::to_string(charNo) + "Num", count));
    }
    if (const int doga = tables.getStageDogaNum(stageNo); doga > 0)
        steps.emplace_back("scenario_3", "its dogaNum is " + std::to_string(doga) +
                                             ", so the after-story replay plays it; misspelt there?");
    const std::string tag = tables.getStageTag(stageNo);
    for (const auto& step : m_registry.contract("STAGE_" + tag)->steps)
        steps.emplace_back(step, "the stage class asks for it; misspelt there or in the class?");
    std::set<std::string> seen;
    for (const auto& [step, cause] : steps)
        if (seen.insert(step).second && tables.getScenarioArr(stageNo, step).empty())
            findings.problems.push_back(lineOf("stageData.txt", stageNo) + ": " + step +
                                        ": no step in block " + tag + " of scenarioData.txt; " + cause);
}

// A stage that plays is met by players who get stuck: its hint is its own and its answer is drawn. The
// rows of stages still to be built keep the placeholder hint and the plain box until their class comes.
void TableNamesLint::checkHintAndAnswer(Tables& tables, int stageNo, Findings& findings) const {
    const std::string where = lineOf("stageData.txt", stageNo);
    const std::string tag = tables.getStageTag(stageNo);
    if (tables.getHint(tag).find(PLACEHOLDER_HINT) != std::string::npos)
        findings.problems.push_back(where + ": " + tag +
                                    ": its hint in hintData.txt is the placeholder line; " +
                                    "write the boy's hint for the step where a player gets stuck");
    const rt::PictureDef* answer = m_library.pictureDef("ANS_" + tag + "_BMP");
    if (answer && answer->symbol.empty() && answer->png.empty())
        findings.problems.push_back(where + ": ANS_" + tag + "_BMP: a plain box in pictures.json; " +
                                    "draw the solved puzzle as a symbol and name it there");
}

// A zoom view's remarks are steps of its stage's block, asked for as soon as the view is built, with or
// without the stage class.
void TableNamesLint::checkViewSteps(Tables& tables, int stageNo, Findings& findings) const {
    const std::string tag = tables.getStageTag(stageNo);
    const std::string prefix = tag + "_KAKUDAI_";
    for (const auto& name : m_registry.names()) {
        if (name.rfind(prefix, 0) != 0) continue;
        for (const auto& step : m_registry.contract(name)->steps)
            if (tables.getScenarioArr(stageNo, step).empty())
                findings.problems.push_back(lineOf("stageData.txt", stageNo) + ": " + step +
                                            ": no step in block " + tag + " of scenarioData.txt; the class " +
                                            name + " asks for it; misspelt there or in the class?");
    }
}

void TableNamesLint::wantPhotos(Tables& tables, std::vector<Wanted>& out) const {
    // The name is prefix + key + suffix; its family shows the key's kind in place of the key.
    struct Photo {
        const char* prefix;
        const char* suffix;
    };
    const Photo stagePhotos[] = {{"PHOTO_KAIHO_", "_BMP"}, {"PHOTO_CLEAR_", "_BMP"}, {"PHOTO_GRAY_", "_BMP"}};
    const Photo charPhotos[] = {{"CHAR_", "_BMP"}, {"CHAR_GRAY_", "_BMP"}};
    const Photo boyClearPhoto = {"CHAR_", "_CLEAR_BMP"}; // only the boy's slot changes look
    const auto want = [&](const std::string& where, const Photo& photo, const std::string& key,
                          const char* keyKind, const char* dummy) {
        out.push_back({where, photo.prefix + key + photo.suffix, "photo in pictures.json",
                       std::string(dummy) + " is shown", false,
                       photo.prefix + std::string(keyKind) + photo.suffix});
    };
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo)
        for (const Photo& photo : stagePhotos)
            want(lineOf("stageData.txt", stageNo), photo, tables.getStageTag(stageNo), "<TAG>",
                 "HAKO_DUMMY_BMP");
    for (int addNo = 1; addNo <= tables.getAddNum(); ++addNo)
        want(lineOf("spStageData.txt", addNo), {"ADD_", "_BMP"}, tables.getAddStageTag(addNo), "<tag>",
             "HAKO_DUMMY_BMP");
    for (int charNo = 1; charNo <= tables.getCharNum(); ++charNo) {
        const int slot = tables.getCharSaveKanriNo(charNo);
        for (const Photo& photo : charPhotos)
            want(lineOf("charData.txt", charNo), photo, std::to_string(slot), "<slot>", "CHAR_DUMMY_BMP");
        if (slot == CharPhotoMC::BOY_SLOT)
            want(lineOf("charData.txt", charNo), boyClearPhoto, std::to_string(slot), "<slot>",
                 "CHAR_DUMMY_BMP");
    }
}

bool TableNamesLint::exists(const Wanted& wanted) const {
    return wanted.isClass ? m_registry.has(wanted.name) : m_library.hasPicture(wanted.name);
}

void TableNamesLint::report(const std::vector<Wanted>& wanted, Findings& findings) const {
    std::set<std::string> unclaimedPictures, unclaimedClasses;
    for (const auto& name : m_library.pictureNames())
        unclaimedPictures.insert(name);
    for (const auto& name : m_registry.names())
        unclaimedClasses.insert(name);
    for (const Wanted& w : wanted)
        (w.isClass ? unclaimedClasses : unclaimedPictures).erase(w.name);
    std::map<std::string, std::vector<const Wanted*>> families; // in the order of their names
    for (const Wanted& w : wanted) {
        if (!w.family.empty()) {
            families[w.family].push_back(&w);
            continue;
        }
        if (exists(w)) continue;
        const std::string guess = misspelt(w.name, w.isClass ? unclaimedClasses : unclaimedPictures);
        findings.problems.push_back(w.where + ": " + w.name + ": no " + w.what + "; " +
                                    (guess.empty() ? w.cause : guess));
    }
    for (const auto& [family, members] : families)
        reportPhotos(members, unclaimedPictures, findings);
}

// A family of which nothing is drawn is one line, so the warnings stay readable until its art comes.
void TableNamesLint::reportPhotos(const std::vector<const Wanted*>& family,
                                  const std::set<std::string>& unclaimed, Findings& findings) const {
    std::vector<const Wanted*> missing;
    for (const Wanted* w : family)
        if (!exists(*w)) missing.push_back(w);
    if (missing.empty()) return;
    const Wanted& first = *missing.front();
    if (missing.size() == family.size() && family.size() > 1) {
        findings.warnings.push_back("warning: " + first.where.substr(0, first.where.find(':')) + ": no " +
                                    first.family + " photo drawn for any of its " +
                                    std::to_string(family.size()) + " rows; " + first.cause);
        return;
    }
    for (const Wanted* w : missing) {
        const std::string guess = misspelt(w->name, unclaimed);
        findings.warnings.push_back("warning: " + w->where + ": " + w->name + ": no " + w->what + "; " +
                                    w->cause + (guess.empty() ? "" : "; " + guess));
    }
}

// A stage class no row names is never made: its file name or the row's tag is misspelt.
namespace {
constexpr const char* SPECIAL_STAGE = "STAGE_SPECIAL";
} // namespace

void TableNamesLint::checkClassesHaveRows(Tables& tables, Findings& findings) const {
    std::set<std::string> classless;
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo)
        if (!m_registry.has("STAGE_" + tables.getStageTag(stageNo)))
            classless.insert("STAGE_" + tables.getStageTag(stageNo));
    for (const auto& name : m_registry.names()) {
        if (name.rfind("STAGE_", 0) != 0) continue;
        if (name == SPECIAL_STAGE) continue; // the extra stories' backdrop, made by its scene
        if (tables.getStageNoByTag(name.substr(6)) > 0) continue;
        const std::string guess = misspelt(name, classless);
        findings.problems.push_back("class " + name + ": no row of stageData.txt has the tag " +
                                    name.substr(6) + ", so the game never makes it; " +
                                    (guess.empty() ? "is its row missing?" : guess));
    }
}
