#pragma once
// The names of the game's scenes, in one place for the builders and the loaders' settings.
#include <array>
#include <string_view>

namespace scene_names {

inline constexpr std::string_view kMain = "0_Main";  // the first scene
inline constexpr std::string_view kConsent = "GDPR_KORVALUNE";
inline constexpr std::string_view kAd = "1_AD";
inline constexpr std::string_view kPromo = "1_Promo";  // the promotion splash, when "promo_splash" is 1
inline constexpr std::string_view kDataUpdate = "2_DataUpdate";  // save fix-ups, before the lobby
inline constexpr std::string_view kLobby = "3_Lobby";
inline constexpr std::string_view kShop = "4_Shop";
inline constexpr std::string_view kWeapon = "5_Weapon";
inline constexpr std::string_view kCharacter = "6_Character";
inline constexpr std::string_view kLoadingToGame = "8_Loading_togame";
inline constexpr std::string_view kLoadingToLobby = "9_Loading_tolobby";
inline constexpr std::string_view kMine = "10_Mine";
inline constexpr std::string_view kUpgrade = "11_Upgrade";
inline constexpr std::string_view kArmor = "12_Armor";
inline constexpr std::string_view kSkill = "13_Skill";
inline constexpr std::string_view kCraft = "14_Craft";
inline constexpr std::string_view kSelect = "15_Select";
inline constexpr std::string_view kBook = "16_Book";
inline constexpr std::string_view kPassive = "17_Passive";
inline constexpr std::string_view kLobbyOld = "Lobby";

// One battle scene per ten normal stages: stages 1-10, 11-20, ... 141-150.
inline constexpr std::array<std::string_view, 15> kBattleNormal = {
    "7_Game_01", "7_Game_02", "7_Game_03", "7_Game_04", "7_Game_05",
    "7_Game_06", "7_Game_07", "7_Game_08", "7_Game_09", "7_Game_10",
    "7_Game_11", "7_Game_12", "7_Game_13", "7_Game_14", "7_Game_15",
};
inline constexpr std::string_view kBattleBossRaid = "7_Game_BossRaid";
inline constexpr std::string_view kBattleGolem = "7_Game_Golem";
inline constexpr std::string_view kBattleDeathKnight = "7_Game_DeathKnight";

}  // namespace scene_names
