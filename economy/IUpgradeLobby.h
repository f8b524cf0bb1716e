#pragma once
// What the skill, ability, potion, special and stat screens ask of the lobby's player panel:
// its save-and-redraw step and the stat-point counter. The panel installs itself while the
// lobby lives; elsewhere (the upgrade screens are scenes of their own) the default still
// saves the record and redraws the economy panels that are live, so no purchase is lost.
#include <string_view>

#include "engine/core/Service.h"

class IUpgradeLobby {
 public:
  // Effects the lobby side plays for a purchase, sent by name to the live scene.
  static constexpr std::string_view kMake_Passive_Lvup = "Make_Passive_Lvup";
  static constexpr std::string_view kMake_Status_Lvup = "Make_Status_Lvup";
  static constexpr std::string_view kMake_Status_Reset = "Make_Status_Reset";
  // The red dots (the ability tabs' among them) check again after a purchase.
  static constexpr std::string_view kCheck_Red_Icon = "Check_Red_Icon";

  virtual ~IUpgradeLobby() = default;
  virtual void Savedata_Lobby();
  virtual void Minus_Sp(int amount);
  virtual void Set_Sp(int value);

  static IUpgradeLobby& Get() { return engine::Service<IUpgradeLobby>::Get(); }

  // Saves the record and redraws the live ability summary and stat panel: the part of the
  // lobby's step that belongs to these screens, which the lobby's own step runs too.
  static void SaveAndRedrawEconomy();
  // Sends an effect message to every active object (a receiver may be absent).
  static void PlayEffect(std::string_view message);
  static void PlayEffect(std::string_view message, int arg);
};
