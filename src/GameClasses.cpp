#include "GameClasses.h"
#include "GeneratedClasses.h"
#include "Loading.h"
#include "mc/AddPhotoMC.h"
#include "mc/ItemAwaMC.h"
#include "mc/ItemFoodMC.h"
#include "mc/ItemHotaruMC.h"
#include "mc/ItemMC.h"
#include "mc/ItemStarMC.h"
#include "mc/ItemTaneMC.h"
#include "mc/ItemWakuMC.h"
#include "mc/PageMC.h"
#include "mc/SelectHakoMC.h"
#include "mc/SelectWakuBaseMC.h"
#include "mc/SwipeItemMC.h"
#include "pop/CharSelectPop.h"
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
#include "pop/ResultPop.h"
#include "pop/ReviewPop.h"
#include "pop/SharePop.h"
#include "pop/TaikiPop.h"
#include "pop/YokokuPop.h"
#include "system/Appjisha.h"
#include "system/DataIkouPop.h"
#include "system/InterAdMC.h"
#include "system/Zengamen.h"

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
}
