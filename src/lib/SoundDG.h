#pragma once
// A second, static access point to the sound table. Its one operation in use, `regist`, applies the
// stored mute key exactly as `SoundMaster::muteSet` does; `Main` calls both at start-up, in that order.
// It holds nothing, so there is nothing to reset between tests.
class SoundMaster;

class SoundDG {
public:
    SoundDG() = delete;

    static void regist(SoundMaster& soundMaster); // applies the stored key "soundNg"
};
