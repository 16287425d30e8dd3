/*
 * Fills a sound manager from two constant tables, effects and music, and turns both groups on or
 * off by a mute key in the save store. The constructor registers each row under its own name, so
 * several names can share one asset at different volumes. muteSet then reads the key through a
 * tolerant conversion, because the stored value may be a number, a boolean or a text.
 */
#include "lib/SoundMaster.h"

#include <charconv>
#include <climits>

namespace {

using V = MySoundManager;

// Ambience effects and music loop by 30000 plays, the bonfire by 3000, every other effect plays once.
// The aliases play another row's sound at a volume of their own.
constexpr SoundMaster::Row kEffects[] = {
    {"SE_STAGE_1", "SE_STAGE_1", 30000, V::VOLME_20},
    {"SE_STAGE_2", "SE_STAGE_2", 30000, V::VOLME_20},
    {"SE_STAGE_6", "SE_STAGE_6", 30000, V::VOLME_20},
    {"SE_SENKOHANABI", "SE_SENKOHANABI", 30000, V::VOLME_20},
    {"SE_HIGURASHI", "SE_HIGURASHI", 30000, V::VOLME_20},
    {"SE_FUMIKIRI", "SE_FUMIKIRI", 30000, V::VOLME_20},
    {"SE_STAGE_3", "SE_STAGE_3", 30000, V::VOLME_40},
    {"SE_STAGE_4", "SE_STAGE_4", 30000, V::VOLME_40},
    {"SE_STAGE_5", "SE_STAGE_5", 30000, V::VOLME_60},
    {"SE_MIZU", "SE_MIZU", 30000, V::VOLME_60},
    {"SE_TAKIBI", "SE_TAKIBI", 3000, V::VOLME_60},
    {"SE_PON_SMALL", "SE_PON", 1, V::VOLME_20},
    {"SE_YABURU", "SE_YABURU", 1, V::VOLME_20},
    {"SE_DENSHI_TAP", "SE_DENSHI_TAP", 1, V::VOLME_40},
    {"SE_CALL", "SE_CALL", 1, V::VOLME_40},
    {"SE_SUNA", "SE_SUNA", 1, V::VOLME_50},
    {"SE_PON", "SE_PON", 1, V::VOLME_60},
    {"SE_AOGI", "SE_AOGI", 1, V::VOLME_60},
    {"SE_AOGI_1", "SE_AOGI", 1, V::VOLME_60},
    {"SE_AOGI_2", "SE_AOGI", 1, V::VOLME_60},
    {"SE_GET_1", "SE_ITEM_GET", 1, V::VOLME_60},
    {"SE_GET_2", "SE_ITEM_GET", 1, V::VOLME_60},
    {"SE_GET_3", "SE_ITEM_GET", 1, V::VOLME_60},
    {"SE_GET_4", "SE_ITEM_GET", 1, V::VOLME_60},
    {"SE_GET_5", "SE_ITEM_GET", 1, V::VOLME_60},
    {"SE_SELECT_START", "SE_SELECT_START", 1, V::VOLME_60},
    {"SE_SURAIDO", "SE_SURAIDO", 1, V::VOLME_80},
    {"SE_WASH", "SE_WASH", 1, V::VOLME_80},
    {"SE_BUTTON", "SE_BUTTON", 1, V::VOLME_80},
    {"SE_SWITCH", "SE_SWITCH", 1, V::VOLME_80},
    {"SE_MEKURU", "SE_MEKURU", 1, V::VOLME_100},
    {"SE_DOG", "SE_DOG", 1, V::VOLME_100},
    {"SE_KAMIBAKO_OPEN", "SE_KAMIBAKO_OPEN", 1, V::VOLME_100},
    {"SE_PACHI", "SE_PACHI", 1, V::VOLME_100},
    {"SE_JAGUCHI", "SE_JAGUCHI", 1, V::VOLME_100},
    {"SE_HANABI_HYU", "SE_HANABI_HYU", 1, V::VOLME_100},
    {"SE_WALK", "SE_WALK", 1, V::VOLME_100},
    {"SE_JIHANKI_START", "SE_JIHANKI_START", 1, V::VOLME_100},
    {"SE_JIHANKI_GOAL", "SE_JIHANKI_GOAL", 1, V::VOLME_100},
    {"SE_CAN_OPEN", "SE_CAN_OPEN", 1, V::VOLME_100},
    {"SE_EKITAI", "SE_EKITAI", 1, V::VOLME_100},
    {"SE_KI_OPEN", "SE_KI_OPEN", 1, V::VOLME_100},
    {"SE_TELL_1", "SE_TELL_1", 1, V::VOLME_100},
    {"SE_TELL_CARD", "SE_TELL_CARD", 1, V::VOLME_100},
    {"SE_PACHINKO", "SE_PACHINKO", 1, V::VOLME_100},
    {"SE_NOKOGIRI", "SE_NOKOGIRI", 1, V::VOLME_100},
    {"SE_KAKUZAI", "SE_KAKUZAI", 1, V::VOLME_100},
    {"SE_PUSH_CALL", "SE_PUSH_CALL", 1, V::VOLME_100},
    {"SE_KAJIRU", "SE_KAJIRU", 1, V::VOLME_100},
    {"SE_FIRE", "SE_FIRE", 1, V::VOLME_100},
    {"SE_BIRD", "SE_BIRD", 1, V::VOLME_100},
    {"SE_ITEM_GET", "SE_ITEM_GET", 1, V::VOLME_100},
    {"SE_TAP", "SE_TAP", 1, V::VOLME_100},
    {"SE_CAMERA_2", "SE_CAMERA_2", 1, V::VOLME_100},
    {"SE_KI_TAP", "SE_KI_TAP", 1, V::VOLME_100},
    {"SE_KATI", "SE_KATI", 1, V::VOLME_100},
    {"SE_FUDEBAKO_ZIP", "SE_FUDEBAKO_ZIP", 1, V::VOLME_100},
    {"SE_KAMI_MEKURU", "SE_KAMI_MEKURU", 1, V::VOLME_100},
    {"SE_STAGE_KAIHO", "SE_STAGE_KAIHO", 1, V::VOLME_100},
    {"SE_KUMITATE", "SE_KUMITATE", 1, V::VOLME_120},
    {"SE_TOBIRA_OPEN", "SE_TOBIRA_OPEN", 1, V::VOLME_120},
    {"SE_TANSAN", "SE_TANSAN", 1, V::VOLME_120},
    {"SE_GUITER", "SE_GUITER", 1, V::VOLME_140},
    {"SE_HANABI_DOKAN", "SE_HANABI_DOKAN", 1, V::VOLME_140},
    {"SE_KINZOKU", "SE_KINZOKU", 1, V::VOLME_160},
    {"SE_NURI", "SE_NURI", 1, V::VOLME_180},
    {"SE_GOKU", "SE_GOKU", 1, V::VOLME_200},
    {"SE_SUITEKI", "SE_SUITEKI", 1, V::VOLME_200},
    {"SE_AWA", "SE_AWA", 1, V::VOLME_200},
};

// Kept apart from the effects because these rows go to addBGM and follow the music switch. The
// constructor walks the whole table, so a new track needs only a row here.
constexpr SoundMaster::Row kMusic[] = {
    {"BGM_SCENARIO", "BGM_SCENARIO", 30000, V::VOLME_100},
    {"BGM_SOTO_1", "BGM_SOTO_1", 30000, V::VOLME_100},
    {"BGM_MINI_GAME", "BGM_MINI_GAME", 30000, V::VOLME_100},
    {"BGM_SOTO_2", "BGM_SOTO_2", 30000, V::VOLME_70},
    {"BGM_MATSURI", "BGM_MATSURI", 30000, V::VOLME_70},
};

// Values read back from the store are texts after a restart; a missing or unreadable one counts as 0.
int storedInt(const nlohmann::json& store, const char* key) {
    // at throws on a missing key, so contains is asked first. A store that is not an object, such
    // as null, reads as 0.
    if (!store.is_object() || !store.contains(key)) return 0;
    const nlohmann::json& value = store.at(key);
    if (value.is_number()) {
        // Every kind of number is read as a double, and the range is tested before the cast,
        // because converting a double that does not fit an int is undefined. 1.9 gives 1, while
        // 3000000000 gives 0.
        const double number = value.get<double>();
        return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : 0;
    }
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (!value.is_string()) return 0;
    const std::string& text = value.get_ref<const std::string&>();
    int result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // from_chars stops at the first character that does not fit, so the end is compared to refuse
    // a partly read text. "1" gives 1; "1x", " 1", "+1", an empty text and a number too large for
    // an int give 0.
    return error == std::errc{} && end == text.data() + text.size() ? result : 0;
}

} // namespace

SoundMaster::SoundMaster(MySoundManager::Setup setup, const nlohmann::json& store)
    : sm(std::move(setup)), m_store(store) {
    // The name is what a sound is registered under and the asset is what it plays. SE_GET_1 to
    // SE_GET_5 thus become five names over SE_ITEM_GET at VOLME_60, beside the row SE_ITEM_GET
    // itself at VOLME_100.
    for (const Row& row : kEffects)
        sm.addSE(row.name, row.asset, 0, row.loops, row.volume);
    for (const Row& row : kMusic)
        sm.addBGM(row.name, row.asset, 0, row.loops, row.volume);
}

// A view of the constant table, not a copy. The array lives as long as the program, so the span
// stays valid after any SoundMaster is gone.
std::span<const SoundMaster::Row> SoundMaster::effects() {
    return kEffects;
}

std::span<const SoundMaster::Row> SoundMaster::music() {
    return kMusic;
}

void SoundMaster::muteSet() {
    // Only the value 1 mutes; a missing or unreadable key, or another number such as 2, turns the
    // sound on. Both branches set music and effects, so the outcome rests on the key alone and not
    // on earlier switching, and the second call at start-up through SoundDG::regist asks for the
    // same again.
    if (storedInt(m_store, "soundNg") == 1) {
        sm.volOffBGM();
        sm.volOffSE();
    } else {
        sm.volOnBGM();
        sm.volOnSE();
    }
}
