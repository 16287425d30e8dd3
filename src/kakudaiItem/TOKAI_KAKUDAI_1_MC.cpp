// Zoom view 1 of TOKAI: the bed of the farm truck, seen from above, full of crates and sacks. A
// swiped load slides as far as it can go; once the eight free cells make one place of two rows by
// four columns, the drop area lies there, and Ayame's luggage dropped into it solves the stage.
#include "kakudaiItem/KakudaiSwipe.h"

#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/SwipeItemMC.h"

#include <array>
#include <string>

namespace {

constexpr int MOVE_ITEM_MAX = 6;
constexpr int ROWS = 6, COLS = 8; // the field, rows 1-4 and columns 1-6, inside a wall
constexpr int WALL = 100;
constexpr double SWIPE_LENGTH = 60;
constexpr std::int64_t SWIPE_LIMIT_MS = 1500;
constexpr double YOKO_CELL_SIZE = 64;
constexpr double TATE_CELL_SIZE = 80;
constexpr int CLEAR_TATE_CELL = 2;
constexpr int CLEAR_YOKO_CELL = 4;
constexpr int MOVEMENT_CNT_MAX = 4; // int(24 fps x 0.2 s)
constexpr double OUT_OF_REACH = 2000;
constexpr int LUGGAGE = 1;

using Board = std::array<std::array<int, COLS>, ROWS>;

const Board START_BOARD = {{{100, 100, 100, 100, 100, 100, 100, 100},
                            {100, 3, 3, 5, 5, 0, 1, 100},
                            {100, 3, 3, 5, 5, 0, 1, 100},
                            {100, 0, 0, 2, 4, 4, 6, 100},
                            {100, 0, 0, 0, 4, 4, 0, 100},
                            {100, 100, 100, 100, 100, 100, 100, 100}}};

struct Size {
    int rows, cols;
};
const std::array<Size, MOVE_ITEM_MAX + 1> ITEM_STAT_ARR = {
    {{0, 0}, {2, 1}, {1, 1}, {2, 2}, {2, 2}, {2, 2}, {1, 1}}};

std::string blockName(int no) {
    return "_moveItem" + std::to_string(no) + "MC";
}

class TOKAI_KAKUDAI_1_MC : public DrawnClass<TOKAI_KAKUDAI_1_MC, KakudaiSwipe> {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_TAIKI = 1;
    static constexpr int STEP_MOVEMENT = 2;

    static constexpr const char* SYMBOL = "TOKAI_KAKUDAI_1_MC";
    using DrawnClass::DrawnClass;

    static rt::Contract contract() {
        rt::Contract c;
        for (int no = 1; no <= MOVE_ITEM_MAX; ++no)
            c.children.push_back({blockName(no), rt::ChildKind::Any});
        for (const char* name : {"_swipeHitAreaMC", "_clearItemMC", "_clrearItemSetPlaceMC"})
            c.children.push_back({name, rt::ChildKind::Any});
        c.sounds = {"SE_SURAIDO", "SE_MEKURU"};
        return c;
    }

    void play_loop() override {
        KakudaiSwipe::play_loop();
        const Way swipe = std::exchange(SWIPE_MODE, NONE);
        if (animStat == STEP_TAIKI && swipe != NONE)
            slide(tapItemNo, swipe);
        else if (animStat == STEP_MOVEMENT)
            moveOn();
    }

    // The luggage's point must lie in the drop area, which is out of reach until the place is free.
    bool hitTestSwipeItem(SwipeItemMC& item) override {
        rt::Node* area = childByName("_swipeHitAreaMC");
        if (item.getItemNo() != LUGGAGE || !area) return false;
        const rt::Point at = item.parent() ? item.parent()->localToGlobal({item.x(), item.y()})
                                           : rt::Point{item.x(), item.y()};
        const rt::Rect box = area->boundsIn(nullptr);
        if (at.x < box.x || at.x > box.right() || at.y < box.y || at.y > box.bottom()) return false;
        playSE("SE_MEKURU");
        if (rt::Node* luggage = childByName("_clearItemMC")) luggage->setVisible(true);
        area->setX(OUT_OF_REACH);
        clearDentatuFlg = 1;
        animStat = STEP_END;
        return true;
    }

protected:
    void drawn() override {
        for (int no = 1; no <= MOVE_ITEM_MAX; ++no)
            if (rt::Node* block = childByName(blockName(no))) Tutility::toEnabled(*block, false);
        for (const char* name : {"_clearItemMC", "_clrearItemSetPlaceMC"})
            if (rt::Node* mc = childByName(name)) Tutility::toEnabled(*mc, false);
        if (rt::Node* luggage = childByName("_clearItemMC")) luggage->setVisible(false);
        bindSwipe();
        placeDropArea();
    }

    std::int64_t swipeLimitMs() const override { return SWIPE_LIMIT_MS; }

    int swipeArea(rt::Point stagePoint) const override {
        for (int no = 1; no <= MOVE_ITEM_MAX; ++no) {
            const rt::Node* block = childByName(blockName(no));
            if (!block) continue;
            const rt::Rect box = block->boundsIn(nullptr);
            if (stagePoint.x >= box.x && stagePoint.x <= box.right() && stagePoint.y >= box.y &&
                stagePoint.y <= box.bottom())
                return no;
        }
        return 0;
    }

    void onSwipe(int area, rt::Point from, rt::Point to) override {
        tapItemNo = area;
        SWIPE_MODE = way(from, to, SWIPE_LENGTH);
    }

private:
    // Block b slides over every free line beyond it at once; the board holds its new place at once.
    void slide(int b, Way dir) {
        int r = 0, c = 0;
        if (!topLeft(b, r, c)) return;
        const Size size = ITEM_STAT_ARR[b];
        const int dr = dir == UP ? -1 : dir == DOWN ? 1 : 0;
        const int dc = dir == LEFT ? -1 : dir == RIGHT ? 1 : 0;
        const int d = freeLines(b, r, c, dr, dc);
        if (d == 0) return;
        for (auto& row : RANGE_STAT_ARR)
            for (int& cell : row)
                if (cell == b) cell = 0;
        for (int i = 0; i < size.rows; ++i)
            for (int j = 0; j < size.cols; ++j)
                RANGE_STAT_ARR[r + dr * d + i][c + dc * d + j] = b;
        pieceMovement = {dc * d * YOKO_CELL_SIZE / MOVEMENT_CNT_MAX,
                         dr * d * TATE_CELL_SIZE / MOVEMENT_CNT_MAX};
        movementNo = b;
        movementCnt = 0;
        animStat = STEP_MOVEMENT;
        playSE("SE_SURAIDO");
    }

    // The first cell in reading order that holds b (0: the first free cell).
    bool topLeft(int b, int& r, int& c) const {
        for (r = 1; r < ROWS - 1; ++r)
            for (c = 1; c < COLS - 1; ++c)
                if (RANGE_STAT_ARR[r][c] == b) return true;
        return false;
    }

    // The lines beyond b in the way (dr, dc) that are free across b's width or height; b's own lines
    // are passed over, the first line with anything in it (a block, the wall) ends the count.
    int freeLines(int b, int r, int c, int dr, int dc) const {
        const Size size = ITEM_STAT_ARR[b];
        int d = 0;
        for (int k = 0;; ++k) {
            const int lr = r + dr * k, lc = c + dc * k;
            const int across = dr != 0 ? size.cols : size.rows;
            const auto cell = [&](int i) {
                return dr != 0 ? RANGE_STAT_ARR[lr][c + i] : RANGE_STAT_ARR[r + i][lc];
            };
            if (cell(0) == b) continue;
            for (int i = 0; i < across; ++i)
                if (cell(i) != 0) return d;
            ++d;
        }
    }

    void moveOn() {
        ++movementCnt;
        if (rt::Node* block = childByName(blockName(movementNo)))
            block->setPosition({block->x() + pieceMovement.x, block->y() + pieceMovement.y});
        if (movementCnt < MOVEMENT_CNT_MAX) return;
        placeDropArea();
        animStat = STEP_TAIKI;
        movementNo = 0;
        movementCnt = 0;
        pieceMovement = {};
    }

    // The first free cell in reading order begins the place when it and the three to its right, and
    // the four below them, are all free; with eight cells free that is a place of two by four.
    void placeDropArea() {
        int r = 0, c = 0;
        const bool found = topLeft(0, r, c) && c <= COLS - 1 - CLEAR_YOKO_CELL && isFree(r, c);
        const rt::Node* marker = childByName("_clrearItemSetPlaceMC");
        for (const char* name : {"_swipeHitAreaMC", "_clearItemMC"}) {
            rt::Node* mc = childByName(name);
            if (!mc || !marker) continue;
            if (found)
                mc->setPosition(
                    {marker->x() + YOKO_CELL_SIZE * (c - 1), marker->y() + TATE_CELL_SIZE * (r - 1)});
            else
                mc->setX(OUT_OF_REACH);
        }
    }

    bool isFree(int r, int c) const {
        for (int i = 0; i < CLEAR_TATE_CELL; ++i)
            for (int j = 0; j < CLEAR_YOKO_CELL; ++j)
                if (RANGE_STAT_ARR[r + i][c + j] != 0) return false;
        return true;
    }

    void playSE(const char* name) {
        if (game && game->soundMaster) game->soundMaster->playSE(name);
    }

    Board RANGE_STAT_ARR = START_BOARD;
    int animStat = STEP_TAIKI;
    Way SWIPE_MODE = NONE;
    int tapItemNo = 0;
    int movementNo = 0;
    int movementCnt = 0;
    rt::Point pieceMovement;
};

} // namespace

void register_TOKAI_KAKUDAI_1_MC(rt::Registry& registry) {
    TOKAI_KAKUDAI_1_MC::regist(registry);
}
