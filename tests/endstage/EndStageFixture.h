#pragma once
// Shared set-up of the end-of-stage tests: the whole game built headless, stage 1 (TOMATO) selected,
// pop-ups placed on the stage root with their frame step run on every tick after the frame advance
// (as the game scene runs them), and touches on nodes.
#include "Main.h"
#include "Tables.h"
#include "harness/Harness.h"
#include "jp/tarnwillow/VideoRewardMax.h"
#include "lib/Pro.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

class EndStageFixture : public ::testing::Test {
protected:
    EndStageFixture() {
        h.game()._tables->loadStageData();
        h.game().pro->setSelectStageNo(1);
    }

    // Adds the pop-up on top of the stage, sets it up and runs `step` every tick; then waits out the
    // buttons' 100 ms filter.
    template <class Pop, class Step> std::shared_ptr<Pop> place(std::shared_ptr<Pop> pop, Step step) {
        h.stage().addChild(pop);
        pop->init();
        h.loop().onTick([weak = std::weak_ptr<Pop>(pop), step] {
            if (auto p = weak.lock()) step(*p);
        });
        h.frames(3);
        return pop;
    }

    // The harness's click and sound count, under the names these tests use.
    void tapOn(const rt::Node& node) { h.click(node); }
    int countSound(const std::string& name) const { return h.soundStarts(name); }

    VideoRewardMax& video() const { return dynamic_cast<VideoRewardMax&>(*h.game().videoRewards); }
    VideoScript& videos() const { return h.videos(); }

    Harness h;
};
