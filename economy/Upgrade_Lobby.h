#pragma once
// How the skill, ability, potion, special and stat screens end a purchase: through the lobby's
// player panel while the lobby lives; on their own scenes (no lobby) they still save the
// record at once and redraw the economy panels that are live, so nothing bought is lost.
#include <string_view>

namespace upgrade_lobby {

// Effects and checks the lobby side plays for a purchase, sent by name to the live scene.
inline constexpr std::string_view kMake_Passive_Lvup = "Make_Passive_Lvup";
inline constexpr std::string_view kMake_Status_Lvup = "Make_Status_Lvup";
inline constexpr std::string_view kMake_Status_Reset = "Make_Status_Reset";
inline constexpr std::string_view kCheck_Red_Icon = "Check_Red_Icon";

void Savedata_Lobby();
// Stat points never go below zero.
void Minus_Sp(int amount);
void Set_Sp(int value);

// Saves the record and redraws the live ability summary and stat panel: the part of the
// lobby's step that belongs to these screens, which the lobby's own step runs too.
void SaveAndRedrawEconomy();
// Sends a message to every active object (a receiver may be absent).
void PlayEffect(std::string_view message);
void PlayEffect(std::string_view message, int arg);

}  // namespace upgrade_lobby
