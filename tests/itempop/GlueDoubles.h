#pragma once
// Test doubles for the views that the item view's per-stage glue reads and calls, so that every row of
// the glue is tested before its views land. `GlueView` is a fixture view that also answers each role
// interface of src/kakudaiItem (stage value, preparation state, pinball and its gate, restart, book
// holder and report, insect cage, light view, live tap) from fields the test sets, and counts the calls
// it gets. `GlueDoubles` stands it in for a class name of the game's registry for one fixture, in place
// of the class that landed or before it lands.
//
//     GlueDoubles doubles(f);
//     doubles.add("YOYO", 1).pinBallJunbiFlg = 1; // built when the item view first asks for it
#include "FixtureView.h"
#include "ItemPopFixture.h"
#include "kakudaiItem/KakudaiBookHolder.h"
#include "kakudaiItem/KakudaiBookReport.h"
#include "kakudaiItem/KakudaiInsectCage.h"
#include "kakudaiItem/KakudaiKingyoJunbi.h"
#include "kakudaiItem/KakudaiLightView.h"
#include "kakudaiItem/KakudaiLiveTap.h"
#include "kakudaiItem/KakudaiPinball.h"
#include "kakudaiItem/KakudaiPinballGate.h"
#include "kakudaiItem/KakudaiRestart.h"
#include "kakudaiItem/KakudaiStageValue.h"

#include <map>
#include <memory>
#include <string>

class GlueView : public FixtureView,
                 public KakudaiStageValue,
                 public KakudaiKingyoJunbi,
                 public KakudaiPinball,
                 public KakudaiPinballGate,
                 public KakudaiRestart,
                 public KakudaiBookHolder,
                 public KakudaiBookReport,
                 public KakudaiInsectCage,
                 public KakudaiLightView,
                 public KakudaiLiveTap {
public:
    using FixtureView::FixtureView;
    const char* kind() const override { return "GlueView"; }

    int stageValue() const override { return value; }
    int getKingyoJunbiFlg() const override { return kingyoJunbiFlg; }
    void setKingyoJunbiFlg(int flg) override { kingyoJunbiFlg = flg; }
    void changeStepTaiki() override { ++taikis; }
    int getYoyoJunbiFlg() const override { return yoyoJunbiFlg; }
    void setYoyoJunbiFlg(int flg) override { yoyoJunbiFlg = flg; }
    int getPinBallJunbiFlg() const override { return pinBallJunbiFlg; }
    void setPinBallJunbiFlg(int flg) override { pinBallJunbiFlg = flg; }
    void restartStep() override { ++restarts; }
    void changeBookVisible() override { ++bookHides; }
    int getBookFlg() const override { return bookFlg; }
    void setBookFlg(int flg) override { bookFlg = flg; }
    void setMushi(int no) override { mushi = no; }
    void setLightFlg(int flg) override { lightFlg = flg; }
    int onLiveTap() override { return ++liveTaps, liveTapResult; }
    void raiseItemOpen(int no) { itemOpenFlg = no; }
    void raiseClose() { kakudaiCloseFlg = 1; }

    int value = 0;
    int kingyoJunbiFlg = 0, yoyoJunbiFlg = 0, pinBallJunbiFlg = 0, bookFlg = 0, lightFlg = 0, mushi = 0;
    int liveTapResult = 0;
    int taikis = 0, restarts = 0, bookHides = 0, liveTaps = 0;
};

class GlueDoubles {
public:
    explicit GlueDoubles(ItemPopFixture& f) : fixture(f) {}

    // Zoom view `no` of `tag` (parent `parent`), or the live item clip `className`; the double lives
    // from the item view's first request and takes the values set here before it.
    GlueView& add(const std::string& tag, int no, int parent = 0);
    GlueView& addLive(const std::string& className);
    GlueView& made(const std::string& tag, int no) const; // the double added for view `no`
    bool built(const std::string& tag, int no) const;     // the item view has asked for it

private:
    GlueView& standIn(const std::string& className, int parent);

    ItemPopFixture& fixture;
    std::map<std::string, std::shared_ptr<GlueView>> views; // by class name, made at `add`
    std::map<std::string, bool> builtNames;
};
