#pragma once
// A stage clip written as data: the placed children it binds, what each step shows, the characters'
// talk choice, taps that do something else than the default (locked hotspots, doors, remarks),
// drops on the stage, reactions to the value the item view passes on, pose changes, the entering and
// leaving characters and the sounds of a step. `StageDriver` plays a definition over `STAGE_BASE`;
// a stage's own code (its mini-game) goes into the driver's hooks.
//
// A definition is a const C++ table in the stage's own class file (src/stage/STAGE_<TAG>.cpp), so
// the compiler checks its shape, and names are written as they stand in the drawing and the
// scenario table ("_kawaHitAreaMC", "talk_1_2", "boku_talk_3_2", "SE_SURAIDO"); library_lint checks
// every name against the stage's symbol, its scenario block, its item columns and sounds.json, and
// reports the line of the literal. The placed children of the standard kinds, the cast, are bound
// from the drawing by their names and need no listing: a slot is read from the name
// (`_stageItem1MC` item 1, `_kakudai2HitAreaMC` zoom hotspot 2, `_stage1HitAreaMC` stage slot 1,
// `_bokuScenario1MC`, `_char1TalkMC`, `_subItem1MC`, ...). `children` lists the stage's own clips,
// hidden at each step change like the slots, and a cast-like name to bind to another slot.
#include "lib/StageRules.h"

#include <string>
#include <vector>

namespace stagedef {

// The slot a child goes into; `Auto` reads it from the name.
enum class Slot { Auto, Own, Item, Kakudai, Stage };

struct Child {
    const char* name;
    Slot slot = Slot::Auto;
    int no = 0; // item, zoom or stage slot number when `slot` is given
};

// A rule applies while the named flag has the value `is`; no flag: always. A flag counts when rows
// add to it (`counts`), so a row can apply at a count.
struct When {
    const char* flag = nullptr;
    int is = 1;
};

struct Show {
    const char* name;
    double alpha = 1;  // some touch areas show at opacity 0
    bool play = false; // an animation (rain) that plays while shown; every step change stops it first
};

struct Step {
    const char* step; // "scenario_1", "nazotoki" (its first entry), "scenario_2", "scenario_3"
    std::vector<Show> show;
    const char* sound = nullptr; // started when the step begins (loops if the sound does)
    const char* music = nullptr; // faded in when the step begins (a stage's own game has its own)
    bool hush = false;           // before the music, the music playing fades out and every sound stops
};

// The talk a tap on character `charNo` plays: the first rule that applies; then the first talk list
// that applies; none, the base's choice.
struct Talk {
    int charNo;
    const char* talk; // "talk_1_2"
    When when = {};
    const char* sets = nullptr;  // flag set to 1 by the tap
    const char* sound = nullptr; // played at the tap, a frame before the base's "SE_TAP"
};

// Talks of character `charNo` played in turn, one a tap, the last one again and again.
struct TalkList {
    int charNo;
    std::vector<const char*> talks;
    When when = {};
};

// A tap on a bound touch area (an item, a zoom hotspot, a stage slot) that applies `when`: replaces
// the default (item picked up, zoom view opened) unless `alsoDefault`.
struct Tap {
    const char* area;
    When when = {};
    const char* sound = nullptr;
    const char* remark = nullptr; // "boku_talk_2_1"
    const char* toggle = nullptr; // a child whose visibility flips
    const char* sets = nullptr;   // flag set to 1
    int asChar = 0;               // a tap on this character (1 or 2) as well: a second touch area
    bool alsoDefault = false;
    const char* counts = nullptr; // flag the tap adds 1 to
    bool clear = false;           // the tap solves the stage
};

struct Pose {
    const char* name;
    int frame;
};

enum class HitBy { Box, Shape }; // boxes overlap, or the item's point in the drawn shape

// A dragged item released over a target: the first row whose item and target match acts.
struct Drop {
    int item;
    const char* target;
    HitBy by = HitBy::Box;
    const char* talk = nullptr;
    const char* remark = nullptr;
    bool useUp = false;       // the result: true uses the item up
    int gives = 0;            // item given on the next frame, as a tap on a lying item gives it
    Pose pose = {nullptr, 0}; // a clip sent to a frame
    const char* sound = nullptr;
    std::vector<const char*> show = {};
    std::vector<const char*> hide = {};
    const char* sets = nullptr;   // flag set to 1
    const char* counts = nullptr; // flag the drop adds 1 to
    bool clear = false;           // the drop solves the stage
    When when = {};               // the row applies while it holds (a count before this drop)
};

// What a call of `changeChar` does besides its poses: a sound, the music faded out, every sound stopped.
struct PoseCue {
    int call; // 1: the first call
    const char* sound = nullptr;
    int fadeMusic = 0;           // ms; 0: the music plays on
    const char* show = nullptr;  // a clip shown (a black-out)
    const char* hide = nullptr;  // and one hidden
    const char* music = nullptr; // music faded in over `musicFadeIn` ms
    int musicFadeIn = 0;
    bool stopSounds = false; // every sound effect stopped first, a looping one too
};

// What `changeBehavior` does with a value; `once` names a flag that must be 0 and becomes 1.
struct Value {
    int value;
    const char* once = nullptr;
    std::vector<const char*> hide = {};
    std::vector<const char*> show = {};
    const char* move = nullptr; // moved onto the position of `to`
    const char* to = nullptr;
    Pose pose = {nullptr, 0}; // a clip sent to a frame
};

struct StageDef {
    const char* tag;                     // "ZARIGANI": class STAGE_ZARIGANI, symbol STAGE_ZARIGANI
    const char* file;                    // __FILE__, where lint reports the lines of wrong names
    std::vector<Child> children = {};    // the stage's own; the cast comes from the drawing
    std::vector<const char*> flags = {}; // the stage's own flags, 0 at start
    std::vector<Step> steps = {};
    std::vector<Talk> talks = {};
    std::vector<TalkList> talkLists = {};
    std::vector<Tap> taps = {};
    std::vector<Drop> drops = {};
    std::vector<Value> values = {};
    const char* valueFlag = nullptr;           // the flag that holds the last value `changeBehavior` got
    std::vector<std::vector<Pose>> poses = {}; // one list per call of `changeChar`
    std::vector<PoseCue> poseCues = {};
    int replayPose = 0;                      // the first call played by a replay of the after-story
    bool repeatLastPose = false;             // calls past the list repeat its last entry
    const char* enter = nullptr;             // the clip `charEnter` fades in
    const char* exit = nullptr;              // the clip `kyakuExit` fades out
    std::vector<const char*> leaveFade = {}; // faded by `section2_Exit` with the base's clips
    bool onlyLeaveFade = false;              // the base's clips stay as they are; only `leaveFade`
    StageRules::Row rules = {};              // what the shared scene and the item view do differently for it
};

// "talk_1_2" -> {1, 2}; "boku_talk_3_2" -> {3, 2}; {0, 0} when the key is not of that form.
struct KeyNumbers {
    int a = 0, b = 0;
};
KeyNumbers talkNumbers(const std::string& key);
KeyNumbers remarkNumbers(const std::string& key);

} // namespace stagedef
