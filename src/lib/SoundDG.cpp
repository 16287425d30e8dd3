/*
 * Forwards to the sound table, which reads the mute key itself.
 */
#include "lib/SoundDG.h"

#include "lib/SoundMaster.h"

void SoundDG::regist(SoundMaster& soundMaster) {
    soundMaster.muteSet();
}
