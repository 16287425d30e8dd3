#pragma once
// The playback manager: plays the sounds that the sound table registers, one `MySound` record per name,
// in two tables kept apart, effects (SE) and background music (BGM). It plays at most one piece of
// music at a time (`nowBGM`), fades music in and out in steps of 100 ms of playing, keeps at most five
// effects loaded (the effect cache), pauses and resumes everything at its position, mutes by volume 0
// and, at every scene change, releases what is not playing.
//
// `SoundMaster` creates it and owns it for the run as `sm`. It takes its loop, backend, sound bank and
// the application's pause state by reference; they must outlive it. While the application is paused
// every play, stop, fade and mute is refused (does nothing, queues nothing); the pausing calls
// `chudanBGM` and `chudanSEAll` are not. A name that is not registered, the empty one included, makes
// every call that takes a name do nothing, silently.
//
// Fades run on the loop's tick: once per tick at most, and only when the playing position has reached a
// new 100 ms step, so a fade of 1000 ms takes 10 steps of playing whatever the frame rate.
#include "runtime/AudioOut.h"
#include "runtime/Loop.h"
#include "runtime/SoundBank.h"
#include "system/MySound.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class MySoundManager final : public MySound::Owner {
public:
    // What the manager plays through; every reference must outlive the manager.
    struct Setup {
        rt::Loop& loop;                  // clock, timers and the tick the fades run on
        rt::AudioOut& audio;             // the backend that sounds
        const rt::SoundBank& bank;       // asset lengths
        std::function<bool()> appPaused; // true while the application is paused (`chudanFlg` of `Main`)
    };

    // Volumes, gains on an asset's own level; the number is the percentage.
    static constexpr double VOLME_0 = 0.0, VOLME_10 = 0.1, VOLME_20 = 0.2, VOLME_30 = 0.3, VOLME_40 = 0.4,
                            VOLME_50 = 0.5, VOLME_60 = 0.6, VOLME_70 = 0.7, VOLME_80 = 0.8, VOLME_90 = 0.9,
                            VOLME_100 = 1.0, VOLME_110 = 1.1, VOLME_120 = 1.2, VOLME_130 = 1.3,
                            VOLME_140 = 1.4, VOLME_150 = 1.5, VOLME_160 = 1.6, VOLME_170 = 1.7,
                            VOLME_180 = 1.8, VOLME_190 = 1.9, VOLME_200 = 2.0, VOLME_210 = 2.1,
                            VOLME_220 = 2.2, VOLME_230 = 2.3, VOLME_240 = 2.4, VOLME_250 = 2.5;
    static constexpr int cacheSEMax = 5; // effects kept loaded by playSE

    explicit MySoundManager(Setup setup);
    MySoundManager(const MySoundManager&) = delete;
    MySoundManager& operator=(const MySoundManager&) = delete;

    // Registration (never refused). An empty or taken name is ignored; a volume is kept within 0 to
    // 2.5 and a play count of at least 1. An asset missing from the bank is reported and not registered.
    void addSE(const std::string& name, const std::string& asset, double startTime, int loops, double volume);
    void addBGM(const std::string& name, const std::string& asset, double startTime, int loops,
                double volume);

    // Music ---------------------------------------------------------------------------------------
    void playBGM(const std::string& name);                        // the current name again: nothing
    void playFadeBGM(const std::string& name, int fadeMs = 1000); // as playBGM, fading in
    void stopBGM() override;                                      // stops it and clears nowBGM
    void stopFadeBGM(int fadeMs = 1000);                          // fades out, then stops and clears nowBGM
    void chudanBGM();                                             // pauses the playing music, stops the rest
    void rePlayBGM();                                             // resumes the current music if it is paused
    void volOffBGM();
    void volOnBGM();

    // Effects -------------------------------------------------------------------------------------
    void playSE(const std::string& name); // from the beginning, even if playing; updates the cache
    void stopSE(const std::string& name);
    void stopSEAll();
    void chudanSEAll(); // pauses the playing effects, stops the rest
    void rePlaySEAll(); // resumes every paused effect
    void volOffSE();
    void volOnSE();

    void no_play_del_all(); // stops every record of both kinds that is not playing

    // State ---------------------------------------------------------------------------------------
    const std::string& currentBGM() const { return nowBGM; } // empty for none
    const MySound* findSE(const std::string& name) const;    // null when not registered
    const MySound* findBGM(const std::string& name) const;
    std::size_t countSE() const { return mySoundSEArr.size(); }
    std::size_t countBGM() const { return mySoundBGMArr.size(); }
    std::vector<std::string> cachedSE() const; // names in the effect cache, oldest entry first

    // For the records ----------------------------------------------------------------------------
    rt::Loop& loop() override { return m_loop; }
    rt::AudioOut& audio() override { return m_audio; }
    void uncache(const MySound& sound) override;

private:
    using Table = std::vector<std::unique_ptr<MySound>>; // in registration order

    bool refused() const { return m_appPaused && m_appPaused(); }
    void add(Table& table, const std::string& name, const std::string& asset, double startTime, int loops,
             double volume);
    void startBGM(const std::string& name, int fadeMs);
    void cacheSE(MySound& sound);
    void setOff(Table& table, bool off);
    void pauseAll(Table& table);
    void onTick();
    static MySound* find(const Table& table, const std::string& name);

    rt::Loop& m_loop;                                       // clock and tick
    rt::AudioOut& m_audio;                                  // backend
    const rt::SoundBank& m_bank;                            // asset lengths
    std::function<bool()> m_appPaused;                      // the application's pause state
    Table mySoundSEArr;                                     // effect records
    Table mySoundBGMArr;                                    // music records
    std::string nowBGM;                                     // current music, empty for none
    std::vector<MySound*> cacheSEArray;                     // effects started by playSE and not stopped since
    std::shared_ptr<int> m_life = std::make_shared<int>(0); // the tick hook dies with the manager
};
