#include "system/MainShori.h"

#include "GameContext.h"
#include "lib/MyClickManager.h"
#include "lib/SoundMaster.h"
#include "runtime/AudioOut.h"
#include "runtime/Stage.h"
#include "system/AdManager.h"
#include "system/MyOptIn.h"
#include "system/MySqlLite.h"
#include "system/SceneController.h"
#include "system/VideoRewardBase.h"

#include <charconv>
#include <cstdint>
#include <regex>

namespace {

// The visible area from the screen's pixels: a relatively wider screen widens the area, a relatively
// taller one heightens it (each cut to a whole number); the stage's own ratio keeps 640 x 1120.
void applyVisibleArea(GameContext& main, double x, double y) {
    const double ratio = y / x;
    const double stageRatio = static_cast<double>(main.stageHeight) / main.stageWidth;
    if (ratio < stageRatio)
        main.displayWidth = static_cast<int>(x / y * main.stageHeight);
    else if (ratio > stageRatio)
        main.displayHeight = static_cast<int>(y / x * main.stageWidth);
    if (main.displayHeight > main.displayHeightMax) main.displayHeight = main.displayHeightMax;
}

// After a long absence the player starts again from the title, with the ads and sounds of the old
// scene stopped. The interstitial timing starts anew, so no change brings one for a while.
void returnToTitle(GameContext& main) {
    main.adManager->interAdMC->timeReset();
    main.adManager->_adStopAll();
    main.adManager->zengamenCnt = 0;
    main.soundMaster->stopBGM();
    main.soundMaster->stopSEAll();
    main.sceneController->toScene("TitleScene");
}

void showResumeInterstitial(GameContext& main) {
    BaseInterAdMC& clip = *main.adManager->interAdMC;
    if (!clip.getChudanFukkiOn()) return;
    clip.ad->_onActive();
    if (main.adManager->_start_interAdMC()) main.adManager->warapCallInterFunctionStart(false, 2);
}

} // namespace

void MainShori::_constract(GameContext& main) {
    STAGE_WIDTH = main.def.screenWidth;
    STAGE_HEIGHT = main.def.screenHeight;
    main.fps = main.loop().frameRate();
    main.vNo = versionOf(main.def.services.descriptor->text().value_or(""));
    applyVisibleArea(main, STAGE_WIDTH, STAGE_HEIGHT);
    main.def.stage->setVisibleSize(main.displayWidth, main.displayHeight);
}

std::string MainShori::versionOf(const std::string& descriptor) {
    static const std::regex pattern("<versionNumber>(.*)</versionNumber>");
    std::smatch match;
    if (!std::regex_search(descriptor, match, pattern)) return "";
    return match[1].str();
}

// The scene gets its pause after sound and ads are silenced; the stored time is flushed at once, as
// the application may never come back.
void MainShori::_chudan(GameContext& main) {
    if (main.chudanFlg == 1) return;
    main.chudanFlg = 1;
    main.adManager->_adChudanAll();
    main.soundMaster->chudanBGM();
    main.soundMaster->chudanSEAll();
    main.def.audio->stopAll();
    main.sceneController->_chudan();
    main.so->data["lastAppData"] = main.unixSeconds();
    main.so->flush();
    main.so->waitForDisk();
    rt::AudioOut* audio = main.def.audio;
    main.chudanTickListener = main.loop().onTick([audio] { audio->stopAll(); }, main.root().handle().owner());
    main.myClickManager->moveTimerStopAll();
    main.fps = main.loop().frameRate();
    main.loop().setFrameRate(0);
}

// The pause flag is cleared before the return to the title, so the sound manager takes its stops and
// the scene controller runs the change.
void MainShori::_active(GameContext& main, int sec) {
    if (main.chudanFlg == 0 || main.adManager->auto_active_ng == 1 || chudanSystemFlg == 1) return;
    main.loop().removeTickListener(main.chudanTickListener);
    main.chudanTickListener = 0;
    const int fukkiNoAd = main.adManager->fukki_no_ad;
    main.adManager->fukki_no_ad = 0;
    main.adManager->adNG->_fukki();
    main.videoRewards->_fukki();
    main.chudanFlg = 0;
    main.loop().setFrameRate(main.fps);
    const std::int64_t lastAppData = storedSeconds(main.so->data.value("lastAppData", nlohmann::json()));
    if (fukkiNoAd == 0 && lastAppData != 0 && main.unixSeconds() - lastAppData >= sec) {
        returnToTitle(main);
        return;
    }
    main.soundMaster->rePlayBGM();
    main.soundMaster->rePlaySEAll();
    main.sceneController->_active();
    main.adManager->_adActiveAll();
    if (main.myOptIn->pushCnt > 0) {
        main.myOptIn->pushCnt = 0;
        return;
    }
    if (main.sceneController->loading->parent() != nullptr || main.adManager->_is_disp_jishaZengamen() ||
        fukkiNoAd == 1)
        return;
    showResumeInterstitial(main);
}

void MainShori::_exit(GameContext& main) {
    main.so->waitForDisk();
    if (main.def.exit) main.def.exit(0);
}

// A stored time is a Unix time: anything negative or beyond the 64-bit range (a damaged save) is no time,
// so the pause arithmetic never overflows.
std::int64_t MainShori::storedSeconds(const nlohmann::json& value) {
    std::int64_t seconds = 0;
    if (value.is_number_unsigned()) {
        const auto stored = value.get<std::uint64_t>();
        seconds = stored <= static_cast<std::uint64_t>(INT64_MAX) ? static_cast<std::int64_t>(stored) : 0;
    } else if (value.is_number_integer()) {
        seconds = value.get<std::int64_t>();
    } else if (value.is_number()) {
        const double stored = value.get<double>();
        seconds = stored >= 0 && stored < 9.2e18 ? static_cast<std::int64_t>(stored) : 0;
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (error != std::errc{} || end != text.data() + text.size()) seconds = 0;
    }
    return seconds > 0 ? seconds : 0;
}
