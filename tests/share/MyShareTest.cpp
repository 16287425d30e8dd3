#include "system/MyShare.h"

#include "app/ProbeScene.h"
#include "harness/Harness.h"
#include "platform/FolderShareSheet.h"
#include "platform/ScriptedShareSheet.h"
#include "runtime/Bitmap.h"
#include "system/AdManager.h"
#include "system/MainShori.h"
#include "system/SceneController.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using Log = std::vector<std::string>;
using Event = platform::ShareSheet::Event;

constexpr std::int64_t SHARED_AT = 1'782'900'000; // Unix seconds of the share

int count(const Log& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// The game running the probe scene "A", with the resume interstitial switched on as the selection
// leaves it, so that a resume that is not plain would show it.
struct Game {
    explicit Game(HarnessDef def = {}) : h(def) {
        sc().registScence("A", [log = log](GameContext&) { return std::make_shared<ProbeScene>("A", log); });
        h.until([&] { return sc().getStartSceneClass() == "TitleScene"; }, 48);
        sc().toScene("A");
        h.until([&] { return sc().getStartSceneClass() == "A"; }, 100);
        h.frames(10);
        h.game().adManager->interAdMC->setChudanFukkiOn(true);
        h.game().adManager->checkOKFlg = 1;
        log->clear();
    }
    SceneController& sc() { return *h.game().sceneController; }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    Harness h;
};

// Every way a share can end gives the game back once, plainly: no return to the title however long
// the sheet stayed up, and no interstitial.
TEST(MyShare, EveryEndOfTheSheetResumesOncePlainly) {
    struct Case {
        const char* name;
        std::function<void(platform::ScriptedShareSheet&)> script; // before the share
        std::vector<Event> events;                                 // what the sheet then sends
        int paused;                                                // scene pauses: 0 when unsupported
    };
    const Case cases[] = {
        {"closed after 1000 s", [](auto&) {}, {Event::Closed}, 1},
        {"completed, then closed", [](auto&) {}, {Event::Complete, Event::Closed}, 1},
        {"cancelled, then closed", [](auto&) {}, {Event::Cancelled, Event::Closed}, 1},
        {"failed, then closed", [](auto&) {}, {Event::Failed, Event::Closed}, 1},
        {"failed alone", [](auto&) {}, {Event::Failed}, 1},
        {"the sheet throws", [](auto& s) { s.throws = true; }, {}, 1},
        {"no share sheet", [](auto& s) { s.isSupported = false; }, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<platform::ScriptedShareSheet> sheet;
        HarnessDef def;
        def.adjust = [&](MainDef& game) {
            sheet = std::make_shared<platform::ScriptedShareSheet>(*game.loop);
            c.script(*sheet);
            game.services.share = sheet;
        };
        Game g(def);
        AdManager& ads = *g.h.game().adManager;
        const std::size_t adsBefore = ads.log.size();
        g.h.wallClock(SHARED_AT);
        g.h.game().myShare->shareStrImage("text", nullptr);
        g.h.wallClock(SHARED_AT + 1000);
        g.h.activate();
        if (c.paused == 1 && !c.events.empty()) {
            EXPECT_EQ(g.h.game().chudanFlg, 1) << "the open sheet refuses the activation";
            EXPECT_EQ(MainShori::chudanSystemFlg, 1);
        }
        for (Event event : c.events)
            sheet->send(event);
        g.h.ms(1); // the events come as timers, the frames stopped by the pause
        g.h.frames(2);
        EXPECT_EQ(g.h.game().chudanFlg, 0);
        EXPECT_EQ(MainShori::chudanSystemFlg, 0);
        const Log expected = c.paused ? Log{"A._chudan", "A._active"} : Log{};
        EXPECT_EQ(*g.log, expected) << "resumed once, in the same scene";
        EXPECT_EQ(count({ads.log.begin() + static_cast<std::ptrdiff_t>(adsBefore), ads.log.end()},
                        "_start_interAdMC"),
                  0)
            << "no resume interstitial";
        EXPECT_EQ(ads.fukki_no_ad, 0) << "used up by the resume";
    }
}

// The desktop's sheet writes the text and the picture to its folder and reports completed and closed.
TEST(FolderShareSheet, WritesTheTextAndThePictureAndCloses) {
    rt::Loop loop;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hinata-share-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    platform::FolderShareSheet sheet(loop, folder);
    std::vector<Event> events;
    sheet.listen([&](Event e) { events.push_back(e); });
    ASSERT_TRUE(sheet.supported());
    EXPECT_TRUE(sheet.share("ひなた", std::make_shared<rt::Bitmap>(4, 3), ""));
    EXPECT_TRUE(events.empty()) << "the events come later";
    loop.advanceBy(1000);
    EXPECT_EQ(events, (std::vector<Event>{Event::Complete, Event::Closed}));
    EXPECT_TRUE(sheet.share("みち", nullptr, "http://example.invalid/"));
    loop.advanceBy(1000);
    std::ifstream first(folder / "share-1.txt"), second(folder / "share-2.txt");
    std::stringstream a, b;
    a << first.rdbuf();
    b << second.rdbuf();
    EXPECT_EQ(a.str(), "ひなた\n");
    EXPECT_EQ(b.str(), "みち\nhttp://example.invalid/\n");
    EXPECT_TRUE(std::filesystem::exists(folder / "share-1.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "share-2.png")) << "no picture, none written";
    std::filesystem::remove_all(folder);
}

} // namespace
