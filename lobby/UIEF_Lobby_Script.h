#pragma once
// UIEF_Lobby_Script: the upgrade effects of the stat and passive rows; one live effect per group.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "lobby/UI_MOVE.h"

class UIEF_Lobby_Script : public engine::Component {
 public:
  static inline engine::Ref<UIEF_Lobby_Script> instance;

  std::vector<std::string> FX_NGUI_2D_UPGRADE;  // effect templates
  std::vector<engine::Ref<UI_MOVE>> UI_MOVE_Status;
  engine::Ref<UI_MOVE> UI_MOVE_Status_Reset;
  std::vector<engine::Ref<UI_MOVE>> UI_MOVE_Passives;
  engine::Ref<engine::GameObject> OB_INS_ABILITY_UP, OB_INS_PASSIVE_UP;

  void Awake() override;
  void Make_Status_Lvup(int i);
  void Make_Status_Reset();
  void Make_Passive_Lvup(int i);
  void MAKE_NGUI_EF_STATUS_UP(int fx, int i);
  void MAKE_EF_STATUS_UP_Scale(int i);

  const engine::MessageTable& Messages() const override;

 private:
  // Replaces the group's live effect with effect fx under row.
  void PlaceEffect(engine::Ref<engine::GameObject>& live, int fx, UI_MOVE* row);
  UI_MOVE* StatusRow(int i) const;
};
