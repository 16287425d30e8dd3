#pragma once
// One sound of the sound table: its asset, how often one start plays it, its volume, and the state of
// its playback (playing, paused with a position, muted, fading). `MySoundManager` creates one record
// per registered name and owns it for the run; nothing else keeps one.
//
// A record sounds its asset once per start through the manager's `rt::AudioOut` and makes its loops by
// starting again when a play ends. The end of a play is known on the loop's clock from the asset's
// length, so loops, positions and fades are exact in virtual time. "chudan" is the game's word for a
// pause; `chudan_position` is where the last stop left off. Fields keep the game's names.
//
// States: not loaded -> playing (a start) -> ended (last play over, still loaded), stopped (not
// loaded) or paused (not loaded, position kept). A resume begins at the kept position.
#include "runtime/AudioOut.h"
#include "runtime/Loop.h"

#include <memory>
#include <string>
#include <vector>

class MySound {
public:
    // What a record asks of the manager that owns it (`MySoundManager`).
    class Owner {
    public:
        virtual rt::Loop& loop() = 0;
        virtual rt::AudioOut& audio() = 0;
        virtual void uncache(const MySound& sound) = 0; // drops a stopped effect from the cache
        virtual void stopBGM() = 0;                     // stops the current music and forgets it

    protected:
        ~Owner() = default;
    };

    struct Def {
        std::string namae;     // the name it is played by
        std::string asset;     // the library sound it sounds
        rt::Micros length = 0; // length of one play of the asset
        double startTime = 0;  // ms into the asset where a fresh start begins
        int loops = 1;         // plays per start, at least 1
        double defVol = 1;     // registered volume, 0 to 2.5
    };

    MySound(Owner& manager, Def def); // keeps no reference to `def`
    MySound(const MySound&) = delete;
    MySound& operator=(const MySound&) = delete;

    // Playback, as the manager asks for it ------------------------------------------------------
    void start(int fadeMs);      // a fresh start from `startTime` with a fade-in of fadeMs (0: none)
    void _stop();                // stops, keeps the position, drops the asset, leaves the effect cache
    void _chudan();              // pauses a playing record at its position; a fade under way is kept
    void _rePlay();              // resumes a paused record where it stopped, at the fade's volume
    void _stop_fade(int fadeMs); // fades out over fadeMs; with no channel, stops at once
    void fadeStep();             // one step of a fade, keyed on the 100 ms step of the position
    void setOff(bool off);       // mutes (volume 0) or unmutes (registered volume) at once

    // State ---------------------------------------------------------------------------------------
    const std::string& name() const { return namae; }
    const std::string& asset() const { return m_asset; }
    int plays() const { return loops; }           // plays per start
    double volume() const { return defVol; }      // registered volume
    bool playing() const { return playFlg == 1; } // a channel sounds
    bool paused() const { return chudanFlg == 1; }
    bool fading() const { return fadeFlg != 0; }
    bool muted() const { return offFlg == 1; }
    bool loaded() const { return m_loaded; }              // asset held (playing or ended)
    int playsEnded() const { return loop_cnt; }           // since the last stop or fresh start
    rt::Micros lastStart() const { return lastPlayTime; } // loop time of the last start of a play
    rt::Micros position() const;                          // playing position, 0 with no channel

private:
    static constexpr int kFadeStepMs = 100; // a fade moves once per 100 ms of playing

    void _play(int fadeMs);
    double chooseVolume(int fadeMs);
    void setUpFade(int flag, double from, int fadeMs);
    void setChannelVolume(double volume);
    void dropChannel();
    void playEnded();

    Owner& m_manager;    // owner
    std::string m_asset; // library sound
    rt::Micros m_length; // of one play
    std::string namae;   // name
    double startTime;    // ms, where a fresh start begins
    int loops;           // plays per start
    double defVol;       // registered volume

    bool m_loaded = false;                                  // asset held
    rt::AudioOut::Channel m_channel = 0;                    // current play, 0 for none
    double m_volume = 0;                                    // volume of the current play
    rt::Micros m_startedAt = 0;                             // loop time the current play began
    rt::Micros m_offset = 0;                                // where in the asset it began
    rt::Loop::Id m_endTimer = 0;                            // timer of the current play's end
    std::shared_ptr<int> m_life = std::make_shared<int>(0); // end timers die with the record

    int playFlg = 0;               // 1 while a channel plays
    int chudanFlg = 0;             // 1 while paused
    int chudan_position = -1;      // ms at the last stop, -1 before the first
    int rePlayFlg = 0;             // 1 when the next start resumes at chudan_position
    int loop_cnt = 0;              // plays ended since the last stop
    int offFlg = 0;                // 1 while muted
    int fadeFlg = 0;               // 0 none, 1 fading out, 2 fading in
    double fadeVol = 0;            // volume the fade goes from or to
    int fadeLen = 0;               // steps of the fade
    int fadeCnt = 0;               // step reached
    std::vector<double> fadeArray; // volume at each step, 0 to fadeLen
    int nowPos = 0;                // 100 ms step of the position that the fade saw last
    rt::Micros lastPlayTime = 0;   // loop time of the last start of a play
};
