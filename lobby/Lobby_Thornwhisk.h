#pragma once
// Lobby_Thornwhisk: the lobby's player panel (level, experience, power, potions, stat points).
// It runs the once-a-lobby level check, holds the small grants other lobby panels call, the
// 7-day check-in prizes and the save-and-redraw step every lobby upgrade and claim ends with.
#include <string>
#include <string_view>

#include "core/ILobbyPanel.h"
#include "engine/core/Component.h"
#include "engine/core/Service.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

class GameData;
class Lobby_Infor_New;

class Lobby_Thornwhisk : public engine::Component {
 public:
  static inline engine::Ref<Lobby_Thornwhisk> instance;

  // Named messages this panel sends to the check-in and day components of the lobby scene.
  static constexpr const char* kSetUI_CheckIn = "SetUI_CheckIn";
  static constexpr const char* kCheck_Data_Season_Version = "Check_Data_Season_Version";

  engine::Ref<engine::UILabel> PlayerLv, PlayerExp;
  engine::Ref<engine::UIProgressBar> ExpBar;
  engine::Ref<engine::UILabel> Label_Power, Label_Now_Potion;
  std::string UserName_String;
  engine::Ref<Lobby_Infor_New> Player_Ability_Infors;
  engine::Ref<engine::UILabel> Label_Sp;
  int Now_Sp = 0;
  int Get_Gold = 0;
  int Get_Gem = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Check_Lvup();
  void SetUI_INFOR();
  void SetUI_Lobby_Material();
  void Levelup_Get_Item(int level);
  void Savedata_Lobby();
  void Open_New_Lv(int level);
  void tomagicshop(int page);
  void Get_Day_7(int day);
  void Plus_Gem(int amount, bool toast);
  void Plus_Gold(int amount, bool toast);
  void Plus_Material(int index, int amount, bool popup);
  void Plus_Sp(int amount);
  void Minus_Sp(int amount);
  void Set_Sp(int value);

  // The level check's steps 1 to 3 on the live record, shared with PlayerInfor: clears the
  // experience at the top level, else levels up once (rewards, popup), else raises the
  // once-only review prompt. Returns the new level after a level-up, else 0.
  static int LevelCheck();
  // The experience bar share and its label for a record ("(MAX LV)" at the top level).
  static float ExpShare(const GameData& d);
  static std::string ExpText(const GameData& d);
  // Sends a named message to every active object of the scenes (the day components).
  static void SendToScene(std::string_view message);

  const engine::MessageTable& Messages() const override;

 private:
  // The upgrade screens' road to this panel while the lobby lives.
  class UpgradeLobby final : public ILobbyPanel {
   public:
    explicit UpgradeLobby(Lobby_Thornwhisk& p) : p_(p) {}
    void Savedata_Lobby() override { p_.Savedata_Lobby(); }
    void Minus_Sp(int amount) override { p_.Minus_Sp(amount); }
    void Set_Sp(int value) override { p_.Set_Sp(value); }

   private:
    Lobby_Thornwhisk& p_;
  };
  UpgradeLobby upgradeLobby_{*this};
  engine::Service<ILobbyPanel>::Installation upgradeLobbyInstalled_;
};
