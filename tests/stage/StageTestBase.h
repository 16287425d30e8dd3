#pragma once
// Shared set-up of the stage-play tests: the whole game built headless (for the managers the clips
// use), the test library of tests/data/stage/library, and touches on nodes added to the stage root.
#include "harness/Harness.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

class StageTestBase : public ::testing::Test {
protected:
    StageTestBase()
        : fixtures(rt::Library::load({HINATA_TEST_DATA "/stage/library",
                                      HINATA_ASSETS "/pictures/pictures.json", &h.game().registry()})) {}

    // Down and up at the centre of `node`'s stage box, a frame after each, and one more for the handler
    // that the touch manager defers by 1 ms.
    void tapOn(const rt::Node& node) {
        h.tap(node);
        h.frames(1);
    }

    int countSound(const std::string& name) const {
        int n = 0;
        for (const auto& line : h.audio())
            if (line.find(name) != std::string::npos) ++n;
        return n;
    }

    Harness h;
    rt::Library fixtures;
};
