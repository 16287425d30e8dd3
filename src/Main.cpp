#include "Main.h"

#include "ButtonManager.h"
#include "GameClasses.h"
#include "GameScene.h"
#include "Loading.h"
#include "SelectScene.h"
#include "SpecialScene.h"
#include "Tables.h"
#include "TitleScene.h"
#include "common/TextManager.h"
#include "jp/tarnwillow/MyTenjin.h"
#include "jp/tarnwillow/VideoRewardMax.h"
#include "lib/BitmapDataMaster.h"
#include "lib/MyClickManager.h"
#include "lib/MyUtil.h"
#include "lib/Pro.h"
#include "lib/SoundDG.h"
#include "lib/SoundMaster.h"
#include "platform/WebViewLayer.h"
#include "pop/BasePop.h"
#include "runtime/Stage.h"
#include "runtime/TextMarkup.h"
#include "system/AdManager.h"
#include "system/DataIkouPop.h"
#include "system/MainShori.h"
#include "system/MyDB.h"
#include "system/MyFireBase.h"
#include "system/MyOptIn.h"
#include "system/MyShare.h"
#include "system/MySqlLite.h"
#include "system/SceneController.h"

#include <iostream>

namespace {

Main* instance = nullptr; // the first Main constructed, until it is destroyed

const std::string DATA_FILE_FAILED =
    "データファイルの読み込みに失敗しました。<br>アプリを入れ直してください。<br><br>";

// The statistics server is the maker's server of the ads.
AnalyticsBase::Def analyticsDef(GameContext& game) {
    AnalyticsBase::Def def;
    def.loop = &game.loop();
    def.http = game.def.http;
    def.server = "http://" + game.domain;
    def.appID = game.appID;
    def.device = game.def.services.device;
    def.paused = [&game] { return game.chudanFlg == 1; };
    def.saved = [&game]() -> nlohmann::json& { return game.so->data; };
    def.unixMillis = [&game] { return game.def.sources.unixMillis(); };
    return def;
}

// The push registration's flag is a plain save key, 1 once asked.
MyOptIn::Def optInDef(GameContext& game) {
    MyOptIn::Def def;
    def.consent = game.def.services.consent.get();
    def.device = game.def.services.device;
    def.push = {game.push_app_id,
                game.push_client_id,
                game.push_domain,
                game.def.services.descriptor->text().value_or(""),
                game.def.services.push.get(),
                game.def.http,
                [&game] { return game.unixSeconds(); }};
    def.pushFlg = [&game] {
        const nlohmann::json& flg = game.so->data.value("pushFlg", nlohmann::json(0));
        return flg.is_number_integer() ? flg.get<int>() : flg == "1" ? 1 : 0;
    };
    def.setPushFlg = [&game] {
        game.so->data["pushFlg"] = 1;
        game.so->flush();
    };
    return def;
}

VideoRewardMax::Def videoDef(GameContext& game) {
    VideoRewardMax::Def def;
    def.loop = &game.loop();
    def.http = game.def.http;
    def.extensions = game.def.services.extensions.get();
    def.server = "http://" + game.domain;
    def.appID = game.appID;
    def.device = game.def.services.device;
    def.paused = [&game] { return game.chudanFlg == 1; };
    def.random = game.def.sources.random;
    def.videoStart = [&game] { game.adManager->_videoStart(); };
    def.videoEnd = [&game] { game.adManager->_videoEnd(); };
    def.videoLeft = [&game] { game.adManager->_videoLeft(); };
    return def;
}

template <class Scene> SceneController::SceneFactory sceneFactory() {
    return [](GameContext& game) { return std::make_shared<Scene>(game); };
}

} // namespace

Main::Main(MainDef definition) : m_context(std::make_shared<GameContext>(std::move(definition), *this)) {
    if (instance != nullptr) return;
    instance = this;
    GameContext::setInstance(m_context.get());
    setName("Main");
    try {
        startUp();
    } catch (...) {
        // No destructor runs for a Main that failed to start; `getInstance` must not keep it.
        forget();
        throw;
    }
}

Main::~Main() {
    if (instance == this) forget();
}

void Main::forget() {
    if (MySqlLite::getInstance() == m_context->so.get()) MySqlLite::setInstance(nullptr);
    MyUtil::setBrowser(nullptr);
    DataIkouPop::forget(game);
    if (game.webViewLayer) game.webViewLayer->removeFromParent();
    GameContext::setInstance(nullptr);
    instance = nullptr;
}

Main* Main::getInstance() {
    return instance;
}

// The start-up order matters: later steps use what earlier ones set up (the ad pages take the
// visible area and version, idle times take fps). One change: `Pro` keeps the `Tables` it merges
// with, so the tables and their text manager are made just before it; the files are still read at
// the data-file step.
void Main::startUp() {
    // The flag is class-wide: a new application starts with no system screen open.
    MainShori::chudanSystemFlg = 0;
    MyUtil::setBrowser(game.def.services.browser);
    game.domain = game.def.domain;
    game.push_domain = game.def.push_domain;
    game.push_app_id = "tw-" + game.appPrefix;
    game.myDB = std::make_unique<MyDB>(
        game.loop(), *game.def.http,
        MyDB::Settings{"http://" + game.domain, game.appPrefix, game.appID, "Linux"}, game.def.sources);
    openStore();
    MainShori::_constract(game);
    note("MainShori._constract");
    note("listen activate deactivate exiting");
    registerGameClasses(*game.classes);
    rt::LibraryDef drawn;
    drawn.libraryDir = (game.def.assets / "library").string();
    drawn.picturesFile = (game.def.assets / "pictures" / "pictures.json").string();
    drawn.registry = &*game.classes;
    drawn.packFile = game.def.libraryPack;
    game.drawnLibrary = std::make_unique<rt::Library>(rt::Library::load(drawn));
    dropUndrawnClasses();
    createAds();
    game.videoRewards = std::make_unique<VideoRewardMax>(videoDef(game));
    note("VideoRewardMax");
    game.myOptIn = std::make_unique<MyOptIn>(optInDef(game));
    note("MyOptIn.getIDFA");
    game.myOptIn->getIDFA([this](const std::string& idfa) { idfaCompletionCallback(idfa); });
    createSceneController();
    game.TEST_MODE = 0;
    game.myClickManager = std::make_unique<MyClickManager>(0, game.loop());
    note("MyClickManager");
    createPlayState();
    createSound();
    game.bitmapDataMaster = std::make_unique<BitmapDataMaster>(
        [&library = *game.drawnLibrary](const std::string& name) { return library.picture(name); });
    note("BitmapDataMaster");
    game.textManager->addDataFiles();
    note("TextManager.addDataFiles");
    checkDataFiles();
    game.myTenjin = std::make_unique<MyTenjin>(analyticsDef(game), *game.def.services.extensions,
                                               game.def.attributionKey);
    game.myFireBase = std::make_unique<MyFireBase>(analyticsDef(game), *game.def.services.extensions);
    game.myShare = std::make_unique<MyShare>(*game.def.services.share, game);
    note("MyTenjin MyFireBase MyShare");
    game.buttonManager =
        std::make_unique<ButtonManager>(*game.myClickManager, *game.soundMaster, game.loop());
    game.buttonManager->setStandardSeStr("SE_TAP");
    note("ButtonManager SE_TAP");
    game.pro->createPlayData();
    note("Pro.createPlayData");
    game.myDB->_install(*game.so);
    note("MyDB._install");
    game.sceneController->onetime_set_fps_ok_per(60);
    game.sceneController->onetime_set_fps_ok_sec(0.1);
    note("toScene TitleScene");
    game.sceneController->toScene("TitleScene");
    // No depth perspective is set: nodes move, scale and turn in the plane only (runtime/Node.h), and
    // no drawing of the game turns in depth, so a field of view would have nothing to act on.
}

// A data file that can't be read or is malformed would be played wrong or taken wrongly into the
// save, so it stops the game at start: the save store's panel names its file, line and field and
// disables the store, so nothing is written for the rest of the run (the save stays as it was), and
// the tables are never merged into the play data. Runs before the play data is built.
void Main::checkDataFiles() {
    for (const std::string& message : game.textManager->errors())
        std::cerr << "data files: " << message << '\n';
    const auto sound = [](const std::string& name) {
        for (const auto rows : {SoundMaster::effects(), SoundMaster::music()})
            for (const SoundMaster::Row& row : rows)
                if (name == row.name) return true;
        return false;
    };
    const TablesCheck::Names names{*game.drawnLibrary, *game.classes, sound};
    const TablesCheck found = game._tables->check(&names);
    for (const std::string& line : found.problems())
        std::cerr << "data files: " << line << '\n';
    if (found.found().empty() || !game.def.stopOnDataFault) return;
    game._tables->refuseMerge();
    const TablesCheck::Problem& first = found.found().front();
    std::string message = DATA_FILE_FAILED + "ファイル：" + first.file;
    if (first.line > 0) message += "<br>行：" + std::to_string(first.line);
    if (!first.field.empty()) message += "<br>項目：" + rt::TextMarkup::escape(first.field);
    game.so->sql().showErrorPanel(message);
}

// A class whose symbol is missing from the shipped library would throw where it is first made, deep
// in play. It is reported here and dropped, so that the game finds no class of that name: a stage
// without its class goes back to the selection, an item view without its class is not opened.
void Main::dropUndrawnClasses() {
    for (const std::string& name : game.classes->names()) {
        const rt::Contract& contract = *game.classes->contract(name);
        const std::string& symbol = contract.symbol.empty() ? name : contract.symbol;
        if (game.drawnLibrary->hasSymbol(symbol)) continue;
        std::cerr << "library: class " << name << " has no symbol '" << symbol << "' under "
                  << (game.def.assets / "library").string() << "; it is left out\n";
        game.classes->remove(name);
    }
}

void Main::openStore() {
    OneSQLDef store;
    store.appPrefix = game.appPrefix;
    store.storageFolder = game.def.storageFolder;
    store.installedFolder = game.def.installedFolder;
    store.panel = game.def.sqlPanel;
    store.loop = &game.loop();
    store.writeOnCaller = game.def.saveOnCaller;
    game.so = MySqlLite::getLocal(store);
    TransferDef transfer;
    transfer.loop = &game.loop();
    transfer.http = game.def.http;
    transfer.domain = "http://" + game.domain;
    transfer.app_id = game.appID;
    transfer.sources = game.def.sources;
    game.so->setTransfer(transfer);
    MySqlLite::setInstance(game.so.get());
    note("MySqlLite.getLocal " + game.appPrefix);
}

// On the desktop a screen pixel is the visible area's width over the screen's: the layer draws each
// view back at the stage points it was placed at.
void Main::createWebViews() {
    const rt::Rect area = game.stageRoot().visibleArea();
    const double screenWidth = game.def.services.device.screenWidth > 0 ? game.def.services.device.screenWidth
                                                                        : game.def.screenWidth;
    game.webViewLayer = std::make_shared<platform::WebViewLayer>(
        *game.def.http, game.loop(), screenWidth / game.displayWidth, rt::Point{area.x, area.y});
    game.stageRoot().addChild(game.webViewLayer);
}

namespace {

// Only the direct children are looked at, and those of a pop-up that shows an ad slot itself: the
// scenes and the application hold their pop-ups there, and one inside another pop-up is open only
// while its owner is.
bool openPopUpIn(const rt::Node& parent) {
    for (const auto& child : parent.children()) {
        const auto* pop = dynamic_cast<const BasePop*>(child.get());
        if (pop && pop->visible() && pop->getStat() == 1 && (!pop->showsAdSlot() || openPopUpIn(*pop)))
            return true;
    }
    return false;
}

} // namespace

bool Main::popUpOpen() const {
    if (openPopUpIn(*this)) return true;
    const auto* scene =
        game.sceneController ? dynamic_cast<const rt::Node*>(game.sceneController->getStartScene()) : nullptr;
    return scene && openPopUpIn(*scene);
}

NativeWebViewPackage::Screen Main::adScreen() const {
    NativeWebViewPackage::Screen screen;
    screen.device = game.def.services.device;
    screen.SW = game.stageWidth;
    screen.SH = game.stageHeight;
    screen.DW = game.displayWidth;
    screen.DH = game.displayHeight;
    screen.RX = screen.device.screenWidth > 0 ? screen.device.screenWidth : game.def.screenWidth;
    screen.RY = screen.device.screenHeight > 0 ? screen.device.screenHeight : game.def.screenHeight;
    screen.WW = MainShori::STAGE_WIDTH;
    screen.WH = MainShori::STAGE_HEIGHT;
    return screen;
}

void Main::createAds() {
    createWebViews();
    AdManager::Settings ads;
    ads.domain = game.domain;
    ads.appID = game.appID;
    ads.appPrefix = game.appPrefix;
    ads.vNo = game.vNo;
    ads.fps = game.fps;
    ads.displayWidth = game.displayWidth;
    ads.displayHeight = game.displayHeight;
    ads.unixSeconds = [&game = game] { return game.unixSeconds(); };
    ads.loop = &game.loop();
    ads.library = game.drawnLibrary.get();
    ads.http = game.def.http;
    ads.webViews = game.webViewLayer.get();
    ads.screen = adScreen();
    ads.storageFolder = game.def.storageFolder;
    ads.paused = [&game = game] { return game.chudanFlg == 1; };
    ads.random = game.def.sources.random;
    ads.descriptor = game.def.services.descriptor->text();
    ads.openBrowser = [](const std::string& address) { MyUtil::webOpen(address); };
    ads.touches = [&game = game] { return game.myClickManager.get(); };
    ads.holdMusic = [&game = game](bool hold) {
        if (!game.soundMaster) return;
        hold ? game.soundMaster->chudanBGM() : game.soundMaster->rePlayBGM();
    };
    game.adManager = std::make_unique<AdManager>(*this, std::move(ads));
    game.adManager->setOverlayReports({{[this] { call_zengamen_ok(); }, [this] { call_zengamen_ng(); },
                                        [this](int flg) { call_zengamen_stop(flg); }},
                                       [this](int flg) { call_appJisha_stop(flg); }});
    note("AdManager");
    game.adManager->useJishaZengamen();
    game.adManager->useJishaWall("JishaHikei", "JishaCloseBtn", "JishaTitle");
    game.adManager->useInterAdMC([this](bool flg, int kubun) { callInterStart(flg, kubun); },
                                 [this](bool flg, int kubun) { callInterEnd(flg, kubun); });
    game.adManager->interAdMC->setHouchiDispSec(60);
    game.adManager->interAdMC->setHouchiOn(false);
    game.adManager->interAdMC->setChudanFukkiOn(false);
    game.ad_fotter = game.adManager->addFotter();
    game.ad_rectan_600 = game.adManager->addRectangle(600);
}

void Main::createSceneController() {
    game.sceneController = std::make_unique<SceneController>(
        game, *game.adManager,
        [this](const std::string& mae, const std::string& tugi) { callSceneChange(mae, tugi); });
    game.sceneController->autoDelFlg = true;
    game.sceneController->maxHold = game.def.curtainMaxHold;
    game.sceneController->dataIkouDisplay = [this](bool show) {
        show ? DataIkouPop::show(game) : DataIkouPop::close();
    };
    game.sceneController->set_fps_ok_per(80);
    game.sceneController->set_fps_ok_sec(1);
    game.sceneController->registScence("TitleScene", sceneFactory<TitleScene>());
    game.sceneController->registScence("SelectScene", sceneFactory<SelectScene>());
    game.sceneController->registScence("GameScene", sceneFactory<GameScene>());
    game.sceneController->registScence("SpecialScene", sceneFactory<SpecialScene>());
    note("SceneController");
}

void Main::createPlayState() {
    game.textManager = std::make_unique<TextManager>(game.def.assets);
    game._tables = std::make_unique<Tables>(
        *game.textManager, [](const std::string& message) { std::cerr << "tables: " << message << '\n'; });
    note("TextManager Tables");
    ProHooks hooks;
    hooks.sendEvent = [this](const std::string& name) {
        if (game.myTenjin) game.myTenjin->sendEvent(name);
    };
    hooks.setBgmOn = [this](bool on) { on ? game.soundMaster->volOnBGM() : game.soundMaster->volOffBGM(); };
    hooks.setSeOn = [this](bool on) { on ? game.soundMaster->volOnSE() : game.soundMaster->volOffSE(); };
    hooks.displayHeight = [this] { return game.displayHeight; };
    game.pro = std::make_unique<Pro>(*game.so, *game._tables, std::move(hooks));
    game._tables->setPro(game.pro.get());
    note("Pro");
}

void Main::createSound() {
    game.soundBank = rt::SoundBank::load((game.def.assets / "sounds.json").string());
    game.soundMaster =
        std::make_unique<SoundMaster>(MySoundManager::Setup{game.loop(), *game.def.audio, game.soundBank,
                                                            [this] { return game.chudanFlg == 1; }},
                                      game.so->data);
    SoundDG::regist(*game.soundMaster);
    game.soundMaster->muteSet();
    note("SoundMaster");
}

// The rules stop at the first that refuses. The clear mark is used up before the 120-second rule,
// so a clear whose change comes too soon after the last interstitial brings none later either.
void Main::callSceneChange(const std::string& maeScene, const std::string& tugiScene) {
    if (maeScene.empty() || !game.pro->checkInterConditions(3)) return;
    if (maeScene == "TitleScene" || tugiScene == "TitleScene") return;
    if ((maeScene == "SelectScene" && tugiScene == "GameScene") ||
        (maeScene == "SpecialScene" && tugiScene == "SelectScene") ||
        (maeScene == "SelectScene" && tugiScene == "SpecialScene"))
        return;
    if (game.pro->stageClearFlg == 0) return;
    game.pro->stageClearFlg = 0;
    if (game.adManager->getLastInterSec() < 120) return;
    game.sceneController->showInterSceneChange();
}

void Main::idfaCompletionCallback(const std::string& idfa) {
    if (idfa != game.adManager->ad_id) {
        game.adManager->ad_id = idfa;
        game.adManager->_adReloadAll();
    }
    game.videoRewards->setIDFA(idfa);
    game.myOptIn->pushDisplay();
}

void Main::call_zengamen_stop(int /*flg*/) {
    game.adManager->_adActiveAll();
}

void Main::call_zengamen_ng() {
    game.adManager->_adActiveAll();
}

void Main::call_appJisha_stop(int /*flg*/) {
    game.adManager->_adActiveAll();
}

void Main::onDeactivate() {
    if (instance != this) return;
    MainShori::_chudan(game);
}

// The three services are asked again even when the resume was declined.
void Main::onActivate() {
    if (instance != this || game.chudanFlg != 1) return;
    MainShori::_active(game);
    game.myOptIn->onActivate();
    game.myTenjin->onActivate();
    game.myFireBase->onActivate();
}

void Main::onExiting() {
    if (instance != this) return;
    MainShori::_exit(game);
}
