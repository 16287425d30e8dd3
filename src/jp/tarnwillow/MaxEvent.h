#pragma once
// One status event of the ad-mediation extension, typed: its code as `type` and the six details that
// the extension writes into its level text as "Label:value" pieces joined by commas ("AdUnitID:...,
// AdNetworkName:...,Placement:...,CreativeId:..." and, for failures, "ErrorCode:..." and
// "ErrorMessage:...", in any order). A detail the text does not carry is "". Plain data, made by the
// bridge (`Max`).
#include <string>

struct MaxEvent {
    static constexpr const char* DID_INITIALIZE_SDK = "didInitializeSdk";
    static constexpr const char* DID_LOAD = "didLoad";
    static constexpr const char* DID_FAIL_TO_LOAD = "didFailToLoad";
    static constexpr const char* DID_DISPLAY = "didDisplay";
    static constexpr const char* DID_CLICK = "didClick";
    static constexpr const char* DID_HIDE = "didHide";
    static constexpr const char* DID_FAIL_TO_DISPLAY = "didFailToDisplay";
    static constexpr const char* DID_START_REWARDED_VIDEO = "didStartRewardedVideo";
    static constexpr const char* DID_REWARD_USER = "didRewardUser";
    static constexpr const char* DID_COMPLETE_REWARDED_VIDEO = "didCompleteRewardedVideo";

    std::string type;
    std::string adUnitID, adNetworkName, placement, creativeId, errorCode, errorMessage;

    // Blanks around commas and a comma at either end are dropped, runs of commas split once, so empty
    // pieces vanish; blanks at the very start or end stay in the value. A comma inside a value cuts
    // it: what follows is a piece of its own, kept only when it carries a label. A later piece wins.
    static MaxEvent read(const std::string& code, const std::string& level);
};
