#pragma once
// The one stage clip class that plays a stage definition (`stagedef::StageDef`) over `STAGE_BASE`:
// binds once in `_start` the listed children and the drawn cast, every placed child of the standard
// kinds (slots by name, touch off for the drawn clips, taps on items, zoom hotspots, stage slots and
// characters), shows each step's clips, picks the
// characters' talks, runs the definition's taps, drops, value reactions, pose changes, entering and
// leaving fades and step sounds. A stage with a game of its own derives from it and fills the hooks;
// every other stage is only its definition and a registration line:
//
//     void register_STAGE_ZARIGANI(rt::Registry& registry) { StageDriver::regist(registry, DEF); }
#include "stage/STAGE_BASE.h"
#include "stage/StageDef.h"

#include "runtime/Contract.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Registry;
}

class StageDriver : public STAGE_BASE {
public:
    StageDriver(const stagedef::StageDef& def, const std::any& context); // context: the registry's
    const char* kind() const override { return className.c_str(); }
    const stagedef::StageDef& definition() const { return def; }

    // The names the definition asks of the library, for the class registry.
    static rt::Contract contract(const stagedef::StageDef& def);
    // A child of the standard kinds (`_bokuScenario1MC`, `_char1TalkMC`, `_stageItem2MC`,
    // `_kakudai1HitAreaMC`, `_subItem1MC`, `_haikeiAfterMC`, ...), bound from the drawing unlisted.
    static bool isCast(const std::string& name);
    // Registers "STAGE_<tag>"; `make` gives a subclass with hooks.
    using Make = std::function<std::shared_ptr<StageDriver>(const std::any& context)>;
    static void regist(rt::Registry& registry, const stagedef::StageDef& def, Make make = {});

    void _start(bool _isAfter = false) override;
    void chengeStep(const std::string& _step) override;
    void play_loop() override;
    void onHukidasi1() override;
    void onHukidasi2() override;
    bool hitTestMC(SwipeItemMC& _mc) override;
    void changeBehavior(int flg) override;
    void changeChar() override;
    void charEnter() override;
    void kyakuExit() override;
    void section2_Exit() override;
    void _remove() override;

    int flag(const std::string& name) const; // a flag of the definition; 0 for an unknown one

protected:
    // Hooks for a stage's own code; they run after the definition's part of the same call.
    virtual void onStep(const std::string& /*step*/) {}
    virtual void onFrame() {}
    virtual void onValue(int /*value*/) {}
    // A tap on a bound touch area; true when the stage took it, instead of its rows and the default.
    virtual bool onTap(const std::string& /*area*/) { return false; }

    rt::Handle clip(const std::string& name) const; // a bound child; empty when not listed
    void fadeIn(const char* name);                  // the enter fade of `charEnter` on that clip
    void setFlag(const char* name);
    void count(const char* name);              // adds 1
    int poseCalls() const { return charStep; } // the pose changes done (from `replayPose` in a replay)

private:
    void bindChild(const stagedef::Child& child);
    void onArea(const std::string& area, const std::function<void()>& fallback);
    void chooseTalk(int charNo);
    bool applies(const stagedef::When& when) const;
    void remark(const char* key);
    void talk(const char* key);
    void playSound(const char* name);
    void playMusic(const stagedef::Step& step);

    const stagedef::StageDef& def;
    std::string className;
    std::map<std::string, rt::Handle> children; // every bound child by name
    std::vector<rt::Handle> own;                // the children of no base slot
    std::map<std::string, int> flags;
    int charStep = 0;          // pose changes done
    std::vector<int> listNext; // per talk list, the talks played
};
