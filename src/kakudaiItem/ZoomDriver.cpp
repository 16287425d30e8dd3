/*
 * Plays a zoom definition. The registered factory makes the view, draws it and runs init, which
 * binds the taps; from then on taps, drops and forward entries each walk their own rows and hand
 * the first that fits to act. act changes the frame, the fields and the base's flags, and the new
 * frame and fields decide which row fits next time.
 */
#include "kakudaiItem/ZoomDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/SwipeItemMC.h"
#include "runtime/HitTest.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"
#include "stage/StageDef.h"

#include <algorithm>
#include <set>

namespace {

using namespace zoomdef;

void addOnce(std::vector<std::string>& list, const char* name) {
    if (name && std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// Every row's condition and effect, for the contract.
template <class Visit> void eachRow(const ZoomDef& def, Visit visit) {
    for (const Tap& t : def.taps)
        visit(t.when, t.then);
    for (const Drop& d : def.drops)
        visit(d.when, d.then);
    for (const Open& o : def.opens)
        visit(o.when, o.then);
}

} // namespace

// The view and its factory keep only a reference to the definition, which must outlive both, as
// the namespace-scope constants do.
ZoomDriver::ZoomDriver(const ZoomDef& d, const std::any& context) : KakudaiBaseMC(context), def(d) {
    kakudaiUwagakiFlg = def.parent;
    for (const char* name : def.fields)
        fields[name] = 0;
}

rt::Contract ZoomDriver::contract(const ZoomDef& def) {
    rt::Contract c;
    c.symbol = def.name;
    std::vector<std::string> children;
    for (const char* name : def.hidden)
        addOnce(children, name);
    for (const Tap& t : def.taps)
        addOnce(children, t.area);
    for (const Drop& d : def.drops)
        addOnce(children, d.target);
    eachRow(def, [&](const When& when, const Then& then) {
        c.frames = std::max({c.frames, when.frame, then.frame});
        for (const auto* names : {&then.hide, &then.show})
            for (const char* name : *names)
                addOnce(children, name);
        addOnce(c.sounds, then.sound);
        addOnce(c.steps, then.remark);
    });
    for (const auto& name : children)
        c.children.push_back({name, rt::ChildKind::Any});
    if (def.file) c.source = def.file;
    return c;
}

void ZoomDriver::regist(rt::Registry& registry, const ZoomDef& def, Make make) {
    registry.add(
        def.name,
        [&def, make](const rt::Library& library, const std::any& context) {
            std::shared_ptr<ZoomDriver> view =
                make ? make(context) : std::make_shared<ZoomDriver>(def, context);
            // build comes first because init looks up the drawn children by name. init runs on the
            // finished object, so a subclass's override is the one called.
            library.build(*view, def.name, context);
            view->init();
            return view;
        },
        contract(def));
}

void ZoomDriver::init() {
    showFrame(1);
    for (const char* name : def.hidden)
        if (rt::Node* mc = childByName(name)) mc->setVisible(false);
    if (rt::Node* area = childByName("_itemHitAreaMC")) itemHitAreaMC = area->handle();
    std::set<const char*> bound;
    for (const Tap& t : def.taps) {
        if (!bound.insert(t.area).second) continue;
        rt::Node* area = t.area ? childByName(t.area) : this;
        // Rows are bound whatever their condition, since onTap tests it when the tap comes.
        if (area) tapOn<ZoomDriver>(*area, [name = t.area](ZoomDriver& view) { view.onTap(name); });
    }
}

void ZoomDriver::onTap(const char* area) {
    for (const Tap& t : def.taps)
        if (t.area == area && applies(t.when)) return act(t.then);
}

// On the YUKATA lock, item 1 over the target at frame 1 shows frame 2, raises clearDentatuFlg and
// gives true; dropped again, it fits no row and gives false. A row with `useUp` false also gives
// false, though its effect has taken place.
bool ZoomDriver::hitTestSwipeItem(SwipeItemMC& item) {
    for (const Drop& d : def.drops) {
        if (d.item != item.getItemNo() || !applies(d.when)) continue;
        rt::Node* target = d.target ? childByName(d.target) : this;
        if (!target || !rt::boxesOverlap(item, *target)) continue;
        act(d.then);
        return d.useUp;
    }
    return false;
}

void ZoomDriver::open() {
    for (const Open& o : def.opens)
        if (applies(o.when)) return act(o.then);
}

int ZoomDriver::stageValue() const {
    return def.stageValue ? field(def.stageValue) : 0;
}

int ZoomDriver::field(const std::string& name) const {
    const auto it = fields.find(name);
    return it == fields.end() ? 0 : it->second;
}

// Both parts must hold; an empty When has no field and frame 0, so it fits at any time.
bool ZoomDriver::applies(const When& when) const {
    return (!when.field || field(when.field) == when.is) && (when.frame == 0 || when.frame == currentFrame());
}

void ZoomDriver::act(const Then& then) {
    if (then.sound && game && game->soundMaster) game->soundMaster->playSE(then.sound);
    if (then.frame > 0) showFrame(then.frame);
    // With three frames, 1 leads to 2 and 3 leads back to 1.
    if (then.nextFrame) showFrame(currentFrame() % totalFrames() + 1);
    if (then.remark) {
        const auto n = stagedef::remarkNumbers(then.remark);
        talkBokuSet(n.a, n.b);
    }
    if (then.gain > 0) itemGetFlg = then.gain;
    if (then.open > 0) kakudaiFlg = then.open;
    if (then.insect > 0) {
        itemOpenFlg = then.insect;
        stageDentatuFlg = 1;
    }
    if (then.set) fields[then.set] = then.value;
    // Children are looked up after the frame change above, and shown after the hiding, so a name
    // in both lists ends visible.
    for (const char* name : then.hide)
        if (rt::Node* mc = childByName(name)) mc->setVisible(false);
    for (const char* name : then.show)
        if (rt::Node* mc = childByName(name)) mc->setVisible(true);
    if (then.clear) clearDentatuFlg = 1;
}
