#pragma once
// The game's content tables, read from the six data files: the 40 main stages, their dialogue, the 34
// characters, the 18 extra stories, their dialogue and the hints; and the state constants and step
// tag prefixes that the play state, the scenes and the stage clips share.
//
// `Main` creates one at start-up (its `_tables`) over its `TextManager` and points it at the play
// state with `setPro`. Each table is cut from its file's text the first time it is needed and kept
// unchanged for the run; every accessor loads what it reads. The first load of the stage table runs
// `addToPlayData` of `Pro`, which brings the save in line with the tables.
//
// Two numberings: a *row number* (stageNo, charNo, addNo) counts from 1 below the header row and is
// the display order; a *save slot* is the integer in column 0 of a row (`getSaveKanriNo`). Accessors
// take row numbers. A row number, item number, condition number, tag or step that does not exist gives
// the empty result (0, "", an empty list), never a crash; dialogue and hint misses are also logged.
//
// `check` reads all six files and lists every malformed row with file, line and column; `Main` runs
// it at start-up, before the stage table's first merge; after a failed check it refuses the merge for
// the run, so nothing is taken from the tables into the save. Glossary: kaiho open, taiki waiting, mikaiho
// locked, doga (after-story) video.
#include "TablesCheck.h"
#include "lib/DataTable.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class PlayStateLink;
class TextManager;

class Tables {
public:
    // Stage states.
    static constexpr int STEP_MIKAIHO = 0;     // locked
    static constexpr int STEP_KAIHO_TAIKI = 1; // opened, its opening not yet shown on the selection page
    static constexpr int STEP_TAIKI = 2;       // playable
    static constexpr int STEP_CLEAR_TAIKI = 3; // solved, the clear not yet shown
    static constexpr int STEP_CLEAR = 4;       // solved and shown as cleared
    // Character states.
    static constexpr int STEP_CHAR_MIKAIHO = 0; // locked
    static constexpr int STEP_CHAR_KAIHO = 1;   // opened, profile not yet viewed
    static constexpr int STEP_CHAR_LOOK = 2;    // profile viewed
    // Extra-story states.
    static constexpr int STEP_ADD_MIKAIHO = 0;     // locked
    static constexpr int STEP_ADD_KAIHO_TAIKI = 1; // opened, not yet announced
    static constexpr int STEP_ADD_TAIKI = 2;       // announced, waiting to be watched
    static constexpr int STEP_ADD_CLEAR = 3;       // watched
    static constexpr int ADD_CONDITION_MAX = 4;    // condition columns of an extra-story row
    // Step tag prefixes.
    static constexpr const char* TAG_SCENARIO = "scenario_";
    static constexpr const char* TAG_TALK = "talk_";
    static constexpr const char* TAG_BOKU_TALK = "boku_talk_";
    static constexpr const char* TAG_CLEAR = "clear_";

    // One dialogue row of a step.
    struct ScenarioRow {
        std::string tag;    // the tag-column cell: the step tag, a command word or "+"
        std::string name;   // the speaker as shown in the name plate
        std::string speech; // the spoken line ("noSpeech", "##" line breaks, "$" emphasis)
        bool operator==(const ScenarioRow&) const = default;
    };

    using Log = std::function<void(const std::string&)>; // receives the messages of missed lookups

    explicit Tables(TextManager& text, Log log = {});
    void setPro(PlayStateLink* pro); // the play state that merging and `checkAddStat` act on; may be null

    // Loading: each reads its file once per run; a second call does nothing.
    void loadStageData();
    void loadScenarioData();
    void loadCharData();
    void loadAddStageData();
    void loadAddScenarioData();
    void loadHintData();

    // Stages by row number.
    int getStageNum();
    int getSaveKanriNo(int stageNo);
    std::string getStageName(int stageNo);
    std::string getStageTag(int stageNo);
    int getStageSENum(int stageNo);
    int getStageTalk1Num(int stageNo);
    int getStageTalk2Num(int stageNo);
    int getStageDogaNum(int stageNo);
    int getStageEndBgmNo(int stageNo);
    int getStageUseItem(int stageNo);
    std::string getStageItemName(int stageNo, int itemNo); // an error text for itemNo outside 1-8
    int getStageNoByTag(const std::string& stageTag);      // the first row with the tag; 0 for none

    // Characters by row number.
    int getCharNum();
    int getCharSaveKanriNo(int charNo);
    std::string getCharName(int charNo);
    std::vector<std::string> getCharExistStageTag(int charNo);       // "none" gives {"none"}
    std::vector<std::string> getCharExistAfterStageTag(int charNo);  // likewise
    std::vector<std::string> getCharExistingAddStageTag(int charNo); // likewise
    std::string getCharComment(int charNo);
    // Character rows whose list holds the stage's (or extra story's) tag as a whole entry, in row order.
    std::vector<int> getCharOfMainStage(int stageNo);
    std::vector<int> getCharOfAfterStage(int stageNo);
    std::vector<int> getCharOfAddStage(int addNo);

    // Extra stories by row number.
    int getAddNum();
    int getAddSaveKanriNo(int addNo);
    std::string getAddStageName(int addNo);
    std::string getAddStageTag(int addNo);
    int getAddStageSeNo(int addNo);
    int getAddStageBgmNum(int addNo);
    int getAddStageBackNo(int addNo);
    std::string getAddStageCondi(int addNo, int condiNo); // an error text for condiNo outside 1-4
    std::string getAddStageComment(int addNo);

    // Dialogue and hints. A missing block, step or "end" gives an empty list and a logged message.
    std::vector<ScenarioRow> getScenarioArr(int stageNo, const std::string& stepTag);
    std::vector<ScenarioRow> getAddScenarioArr(int addNo);
    std::string getHint(const std::string& stageTag);

    static std::string getFixedNo(int n);    // "①" to "⑳" for 1 to 20, else ""
    static std::string getTwoDigitNo(int n); // a stage number as shown: "07" below 10, "12" from 10 up
    void checkAddStat();                     // the extra-story opening rule

    // Reads all six files (the stage table without its merge) and checks them, with `names` when given.
    TablesCheck check(const TablesCheck::Names* names = nullptr);
    void refuseMerge() { m_failed = true; } // failed tables: nothing of them goes into the play data
    // One message per problem ("file:line: column n (name): ..."), the tables alone.
    std::vector<std::string> checkData() { return check().problems(); }

private:
    std::vector<std::string> listCell(const DataTable& table, int row, int column);
    std::vector<int> charsWithTag(int column, const std::string& tag);
    std::optional<std::vector<ScenarioRow>> findStep(const DataTable& table, const std::string& blockTag,
                                                     const std::string* stepTag);
    void load(std::optional<DataTable>& table, const char* fileName);
    void log(const std::string& message) const;

    TextManager& m_text;                    // the loaded files
    Log m_log;                              // where missed lookups are reported
    PlayStateLink* m_pro = nullptr;         // the play state, owned by `Main`
    bool m_merged = false;                  // the stage table was merged into the play data
    bool m_failed = false;                  // refused: never merged
    std::optional<DataTable> m_stage;       // stageData.txt, once read
    std::optional<DataTable> m_scenario;    // scenarioData.txt
    std::optional<DataTable> m_char;        // charData.txt
    std::optional<DataTable> m_add;         // spStageData.txt
    std::optional<DataTable> m_addScenario; // spScenarioData.txt
    std::optional<DataTable> m_hint;        // hintData.txt
};
