/*
 * Maps an exact player level to popup lines and to a tutorial number by comparing it with the LV_
 * fields. Both lookups test the fields in the same order, so they agree on a shared level;
 * LV_M2_GOLEM has a tutorial but no lines. Readers get the published instance or a default one.
 */
#include "lobby/Unlock_Lv_Manager.h"

#include "rules/DataBaseScript.h"

namespace {
constexpr int kTextUnlocked = 120;
constexpr int kTextSkill = 86;
constexpr int kTextArmour = 92;
constexpr int kTextBossRaid = 332;
constexpr int kTextMine = 64;
constexpr int kTextCraft = 19;
}  // namespace

void Unlock_Lv_Manager::Awake() { instance = this; }

void Unlock_Lv_Manager::OnDestroy() {
  // Clears the reference only if it is still this object, so a manager that woke later stays
  // published.
  if (instance.get() == this) instance = nullptr;
}

const Unlock_Lv_Manager& Unlock_Lv_Manager::InstanceOrDefault() {
  if (const Unlock_Lv_Manager* m = instance.get()) return *m;
  // Built on first need and then reused; it carries the header's default levels.
  static const Unlock_Lv_Manager defaults;
  return defaults;
}

std::array<std::string, 3> Unlock_Lv_Manager::Get_Unlock_String_By_Level(int level) const {
  auto text = [](int id) { return DataBaseScript::Text(id); };
  const std::string head = "[" + text(kTextUnlocked) + "]";
  // The first matching rule wins, so a level shared by two features names the earlier one.
  if (level == LV_BTN_SKILL_2) return {head, text(kTextSkill) + "2", "(Triple Arrow)"};
  if (level == LV_BTN_SKILL_3) return {head, text(kTextSkill) + "3", "(Flames of Fire)"};
  if (level == LV_0_ARMOR) return {head, text(kTextArmour), ""};
  if (level == LV_BTN_ULT) return {head, text(kTextSkill) + " ULT", ""};
  if (level == LV_M1_BOSSRAID) return {head, text(kTextBossRaid), ""};
  if (level == LV_3_MINE) return {head, text(kTextMine), ""};
  if (level == LV_1_CRAFT) return {head, text(kTextCraft), ""};
  return {"", "", ""};
}

// With the defaults, level 2 matches both LV_BTN_SKILL_3 and LV_1_CRAFT and returns 2, not 7. Keep
// this order in step with the lines above.
int Unlock_Lv_Manager::Tutorial_By_Level(int level) const {
  if (level == LV_BTN_SKILL_2) return 1;
  if (level == LV_BTN_SKILL_3) return 2;
  if (level == LV_0_ARMOR) return 3;
  if (level == LV_BTN_ULT) return 4;
  if (level == LV_M1_BOSSRAID) return 5;
  if (level == LV_3_MINE) return 6;
  if (level == LV_1_CRAFT) return 7;
  if (level == LV_M2_GOLEM) return 8;
  return 0;
}
