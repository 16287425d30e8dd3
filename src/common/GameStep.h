#pragma once
// The steps of a stage in the game scene (`stageStat`) and the scene's pending presses
// (`buttonFlg`), named apart from the scene so that the scene's parts can use them without
// including the scene. The game scene takes them as its own names (`GameScene::STEP_TALK`).
struct GameStep {
    static constexpr int STEP_END = 0;        // closing sequence and result
    static constexpr int STEP_HEADER = 1;     // title intro
    static constexpr int STEP_TALK = 2;       // a talk during the puzzle, the clear dialogue
    static constexpr int STEP_SCENARIO_1 = 3; // the opening dialogue
    static constexpr int STEP_NAZOTOKI = 4;   // the puzzle
    static constexpr int STEP_SCENARIO_2 = 5; // the closing dialogue
    static constexpr int STEP_SCENARIO_3 = 6; // the after-story

    enum Button { NONE = 0, KAIWA_BTN, MENU_BTN, HINT_BTN, LOG_BTN, CHAR_BTN, MANUAL_CLOSE, GOSEI_CLOSE };
};
