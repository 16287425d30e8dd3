#pragma once
// Shared set-up of the effect clip tests: the clips' own drawn symbols (assets/library/mc/Item*.json
// of the effect clips) in a library of their own, a stage on the virtual clock at 24 fps whose ticks
// advance the clips and then call the owner's step, and scripted random draws.
#include "lib/MyUtil.h"
#include "runtime/Library.h"
#include "runtime/Loop.h"
#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

class EffectFixture : public ::testing::Test {
protected:
    static constexpr int FPS = 24;

    EffectFixture() : library(loadLibrary()) {}
    ~EffectFixture() override { MyUtil::setRandomSource(nullptr); }

    // Puts `clip` on the stage; each tick then calls `step` after the frame advance, as an owner's
    // frame loop does.
    void own(std::shared_ptr<rt::Node> clip, std::function<void()> step) {
        stage->addChild(std::move(clip));
        loop.onTick(std::move(step));
    }

    // The next draws of MyUtil::xGetRandom give these values, each from its own inclusive range.
    struct Draw {
        int value, min, max;
    };
    void scriptDraws(std::initializer_list<Draw> draws) {
        auto queue = std::make_shared<std::deque<double>>();
        for (const Draw& d : draws)
            queue->push_back((d.value - d.min + 0.5) / (d.max - d.min + 1));
        MyUtil::setRandomSource([queue] {
            if (queue->empty()) return 0.0;
            const double r = queue->front();
            queue->pop_front();
            return r;
        });
    }

    rt::Loop loop{FPS};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(loop);
    rt::Library library;

private:
    static rt::Library loadLibrary() {
        std::map<std::string, std::string> files;
        for (const char* name :
             {"ItemAwaBubble", "ItemAwaMC", "ItemFoodPiece", "ItemFoodAnim", "ItemFoodSmoke", "ItemFoodMC",
              "ItemHotaruLight", "ItemHotaruMC", "ItemStarShine", "ItemStarMC", "ItemTaneMC"}) {
            const std::string path = std::string("mc/") + name + ".json";
            std::ifstream in(std::string(HINATA_ASSETS) + "/library/" + path);
            std::ostringstream text;
            text << in.rdbuf();
            files[path] = text.str();
        }
        return rt::Library::fromTexts(files, "", "");
    }
};
