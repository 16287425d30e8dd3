/*
 * Fills one class registry with the game's drawn classes. registerGameClasses passes the caller's
 * registry to each class's static regist, and to registerGeneratedClasses for the generated set,
 * so the entries add up in one object and nothing is returned.
 */
#include "GameClasses.h"
#include "GeneratedClasses.h"
#include "Loading.h"
#include "mc/AddPhotoMC.h"
#include "mc/AddSelectPageMC.h"
#include "mc/AddWakuMC.h"
#include "mc/CharPageMC.h"
#include "mc/CharPhotoMC.h"
#include "mc/CharSelectPageMC.h"
#include "mc/CharStageMC.h"
#include "mc/CharWakuMC.h"
#include "mc/CondiCharWakuMC.h"
#include "mc/ItemAwaMC.h"
#include "mc/ItemFoodMC.h"
#include "mc/ItemHotaruMC.h"
#include "mc/ItemMC.h"
#include "mc/ItemStarMC.h"
#include "mc/ItemTaneMC.h"
#include "mc/ItemWakuMC.h"
#include "mc/KankeZoom.h"
#include "mc/PageMC.h"
#include "mc/SelectHakoMC.h"
#include "mc/SelectWakuBaseMC.h"
#include "mc/SwipeItemMC.h"
#include "pop/AddPop.h"
#include "pop/CharSelectPop.h"
#include "pop/CondiPop.h"
#include "pop/ConfirmPop.h"
#include "pop/DogaPop.h"
#include "pop/HatenaPop.h"
#include "pop/ItemPop.h"
#include "pop/LineAtPop.h"
#include "pop/LogHintPop.h"
#include "pop/MenuPop.h"
#include "pop/NgPop.h"
#include "pop/NoAdPop.h"
#include "pop/NoticePop.h"
#include "pop/ProfilePop_1.h"
#include "pop/ProfilePop_2.h"
#include "pop/ResultPop.h"
#include "pop/ReviewPop.h"
#include "pop/SharePop.h"
#include "pop/TaikiPop.h"
#include "pop/YokokuPop.h"
#include "system/Appjisha.h"
#include "system/DataIkouPop.h"
#include "system/InterAdMC.h"
#include "system/Zengamen.h"

// A new drawn class needs two edits here: its include above and its regist call in this list. With
// the include alone everything still compiles, but this function does not register the class. An
// exception from one call ends the list there, with the earlier entries already made.
void registerGameClasses(rt::Registry& registry) {
    Loading::regist(registry);
    DataIkouPop::regist(registry);
    InterAdMC::regist(registry);
    Zengamen::regist(registry);
    Appjisha::regist(registry);
    registerGeneratedClasses(registry); // the stage clips and zoom views, from their folders
    ItemMC::regist(registry);
    ItemWakuMC::regist(registry);
    SwipeItemMC::regist(registry);
    ItemAwaMC::regist(registry);
    ItemFoodMC::regist(registry);
    ItemHotaruMC::regist(registry);
    ItemStarMC::regist(registry);
    ItemTaneMC::regist(registry);
    NoAdPop::regist(registry);
    // GameScene finds its log, result, video, menu and character pop-ups in the layout by child
    // name and casts them to these classes. Where a plain clip stands instead, the cast gives null
    // and the scene quietly skips that pop-up. A missing log weighs more: no ScenarioPlayer is
    // made, and createStage goes back to the selection.
    LogHintPop::regist(registry);
    ResultPop::regist(registry);
    SharePop::regist(registry);
    LineAtPop::regist(registry);
    DogaPop::regist(registry);
    MenuPop::regist(registry);
    CharSelectPop::regist(registry);
    ItemPop::regist(registry);
    SelectHakoMC::regist(registry);
    SelectWakuBaseMC::regist(registry);
    PageMC::regist(registry);
    NoticePop::regist(registry);
    ConfirmPop::regist(registry);
    NgPop::regist(registry);
    HatenaPop::regist(registry);
    YokokuPop::regist(registry);
    TaikiPop::regist(registry);
    ReviewPop::regist(registry);
    AddPhotoMC::regist(registry);
    CharPhotoMC::regist(registry);
    CharWakuMC::regist(registry);
    CharSelectPageMC::regist(registry);
    CharPageMC::regist(registry);
    KankeZoom::regist(registry);
    CharStageMC::regist(registry);
    ProfilePop_1::regist(registry);
    ProfilePop_2::regist(registry);
    AddWakuMC::regist(registry);
    AddSelectPageMC::regist(registry);
    AddPop::regist(registry);
    CondiCharWakuMC::regist(registry);
    CondiPop::regist(registry);
}
