#pragma once
// A zoom view written as data, played by `ZoomDriver`: the rows of the simple families of views.
//   pickup views      taps on the things to take: an item gained, the thing hidden, a flag set
//   item-use views    drops of the right item on a target: the drawing changes, maybe the clear
//   navigation/tap    taps that open another view of the stage or step the view's frames
//   picture views     a parent to go back to and nothing else
// A row applies while its condition holds (a field's value and the frame the view stands on); the
// first row that applies to a tap or a drop acts. Names are written as they stand in the drawing and
// the scenario table; library_lint checks them with the stage definitions and reports their line.
#include <vector>

namespace zoomdef {

struct When {
    const char* field = nullptr; // the view's own field must have the value `is`
    int is = 0;
    int frame = 0; // the view must stand on this frame; 0 = any
};

struct Then {
    const char* sound = nullptr;
    int frame = 0;                // go to this frame and stop
    bool nextFrame = false;       // go to the next frame and stop; after the drawing's last, the first
    const char* remark = nullptr; // "boku_talk_1_1"
    int gain = 0;                 // item gained
    int open = 0;                 // zoom view of the same stage asked for
    int insect = 0;               // insect caught: into the insect cage (`itemOpenFlg`), the view reached
    const char* set = nullptr;    // a field set to `value`
    int value = 1;
    std::vector<const char*> hide = {};
    std::vector<const char*> show = {};
    bool clear = false; // the stage is solved
};

struct Tap {
    const char* area; // a child, or nullptr for the whole view
    When when = {};
    Then then = {};
};

struct Drop {
    int item;
    const char* target; // a child, or nullptr for the whole view; the boxes overlap
    When when = {};
    Then then = {};
    bool useUp = true; // the result: false sends the item back to its slot
};

struct Open {
    When when = {};
    Then then = {};
};

struct ZoomDef {
    const char* name;                     // "YUKATA_KAKUDAI_2_MC": the class and its symbol
    const char* file;                     // __FILE__
    int parent = 0;                       // the view the back button returns to; 0 = none
    std::vector<const char*> fields = {}; // the view's own integers, 0 at start
    const char* stageValue = nullptr;     // the field the item view passes to the stage clip
    std::vector<const char*> hidden = {}; // children hidden at start
    std::vector<Tap> taps = {};
    std::vector<Drop> drops = {};
    std::vector<Open> opens = {}; // at every forward entry (`open`)
};

} // namespace zoomdef
