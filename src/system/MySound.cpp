/*
 * Sounds one asset on the manager's audio output and counts its plays with a timer on the loop.
 * `start`, `_rePlay` and `playEnded` all go through `_play`, which replaces the channel, chooses
 * the volume and sets the timer for the end. A pause is a `_stop` after which the fade is put
 * back, so `_rePlay` can go on from both. `setUpFade` tables the volumes of a fade, and `fadeStep`
 * walks through them.
 */
#include "system/MySound.h"

#include <algorithm>
#include <cmath>

MySound::MySound(Owner& manager, Def def)
    : m_manager(manager), m_asset(std::move(def.asset)), m_length(def.length), namae(std::move(def.namae)),
      startTime(def.startTime), loops(def.loops), defVol(def.defVol) {}

rt::Micros MySound::position() const {
    if (m_channel == 0) return 0;
    // Started at 10,000,000 from offset 2,000,000, the position at 10,500,000 is 2,500,000. The
    // limit holds it at the asset's end if the end timer runs late.
    return std::min(m_length, m_offset + m_manager.loop().now() - m_startedAt);
}

void MySound::start(int fadeMs) {
    // Each start plays the full count afresh; a pause left behind by a stopped run does not survive it.
    loop_cnt = 0;
    chudanFlg = 0;
    _play(fadeMs);
}

void MySound::_play(int fadeMs) {
    m_loaded = true;
    dropChannel();
    const double volume = chooseVolume(fadeMs);
    const rt::Micros offset =
        rePlayFlg == 1 ? rt::Micros{1000} * chudan_position : std::llround(startTime * 1000.0);
    rt::Loop& loop = m_manager.loop();
    m_channel = m_manager.audio().start(m_asset, offset, volume);
    m_volume = volume;
    m_startedAt = loop.now();
    // Limited to the length so that the timer's delay below cannot be negative; a start beyond the
    // end finishes with a delay of 0.
    m_offset = std::min(offset, m_length);
    m_endTimer = loop.after(
        m_length - m_offset, [this] { playEnded(); }, m_life);
    playFlg = 1;
    rePlayFlg = 0;
    lastPlayTime = loop.now();
}

double MySound::chooseVolume(int fadeMs) {
    if (offFlg == 1) return 0;
    if (rePlayFlg != 1) nowPos = 0;
    // A fade-in shorter than one step has no steps to climb: it starts at full volume instead.
    if (fadeMs >= kFadeStepMs) {
        setUpFade(2, defVol, fadeMs);
        return 0;
    }
    // A loop or a resume during a fade comes here and takes the volume of the step already
    // reached.
    if (fadeFlg != 0) return fadeArray[static_cast<std::size_t>(fadeCnt)];
    return defVol;
}

// Needs fadeMs of at least one step, which both callers check. From 0.8 over 400 ms, a fade-out
// has 4 steps and the table 0.8, 0.6, 0.4, 0.2, 0; 250 ms gives 2 steps.
void MySound::setUpFade(int flag, double from, int fadeMs) {
    fadeFlg = flag;
    fadeCnt = 0;
    fadeVol = from;
    fadeLen = fadeMs / kFadeStepMs;
    fadeArray.assign(static_cast<std::size_t>(fadeLen) + 1, 0.0);
    for (int i = 0; i <= fadeLen; ++i) {
        const double share = fadeVol / fadeLen * i;
        fadeArray[static_cast<std::size_t>(i)] =
            flag == 2 ? std::min(fadeVol, share) : std::max(0.0, fadeVol - share);
    }
}

void MySound::playEnded() {
    m_channel = 0; // the play ended by itself: nothing left to stop
    m_endTimer = 0;
    ++loop_cnt;
    if (loop_cnt >= loops) {
        playFlg = 0;
        return;
    }
    _play(0);
}

void MySound::dropChannel() {
    if (m_channel == 0) return;
    m_manager.audio().stop(m_channel);
    m_manager.loop().cancel(m_endTimer);
    m_channel = 0;
    m_endTimer = 0;
}

void MySound::_stop() {
    playFlg = 0;
    chudanFlg = 0;
    loop_cnt = 0;
    fadeFlg = 0;
    // Read before the channel is dropped, since `position` is 0 without one. With no channel the
    // earlier value stays.
    if (m_channel != 0) chudan_position = static_cast<int>(position() / 1000);
    dropChannel();
    m_loaded = false;
    m_manager.uncache(*this);
}

void MySound::_chudan() {
    if (playFlg != 1) return;
    const int fade = fadeFlg;
    _stop();
    // Set only now, because `_stop` clears both flags.
    chudanFlg = 1;
    fadeFlg = fade;
}

void MySound::_rePlay() {
    if (chudanFlg != 1) return;
    chudanFlg = 0;
    if (chudan_position >= 0) rePlayFlg = 1;
    _play(0);
}

void MySound::_stop_fade(int fadeMs) {
    if (m_channel == 0) {
        _stop();
        return;
    }
    // A fade-out shorter than one step would divide by zero steps: the music stops at once instead.
    if (fadeMs < kFadeStepMs) {
        m_manager.stopBGM();
        return;
    }
    setUpFade(1, m_volume, fadeMs);
}

void MySound::fadeStep() {
    if (playFlg != 1 || fadeFlg == 0) return;
    // Rounds up: 100,000 gives step 1 and 100,001 gives step 2.
    const auto step = static_cast<int>((position() + kFadeStepMs * 1000 - 1) / (kFadeStepMs * 1000));
    if (step == nowPos) return;
    if (offFlg == 1) {
        if (m_volume != 0) setChannelVolume(0); // a muted fade stands still
        return;
    }
    nowPos = step;
    ++fadeCnt;
    if (fadeCnt >= fadeLen) {
        if (fadeFlg == 1) {
            // Ends through the manager, so that `nowBGM` is cleared along with the stop.
            m_manager.stopBGM();
            return;
        }
        fadeFlg = 0;
        setChannelVolume(fadeArray[static_cast<std::size_t>(fadeLen)]);
        return;
    }
    setChannelVolume(fadeArray[static_cast<std::size_t>(fadeCnt)]);
}

void MySound::setOff(bool off) {
    offFlg = off ? 1 : 0;
    if (m_channel != 0) setChannelVolume(off ? 0 : defVol);
}

void MySound::setChannelVolume(double volume) {
    // Remembered because `_stop_fade` starts from the volume now sounding, even halfway through a
    // fade-in.
    m_volume = volume;
    m_manager.audio().setVolume(m_channel, volume);
}
