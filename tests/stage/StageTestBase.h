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

    // The harness's click and sound count, under the names these tests use.
    void tapOn(const rt::Node& node) { h.click(node); }
    int countSound(const std::string& name) const { return h.soundStarts(name); }

    Harness h;
    rt::Library fixtures;
};
