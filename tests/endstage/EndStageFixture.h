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

    // Down and up at the centre of `node`'s stage box, a frame after each, and one more for the
    // handler that the touch manager defers by 1 ms.
    void tapOn(const rt::Node& node) {
        h.tap(node);
        h.frames(1);
    }

    int countSound(const std::string& name) const {
        int n = 0;
        for (const auto& line : h.audio())
            if (line.find("start") != std::string::npos && line.find(name) != std::string::npos) ++n;
        return n;
    }

    VideoRewardMax& video() const { return dynamic_cast<VideoRewardMax&>(*h.game().videoRewards); }
    VideoScript& videos() const { return h.videos(); }

    Harness h;
};
