#pragma once
// What the tables ask of the play state: to take in the stage rows when the tables first read them,
// and the states that the extra-story opening rule reads and moves. `Pro` is the one play state; the
// tables see only this, so that the play state includes the tables and not the other way round.
class PlayStateLink {
public:
    virtual void addToPlayData() = 0;
    virtual int getAddStatFlg(int addNo) const = 0;
    virtual void changeAddStat(int addNo, int state) = 0;
    virtual int getDogaScenarioKaihoFlg(int stageNo) const = 0;

protected:
    ~PlayStateLink() = default;
};
