// Start-up to the title: starting the game on a save folder, as the programs do (GameSession), and
// running frames until the title scene has started, as the game does when it launches. Measured once
// on an empty folder (the first launch, which creates the save database) and once on the save that
// launch left (every later launch). Only the work counts: the frames run on the virtual clock, without
// waiting. Closing the game (which waits for the save's writer) and making and removing the folder
// are not counted.
//
// Start-up must not grow with what the first screens do not draw: the same later launch on a copy of
// the library and on a copy with every stage symbol (stage/, kakudaiItem/, items/) there twice, the
// second time under a new name, each packed as the build packs the shipped one. The two should cost
// the same.
#include "BenchSession.h"
#include "runtime/Library.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace fs = std::filesystem;

constexpr int kMaxFrames = 24 * 10; // the title starts on frame 11

void BM_StartupToTitleFirstLaunch(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchSession>();
        state.ResumeTiming();
        bench->launch();
        bench->untilScene("TitleScene", kMaxFrames);
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToTitleFirstLaunch)->Unit(benchmark::kMillisecond);

// Launches the game again and again on the save of a first launch made before.
void laterLaunches(benchmark::State& state, BenchSession& bench) {
    bench.launch();
    bench.untilScene("TitleScene", kMaxFrames);
    for (auto _ : state) {
        state.PauseTiming();
        bench.close();
        state.ResumeTiming();
        bench.launch();
        bench.untilScene("TitleScene", kMaxFrames);
    }
}

void BM_StartupToTitleLaterLaunch(benchmark::State& state) {
    BenchSession bench;
    laterLaunches(state, bench);
}
BENCHMARK(BM_StartupToTitleLaterLaunch)->Unit(benchmark::kMillisecond);

// A folder of the shipped assets with a library of its own: every file copied, and the stage
// symbols `copies` times in all, the extra ones named NAME_COPY2 ...; packed beside. Removed at the end.
class CopiedLibrary {
public:
    explicit CopiedLibrary(int copies) {
        std::string pattern = (fs::temp_directory_path() / "hinata-bench-library-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a library folder");
        m_root = pattern;
        const fs::path shipped = HINATA_ASSETS;
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "library")
                fs::create_symlink(entry.path(), m_root / entry.path().filename());
        const fs::path from = shipped / "library", to = m_root / "library";
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            if (!entry.is_regular_file()) continue;
            const fs::path rel = fs::relative(entry.path(), from);
            fs::create_directories((to / rel).parent_path());
            fs::copy_file(entry.path(), to / rel);
            const std::string top = rel.begin()->string();
            if (top != "stage" && top != "kakudaiItem" && top != "items") continue;
            for (int n = 2; n <= copies; ++n) {
                const fs::path copy =
                    (to / "copies" / rel)
                        .replace_filename(rel.stem().string() + "_COPY" + std::to_string(n) + ".json");
                fs::create_directories(copy.parent_path());
                fs::copy_file(entry.path(), copy);
            }
        }
        rt::LibraryDef def;
        def.libraryDir = to.string();
        def.picturesFile = (m_root / "pictures" / "pictures.json").string();
        rt::Library::writePack(def, pack());
    }
    ~CopiedLibrary() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    CopiedLibrary(const CopiedLibrary&) = delete;
    CopiedLibrary& operator=(const CopiedLibrary&) = delete;

    void use(MainDef& main) const {
        main.assets = m_root;
        main.libraryPack = pack();
    }

private:
    std::string pack() const { return (m_root / "library.pack").string(); }
    fs::path m_root;
};

// Arg: how many times the stage symbols are there.
void BM_StartupToTitleStageSymbolCopies(benchmark::State& state) {
    const CopiedLibrary library(static_cast<int>(state.range(0)));
    BenchSession bench([&](MainDef& main) { library.use(main); });
    laterLaunches(state, bench);
    state.counters["symbols"] = static_cast<double>(bench.game().drawnLibrary->symbolNames().size());
}
BENCHMARK(BM_StartupToTitleStageSymbolCopies)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
