#pragma once
// ItemManager: places the floating numbers of the fight (damage by kind, condition damage,
// heals) and the miss and block texts; also holds the condition effect set every fighter
// copies.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class ItemManager : public engine::Component {
 public:
  static inline engine::Ref<ItemManager> instance;
  static constexpr std::string_view kPrefDamText = "DAMTEXT";

  // Template names.
  std::string OB_CONDITION;
  std::vector<std::string> DAMAGETEXT_EF;  // by damage kind 0..4
  std::vector<std::string> DAMAGETEXT_SP;  // by condition slot
  std::string DAMAGETEXT_HEAL, DAMAGETEXT_BLOCK, DAMAGETEXT_MISS;

  void Awake() override;
  void OnDestroy() override;

  engine::GameObject* Make_Popup_Normal_Damage(bool magic, bool critical, int n, engine::Vector3 pos);
  engine::GameObject* Make_Popup_Enemy_Damage(bool critical, int n, engine::Vector3 pos);
  engine::GameObject* Make_Popup_Damage(int kind, int n, engine::Vector3 pos);
  engine::GameObject* Make_Popup_Damage_Sp(int slot, int n, engine::Vector3 pos);
  engine::GameObject* Make_Popup_Damage_Heal(int n, engine::Vector3 pos);
  engine::GameObject* Make_Popup_MISS(engine::Vector3 pos);
  engine::GameObject* Make_Popup_BLOCK(engine::Vector3 pos);

  // Numbers placed near each other within this time stack upwards by one step each, so every
  // one of them stays readable.
  static constexpr float kStackWindow = 0.4f;
  static constexpr float kStackRadius = 1.2f;
  static constexpr float kStackStep = 0.6f;

  static int DamageKind(bool magic, bool critical) { return magic ? (critical ? 3 : 2) : (critical ? 1 : 0); }
  // Whether the preference hides every floating number.
  static bool NumbersOff();

 private:
  struct Recent {
    engine::Vector3 at;  // where it was asked for, before stacking
    float time = 0.0f;
  };
  std::vector<Recent> recent_;
  engine::Vector3 Stacked(engine::Vector3 pos);
  engine::GameObject* Place(const std::string& templ, engine::Vector3 pos, std::string_view what);
  engine::GameObject* PlaceNumber(const std::string& templ, int n, engine::Vector3 pos, std::string_view what);
};
