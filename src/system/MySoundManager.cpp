/*
 * Looks up sounds by name in two tables and drives their records, refusing most calls while the
 * application is paused. Music goes through `startBGM`, which keeps `nowBGM` and the sounding
 * record in step; effects go through `playSE`, which also enters them in the cache. Records call
 * back into the manager: `_stop` leaves the cache through `uncache`, and a finished fade-out calls
 * `stopBGM`. The loop's tick moves the fades on.
 */
#include "system/MySoundManager.h"

#include <algorithm>
#include <iostream>

MySoundManager::MySoundManager(Setup setup)
    : m_loop(setup.loop), m_audio(setup.audio), m_bank(setup.bank), m_appPaused(std::move(setup.appPaused)) {
    m_loop.onTick([this] { onTick(); }, m_life);
}

// Gives null for an unknown name. `add` refuses empty names, so looking up an empty `nowBGM` finds
// nothing and the music calls need no check of their own.
MySound* MySoundManager::find(const Table& table, const std::string& name) {
    auto it = std::find_if(table.begin(), table.end(), [&name](const auto& s) { return s->name() == name; });
    return it == table.end() ? nullptr : it->get();
}

const MySound* MySoundManager::findSE(const std::string& name) const {
    return find(mySoundSEArr, name);
}

const MySound* MySoundManager::findBGM(const std::string& name) const {
    return find(mySoundBGMArr, name);
}

void MySoundManager::addSE(const std::string& name, const std::string& asset, double startTime, int loops,
                           double volume) {
    add(mySoundSEArr, name, asset, startTime, loops, volume);
}

void MySoundManager::addBGM(const std::string& name, const std::string& asset, double startTime, int loops,
                            double volume) {
    add(mySoundBGMArr, name, asset, startTime, loops, volume);
}

void MySoundManager::add(Table& table, const std::string& name, const std::string& asset, double startTime,
                         int loops, double volume) {
    if (name.empty() || find(table, name)) return;
    const rt::SoundBank::Sound* sound = m_bank.find(asset);
    if (!sound) {
        // Without its length a sound cannot know when its plays end; lint catches this before play.
        std::cerr << "sound `" << name << "`: no asset `" << asset << "` in sounds.json; not registered\n";
        return;
    }
    // Each record has its own allocation, so its address holds when the table grows; the effect
    // cache and the records' end timers keep such pointers. The limits turn a start of -50 into 0,
    // a count of 0 into 1 and a volume of 3.0 into 2.5.
    table.push_back(std::make_unique<MySound>(*this, MySound::Def{.namae = name,
                                                                  .asset = asset,
                                                                  .length = sound->length,
                                                                  .startTime = std::max(0.0, startTime),
                                                                  .loops = std::max(1, loops),
                                                                  .defVol = std::clamp(volume, 0.0, 2.5)}));
}

void MySoundManager::playBGM(const std::string& name) {
    // Music that has played to its end, or is still fading out, remains `nowBGM`, so asking for it
    // again does nothing until `stopBGM` clears the name.
    if (refused() || name == nowBGM) return;
    startBGM(name, 0);
}

void MySoundManager::playFadeBGM(const std::string& name, int fadeMs) {
    if (refused() || name == nowBGM) return;
    startBGM(name, fadeMs);
}

void MySoundManager::startBGM(const std::string& name, int fadeMs) {
    // Looked up before the old music is stopped, so an unknown name leaves the current music
    // playing.
    MySound* next = find(mySoundBGMArr, name);
    if (!next) return;
    // Two pieces of music never sound together, not even while the old one fades out.
    if (MySound* current = find(mySoundBGMArr, nowBGM)) current->_stop();
    nowBGM = name;
    next->start(fadeMs);
}

void MySoundManager::stopBGM() {
    if (refused()) return;
    if (MySound* current = find(mySoundBGMArr, nowBGM)) current->_stop();
    nowBGM.clear();
}

void MySoundManager::stopFadeBGM(int fadeMs) {
    if (refused()) return;
    // `nowBGM` keeps its name during the fade; the last step clears it by calling `stopBGM`.
    if (MySound* current = find(mySoundBGMArr, nowBGM)) current->_stop_fade(fadeMs);
}

void MySoundManager::chudanBGM() {
    pauseAll(mySoundBGMArr);
}

// A paused record stays paused, a playing one pauses at its position, any other is released.
void MySoundManager::pauseAll(Table& table) {
    for (const auto& sound : table) {
        // Without this a second pause would reach `_stop` below, which clears the pause, and the
        // sound could no longer be resumed.
        if (sound->paused()) continue;
        if (sound->playing()) {
            sound->_chudan();
        } else {
            sound->_stop();
        }
    }
}

void MySoundManager::rePlayBGM() {
    if (refused()) return;
    if (MySound* current = find(mySoundBGMArr, nowBGM)) current->_rePlay();
}

void MySoundManager::playSE(const std::string& name) {
    if (refused()) return;
    MySound* sound = find(mySoundSEArr, name);
    if (!sound) return;
    // Started before it is cached, so its `lastStart` is current for later evictions. An effect
    // already in the cache keeps its place there.
    sound->start(0);
    cacheSE(*sound);
}

void MySoundManager::cacheSE(MySound& sound) {
    if (std::find(cacheSEArray.begin(), cacheSEArray.end(), &sound) != cacheSEArray.end()) return;
    // With five effects last started at 1, 2, 3, 4 and 5 s, a sixth evicts the one from 1 s. Each
    // loop of a repeating effect counts as a start and renews its time. `_stop` erases the entry,
    // so `oldest` must not be used after it.
    if (cacheSEArray.size() >= cacheSEMax) {
        // Evict the one started longest ago, still sounding or not; on equal times the older entry.
        auto oldest = std::min_element(
            cacheSEArray.begin(), cacheSEArray.end(),
            [](const MySound* a, const MySound* b) { return a->lastStart() < b->lastStart(); });
        (*oldest)->_stop(); // leaves the cache through uncache
    }
    cacheSEArray.push_back(&sound);
}

// Called from every `_stop`, for music too; a record that is not in the cache changes nothing.
void MySoundManager::uncache(const MySound& sound) {
    std::erase(cacheSEArray, &sound);
}

std::vector<std::string> MySoundManager::cachedSE() const {
    std::vector<std::string> names;
    for (const MySound* sound : cacheSEArray)
        names.push_back(sound->name());
    return names;
}

void MySoundManager::stopSE(const std::string& name) {
    if (refused()) return;
    if (MySound* sound = find(mySoundSEArr, name)) sound->_stop();
}

void MySoundManager::stopSEAll() {
    if (refused()) return;
    // Walks the table and not the cache, because `_stop` erases from the cache during the walk and
    // paused effects have already left it.
    for (const auto& sound : mySoundSEArr)
        sound->_stop();
}

void MySoundManager::chudanSEAll() {
    pauseAll(mySoundSEArr);
}

void MySoundManager::rePlaySEAll() {
    if (refused()) return;
    for (const auto& sound : mySoundSEArr)
        sound->_rePlay();
}

void MySoundManager::volOffBGM() {
    setOff(mySoundBGMArr, true);
}
void MySoundManager::volOnBGM() {
    setOff(mySoundBGMArr, false);
}
void MySoundManager::volOffSE() {
    setOff(mySoundSEArr, true);
}
void MySoundManager::volOnSE() {
    setOff(mySoundSEArr, false);
}

void MySoundManager::setOff(Table& table, bool off) {
    if (refused()) return;
    // Reaches silent records as well, which keep the flag and apply it at their next start. A
    // record registered afterwards begins unmuted.
    for (const auto& sound : table)
        sound->setOff(off);
}

void MySoundManager::no_play_del_all() {
    if (refused()) return;
    for (Table* table : {&mySoundSEArr, &mySoundBGMArr}) {
        for (const auto& sound : *table) {
            // A paused record is not playing either, so it loses its pause here and a later resume
            // passes it by.
            if (!sound->playing()) sound->_stop();
        }
    }
}

void MySoundManager::onTick() {
    // Fades stand still while the application is paused, and a fade-out that ends below is sure
    // not to be refused by `stopBGM`.
    if (refused()) return;
    // Effects never fade; a fade step may stop the music, which leaves the table as it is.
    for (const auto& sound : mySoundBGMArr) {
        if (sound->playing() && sound->fading()) sound->fadeStep();
    }
}
