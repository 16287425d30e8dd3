#pragma once
// The sound table: the one place through which the game plays sound, by name. "SE_" names are
// effects, "BGM_" names music. Its constructor registers every sound of the app's library in its
// playback manager `sm`, with each name's volume and plays per start; most names play the library
// sound of the same name, a few aliases ("SE_GET_1" ... "SE_GET_5", "SE_AOGI_1", "SE_AOGI_2",
// "SE_PON_SMALL") play another row's sound with a volume and a playback of their own.
//
// `Main` creates it once at start-up and owns it for the run; right after, it applies the stored mute
// key (`muteSet`). Besides the table and that key it adds nothing: every other operation passes
// straight to `sm`, which says what each does and which are refused while the application is paused.
// `sm` is public because the scene controller releases idle sounds through it at every scene change.
#include "system/MySoundManager.h"

#include <nlohmann/json.hpp>
#include <span>
#include <string>

class SoundMaster {
public:
    // One row of the table: the name played, the library sound it sounds, plays per start, volume.
    struct Row {
        const char* name;
        const char* asset;
        int loops;
        double volume;
    };

    // Registers every row in a new manager built on `setup`. `store` is the save store's `data`
    // object (`MySqlLite::data`), read for the mute key; it must outlive the table.
    SoundMaster(MySoundManager::Setup setup, const nlohmann::json& store);

    static std::span<const Row> effects(); // the 69 effect rows, in registration order
    static std::span<const Row> music();   // the 5 music rows

    void muteSet(); // the stored key "soundNg": 1 mutes music and effects, anything else unmutes

    void playSE(const std::string& name) { sm.playSE(name); }
    void stopSE(const std::string& name) { sm.stopSE(name); }
    void stopSEAll() { sm.stopSEAll(); }
    void chudanSEAll() { sm.chudanSEAll(); }
    void rePlaySEAll() { sm.rePlaySEAll(); }
    void volOffSE() { sm.volOffSE(); }
    void volOnSE() { sm.volOnSE(); }
    void playBGM(const std::string& name) { sm.playBGM(name); }
    void playFadeBGM(const std::string& name, int fadeMs = 1000) { sm.playFadeBGM(name, fadeMs); }
    void stopBGM() { sm.stopBGM(); }
    void stopFadeBGM(int fadeMs = 1000) { sm.stopFadeBGM(fadeMs); }
    void chudanBGM() { sm.chudanBGM(); }
    void rePlayBGM() { sm.rePlayBGM(); }
    void volOffBGM() { sm.volOffBGM(); }
    void volOnBGM() { sm.volOnBGM(); }

    MySoundManager sm; // the playback manager

private:
    const nlohmann::json& m_store; // the save store's values
};
