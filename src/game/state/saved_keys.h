#pragma once
// Every key of the preference store, spelled exactly as stored. Level
// unlock flags use the level name itself ("truc7"), best scroll counts the
// level name followed by kScrollSuffix, numbered level-select buttons "1".."35",
// guides their configured names, disguises their item names.
namespace kv::keys {
inline constexpr const char* Coin = "Coin";
inline constexpr const char* DM = "DM";
inline constexpr const char* Chet = "Chet";
inline constexpr const char* ScrollSuffix = "Scroll";
inline constexpr const char* DashLevel = "DashLevel";
inline constexpr const char* FiLevel = "FiLevel";
inline constexpr const char* HPLevel = "HPLevel";
inline constexpr const char* TransLevel = "TransLevel";
inline constexpr const char* AudioValue = "AudioValue";
inline constexpr const char* MusicOn = "MusicOn";
inline constexpr const char* Theme = "Theme";
inline constexpr const char* TransInUse = "TransInUse";
inline constexpr const char* DefaultDisguise = "bienhinh_goccay";
inline constexpr const char* G11 = "G11";
inline constexpr const char* S1 = "S1";
inline constexpr const char* RandomRate = "RandomRate";
inline constexpr const char* KeyStar = "KeyStar";
inline constexpr const char* KeyEpRateStar = "KeyEpRateStar";
inline constexpr const char* Rate = "Rate";
inline constexpr const char* Rated = "Rated";
inline constexpr const char* Tanxuat = "Tanxuat";
inline constexpr const char* rated = "rated";
inline constexpr const char* RateCountDown = "RateCountDown";
inline constexpr const char* NotificationData = "notification_data";
inline constexpr const char* LmFirstTime = "lm_first_time";
inline constexpr const char* LmCurrentLives = "lm_current_lives";
inline constexpr const char* LmExtraSlots = "lm_extra_slots";
inline constexpr const char* LmResetTimestamp = "lm_reset_timestamp";
inline constexpr const char* LmUnlimitedTimestamp = "lm_unlimited_timestamp";
}  // namespace kv::keys
