#pragma once
// The templates the feedback service makes: toasts, banners, reward and result popups, the
// "not enough" notices, upgrade and break effects and the feature tutorials.
#include <string>
#include <string_view>

class EffectManager;

namespace feedback_templates {

inline constexpr std::string_view kToastPositive = "SystemMessageOb_1";
inline constexpr std::string_view kToastNegative = "SystemMessageOb_2";
inline constexpr std::string_view kToastGold = "SystemMessageOb_Gold";
inline constexpr std::string_view kToastGem = "SystemMessageOb_Gem";
inline constexpr std::string_view kWave = "SysMsg_Wave";
inline constexpr std::string_view kLevelUp = "SystemMessageOb_LVUP";
inline constexpr std::string_view kGetWeaponInGame = "SysMsg_inGame_Get_Wp";
inline constexpr std::string_view kGetMaterialInGame = "SysMsg_inGame_Get_Material";
inline constexpr std::string_view kGetMaterial = "SysMsg_Get_Material";
inline constexpr std::string_view kSweepBossCoin = "UI_POPUP_GETITEM_4_WP_BCOIN";
inline constexpr std::string_view kSweepM32 = "UI_POPUP_GETITEM_4_WP_M32";
inline constexpr std::string_view kDraw1x = "MSG_POPUP_EQ_1X";
inline constexpr std::string_view kDraw10x = "MSG_POPUP_EQ_10X";
inline constexpr std::string_view kDraw50x = "MSG_POPUP_EQ_50X";
inline constexpr std::string_view kBreakResult = "UI_Message_KeyGet";
inline constexpr std::string_view kNotEnoughGold = "UI_NotenoughMeg_0";
inline constexpr std::string_view kNotEnoughGem = "UI_NotenoughMeg_1";
inline constexpr std::string_view kTextPopup = "Ob_SystemMsg";
inline constexpr std::string_view kNotice = "Ob_Notice";
inline constexpr std::string_view kUpgradeFail = "UI_UPGRADE_FAIL";

// Families made by index: the prefix and the index, e.g. "FX_UPGRADE_COLOR_3".
inline constexpr std::string_view kUpgradeSuccessPrefix = "UI_UPGRADE_SUCCESS_";  // 0 upgrade, 1 great upgrade
inline constexpr int kUpgradeSuccessCount = 2;
inline constexpr std::string_view kFxUpgradePrefix = "FX_UPGRADE_COLOR_";  // by star 0..6
inline constexpr std::string_view kFxBreakPrefix = "FX_BREAK_WP_";          // by star 0..6
inline constexpr int kFxStarCount = 7;
inline constexpr std::string_view kUiUpgradeFxPrefix = "NGUI_EF_UPGRADE_";
inline constexpr int kUiUpgradeFxCount = 2;
inline constexpr std::string_view kTutorialPrefix = "SystemMessageOb_Tuto_";  // 1..8; 0 is none
inline constexpr int kTutorialCount = 9;

std::string Indexed(std::string_view prefix, int index);

// Seconds a toast stays fully shown, and how long it then takes to fade out and go.
inline constexpr float kToastHold = 1.5f;
inline constexpr float kToastFade = 0.5f;
// Seconds a tutorial stays before it closes by itself.
inline constexpr float kTutorialHold = 10.0f;

}  // namespace feedback_templates

// Registers every template above with engine::RegisterTemplate.
void RegisterFeedbackTemplates();

// Points a scene's feedback service at these templates and the UI sound clips, and gives it
// an audio source when it has none.
void ConfigureEffectManager(EffectManager& fx);
