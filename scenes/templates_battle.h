#pragma once
// Templates of the battle scenes: the player rig and its camera, every enemy kind and boss
// the stage tables name, their hit boxes and corpses, the player's melee, skill, proc,
// ultimate and block hit boxes, slashes, effects, floating numbers, the condition effect
// set and the pickups. Shapes and colours are plain; each kind has its own.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class WeaponSet;

namespace battle_templates {

inline constexpr int kEnemyKinds = 8;     // normal kinds 1..8 (slot 0 unused)
inline constexpr int kBossKinds = 7;      // bosses 1..7
inline constexpr int kMeleeKinds = 12;    // weapon attack index 0..11
inline constexpr int kSlashKinds = 12;    // weapon effect kind 0..11
inline constexpr int kSkills = 17;        // skill ids 0..16
inline constexpr int kProcs = 12;         // equipment proc numbers 0..11
inline constexpr int kConditionSlots = 50;
inline constexpr int kWeaponKinds = 5;      // weapon kinds 0..4 of the weapon table

inline constexpr std::string_view kCamera = "Battle_Camera";
inline constexpr std::string_view kUlt = "Skill_Ult";
inline constexpr std::string_view kBlock = "Melee_Block";
inline constexpr std::string_view kConditionSet = "OB_Condition";
inline constexpr std::string_view kMaterialDrop = "Item_Material";
inline constexpr std::string_view kWeaponChest = "Item_Weapon_Chest";
inline constexpr std::string_view kCharge = "EF_Charge";
inline constexpr std::string_view kStartFx = "FX_Start";
inline constexpr std::string_view kNumHeal = "DamText_Heal";
inline constexpr std::string_view kNumBlock = "DamText_Block";
inline constexpr std::string_view kNumMiss = "DamText_Miss";
inline constexpr std::string_view kFxPotion = "FX_Potion";
inline constexpr std::string_view kFxDash = "FX_Dash";
inline constexpr std::string_view kFxJump = "FX_Jump";
inline constexpr std::string_view kFxBlock = "FX_Hit_Block";
inline constexpr std::string_view kFxMiss = "FX_Hit_Miss";
inline constexpr std::string_view kFxTeleport = "FX_Teleport";
inline constexpr std::string_view kFxGet = "FX_Get";

// Numbered template names ("Enemy_3", "Skill_12", ...).
std::string Enemy(int kind);
std::string Boss(int kind);
std::string Melee(int kind);
std::string Slash(int kind);
std::string SkillObject(int id);
std::string ProcAttacked(int n);
std::string ProcHitted(int n);
std::string Ping(int n);
std::string HitEffect(int kind);
std::string ConditionEffect(int slot);
std::string Number(int kind);
std::string NumberSp(int slot);
std::string Book(int kind);

// The fighter's animation set for a weapon kind (null outside 0..kWeaponKinds-1).
engine::AnimatorControllerRef PlayerAnimatorSet(int kind);

// Registers every battle template; a second call changes nothing.
void RegisterBattleTemplates();

// The player rig at a point of the arena, tagged "Player", with its pickup box, magnet,
// attack points and look.
engine::GameObject* BuildPlayerRig(engine::Vector3 at);

// The weapon models and glows of every weapon id under holder, drawn only on the given
// render layer (a panel preview), with a look component that shows one (none at first).
WeaponSet* BuildWeaponLook(engine::GameObject* holder, int layer);

// The player's look without physics for the preview panels: the same body, weapon, shield,
// helmet, wings and skin, wearing the record's items, standing and breathing on `layer`
// (shown only by a PreviewView of that layer), facing the preview's eye.
engine::GameObject* BuildPreviewRig(int layer);

// The clothes' colour of each skin index (the look assets' skin list).
const std::vector<engine::Color>& PlayerSkinColours();

}  // namespace battle_templates
