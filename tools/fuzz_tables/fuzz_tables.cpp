// libFuzzer target: arbitrary bytes as one of the six data files (the first byte picks which), the
// rest being the shipped files. Loads the tables, runs the start-up check and every kind of lookup,
// so the loader, the splitter, the check and the accessors meet malformed text. Built only with clang;
// tools/fuzz_tables/run.sh builds and runs it for a bounded time.
#include "Tables.h"
#include "common/TextLoader.h"
#include "common/TextManager.h"
#include "lib/DataTable.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A private copy of the shipped files, made once; each input replaces one of them.
const fs::path& folder() {
    static const fs::path path = [] {
        std::string pattern = (fs::temp_directory_path() / "hinata-fuzz-XXXXXX").string();
        const fs::path made = ::mkdtemp(pattern.data());
        fs::copy(fs::path(HINATA_ASSETS) / "textfile", made / "textfile");
        return made;
    }();
    return path;
}

void lookups(Tables& tables) {
    for (int row = -1; row <= tables.getStageNum() + 1; ++row) {
        tables.getScenarioArr(row, "scenario_1");
        tables.getScenarioArr(row, "talk_1_1");
        tables.getStageItemName(row, row % 10);
        tables.getCharOfMainStage(row);
        tables.getCharOfAfterStage(row);
        tables.getHint(tables.getStageTag(row));
    }
    for (int row = -1; row <= tables.getCharNum() + 1; ++row)
        tables.getCharExistStageTag(row);
    for (int row = -1; row <= tables.getAddNum() + 1; ++row) {
        tables.getAddScenarioArr(row);
        tables.getCharOfAddStage(row);
        tables.getAddStageCondi(row, row % 6);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char* name = TextManager::DATA_FILES[data[0] % TextManager::DATA_FILES.size()];
    const std::string raw(reinterpret_cast<const char*>(data + 1), size - 1);
    const DataTable direct(name, TextLoader::normalise(raw));
    DataTable::toInt(raw);
    { std::ofstream(folder() / "textfile" / name, std::ios::binary | std::ios::trunc) << raw; }
    TextManager text(folder());
    text.addDataFiles();
    Tables tables(text);
    tables.checkData();
    lookups(tables);
    fs::copy_file(fs::path(HINATA_ASSETS) / "textfile" / name, folder() / "textfile" / name,
                  fs::copy_options::overwrite_existing);
    return 0;
}
