#pragma once
// InGame_ItemManager: the battle's registry of loot and skill templates; places the
// material pickups and the weapon chest other parts ask for.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class InGame_ItemManager : public engine::Component {
 public:
  static inline engine::Ref<InGame_ItemManager> instance;

  static constexpr std::string_view kMsgSetMaterial = "SetMaterial";
  static constexpr std::string_view kMsgSet_Weapon = "Set_Weapon";

  // Material sprite names by material index.
  std::vector<std::string> Sprite_Materials;
  // Template names (registered with engine::RegisterTemplate; "" = none).
  std::string Item_Material_Drop;
  std::string Item_Eq_Weapon_Drop;
  std::vector<std::string> ItemBook;
  std::vector<std::string> Melee_Attack;
  std::vector<std::string> SkillObject;
  std::vector<std::string> SkillObject_Hitted;
  std::vector<std::string> SkillObject_Attacked;
  std::string Skill_Ult;
  std::string Melee_Block;

  void Awake() override;
  void OnDestroy() override;

  engine::GameObject* Make_Drop_Item_Material(int index, engine::Vector3 position);
  engine::GameObject* Make_Drop_Item_Weapon(int id, engine::Vector3 position);
  // A book pickup of kind (0 normal, 1 rare) at position; out-of-range kinds are logged.
  engine::GameObject* Make_Drop_Item_Book(int kind, engine::Vector3 position);

  // Entry i of a template list, or "" (logged with what) when i is outside it.
  static std::string TemplateAt(const std::vector<std::string>& list, int i, std::string_view what);
};
