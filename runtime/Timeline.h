#pragma once
// The frames of a drawn symbol as plain data: how many frames, their labels, the frames that stop the
// timeline, the cue of each frame, which drawing (look) shows on which frame, and the keyframed tracks
// of named children. One Timeline is built by the library per symbol and shared, read-only, by every
// clip of that symbol (std::shared_ptr<const Timeline>). Frames are 1-based everywhere.
//
// Tracks: a track animates one property of one named child. Between two keys the value is linear in
// the frame number; before the first key it holds the first value, after the last key the last value.
// Visible is never interpolated: it takes the value of the latest key at or before the frame.
#include "runtime/NodeProperty.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace rt {

struct Timeline {
    struct Key {
        int frame = 1;    // 1-based
        double value = 0; // in the property's units (see NodeProperty)

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Track {
        std::string child; // name of the child it animates
        NodeProperty property = NodeProperty::X;
        std::vector<Key> keys; // sorted by frame, at least one

        double valueAt(int frame) const; // as described above

        friend bool operator==(const Track&, const Track&) = default;
    };

    int frames = 1;                    // total frames, >= 1
    std::map<std::string, int> labels; // label -> frame
    std::set<int> stops;               // frames whose entry stops the timeline
    std::map<int, std::string> cues;   // frame -> cue name, given to the clip's cue handler
    std::vector<int> looks;            // per frame (index frame - 1): look index, -1 for none;
                                       // empty means look 0 on every frame
    std::vector<Track> tracks;         // child animations

    int lookOfFrame(int frame) const;                 // look index shown on that frame, -1 for none
    int frameOfLabel(const std::string& label) const; // 0 if there is no such label
    // The label of the frame or, if it has none, of the nearest labelled frame before it; "" if none.
    const std::string& labelAt(int frame) const;

    friend bool operator==(const Timeline&, const Timeline&) = default;
};

} // namespace rt
