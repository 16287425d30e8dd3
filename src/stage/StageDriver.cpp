/*
 * Plays a stage's const table over `STAGE_BASE`. Registration files the table's rules, its
 * contract and a factory; once a clip is built, `_start` binds the drawn children by name, and
 * later code reaches them through `clip`. Taps, talks, drops and passed-on values are matched
 * against the table's rows in the order written, and what a row does goes out through the base's
 * flag fields, the clips' visibility and the sound master. The `flags` map links these paths: a
 * flag set by one row opens or closes rows of another kind. A stage's own class steps in through
 * `onTap`, `onStep`, `onValue` and `onFrame`.
 */
#include "stage/StageDriver.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/SwipeItemMC.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <algorithm>
#include <regex>

namespace {

using namespace stagedef;

// The captured digit becomes the slot number. The whole name has to match, so a number outside the
// range makes the name an ordinary one, which `_start` binds only if the definition lists it.
const std::regex kItem("_stageItem([1-7])MC");
const std::regex kZoom("_kakudai([1-7])HitAreaMC");
const std::regex kStageSlot("_stage([1-3])HitAreaMC");
const std::regex kCharHit("_char([12])HitAreaMC");

// The slot and number a child goes to by its name.
struct Placed {
    Slot slot = Slot::Own;
    int no = 0;
};
// A slot given in the listing wins over the name: TIME's "_tokeiHitAreaMC" is stage slot 1
// although no pattern fits it. Read from the name, "_kakudai2HitAreaMC" gives zoom slot 2, and
// "_kawaHitAreaMC" ends as `Own` with number 0.
Placed placeOf(const Child& child) {
    if (child.slot != Slot::Auto) return {child.slot, child.no};
    const std::string name = child.name;
    std::smatch m;
    for (const auto& [re, slot] :
         {std::pair{&kItem, Slot::Item}, {&kZoom, Slot::Kakudai}, {&kStageSlot, Slot::Stage}})
        if (std::regex_match(name, m, *re)) return {slot, std::stoi(m[1].str())};
    return {};
}

// Together with the numbered patterns above, these are the names bound without a listing. A clip
// such as YUKATA's "_fumidaiOpenMC" fits none of them and stays unbound unless `children` names
// it.
const std::regex kCast("_(boku|char[12])Scenario[1-3]MC|_char[12]TalkMC|_subItem[12]MC|_haikeiAfterMC");

// The touch areas of the characters and numbered hotspots are hit areas; a stage's own area may be a
// drawn shape (a river tested by its outline).
bool isHit(const std::string& name) {
    return std::regex_match(name, kZoom) || std::regex_match(name, kStageSlot) ||
           std::regex_match(name, kCharHit);
}

// Every child name the definition's rules use, in the order written.
template <class Visit> void eachNameUsed(const StageDef& def, Visit visit) {
    for (const Step& step : def.steps)
        for (const Show& s : step.show)
            visit(s.name);
    for (const Tap& t : def.taps) {
        visit(t.area);
        if (t.toggle) visit(t.toggle);
    }
    for (const Drop& d : def.drops) {
        visit(d.target);
        if (d.pose.name) visit(d.pose.name);
        for (const auto* names : {&d.show, &d.hide})
            for (const char* name : *names)
                visit(name);
    }
    for (const Value& v : def.values) {
        for (const auto* names : {&v.hide, &v.show})
            for (const char* name : *names)
                visit(name);
        if (v.move) visit(v.move);
        if (v.to) visit(v.to);
    }
    for (const auto& pose : def.poses)
        for (const Pose& p : pose)
            visit(p.name);
    for (const char* name : {def.enter, def.exit})
        if (name) visit(name);
    for (const char* name : def.leaveFade)
        visit(name);
}

// Opacity is written only when showing, so a clip that faded out earlier comes back at the given
// opacity. Hiding leaves the opacity alone, and an expired handle is passed over.
void showIf(const rt::Handle& mc, bool show, double alpha = 1) {
    if (auto node = mc.lock()) {
        node->setVisible(show);
        if (show) node->setAlpha(alpha);
    }
}

// The prefix counts only at the very start of the key, and nothing may follow the second number.
// Any other key gives {0, 0} rather than an error.
KeyNumbers numbersAfter(const std::string& key, const std::string& prefix) {
    static const std::regex kNumbers("([0-9]+)_([0-9]+)");
    std::smatch m;
    if (key.rfind(prefix, 0) != 0) return {};
    const std::string rest = key.substr(prefix.size());
    if (!std::regex_match(rest, m, kNumbers)) return {};
    return {std::stoi(m[1].str()), std::stoi(m[2].str())};
}

} // namespace

KeyNumbers stagedef::talkNumbers(const std::string& key) {
    return numbersAfter(key, Tables::TAG_TALK);
}

KeyNumbers stagedef::remarkNumbers(const std::string& key) {
    return numbersAfter(key, Tables::TAG_BOKU_TALK);
}

// `listNext` holds one position per talk list, in the order of `def.talkLists`, so the two are
// indexed alike.
StageDriver::StageDriver(const StageDef& d, const std::any& context)
    : STAGE_BASE(context), def(d), className(std::string("STAGE_") + d.tag), listNext(d.talkLists.size(), 0) {
    for (const char* name : def.flags)
        flags[name] = 0;
}

bool StageDriver::isCast(const std::string& name) {
    return std::regex_match(name, kCast) || std::regex_match(name, kItem) || std::regex_match(name, kZoom) ||
           std::regex_match(name, kStageSlot) || std::regex_match(name, kCharHit);
}

// The listed children and every child a rule names (the cast a stage uses), each once.
rt::Contract StageDriver::contract(const StageDef& def) {
    rt::Contract c = baseContract();
    c.symbol = std::string("STAGE_") + def.tag;
    // The highest frame that the pose lists and drops send each clip to. TARO's
    // "_char2Scenario3MC" goes to 2, 3 and 4, so its contract entry asks for 4; a clip without
    // such a pose gets 0.
    std::map<std::string, int> poseFrames;
    const auto addPose = [&](const Pose& p) {
        if (p.name) poseFrames[p.name] = std::max(poseFrames[p.name], p.frame);
    };
    for (const auto& pose : def.poses)
        for (const Pose& p : pose)
            addPose(p);
    for (const Drop& d : def.drops)
        addPose(d.pose);
    std::vector<std::string> names;
    // The definition's listing and its rules repeat the same names many times; the first mention
    // decides the place in the contract.
    const auto addName = [&](const char* name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const Child& child : def.children)
        addName(child.name);
    eachNameUsed(def, addName);
    for (const std::string& name : names) {
        const auto frames = poseFrames.find(name);
        c.children.push_back({name, isHit(name) ? rt::ChildKind::Hit : rt::ChildKind::Any,
                              frames == poseFrames.end() ? 0 : frames->second});
    }
    const auto addSound = [&](const char* s) {
        if (s && std::find(c.sounds.begin(), c.sounds.end(), s) == c.sounds.end()) c.sounds.push_back(s);
    };
    for (const Step& step : def.steps) {
        addSound(step.sound);
        addSound(step.music);
    }
    for (const Tap& tap : def.taps)
        addSound(tap.sound);
    for (const Talk& t : def.talks)
        addSound(t.sound);
    for (const Drop& d : def.drops)
        addSound(d.sound);
    for (const PoseCue& cue : def.poseCues)
        addSound(cue.sound);
    const auto addStep = [&](const char* key) {
        if (key && std::find(c.steps.begin(), c.steps.end(), key) == c.steps.end()) c.steps.push_back(key);
    };
    for (const Talk& t : def.talks)
        addStep(t.talk);
    for (const TalkList& list : def.talkLists)
        for (const char* t : list.talks)
            addStep(t);
    for (const Tap& t : def.taps)
        addStep(t.remark);
    for (const Drop& d : def.drops) {
        addStep(d.talk);
        addStep(d.remark);
    }
    return c;
}

void StageDriver::regist(rt::Registry& registry, const StageDef& def, Make make) {
    const std::string name = std::string("STAGE_") + def.tag;
    StageRules::add(def.tag, def.rules);
    // The factory keeps a reference to the definition, not a copy, so a definition must live as
    // long as the registry. The stage files' namespace-scope tables do.
    registry.add(
        name,
        [&def, name, make](const rt::Library& library, const std::any& context) {
            // Without a `make` of its own a stage is a plain driver; TIME and YOYO pass one to get
            // their subclass.
            std::shared_ptr<StageDriver> clip =
                make ? make(context) : std::make_shared<StageDriver>(def, context);
            library.build(*clip, name, context);
            return clip;
        },
        contract(def));
}

// The listed children first, so that a listing's slot wins; then the drawn cast.
void StageDriver::_start(bool _isAfter) {
    for (const Child& child : def.children)
        bindChild(child);
    // The names are gathered first, so that binding does not work on the child list while it is
    // being walked. The strings in `cast` also keep the `c_str()` pointers valid during each call.
    std::vector<std::string> cast;
    for (const auto& node : rt::Node::children())
        if (isCast(node->name())) cast.push_back(node->name());
    for (const std::string& name : cast)
        bindChild({name.c_str()});
    // A replay starts further down the pose lists: with TARO's `replayPose` of 1, its first
    // `changeChar` plays the second entry.
    if (_isAfter) charStep = def.replayPose;
}

// A name absent from the drawing is skipped silently, and a name already bound keeps its first
// binding. That second rule is what lets a listed slot win over the one read from the name.
void StageDriver::bindChild(const Child& child) {
    const std::string name = child.name;
    rt::Node* mc = childByName(name);
    if (!mc || name == "dummy" || children.count(name)) return;
    children[name] = mc->handle();
    const Placed at = placeOf(child);
    // Wraps an area's default action so that a tap reaches `onArea` first. The characters' touch
    // areas below do not use it, so `Tap` rows cannot replace a tap on them.
    const auto area = [this, name](std::function<void()> fallback) {
        return [this, name, fallback] { onArea(name, fallback); };
    };
    std::smatch charHit;
    if (std::regex_match(name, charHit, kCharHit)) {
        if (charHit[1] == "1")
            addChar1Event(mc);
        else
            addChar2Event(mc);
    } else if (at.slot == Slot::Item) {
        addItemEvent(mc, area([this, n = at.no] { itemFlg = n; }), at.no);
    } else if (at.slot == Slot::Kakudai) {
        addKakudaiEvent(mc, area([this, n = at.no] { kakudaiFlg = n; }), at.no);
    } else if (at.slot == Slot::Stage) {
        Tutility::toEnabled(*mc, true);
        addEvent(mc, area([] {}), at.no);
    } else if (rt::Handle* slot = namedSlot(name)) {
        *slot = takeMC(name.c_str());
    } else {
        own.push_back(takeMC(name.c_str()));
    }
}

void StageDriver::chengeStep(const std::string& _step) {
    // Coming back to the puzzle, as opposed to entering it, must not hide the stage's own clips
    // here or stop its animations: YUKATA's opened stool would be lost.
    const bool reentry = _step == "nazotoki" && nazotokiFlg > 0;
    if (!reentry) {
        for (const auto& mc : own)
            showIf(mc, false);
        for (const Step& step : def.steps)
            for (const Show& s : step.show)
                if (auto mc = clip(s.name).as<rt::Clip>(); mc && s.play) mc->stop();
    }
    // Hiding comes before this call and showing after it. A clip used by both the old and the new
    // step is thus hidden and shown again; the other way round it would end up hidden.
    if (!beginStep(_step)) return;
    for (const Step& step : def.steps) {
        if (_step != step.step) continue;
        for (const Show& s : step.show) {
            showIf(clip(s.name), true, s.alpha);
            if (auto mc = clip(s.name).as<rt::Clip>(); mc && s.play) mc->play();
        }
        playSound(step.sound);
        playMusic(step);
    }
    onStep(_step);
}

void StageDriver::play_loop() {
    STAGE_BASE::play_loop();
    onFrame();
}

void StageDriver::onHukidasi1() {
    // The choice has to be in the talk flag before the base handles the tap.
    chooseTalk(1);
    STAGE_BASE::onHukidasi1();
}

void StageDriver::onHukidasi2() {
    chooseTalk(2);
    STAGE_BASE::onHukidasi2();
}

// Conditions are tested before the row sets its flag, so one tap moves on by one row. In ZARIGANI
// the first tap finds `itoGet` 0, chooses talk 2 and sets the flag; the next tap fails that row
// and chooses talk 1. If nothing applies, the flag keeps its value.
void StageDriver::chooseTalk(int charNo) {
    int& chosen = charNo == 1 ? talk1Flg : talk2Flg;
    for (const Talk& t : def.talks) {
        if (t.charNo != charNo || !applies(t.when)) continue;
        chosen = talkNumbers(t.talk).b;
        setFlag(t.sets);
        playSound(t.sound);
        return;
    }
    for (std::size_t i = 0; i < def.talkLists.size(); ++i) {
        const TalkList& list = def.talkLists[i];
        if (list.charNo != charNo || list.talks.empty() || !applies(list.when)) continue;
        int& next = listNext[i];
        // The index stops at the last talk while `next` goes on counting: three talks are played
        // as 0, 1, 2, 2 and so on.
        chosen = talkNumbers(list.talks[std::min<std::size_t>(next, list.talks.size() - 1)]).b;
        ++next;
        return;
    }
}

// The subclass is asked first, then the first matching row acts alone, then the default. In YUKATA
// a tap on the shelf gives a remark while `fumidai` is 0; once it is 1 no row applies, and the
// fallback sets `kakudaiFlg` to 2.
void StageDriver::onArea(const std::string& area, const std::function<void()>& fallback) {
    if (onTap(area)) return;
    for (const Tap& tap : def.taps) {
        if (area != tap.area || !applies(tap.when)) continue;
        playSound(tap.sound);
        remark(tap.remark);
        if (tap.toggle)
            if (auto mc = clip(tap.toggle).lock()) mc->setVisible(!mc->visible());
        setFlag(tap.sets);
        count(tap.counts);
        if (tap.clear) clearDentatuFlg = 1;
        if (tap.asChar == 1) onHukidasi1();
        if (tap.asChar == 2) onHukidasi2();
        if (tap.alsoDefault) fallback();
        return;
    }
    fallback();
}

// A row whose target is missed lets the search go on, so row order decides when targets overlap.
// False means the item is kept, whether no row matched or the matching one lacks `useUp`.
bool StageDriver::hitTestMC(SwipeItemMC& _mc) {
    for (const Drop& drop : def.drops) {
        if (_mc.getItemNo() != drop.item || !applies(drop.when)) continue;
        const rt::Handle target = clip(drop.target);
        if (!(drop.by == HitBy::Shape ? hitTestPoint(_mc, target) : hitTestObject(_mc, target))) continue;
        talk(drop.talk);
        remark(drop.remark);
        if (drop.pose.name)
            if (auto mc = clip(drop.pose.name).as<rt::Clip>()) mc->showFrame(drop.pose.frame);
        for (const auto* names : {&drop.show, &drop.hide})
            for (const char* name : *names)
                if (auto mc = clip(name).lock()) mc->setVisible(names == &drop.show);
        playSound(drop.sound);
        setFlag(drop.sets);
        count(drop.counts);
        if (drop.clear) clearDentatuFlg = 1;
        if (drop.gives > 0) itemFlg = drop.gives;
        if (drop.useUp) useItemFlg = 1;
        return drop.useUp;
    }
    return false;
}

// Unlike taps and drops, every matching row acts, not just the first. `once` is set as soon as its
// row has run, so a later row with the same `once` is skipped even within this call. The value
// flag is stored before the rows are tested.
void StageDriver::changeBehavior(int flg) {
    if (def.valueFlag) flags[def.valueFlag] = flg;
    for (const Value& v : def.values) {
        if (v.value != flg || (v.once && flag(v.once) != 0)) continue;
        for (const char* name : v.hide)
            showIf(clip(name), false);
        for (const char* name : v.show)
            showIf(clip(name), true);
        if (v.move) {
            auto mc = clip(v.move).lock();
            auto to = clip(v.to).lock();
            if (mc && to) mc->setPosition({to->x(), to->y()});
        }
        if (v.pose.name)
            if (auto mc = clip(v.pose.name).as<rt::Clip>()) mc->showFrame(v.pose.frame);
        setFlag(v.once);
    }
    onValue(flg);
}

void StageDriver::changeChar() {
    // The cast to int makes `last` -1 for an empty list, which the next test then catches;
    // unsigned arithmetic would wrap to a huge index.
    const int last = static_cast<int>(def.poses.size()) - 1;
    if (charStep > last && !(def.repeatLastPose && last >= 0)) return;
    for (const Pose& p : def.poses[std::min(charStep, last)])
        if (auto mc = clip(p.name).as<rt::Clip>()) mc->showFrame(p.frame);
    if (charStep > last) return; // a repeat of the last entry moves nothing on
    // Counted up before the cues are compared, so cue numbers start at 1: YOYO's cue for call 1
    // goes with its first pose entry. A replay starting at `replayPose` 1 begins with call 2 and
    // passes over the cues of call 1.
    ++charStep;
    for (const PoseCue& cue : def.poseCues) {
        if (cue.call != charStep) continue;
        // Stopping comes first, or it would cut off the cue's own sound as well.
        if (cue.stopSounds && game && game->soundMaster) game->soundMaster->stopSEAll();
        playSound(cue.sound);
        if (cue.fadeMusic > 0 && game && game->soundMaster) game->soundMaster->stopFadeBGM(cue.fadeMusic);
        if (cue.music && game && game->soundMaster)
            game->soundMaster->playFadeBGM(cue.music, cue.musicFadeIn);
        if (cue.show) showIf(clip(cue.show), true);
        if (cue.hide) showIf(clip(cue.hide), false);
    }
}

void StageDriver::charEnter() {
    if (def.enter) fadeIn(def.enter);
}

void StageDriver::fadeIn(const char* name) {
    charEnterMC = clip(name);
    // Visible but at opacity 0, so that the clip does not flash up at full strength before its
    // fade begins.
    showIf(charEnterMC, true, 0);
    charEnterFlg = 1;
    charEnterStat = 1;
}

void StageDriver::kyakuExit() {
    if (!def.exit) return;
    kyakuExitMC = clip(def.exit);
    kyakuExitFlg = 1;
    kyakuExitStat = 1;
}

// The definition's extra clips fade at the base's pace, then hide.
void StageDriver::section2_Exit() {
    if (!def.onlyLeaveFade) STAGE_BASE::section2_Exit();
    for (const char* name : def.leaveFade) {
        auto mc = clip(name).lock();
        if (!mc) continue;
        // Each call takes one step off, and the clip is hidden on the call after its opacity has
        // reached 0 or passed below it.
        if (mc->alpha() > 0)
            mc->setAlpha(mc->alpha() - SECTION2_STEP);
        else
            mc->setVisible(false);
    }
}

void StageDriver::_remove() {
    // With the map empty, `clip` returns empty handles, so a late call finds no child to act on.
    children.clear();
    own.clear();
    STAGE_BASE::_remove();
}

// An unknown name reads as 0 and is not added to the map, so a condition of 0 holds for a flag
// nobody has set yet.
int StageDriver::flag(const std::string& name) const {
    const auto it = flags.find(name);
    return it == flags.end() ? 0 : it->second;
}

void StageDriver::setFlag(const char* name) {
    if (name) flags[name] = 1;
}

void StageDriver::count(const char* name) {
    if (name) ++flags[name];
}

bool StageDriver::applies(const When& when) const {
    // The value must be equal, not merely reached: a row waiting for a count of 2 no longer
    // applies at 3.
    return !when.flag || flag(when.flag) == when.is;
}

rt::Handle StageDriver::clip(const std::string& name) const {
    const auto it = children.find(name);
    return it == children.end() ? rt::Handle{} : it->second;
}

void StageDriver::playSound(const char* name) {
    if (name && game && game->soundMaster) game->soundMaster->playSE(name);
}

void StageDriver::playMusic(const Step& step) {
    if (!step.music || !game || !game->soundMaster) return;
    // `hush` has an effect only in a step that names music, since a step without it has already
    // returned.
    if (step.hush) {
        game->soundMaster->stopFadeBGM();
        game->soundMaster->stopSEAll();
    }
    game->soundMaster->playFadeBGM(step.music);
}

void StageDriver::remark(const char* key) {
    if (!key) return;
    const KeyNumbers n = remarkNumbers(key);
    talkBokuSet(n.a, n.b);
}

void StageDriver::talk(const char* key) {
    if (!key) return;
    const KeyNumbers n = talkNumbers(key);
    talkSet(n.a, n.b);
}
