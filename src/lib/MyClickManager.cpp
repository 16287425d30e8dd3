/*
 * Fills a handler slot per registration and switches on the pointer listeners that slot needs, on
 * a binding found by linear search through `myClickArr`. Registrations and `setKey` go through
 * `findOrCreate` and may append a binding; the queries and `setDownMeido` use `find` and never do.
 * Whatever takes a binding out calls `clear` on it first, except the purge of bindings whose
 * object is gone.
 */
#include "lib/MyClickManager.h"

#include "system/IFScene.h"

#include <algorithm>
#include <string_view>

MyClickManager::MyClickManager(double lightness, rt::Loop& loop) : commonDownMeido(lightness), m_loop(loop) {}

void MyClickManager::addEventListener(rt::Node& obj, Handler f) {
    addPressKind(obj, nullptr, std::move(f));
}

void MyClickManager::addEventListenerDown(rt::Node& obj, Handler f) {
    addPressKind(obj, std::move(f), nullptr);
}

void MyClickManager::addEventListenerDownUp(rt::Node& obj, Handler down, Handler release) {
    addPressKind(obj, std::move(down), std::move(release));
}

void MyClickManager::addEventListenerUP(rt::Node& obj, Handler f) {
    MyClick& binding = findOrCreate(obj);
    // Tested before the slot is filled, because `setFunc2` would replace the handler already
    // there.
    if (binding.hasRelease()) return;
    binding.setFunc2(std::move(f));
    binding.listen(MyClick::Listener::Release);
    binding.listen(MyClick::Listener::Leave);
}

void MyClickManager::addEventListenerMove(rt::Node& obj, Handler f) {
    MyClick& binding = findOrCreate(obj);
    if (binding.hasMove()) return;
    binding.setFunc3(std::move(f));
    binding.listen(MyClick::Listener::Press);
    binding.listen(MyClick::Listener::PressRelease);
    binding.listen(MyClick::Listener::Leave);
}

void MyClickManager::addEventListenerOut(rt::Node& obj, Handler f) {
    MyClick& binding = findOrCreate(obj);
    if (binding.hasOut()) return;
    binding.setFunc4(std::move(f));
    binding.listen(MyClick::Listener::Leave);
}

void MyClickManager::addEventListenerOver(rt::Node& obj, Handler f) {
    MyClick& binding = findOrCreate(obj);
    if (binding.hasOver()) return;
    binding.setFunc5(std::move(f));
    binding.listen(MyClick::Listener::Enter);
}

void MyClickManager::setKey(rt::Node& obj, int key) {
    findOrCreate(obj).key = key;
}

// A result of 0 does not tell a missing binding, a target already gone and a key never set apart.
int MyClickManager::getKey(const rt::PointerEvent& e) const {
    const auto target = e.target.lock();
    const MyClick* binding = target ? find(*target) : nullptr;
    return binding ? binding->key : 0;
}

// Has to follow the click, down and down-up registrations of the object, since each of them sets
// the lightness back to the common one.
void MyClickManager::setDownMeido(rt::Node& obj, double l) {
    if (MyClick* binding = find(obj)) binding->meido = l;
}

// Also true for a binding without handlers, such as one made by `setKey` or the target's own after
// `removeEventListenerAll`.
bool MyClickManager::hitCheck(const rt::Node& obj) const {
    return find(obj) != nullptr;
}

void MyClickManager::removeEventListener(rt::Node& obj) {
    const auto it =
        std::find_if(myClickArr.begin(), myClickArr.end(), [&](const auto& b) { return b->isFor(obj); });
    if (it == myClickArr.end()) return;
    (*it)->clear();
    // Invalidates `it`, so the clearing has to come first. A later registration starts a new
    // binding at the end of the list, with key 0.
    myClickArr.erase(it);
}

void MyClickManager::removeEventListenerAll(rt::Node& target) {
    if (MyClick* own = find(target)) own->clear();
    // Survivors are collected in a second list, which keeps their order of creation. A binding
    // whose object is gone counts as a survivor here and goes at the next creation.
    std::vector<std::shared_ptr<MyClick>> kept;
    for (const auto& binding : myClickArr) {
        const auto obj = binding->object();
        if (obj && target.isAncestorOf(*obj))
            binding->clear();
        else
            kept.push_back(binding);
    }
    myClickArr = std::move(kept);
}

void MyClickManager::moveTimerStopAll() {
    for (const auto& binding : myClickArr)
        binding->stopMoveTick();
}

MyClick* MyClickManager::find(const rt::Node& obj) const {
    for (const auto& binding : myClickArr)
        if (binding->isFor(obj)) return binding.get();
    return nullptr;
}

// Bindings of objects that are gone can never be found again; they are dropped here so the list
// does not grow with every clip that was thrown away without removing its bindings.
MyClick& MyClickManager::findOrCreate(rt::Node& obj) {
    if (MyClick* binding = find(obj)) return *binding;
    std::erase_if(myClickArr, [](const auto& b) { return !b->object(); });
    // Decided once, when the binding is made; later registrations on the same object do not look
    // at it again.
    const bool neverRecolour = dynamic_cast<const IFScene*>(&obj) || std::string_view(obj.kind()) == "Main";
    // The reference is to the object the shared pointer owns, so it stays valid when the vector
    // grows, but not once the binding is taken out.
    return *myClickArr.emplace_back(std::make_shared<MyClick>(obj, m_loop, neverRecolour));
}

// Click, down and down-up share one rule: any handler of a press already there keeps the binding.
void MyClickManager::addPressKind(rt::Node& obj, Handler down, Handler release) {
    MyClick& binding = findOrCreate(obj);
    binding.meido = commonDownMeido;
    // Makes the order of calls matter: down and then up keeps both handlers, while up and then
    // down drops the down handler, because the release slot is already taken.
    if (binding.hasDown() || binding.hasRelease()) return;
    // An empty handler leaves its slot free, so a click registration does not fill the down slot.
    if (down) binding.setFunc1(std::move(down));
    if (release) binding.setFunc2(std::move(release));
    binding.listen(MyClick::Listener::Press);
    binding.listen(MyClick::Listener::PressRelease);
    binding.listen(MyClick::Listener::Leave);
}
