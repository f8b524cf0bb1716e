/*
 * Puts an upgrade effect under a stat or passive row and plays that row's own animation. The
 * message handlers turn an index into a UI_MOVE and give it to PlaceEffect, which keeps one live
 * object per group. Stat rows and the reset row share OB_INS_ABILITY_UP, so an effect on one
 * replaces the effect on the other, while passive rows have their own slot.
 */
#include "lobby/UIEF_Lobby_Script.h"

#include "engine/core/Debug.h"

void UIEF_Lobby_Script::Awake() { instance = this; }

UI_MOVE* UIEF_Lobby_Script::StatusRow(int i) const {
  if (i < 0 || i >= static_cast<int>(UI_MOVE_Status.size())) return nullptr;
  return UI_MOVE_Status[static_cast<size_t>(i)].get();
}

void UIEF_Lobby_Script::PlaceEffect(engine::Ref<engine::GameObject>& live, int fx, UI_MOVE* row) {
  // The old effect goes before the checks, so a bad row or index still leaves the group empty.
  if (engine::GameObject* old = live.get()) engine::Destroy(old);
  live.reset();
  if (!row) {
    engine::Debug::LogError("UIEF_Lobby_Script: no row for the upgrade effect");
    return;
  }
  if (fx < 0 || fx >= static_cast<int>(FX_NGUI_2D_UPGRADE.size())) {
    engine::Debug::LogError("UIEF_Lobby_Script: no upgrade effect " + std::to_string(fx));
    return;
  }
  engine::GameObject* parent = row->gameObject();
  engine::GameObject* go = engine::Instantiate(FX_NGUI_2D_UPGRADE[static_cast<size_t>(fx)], parent);
  if (!go) return;
  go->transform().SetParent(&parent->transform(), false);
  go->transform().localPosition = {0, 0, 0};
  go->transform().localScale = {1, 1, 1};
  live = go;
}

void UIEF_Lobby_Script::MAKE_NGUI_EF_STATUS_UP(int fx, int i) { PlaceEffect(OB_INS_ABILITY_UP, fx, StatusRow(i)); }

void UIEF_Lobby_Script::MAKE_EF_STATUS_UP_Scale(int i) {
  // A missing row is silent here because Make_Status_Lvup has already had PlaceEffect log it.
  if (UI_MOVE* row = StatusRow(i)) row->StarAnimation();
}

void UIEF_Lobby_Script::Make_Status_Lvup(int i) {
  // Index 1 is the second template, so the list needs at least two entries.
  MAKE_NGUI_EF_STATUS_UP(1, i);
  MAKE_EF_STATUS_UP_Scale(i);
}

void UIEF_Lobby_Script::Make_Status_Reset() {
  UI_MOVE* row = UI_MOVE_Status_Reset.get();
  PlaceEffect(OB_INS_ABILITY_UP, 1, row);
  if (row) row->StarAnimation();
}

void UIEF_Lobby_Script::Make_Passive_Lvup(int i) {
  // Unlike the stat path, a bad index or empty slot returns before PlaceEffect, so the earlier
  // passive effect stays and nothing is logged.
  if (i < 0 || i >= static_cast<int>(UI_MOVE_Passives.size())) return;
  UI_MOVE* row = UI_MOVE_Passives[static_cast<size_t>(i)].get();
  if (!row) return;
  PlaceEffect(OB_INS_PASSIVE_UP, 1, row);
  row->StarAnimation();
}

const engine::MessageTable& UIEF_Lobby_Script::Messages() const {
  static const engine::MessageTable t{
      {"Make_Status_Lvup", &UIEF_Lobby_Script::Make_Status_Lvup},
      {"Make_Status_Reset", &UIEF_Lobby_Script::Make_Status_Reset},
      {"Make_Passive_Lvup", &UIEF_Lobby_Script::Make_Passive_Lvup},
  };
  return t;
}
