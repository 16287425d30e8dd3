/*
 * Runs game_shot on a script with a freshly prepared save and compares the picture it writes with
 * the one kept beside the script. A row of the case table gives the script's name and the state of
 * the save; the fixture hands the row to the single parameterised test. The test calls play for
 * the bitmap, then either stores it as the new kept picture or checks sizes and counts differing
 * pixels. Cases share no state: each works in a temporary directory named after its script, so
 * they can run at the same time.
 */
#include "ShotSave.h"
#include "harness/TestProgram.h"
#include "runtime/Png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Every example under docs/shots: game_shot plays NAME.txt and writes NAME.png, which must match the
// PNG kept beside the script. HINATA_UPDATE_GOLDEN=1 rewrites the kept PNGs instead of comparing.
constexpr int kChannelTolerance = 3;     // levels of 255 that any channel may differ by
// The limit is inclusive: 200 differing pixels pass and 201 fail, out of 716800 in a full picture.
constexpr int kMaxDifferentPixels = 200; // pixels beyond that tolerance, of 640 x 1120

const std::filesystem::path kShots = HINATA_SHOTS;

// Pixels of `a` that differ from `b` by more than the tolerance in any channel.
int differentPixels(const rt::Bitmap& a, const rt::Bitmap& b) {
    // Both bitmaps must have the same width and height: the loop takes its bounds from `a` alone
    // and uses the same index into `b`.
    int different = 0;
    // A pixel is four consecutive values, so `i` is the first channel of a pixel and `i + k` runs
    // through its channels, alpha included.
    for (std::size_t i = 0; i < a.pixels().size(); i += 4) {
        bool off = false;
        // A channel that differs by exactly 3 still matches; 4 marks the pixel. Once `off` is set
        // it stays set for the rest of the pixel.
        for (std::size_t k = 0; k < 4; ++k)
            off = off || std::abs(a.pixels()[i + k] - b.pixels()[i + k]) > kChannelTolerance;
        // Adds 0 or 1, so a pixel wrong in all four channels counts once, not four times.
        different += off;
    }
    return different;
}

// The rows fill these fields by position, so their order matters. For example, {"title_strip",
// true, 3, false, 3} means past the tutorial, stages open up to 3, an undamaged save, and stages
// solved up to 3.
struct Case {
    const char* name;
    // When false, openTo and solved are not read, so the 1 in the save_error_panel row only fills
    // the place before damagedSave.
    bool afterTutorial;       // played on a save past the first-play tutorial
    int openTo = 1;           // with the stages up to this one open
    bool damagedSave = false; // on a save whose database file is no database: its error panel shows
    int solved = 0;           // with the stages up to this one solved
    bool met = false;         // and the first stages played, their people met (ShotSave::meetFirstStages)
};

// game_shot's picture of the script NAME.txt, played on a fresh save in `dir`.
rt::Bitmap play(const Case& c, const std::filesystem::path& dir) {
    const std::string name = c.name;
    // Clears what an interrupted earlier run may have left, so that neither an old save nor an old
    // picture can enter this one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "save");
    if (c.afterTutorial) ShotSave::finishTutorial(dir / "save", c.openTo, c.solved);
    if (c.met) ShotSave::meetFirstStages(dir / "save");
    // Written after the other save steps, so the 8192 bytes replace any database they made. The
    // temporary stream closes at the end of the statement, which puts the bytes on disk before
    // game_shot starts.
    if (c.damagedSave) std::ofstream(dir / "save" / "vemoDB.db", std::ios::binary) << std::string(8192, 'Z');
    // The quotes keep a path with spaces as one argument. The picture lands in `dir` under the
    // script's name, which is where the return below reads it.
    const int status = TestProgram::run("'" GAME_SHOT_PATH "' --script '" +
                                        (kShots / (name + ".txt")).string() + "' --out '" + dir.string() +
                                        "' --save '" + (dir / "save").string() + "' > /dev/null");
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return a bitmap.
    EXPECT_EQ(status, 0) << "game_shot failed";
    // After a failed run there may be no PNG to read; the 1 x 1 bitmap cannot match the size of a
    // 640 x 1120 picture.
    return status == 0 ? rt::Png::read(dir / (name + ".png")) : rt::Bitmap(1, 1);
}

// clang-format off
const Case kCases[] = {
        {"zengamen", false},
        {"title", false},
        {"title_banner", false},
        {"title_strip", true, 3, false, 3},
        {"save_error_panel", false, 1, true},
        {"curtain", false},
        {"selection", true},
        {"selection_confirm", true, 4},
        {"selection_late", true, 16, false, 14},
        {"chars_profile", true, 4, false, 0, true},
        {"add_list", true, 4, false, 0, true},
        {"add_condi", true, 4, false, 0, true},
        {"add_video", true, 4, false, 0, true},
        {"interstitial", true},
        {"tomato_title", false},
        {"tomato_dialogue", false},
        {"tomato_tutorial", false},
        {"tomato_item_pop", false},
        {"tomato_item_view", false},
        {"tomato_log", false},
        {"tomato_hint", false},
        {"tomato_video", false},
        {"tomato_result", false},
        {"tomato_answer", false},
        {"zarigani_puzzle", true, 4},
        {"menu_slide", true, 4},
        {"zarigani_offer_video", true, 2},
        {"yukata_puzzle", true, 4},
        {"suika_puzzle", true, 4},
        {"machiawase_puzzle", true, 9},
        {"machiawase_cards", true, 9},
        {"pazuru_puzzle", true, 9},
        {"pazuru_box", true, 9},
        {"pazuru_jigsaw", true, 9},
        {"himitsu_puzzle", true, 8},
        {"himitsu_lock", true, 8},
        {"himitsu_box", true, 8},
        {"himitsu_answer", true, 8},
        {"himitsu_dialogue", true, 8},
        {"hoshi_puzzle", true, 8},
        {"kingyo_puzzle", true, 8},
        {"inu_puzzle", true, 11},
        {"inu_view", true, 11},
        {"himawari_puzzle", true, 11},
        {"himawari_head", true, 11},
        {"himawari_ground", true, 11},
        {"hanabi_puzzle", true, 12},
        {"hanabi_search", true, 12},
        {"suikawari_run", true, 15},
        {"suikawari_level2", true, 15},
        {"time_puzzle", true, 15},
        {"time_phone", true, 15},
        {"densha_puzzle", true, 15},
        {"dagashi_puzzle", true, 19},
        {"dagashi_jelly", true, 19},
        {"hotaru_puzzle", true, 19},
        {"hotaru_notebook", true, 19},
        {"hime_puzzle", true, 19},
        {"hime_board", true, 19},
        {"hime_answer", true, 19},
        {"bird_puzzle", true, 19},
        {"bird_finder", true, 19},
        {"omamagoto_puzzle", true, 20},
        {"omamagoto_board", true, 20},
        {"omamagoto_answer", true, 20},
        {"kaimono_puzzle", true, 21},
        {"kaimono_shop", true, 21},
        {"kaimono_answer", true, 21},
        {"guiter_puzzle", true, 22},
        {"guiter_answer", true, 22},
        {"taro_puzzle", true, 23},
        {"taro_tree", true, 23},
        {"taro_answer", true, 23},
        {"tokai_puzzle", true, 24},
        {"tokai_blocks", true, 24},
        {"tokai_answer", true, 24},
        {"friend_puzzle", true, 39},
        {"friend_answer", true, 39},
        {"takara_puzzle", true, 40},
        {"takara_dials", true, 40},
        {"takara_answer", true, 40},
        {"clover_puzzle", true, 28},
        {"clover_bed", true, 28},
        {"somen_saw", true, 28},
        {"somen_noodles", true, 28},
        {"soap_puzzle", true, 28},
        {"soap_basin", true, 28},
        {"jewel_puzzle", true, 28},
        {"bon_puzzle", true, 32},
        {"bon_walk", true, 32},
        {"brooch_puzzle", true, 32},
        {"brooch_stream", true, 32},
        {"yoyo_puzzle", true, 32},
        {"yoyo_pinball", true, 32},
        {"yoyo_fishing", true, 32},
        {"yoyo_answer", true, 32},
        {"camera_puzzle", true, 32},
        {"camera_pattern", true, 32},
        {"camera_answer", true, 32},
        {"fish_puzzle", true, 33},
        {"fish_dive", true, 33},
        {"fish_answer", true, 33},
        {"bbq_puzzle", true, 38},
        {"bbq_grill", true, 38},
        {"sumo_puzzle", true, 34},
        {"sumo_match", true, 34},
        {"sumo_answer", true, 34},
        {"kakigori_puzzle", true, 35},
        {"kakigori_shaver", true, 35},
        {"kakigori_pattern", true, 35},
        {"kakigori_answer", true, 35},
        {"mushi_puzzle", true, 36},
        {"mushi_butterflies", true, 36},
        {"mushi_answer", true, 36},
        {"kaidan_puzzle", true, 37},
        {"kaidan_lock", true, 37},
        {"kaidan_box", true, 37},
        {"kaidan_answer", true, 37},
        {"friend_lock", true, 39},
        {"camera_lock", true, 32},
        {"kakigori_lock", true, 35},
        {"time_lock", true, 15},
        {"jewel_lock", true, 28},
        {"densha_lock", true, 15},
        {"guiter_lock", true, 22},
        {"hotaru_lock", true, 19},
        {"friend_hub", true, 39},
        {"hotaru_hub", true, 19},
        {"kakigori_hub", true, 35},
        {"camera_hub", true, 32},
};
// clang-format on

// One test a script, so that the examples play side by side.
class ExampleShots : public ::testing::TestWithParam<Case> {};

TEST_P(ExampleShots, EachScriptShowsItsPicture) {
    const Case& c = GetParam();
    const std::filesystem::path dir = TestProgram::ownTempDir(std::string("example-shot-") + c.name);
    const rt::Bitmap shot = play(c, dir);
    // The shot is already in memory, so the directory goes now, before an ASSERT below could leave
    // the test early.
    std::filesystem::remove_all(dir);
    const std::filesystem::path kept = kShots / (std::string(c.name) + ".png");
    // Only the variable's presence counts, whatever its value.
    if (std::getenv("HINATA_UPDATE_GOLDEN")) {
        rt::Png::write(shot, kept);
        return;
    }
    const rt::Bitmap expected = rt::Png::read(kept);
    // Width and height are checked separately and stop the test, since differentPixels relies on
    // both: 4 x 3 and 3 x 4 hold equally many pixels, but their rows would not line up.
    ASSERT_EQ(shot.width(), expected.width());
    ASSERT_EQ(shot.height(), expected.height());
    EXPECT_LE(differentPixels(shot, expected), kMaxDifferentPixels);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ExampleShots, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             // The script's name becomes the last part of the test's name, so one
                             // example can be picked with a filter. GoogleTest accepts only
                             // letters, digits and underscores here and wants each name unique,
                             // which binds the names in the table.
                             return std::string(param.param.name);
                         });

} // namespace
