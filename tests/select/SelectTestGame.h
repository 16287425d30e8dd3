#pragma once
// The selection tests' game: the harness with helpers to set stage states the way play does (one
// step at a time), to enter the selection from the title, and to read the frames back.
#include "SelectScene.h"
#include "Tables.h"
#include "harness/Harness.h"
#include "harness/SelectionPlayer.h"
#include "lib/Pro.h"
#include "runtime/Picture.h"
#include "system/SceneController.h"

#include <string>

class SelectTestGame {
public:
    explicit SelectTestGame(HarnessDef def = {}) : h(def), sel(h) {}

    bool reach(const std::string& cls) { return h.reach(cls); }
    void setState(int stageNo, int state) {
        for (int s = h.game().pro->getStageStatFlg(stageNo) + 1; s <= state; ++s)
            h.game().pro->changeStageStat(stageNo, s);
    }
    // From the title; returns on the frame the selection starts, before its page has opened.
    bool enter() {
        if (!reach("TitleScene")) return false;
        h.game().sceneController->toScene("SelectScene");
        return h.until([&] { return h.find("SelectScene") != nullptr && sel.scene(); }, 240) &&
               h.until([&] { return h.game().sceneController->getStartSceneClass() == "SelectScene"; }, 240);
    }
    SelectScene& scene() { return *sel.scene(); }
    std::string box(int stageNo) { return SelectionPlayer::framePath(stageNo) + "/_dialogMC/_stageSamuneMC"; }
    std::string topPicture(int stageNo) {
        const rt::Node& b = h.at(box(stageNo));
        const auto* picture = dynamic_cast<const rt::Picture*>(b.childAt(b.numChildren() - 1));
        return picture ? picture->pictureName() : "";
    }
    int count(const std::string& sound, const char* what = " start ") const {
        int n = 0;
        for (const auto& line : h.audio())
            n += line.find(what) != std::string::npos && line.find(" " + sound + " ") != std::string::npos;
        return n;
    }

    Harness h;
    SelectionPlayer sel;
};
