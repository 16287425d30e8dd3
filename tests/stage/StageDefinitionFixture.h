#pragma once
// The fixture of the stage definition tests: stages made by name from the game's library, started and
// sent to their puzzle step (or the after-story), and zoom views placed where the item view shows
// them, all touched on the stage root as the game scene would.
#include "StageTestBase.h"
#include "kakudaiItem/ZoomDriver.h"
#include "lib/Pro.h"
#include "mc/SwipeItemMC.h"
#include "stage/StageDriver.h"

#include <utility>

class StageDefinitionsTest : public StageTestBase {
protected:
    std::shared_ptr<StageDriver> stage(const std::string& tag, int stageNo, bool after = false) {
        h.frames(2);
        h.game().pro->setSelectStageNo(stageNo);
        auto clip = std::dynamic_pointer_cast<StageDriver>(
            h.game().registry().createBuilt("STAGE_" + tag, h.game().library(), h.game().registryContext()));
        EXPECT_TRUE(clip);
        h.stage().addChild(clip);
        clip->_start(after);
        clip->chengeStep(after ? "scenario_3" : "nazotoki");
        h.stage().addChild(swipe);
        swipe->setVisible(true);
        return clip;
    }
    template <class View = ZoomDriver> std::shared_ptr<View> view(const std::string& name) {
        auto v = std::dynamic_pointer_cast<View>(
            h.game().registry().createBuilt(name, h.game().library(), h.game().registryContext()));
        EXPECT_TRUE(v);
        v->setPosition({320, 550});
        h.stage().addChild(v);
        return v;
    }
    static rt::Node& at(rt::Node& clip, const std::string& name) { return *clip.childByName(name); }
    static std::string takeRemark(STAGE_BASE& s) { return std::exchange(s.changeStepBokuTag, ""); }
    static std::string takeTalk(STAGE_BASE& s) { return std::exchange(s.changeStep1Tag, ""); }

    std::shared_ptr<SwipeItemMC> swipe = SwipeItemMC::create(h.game().library(), h.game().registryContext());
};
