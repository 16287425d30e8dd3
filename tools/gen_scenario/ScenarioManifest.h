#pragma once
// The dialogue manifest: for each stage and extra story, the step keys its dialogue must carry and,
// where written out, the rows of each step. `gen_scenario` turns it into the two dialogue files
// (scenarioData.txt for stage tags, spScenarioData.txt for the tags ADD01 to ADD18); the tables test
// regenerates both and compares them with the shipped files, so the files never drift from it.
//
// Format (blank lines and lines starting with "#" are skipped; indents are four and eight spaces):
//   TAG 1=name 2=name                  a block: its tag and the names of its speakers 1 and 2
//       key                            a step with two placeholder rows
//       key | speaker | line           a step whose first row is given
//           cell | speaker | line      a further row of that step (a command word in the cell, "+")
// A speaker is a name, or 1 or 2 for the block's own. Every step ends with an "end" row.
#include <string>
#include <string_view>
#include <vector>

class ScenarioManifest {
public:
    struct Row {
        std::string cell, speaker, line; // the tag-column cell, the name plate, the spoken line
    };
    struct Step {
        std::string key;       // the step tag, the first row's cell
        std::vector<Row> rows; // every row of the step, the first included, without "end"
    };
    struct Block {
        std::string tag;         // stage or extra-story tag
        std::string speaker1;    // name behind speaker "1", may be empty
        std::string speaker2;    // name behind speaker "2", may be empty
        std::vector<Step> steps; // in manifest order
    };

    // Parses a manifest; throws std::runtime_error naming `fileName`, the line and what is wrong.
    static ScenarioManifest parse(std::string_view text, const std::string& fileName);

    const std::vector<Block>& blocks() const { return m_blocks; }
    static bool isExtraTag(const std::string& tag) { return tag.starts_with("ADD"); }

    // The whole text of scenarioData.txt (extra = false) or spScenarioData.txt (extra = true).
    std::string fileText(bool extra) const;

private:
    std::vector<Block> m_blocks; // in manifest order
};
