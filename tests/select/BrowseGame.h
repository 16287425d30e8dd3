#pragma once
// The selection's browsing screens as a player reaches them: the character list, its profile, the
// extra-story list and its conditions, opened by touches, with helpers that set the states of
// characters and extra stories the way play moves them (one step at a time).
#include "SelectTestGame.h"
#include "pop/AddPop.h"
#include "pop/CharSelectPop.h"
#include "pop/CondiPop.h"
#include "pop/ProfilePop_1.h"

#include <string>

class BrowseGame : public SelectTestGame {
public:
    static constexpr const char* CHARS = "SelectScene/_charSelectPop/_dialogMC/";
    static constexpr const char* PROFILE = "SelectScene/_profilePop/_dialogMC/";
    static constexpr const char* ADD = "SelectScene/_addPop/_dialogMC/";
    static constexpr const char* CONDI = "SelectScene/_condiPop/_dialogMC/";
    static constexpr int OPEN_FRAMES = 12; // past a pop-up's opening

    explicit BrowseGame(HarnessDef def = {}) : SelectTestGame(std::move(def)) {}

    // The selection idle on page 5, so that no arrival animation moves the states a case sets.
    bool enterIdle() {
        if (!reach("TitleScene")) return false;
        h.game().pro->setSelectStageNo(20);
        return enter() && sel.waitIdle();
    }
    void setChar(int charNo, int state) {
        for (int s = h.game().pro->getCharStatFlg(charNo) + 1; s <= state; ++s)
            h.game().pro->changeCharStat(charNo, s);
    }
    void setAdd(int addNo, int state) {
        for (int s = h.game().pro->getAddStatFlg(addNo) + 1; s <= state; ++s)
            h.game().pro->changeAddStat(addNo, s);
    }
    void tapOpen(const std::string& path) {
        h.tap(path);
        h.frames(OPEN_FRAMES);
    }
    void openChars() { tapOpen("SelectScene/_charSelectBtn"); }
    void openAdd() { tapOpen("SelectScene/_addBtn"); }
    CharSelectPop& chars() const { return dynamic_cast<CharSelectPop&>(h.at("SelectScene/_charSelectPop")); }
    ProfilePop_1& profile() const { return dynamic_cast<ProfilePop_1&>(h.at("SelectScene/_profilePop")); }
    AddPop& add() const { return dynamic_cast<AddPop&>(h.at("SelectScene/_addPop")); }
    CondiPop& condi() const { return dynamic_cast<CondiPop&>(h.at("SelectScene/_condiPop")); }
    std::string listFrame(int page, int waku) const {
        return std::string(CHARS) + "_charPage" + std::to_string(page) + "/_charWaku" + std::to_string(waku) +
               "MC";
    }
    std::string addBox(int page, int box) const {
        return std::string(ADD) + "_addPage" + std::to_string(page) + "/_waku" + std::to_string(box) + "MC";
    }
    std::string place(int slot) const {
        return std::string(CHARS) + "_charKankeiMC/_zoomMC/_charWaku" + std::to_string(slot) + "MC";
    }
    std::string profileRow(int n) const {
        return std::string(PROFILE) + "_containerMC/_stage" + std::to_string(n) + "Btn";
    }
};
