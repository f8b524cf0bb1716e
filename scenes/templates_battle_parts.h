#pragma once
// Shared between the battle template sources (not for other scenes).
namespace battle_templates {

inline constexpr int kWeaponModels = 101;  // weapon ids 0..100
inline constexpr int kCostumeItems = 20;   // shields, helmets and wings 0..19

void RegisterFighterTemplates();
void RegisterEffectTemplates();

}  // namespace battle_templates
