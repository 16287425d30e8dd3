/*
 * Collects the names and numbers in stage and zoom view definitions that have no match in the
 * symbol library, the class registry, the data tables or the sound list, as one line of text per
 * finding. `check(tables)` creates the registered classes, reads the definition from each driver
 * and hands it to the overload for its kind. The stage overload ends with `checkRules`, which is
 * fed by `eachRuleName`. `checkRequests` is a pass of its own over zoom views and hubs. Findings
 * are appended and the run goes on, while look-ups that need an absent symbol or stage row are
 * skipped.
 */
#include "StageDefLint.h"

#include "Source.h"
#include "Tables.h"
#include "kakudaiItem/KakudaiHubView.h"
#include "kakudaiItem/ZoomDriver.h"
#include "pop/ItemPopRules.h"
#include "stage/StageDriver.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>

namespace {

using namespace stagedef;

// Collects the problems of one definition.
class Check {
public:
    // The definition, the source and the output list are held by reference, so they must outlive
    // the Check. `listed` starts with the definition's own children; the stage check adds to it
    // before it tests the first rule.
    Check(const StageDef& d, const Source& s, std::vector<std::string>& o)
        : def(d), source(s), out(o), who(std::string("STAGE_") + d.tag) {
        for (const Child& c : def.children)
            listed.insert(c.name);
        for (const char* f : def.flags)
            flags.insert(f);
    }

    // The anchor is the text whose place `source.at` puts in front of the message, so callers pass
    // the offending literal, or the tag when the stage as a whole is meant.
    void problem(const std::string& anchor, const std::string& text) {
        out.push_back(source.at(anchor) + ": " + who + ": " + text);
    }
    // Null means that the rule names no child, and passes. Only the list is consulted: whether a
    // listed child is placed in the symbol is tested once per list entry in the stage check, not
    // again for every rule that uses it.
    void child(const char* name) {
        if (name && !listed.count(name)) problem(name, "'" + std::string(name) + "' is not a listed child");
    }
    void flag(const char* name) {
        if (name && !flags.count(name)) problem(name, "'" + std::string(name) + "' is not a declared flag");
    }
    void when(const When& w) { flag(w.flag); }

    const StageDef& def;
    const Source& source;
    std::vector<std::string>& out;
    std::string who;
    // Held as std::string so that look-ups compare text. The definitions hold character pointers,
    // and equal literals need not share an address.
    std::set<std::string> listed, flags;
};

// Captures exactly one digit: "_stageItem3MC" gives item 3, "_stageItem9MC" matches too and then
// fails the 1 to 8 range, and "_stageItem12MC" does not match at all.
const std::regex kItemChild("_stageItem([0-9])MC");

// Talk numbers 2 and 3 become "boku_talk_2_3". The definition holds only the numbers, so this text
// cannot serve as an anchor.
std::string boku(const StageRules::Talk& t) {
    return "boku_talk_" + std::to_string(t.a) + "_" + std::to_string(t.b);
}

// Every name and item of a stage's rules, in the order written: `item(no)`, `key(k, remark, written)`
// (false: made from numbers, so not written as it stands), `sound(s)`, `live(className)`.
template <class Item, class Key, class Sound, class Live>
void eachRuleName(const StageRules::Row& r, Item item, Key key, Sound sound, Live live) {
    // Zero means no item in the optional fields. It has to be filtered here, because the item
    // callback of `checkRules` would report 0 as out of range.
    if (r.openingGain) item(r.openingGain);
    for (int no : r.goseiTutorial)
        item(no);
    if (r.itemScale.item) item(r.itemScale.item);
    // Passed on without a test, as the key callback returns at once on null.
    key(r.takeBackTalk, false, true);
    // Compared by content with the value of a default row: a row that keeps the default, or writes
    // the same text, is not looked up among the sounds. The name must not be null, since
    // string_view reads it to find its length.
    if (std::string_view(r.scenarioBgm) != StageRules::Row{}.scenarioBgm) sound(r.scenarioBgm);
    const auto& v = r.itemView;
    for (const auto& t : v.taps) {
        for (int no : {t.item, t.replaceBy, t.gain})
            if (no) item(no);
        // `boku` returns a temporary, so the pointer lives only until this call ends and the
        // callback must not keep it. A first number of 0 marks a tap without a talk.
        if (t.talk.a) key(boku(t.talk).c_str(), true, false);
        sound(t.sound);
    }
    for (const auto& c : v.combinations)
        for (int no : {c.shown, c.dragged, c.gain, c.replaceBy})
            if (no) item(no);
    // The item shown is required in a drop talk, and so is the item of a live entry below: there
    // is no zero test, so a 0 reaches the callback and is reported.
    for (const auto& d : v.dropTalks) {
        item(d.shown);
        key(boku(d.talk).c_str(), true, false);
    }
    for (const auto& l : v.live) {
        item(l.item);
        live(l.className);
    }
    if (v.zoomDropReplace) item(v.zoomDropReplace);
    for (const auto& a : v.areas) {
        if (a.item) item(a.item);
        key(a.remark, true, true);
    }
}

// A view's request for zoom view `no` of its stage: a class makes it, or the stage's rules say what
// the area is.
bool answered(const rt::Registry& registry, const std::string& tag, int no) {
    return registry.has(tag + "_KAKUDAI_" + std::to_string(no) + "_MC") ||
           ItemPopRules::area(tag, no) != nullptr;
}

std::string unanswered(const std::string& tag, int no) {
    const std::string n = std::to_string(no);
    return "asks for zoom view " + n + ", but no class makes " + tag + "_KAKUDAI_" + n +
           "_MC and the stage's rules give no area " + n;
}

} // namespace

// The library and the registry are kept by reference and must outlive this object; the sound names
// are moved in and owned.
StageDefLint::StageDefLint(const rt::Library& library, const rt::Registry& registry,
                           std::set<std::string> sounds)
    : m_library(library), m_registry(registry), m_sounds(std::move(sounds)) {}

std::vector<std::string> StageDefLint::check(Tables& tables) const {
    std::vector<std::string> out;
    for (const auto& name : m_registry.names()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (name.rfind("STAGE_", 0) != 0) continue;
        const auto clip = std::dynamic_pointer_cast<StageDriver>(m_registry.create(name, m_library));
        // A stage class of another kind has no definition to read and is passed over.
        if (!clip) continue;
        for (auto& problem : check(tables, clip->definition()))
            out.push_back(std::move(problem));
    }
    // No name filter here: every registered class is created and the cast decides. As a second
    // loop, it puts the findings of zoom views after those of stages.
    for (const auto& name : m_registry.names()) {
        const auto view = std::dynamic_pointer_cast<ZoomDriver>(m_registry.create(name, m_library));
        if (!view) continue;
        for (auto& problem : check(tables, view->definition()))
            out.push_back(std::move(problem));
    }
    return out;
}

std::vector<std::string> StageDefLint::check(Tables& tables, const zoomdef::ZoomDef& def) const {
    std::vector<std::string> out;
    const Source source(def.file);
    const std::string who = def.name;
    const auto problem = [&](const std::string& anchor, const std::string& text) {
        out.push_back(source.at(anchor) + ": " + who + ": " + text);
    };
    // "ZARIGANI_KAKUDAI_2_MC" gives "ZARIGANI". Without the separator `find` returns npos and the
    // whole name becomes the tag, which then needs a row of its own.
    const std::string tag = who.substr(0, who.find("_KAKUDAI_"));
    const int stageNo = tables.getStageNoByTag(tag);
    const rt::SymbolDef* symbol = m_library.symbol(who);
    if (!symbol) problem(who, "no symbol '" + who + "' in the library");
    if (stageNo == 0) problem(who, "no row of stageData.txt has the tag " + tag);
    std::set<std::string> fields(def.fields.begin(), def.fields.end());
    // Silent without a symbol, so a missing symbol gives one finding and not one more for each
    // child.
    const auto child = [&](const char* name) {
        if (name && symbol && !symbol->child(name))
            problem(name, "no child '" + std::string(name) + "' in '" + who + "' (" + symbol->file + ")");
    };
    const auto field = [&](const char* name) {
        if (name && !fields.count(name)) problem(name, "'" + std::string(name) + "' is not a declared field");
    };
    // Here 0 means no item, unlike in the stage check. The range test comes first, so the table is
    // not asked for a column outside 1 to 8; "none" is the entry of an unused column.
    const auto item = [&](int no, const char* anchor) {
        if (no == 0 || stageNo == 0) return;
        if (no < 0 || no > 8 || tables.getStageItemName(stageNo, no) == "none")
            problem(anchor ? anchor : who,
                    "item " + std::to_string(no) + " has no name in the row of " + tag + " in stageData.txt");
    };
    // Checks the condition and the effect that taps, drops and opens share. The anchor places
    // findings on bare numbers, which have no literal to search for; when it is null, the view's
    // name is used.
    const auto row = [&](const zoomdef::When& when, const zoomdef::Then& then, const char* anchor) {
        field(when.field);
        field(then.set);
        for (const auto* names : {&then.hide, &then.show})
            for (const char* name : *names)
                child(name);
        if (then.sound && !m_sounds.count(then.sound))
            problem(then.sound, "no sound '" + std::string(then.sound) + "' in sounds.json");
        // The form of the key is tested before the table: a first number of 0 means that it does
        // not read as a remark key.
        if (then.remark && stageNo > 0 &&
            (stagedef::remarkNumbers(then.remark).a == 0 ||
             tables.getScenarioArr(stageNo, then.remark).empty()))
            problem(then.remark,
                    "no remark '" + std::string(then.remark) + "' in block " + tag + " of scenarioData.txt");
        item(then.gain, anchor);
        const int frames = symbol ? symbol->timeline.frames : 0;
        // The last frame is allowed: with 24 frames, 24 passes and 25 is reported. A 0 passes as
        // well.
        for (int frame : {when.frame, then.frame})
            if (symbol && frame > frames)
                problem(anchor ? anchor : who, "goes to frame " + std::to_string(frame) + " but '" + who +
                                                   "' has " + std::to_string(frames));
    };
    field(def.stageValue);
    for (const char* name : def.hidden)
        child(name);
    for (const zoomdef::Tap& t : def.taps) {
        child(t.area);
        row(t.when, t.then, t.area);
    }
    for (const zoomdef::Drop& d : def.drops) {
        child(d.target);
        item(d.item, d.target);
        row(d.when, d.then, d.target);
    }
    // An open row has no area to point at, so its remark is the anchor, and the view's name if it
    // has none.
    for (const zoomdef::Open& o : def.opens)
        row(o.when, o.then, o.then.remark);
    return out;
}

// Every request a zoom view's rows make (a definition's `open`, a hub's areas), at its row: for a
// stage that plays, a problem; for one not built yet, a warning, until its views are written.
std::vector<std::string> StageDefLint::checkRequests(std::vector<std::string>& warnings) const {
    std::vector<std::string> out;
    for (const auto& name : m_registry.names()) {
        const auto view = m_registry.create(name, m_library);
        // Both pointers look into the object that `view` owns, so it has to stay alive for the
        // whole pass of the loop.
        const auto* zoom = dynamic_cast<const ZoomDriver*>(view.get());
        const auto* hub = dynamic_cast<const KakudaiHubView*>(view.get());
        if (!zoom && !hub) continue;
        // A zoom definition carries its file name, while the path of a hub is derived from its
        // class name. Renaming a hub class without its file would break the place shown in the
        // findings.
        const std::string file =
            zoom ? std::string(zoom->definition().file) : "src/kakudaiItem/" + name + ".cpp";
        const Source source(file.c_str());
        const std::string tag = name.substr(0, name.find("_KAKUDAI_"));
        const bool plays = m_registry.has("STAGE_" + tag);
        const auto request = [&](int no, const char* anchor) {
            // Zero or less means that the row asks for no view.
            if (no <= 0 || answered(m_registry, tag, no)) return;
            const std::string text =
                source.at(anchor ? anchor : name) + ": " + name + ": " + unanswered(tag, no);
            if (plays)
                out.push_back(text);
            else
                warnings.push_back("warning: " + text + " (the stage is not built yet)");
        };
        if (hub)
            for (const auto& [area, no] : hub->definition().areas)
                request(no, area);
        // A plain hub ends here, since the loops below read through `zoom`.
        if (!zoom) continue;
        for (const zoomdef::Tap& t : zoom->definition().taps)
            request(t.then.open, t.area);
        for (const zoomdef::Drop& d : zoom->definition().drops)
            request(d.then.open, d.target);
        for (const zoomdef::Open& o : zoom->definition().opens)
            request(o.then.open, o.then.remark);
    }
    return out;
}

std::vector<std::string> StageDefLint::check(Tables& tables, const StageDef& def) const {
    std::vector<std::string> out;
    const Source source(def.file);
    // Writes into the same `out` as the lambdas below, so the findings keep the order in which the
    // checks run.
    Check c(def, source, out);
    const std::string symbolName = c.who;
    const rt::SymbolDef* symbol = m_library.symbol(symbolName);
    const int stageNo = tables.getStageNoByTag(def.tag);
    if (!symbol) c.problem(def.tag, "no symbol '" + symbolName + "' in the library");
    // Must come before the first `c.child` call, or rules that use these children would be
    // reported as unlisted. Without a symbol the loop runs over an empty vector.
    for (const auto& drawn : symbol ? symbol->children : std::vector<rt::ChildDef>{})
        if (StageDriver::isCast(drawn.name)) c.listed.insert(drawn.name); // the driver binds it unlisted
    if (stageNo == 0) c.problem(def.tag, std::string("no row of stageData.txt has the tag ") + def.tag);
    // No zero test: callers filter optional items themselves, and a 0 that arrives here is a
    // finding.
    const auto item = [&](int no, const std::string& anchor) {
        if (stageNo == 0) return;
        if (no < 1 || no > 8 || tables.getStageItemName(stageNo, no) == "none")
            c.problem(anchor, "item " + std::to_string(no) + " has no name in the row of " + def.tag +
                                  " in stageData.txt");
    };
    // Remarks and talks are parsed by different functions, so a key of one kind in a field of the
    // other can fail on its form alone. Nothing is looked up without a stage row.
    const auto key = [&](const char* k, bool remark) {
        if (!k || stageNo == 0) return;
        const KeyNumbers n = remark ? remarkNumbers(k) : talkNumbers(k);
        if (n.a == 0 || tables.getScenarioArr(stageNo, k).empty())
            c.problem(k, std::string("no ") + (remark ? "remark" : "talk") + " '" + k + "' in block " +
                             def.tag + " of scenarioData.txt");
    };
    const auto sound = [&](const char* s) {
        if (s && !m_sounds.count(s)) c.problem(s, "no sound '" + std::string(s) + "' in sounds.json");
    };
    // This closes the chain: the rules below may use only listed names, and each listed name must
    // be a child of the symbol.
    for (const Child& child : def.children) {
        if (symbol && !symbol->child(child.name))
            c.problem(child.name, "no child '" + std::string(child.name) + "' in '" + symbolName + "' (" +
                                      symbol->file + ")");
        std::cmatch m;
        // The item number can come from the child's name or from its slot, and both are tested.
        // The single captured digit keeps `stoi` from failing.
        if (std::regex_match(child.name, m, kItemChild)) item(std::stoi(m[1].str()), child.name);
        if (child.slot == Slot::Item) item(child.no, child.name);
    }
    for (const Step& step : def.steps) {
        for (const Show& s : step.show)
            c.child(s.name);
        sound(step.sound);
        sound(step.music);
    }
    // From here on optional names are passed without a test, because `c.child`, `c.flag`, `key`
    // and `sound` ignore null.
    for (const Talk& t : def.talks) {
        c.when(t.when);
        c.flag(t.sets);
        sound(t.sound);
        key(t.talk, false);
    }
    for (const TalkList& list : def.talkLists) {
        c.when(list.when);
        for (const char* t : list.talks)
            key(t, false);
    }
    for (const Tap& t : def.taps) {
        c.child(t.area);
        c.child(t.toggle);
        c.when(t.when);
        c.flag(t.sets);
        c.flag(t.counts);
        sound(t.sound);
        key(t.remark, true);
    }
    for (const Drop& d : def.drops) {
        c.when(d.when);
        c.child(d.target);
        // The item of a drop is required, while `gives` is optional and tested for 0 below. The
        // target must not be null, as it becomes a std::string at the call.
        item(d.item, d.target);
        key(d.talk, false);
        key(d.remark, true);
        c.child(d.pose.name);
        if (d.gives) item(d.gives, d.target);
        for (const auto* names : {&d.show, &d.hide})
            for (const char* name : *names)
                c.child(name);
        sound(d.sound);
        c.flag(d.sets);
        c.flag(d.counts);
    }
    for (const PoseCue& cue : def.poseCues) {
        sound(cue.sound);
        sound(cue.music);
        c.child(cue.show);
        c.child(cue.hide);
    }
    for (const Value& v : def.values) {
        c.flag(v.once);
        c.child(v.pose.name);
        for (const auto* names : {&v.hide, &v.show})
            for (const char* name : *names)
                c.child(name);
        c.child(v.move);
        c.child(v.to);
    }
    for (const auto& pose : def.poses)
        for (const Pose& p : pose)
            c.child(p.name);
    c.child(def.enter);
    c.child(def.exit);
    for (const char* name : def.leaveFade)
        c.child(name);
    // Runs last and appends to the same list, so findings on the rules follow those on the
    // definition itself.
    checkRules(tables, def.tag, def.rules, def.file, out);
    return out;
}

// A number has no literal of its own: it is reported at the stage's tag.
void StageDefLint::checkRules(Tables& tables, const char* tag, const StageRules::Row& rules, const char* file,
                              std::vector<std::string>& out) const {
    const Source source(file);
    const int stageNo = tables.getStageNoByTag(tag);
    const std::string who = std::string("STAGE_") + tag;
    const auto problem = [&](const std::string& anchor, const std::string& text) {
        out.push_back(source.at(anchor) + ": " + who + ": " + text);
    };
    // Items and keys cannot be looked up without a row, so the rules are left here, their sounds
    // and live classes included.
    if (stageNo == 0) return problem(tag, std::string("no row of stageData.txt has the tag ") + tag);
    const auto item = [&](int no) {
        if (no < 1 || no > 8 || tables.getStageItemName(stageNo, no) == "none")
            problem(tag,
                    "item " + std::to_string(no) + " has no name in the row of " + tag + " in stageData.txt");
    };
    // `written` picks the anchor: a key that stands in the file is searched for as it is, one made
    // by `boku` is reported at the tag.
    const auto key = [&](const char* k, bool remark, bool written) {
        if (!k) return;
        const KeyNumbers n = remark ? remarkNumbers(k) : talkNumbers(k);
        if (n.a == 0 || tables.getScenarioArr(stageNo, k).empty())
            problem(written ? k : tag, std::string("no ") + (remark ? "remark" : "talk") + " '" + k +
                                           "' in block " + tag + " of scenarioData.txt");
    };
    const auto sound = [&](const char* s) {
        if (s && !m_sounds.count(s)) problem(s, "no sound '" + std::string(s) + "' in sounds.json");
    };
    // A live item names a class, so it is looked up in the registry and not in the symbol library.
    const auto live = [&](const char* name) {
        if (!m_registry.has(name)) problem(name, "no class '" + std::string(name) + "' for a live item");
    };
    // The callbacks go by position and must keep the order item, key, sound, live. Findings come
    // out in the order in which `eachRuleName` visits the fields.
    eachRuleName(rules, item, key, sound, live);
}
