#include "Main.h"

#include "ButtonManager.h"
#include "GameClasses.h"
#include "GameScene.h"
#include "Loading.h"
#include "SelectScene.h"
#include "SpecialScene.h"
#include "Tables.h"
#include "TitleScene.h"
#include "common/MyUtil.h"
#include "common/TextManager.h"
#include "jp/tarnwillow/MyTenjin.h"
#include "jp/tarnwillow/VideoRewardMax.h"
#include "lib/Pro.h"
#include "lib/SoundDG.h"
#include "lib/SoundMaster.h"
#include "system/AdManager.h"
#include "system/DataIkouPop.h"
#include "system/MainShori.h"
#include "system/MyClickManager.h"
#include "system/MyDB.h"
#include "system/MyFireBase.h"
#include "system/MyOptIn.h"
#include "system/MyShare.h"
#include "system/MySqlLite.h"
#include "system/SceneController.h"

#include <iostream>

namespace {

Main* instance = nullptr; // the first Main constructed, until it is destroyed

MainDef withSystemSources(MainDef def) {
    const RequestSources system = RequestSources::system();
    if (!def.sources.unixMillis) def.sources.unixMillis = system.unixMillis;
    if (!def.sources.random) def.sources.random = system.random;
    def.services =
        platform::Services::withHeadless(std::move(def.services), *def.loop, def.assets / "app.xml");
    return def;
}

template <class Scene> SceneController::SceneFactory sceneFactory() {
    return [] { return std::make_shared<Scene>(); };
}

} // namespace

Main::Main(MainDef definition) : def(withSystemSources(std::move(definition))) {
    if (instance != nullptr) return;
    instance = this;
    setName("Main");
    try {
        startUp();
    } catch (...) {
        // No destructor runs for a Main that failed to start; `getInstance` must not keep it.
        instance = nullptr;
        if (MySqlLite::getInstance() == so.get()) MySqlLite::setInstance(nullptr);
        MyUtil::setBrowser(nullptr);
        throw;
    }
}

Main::~Main() {
    if (instance != this) return;
    if (MySqlLite::getInstance() == so.get()) MySqlLite::setInstance(nullptr);
    MyUtil::setBrowser(nullptr);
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
    MyUtil::setBrowser(def.services.browser);
    domain = def.domain;
    push_domain = def.push_domain;
    push_app_id = "tw-" + appPrefix;
    myDB = std::make_unique<MyDB>(loop(), *def.http,
                                  MyDB::Settings{"http://" + domain, appPrefix, appID, "Linux"}, def.sources);
    openStore();
    MainShori::_constract(*this);
    note("MainShori._constract");
    note("listen activate deactivate exiting");
    registerGameClasses(m_registry);
    rt::LibraryDef drawn;
    drawn.libraryDir = (def.assets / "library").string();
    drawn.picturesFile = (def.assets / "pictures" / "pictures.json").string();
    drawn.registry = &m_registry;
    m_library = std::make_unique<rt::Library>(rt::Library::load(drawn));
    createAds();
    videoRewards = std::make_unique<VideoRewardMax>(loop());
    note("VideoRewardMax");
    myOptIn = std::make_unique<MyOptIn>(*def.services.consent);
    note("MyOptIn.getIDFA");
    myOptIn->getIDFA([this](const std::string& idfa) { idfaCompletionCallback(idfa); });
    createSceneController();
    TEST_MODE = 0;
    myClickManager = std::make_unique<MyClickManager>(0, loop());
    note("MyClickManager");
    createPlayState();
    createSound();
    bitmapDataMaster = std::make_unique<BitmapDataMaster>(
        [this](const std::string& name) { return m_library->picture(name); });
    note("BitmapDataMaster");
    textManager->addDataFiles();
    note("TextManager.addDataFiles");
    myTenjin = std::make_unique<MyTenjin>();
    myFireBase = std::make_unique<MyFireBase>();
    myShare = std::make_unique<MyShare>(*def.services.share);
    note("MyTenjin MyFireBase MyShare");
    buttonManager = std::make_unique<ButtonManager>(*myClickManager, *soundMaster, loop());
    buttonManager->setStandardSeStr("SE_TAP");
    note("ButtonManager SE_TAP");
    pro->createPlayData();
    note("Pro.createPlayData");
    reportDataFiles();
    myDB->_install(*so);
    note("MyDB._install");
    sceneController->onetime_set_fps_ok_per(60);
    sceneController->onetime_set_fps_ok_sec(0.1);
    note("toScene TitleScene");
    sceneController->toScene("TitleScene");
}

// Broken data files are reported, not fatal: the game skips what it cannot read. Only after the play
// data is built: the check loads the stage table, whose first load merges its rows into the play data.
void Main::reportDataFiles() {
    for (const std::string& message : textManager->errors())
        std::cerr << "data files: " << message << '\n';
    for (const std::string& line : _tables->checkData())
        std::cerr << "data files: " << line << '\n';
}

void Main::openStore() {
    OneSQLDef store;
    store.appPrefix = appPrefix;
    store.storageFolder = def.storageFolder;
    store.installedFolder = def.installedFolder;
    store.panel = def.sqlPanel;
    so = MySqlLite::getLocal(store);
    TransferDef transfer;
    transfer.loop = &loop();
    transfer.http = def.http;
    transfer.domain = "http://" + domain;
    transfer.app_id = appID;
    transfer.sources = def.sources;
    so->setTransfer(transfer);
    MySqlLite::setInstance(so.get());
    note("MySqlLite.getLocal " + appPrefix);
}

void Main::createAds() {
    adManager = std::make_unique<AdManager>(*this, AdManager::Settings{domain, appID, appPrefix, vNo, fps,
                                                                       displayWidth,
                                                                       [this] { return unixSeconds(); }});
    note("AdManager");
    adManager->useJishaZengamen();
    adManager->useJishaWall("JishaHikei", "JishaCloseBtn", "JishaTitle");
    adManager->useInterAdMC([this](bool flg, int kubun) { callInterStart(flg, kubun); },
                            [this](bool flg, int kubun) { callInterEnd(flg, kubun); });
    adManager->interAdMC->setHouchiDispSec(60);
    adManager->interAdMC->setHouchiOn(false);
    adManager->interAdMC->setChudanFukkiOn(false);
    ad_fotter = adManager->addFotter();
    ad_rectan_600 = adManager->addRectangle(600);
}

void Main::createSceneController() {
    sceneController = std::make_unique<SceneController>(
        *this, *adManager,
        [this](const std::string& mae, const std::string& tugi) { callSceneChange(mae, tugi); });
    sceneController->autoDelFlg = true;
    sceneController->maxHold = def.curtainMaxHold;
    sceneController->dataIkouDisplay = [](bool show) { show ? DataIkouPop::show() : DataIkouPop::close(); };
    sceneController->set_fps_ok_per(80);
    sceneController->set_fps_ok_sec(1);
    sceneController->registScence("TitleScene", sceneFactory<TitleScene>());
    sceneController->registScence("SelectScene", sceneFactory<SelectScene>());
    sceneController->registScence("GameScene", sceneFactory<GameScene>());
    sceneController->registScence("SpecialScene", sceneFactory<SpecialScene>());
    note("SceneController");
}

void Main::createPlayState() {
    textManager = std::make_unique<TextManager>(def.assets);
    _tables = std::make_unique<Tables>(
        *textManager, [](const std::string& message) { std::cerr << "tables: " << message << '\n'; });
    note("TextManager Tables");
    ProHooks hooks;
    hooks.sendEvent = [this](const std::string& name) {
        if (myTenjin) myTenjin->sendEvent(name);
    };
    hooks.setBgmOn = [this](bool on) { on ? soundMaster->volOnBGM() : soundMaster->volOffBGM(); };
    hooks.setSeOn = [this](bool on) { on ? soundMaster->volOnSE() : soundMaster->volOffSE(); };
    hooks.displayHeight = [this] { return displayHeight; };
    pro = std::make_unique<Pro>(*so, *_tables, std::move(hooks));
    _tables->setPro(pro.get());
    note("Pro");
}

void Main::createSound() {
    m_soundBank = rt::SoundBank::load((def.assets / "sounds.json").string());
    soundMaster = std::make_unique<SoundMaster>(
        MySoundManager::Setup{loop(), *def.audio, m_soundBank, [this] { return chudanFlg == 1; }}, so->data);
    SoundDG::regist(*soundMaster);
    soundMaster->muteSet();
    note("SoundMaster");
}

// The rules stop at the first that refuses. The clear mark is used up before the 120-second rule,
// so a clear whose change comes too soon after the last interstitial brings none later either.
void Main::callSceneChange(const std::string& maeScene, const std::string& tugiScene) {
    if (maeScene.empty() || !pro->checkInterConditions(3)) return;
    if (maeScene == "TitleScene" || tugiScene == "TitleScene") return;
    if ((maeScene == "SelectScene" && tugiScene == "GameScene") ||
        (maeScene == "SpecialScene" && tugiScene == "SelectScene") ||
        (maeScene == "SelectScene" && tugiScene == "SpecialScene"))
        return;
    if (pro->stageClearFlg == 0) return;
    pro->stageClearFlg = 0;
    if (adManager->getLastInterSec() < 120) return;
    sceneController->showInterSceneChange();
}

void Main::idfaCompletionCallback(const std::string& idfa) {
    if (idfa != adManager->ad_id) {
        adManager->ad_id = idfa;
        adManager->_adReloadAll();
    }
    videoRewards->setIDFA(idfa);
    myOptIn->pushDisplay();
}

void Main::call_zengamen_stop(int /*flg*/) {
    adManager->_adActiveAll();
}

void Main::call_zengamen_ng() {
    adManager->_adActiveAll();
}

void Main::call_appJisha_stop(int /*flg*/) {
    adManager->_adActiveAll();
}

void Main::onDeactivate() {
    if (instance != this) return;
    MainShori::_chudan(*this);
}

// The three services are asked again even when the resume was declined.
void Main::onActivate() {
    if (instance != this || chudanFlg != 1) return;
    MainShori::_active(*this);
    myOptIn->onActivate();
    myTenjin->onActivate();
    myFireBase->onActivate();
}

void Main::onExiting() {
    if (instance != this) return;
    MainShori::_exit(*this);
}
