#pragma once
// The fixture of the stage definition tests: stages made by name from the game's library, started and
// sent to their puzzle step (or the after-story), and zoom views placed where the item view shows
// them, all touched on the stage root as the game scene would.
#include "StageTestBase.h"
#include "kakudaiItem/ZoomDriver.h"
#include "lib/Pro.h"
#include "mc/SwipeItemMC.h"
#include "stage/StageDriver.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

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
    // A child of `root` by its path of names ("_suikawariMC/_playerMC").
    static rt::Node& byPath(rt::Node& root, const std::string& path) {
        rt::Node* n = &root;
        std::istringstream names(path);
        for (std::string name; n && std::getline(names, name, '/');)
            n = n->childByName(name);
        EXPECT_TRUE(n) << path;
        return n ? *n : root;
    }
    // One call of `changeChar` and the clip it should have sent to a frame.
    struct PoseCall {
        const char* clip;
        int frame;
    };
    // Calls `changeChar` once a row and checks each row's clip stands on its frame.
    static void expectPoses(StageDriver& s, const std::vector<PoseCall>& calls) {
        for (const PoseCall& p : calls) {
            s.changeChar();
            EXPECT_EQ(dynamic_cast<rt::Clip&>(at(s, p.clip)).currentFrame(), p.frame) << p.clip;
        }
    }
    static std::string takeRemark(STAGE_BASE& s) { return std::exchange(s.changeStepBokuTag, ""); }
    static std::string takeRemark(KakudaiBaseMC& v) {
        std::string tag = v.getChangeStepBokuTag();
        v.setChangeStepBokuTag("");
        return tag;
    }
    static std::string takeTalk(STAGE_BASE& s) { return std::exchange(s.changeStep1Tag, ""); }

    std::shared_ptr<SwipeItemMC> swipe = SwipeItemMC::create(h.game().library(), h.game().registryContext());
};
