/*
 * Runs the skill screen: three equip slots, one shown skill, and its purchase, equipping and
 * upgrade. Skill_State is the open slot and Skill_Num the shown skill; SetUI draws from these two
 * and the record, and also sets the prices that tobuy and toupgrade charge. So whatever changes
 * Skill_Num or the record has to end in SetUI, or the next press would use an old price. The
 * record keeps skills in its Pet lists: PetHave for owned, PetLv for the level.
 */
#include "economy/Skill_Script.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "economy/Upgrade_Text.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"

namespace {

constexpr int kSlots = 3;

EffectManager* Fx() { return EffectManager::instance.get(); }

GameData* Live() {
  DataManager* dm = DataManager::Instance();
  return dm ? &dm->gameData : nullptr;
}

void Shown(const engine::Ref<engine::GameObject>& r, bool on) {
  // Acts only on a real change, so frequent redraws do not switch objects that are already right.
  if (engine::GameObject* g = r.get(); g && g->activeSelf() != on) g->SetActive(on);
}

void Alpha(const engine::Ref<engine::UISprite>& r, float a) { upgrade_text::SetAlpha(r, a); }

// ValidSkill comes first because it guards the index into PetHave.
bool Owned(const GameData& d, int n) { return Skill_Script::ValidSkill(d, n) && d.PetHave[static_cast<std::size_t>(n)]; }
int Level(const GameData& d, int n) { return Skill_Script::ValidSkill(d, n) ? d.PetLv[static_cast<std::size_t>(n)] : 0; }

void Refuse() {
  if (EffectManager* fx = Fx()) {
    fx->AudioPlay(2);
    fx->SystemMessage(upgrade_text::Text(upgrade_text::kTextNotEnough), 2);
  }
}

void RefuseAtMax() {
  if (EffectManager* fx = Fx()) {
    fx->AudioPlay(2);
    fx->SystemMessage(upgrade_text::Text(upgrade_text::kTextAtMax), 2);
  }
}

}  // namespace

// A skill needs an entry in both PetHave and PetLv and a row in the skill table. Other methods
// index those lists directly once this has passed.
bool Skill_Script::ValidSkill(const GameData& d, int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= d.PetHave.size() || static_cast<std::size_t>(n) >= d.PetLv.size())
    return false;
  return DataBaseScript::Tables().refSkill.count(n) > 0;
}

int Skill_Script::EquippedSkill(const GameData& d, int slot) {
  // A slot the record lacks reads as -1, which ValidSkill turns down, so it takes the fallback
  // below.
  const int held = slot >= 0 && static_cast<std::size_t>(slot) < d.SkillEquip.size()
                       ? d.SkillEquip[static_cast<std::size_t>(slot)]
                       : -1;
  if (ValidSkill(d, held)) return held;
  // Slot 0 falls back to skill 1. If that is no skill either, the table's first row is used, or 0
  // with an empty table. Only the returned number changes; the record keeps what it held.
  int fallback = slot + 1;  // a new game's slots hold skills 1, 2 and 3
  if (!ValidSkill(d, fallback)) {
    const auto& rows = DataBaseScript::Tables().refSkill;
    fallback = rows.empty() ? 0 : rows.begin()->first;
  }
  // Once per slot and value: the screen redraws often.
  numeric::LogErrorOnce("Skill_Script:slot" + std::to_string(slot) + ":" + std::to_string(held),
                        "Skill_Script: equip slot " + std::to_string(slot) + " holds " + std::to_string(held) +
                            ", which is no skill; showing skill " + std::to_string(fallback));
  return fallback;
}

std::string Skill_Script::IconName(int skill) { return "skill_" + std::to_string(skill); }

void Skill_Script::Awake() {
  instance = this;
  // Installed before SetUI, which hides and shows the cell list and so makes the cells redraw.
  cellsInstalled_ = engine::Service<ICellScreens>::Install(cells_);
  Skill_State = 0;
  Price_Buy = 0;
  Price_Upgrade = 0;
  const GameData* d = Live();
  Skill_Num = d ? EquippedSkill(*d, 0) : 0;
  SetUI();
}

void Skill_Script::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
  cellsInstalled_.Remove();
}

void Skill_Script::SetUI() {
  const GameData* live = Live();
  if (!live) return;
  const GameData& d = *live;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  // Skill_Num is 0 when Awake found no record, and that need not be a skill. It is put right
  // before the table row is read.
  if (!ValidSkill(d, Skill_Num)) {
    engine::Debug::LogError("Skill_Script: no skill " + std::to_string(Skill_Num) + "; showing the first slot's");
    Skill_Num = EquippedSkill(d, 0);
  }
  const RefSkill& row = DataBaseScript::Tables().Skill(Skill_Num);

  if (engine::UISprite* s = Sprite_SkillIcon.get()) s->spriteName = IconName(Skill_Num);
  for (int i = 0; i < static_cast<int>(Sprite_SkillIcon_Btn.size()) && i < kSlots; ++i)
    if (engine::UISprite* s = Sprite_SkillIcon_Btn[static_cast<std::size_t>(i)].get())
      s->spriteName = IconName(EquippedSkill(d, i));
  for (std::size_t i = 0; i < Sprite_SideBtn.size(); ++i)
    upgrade_text::SetColour(Sprite_SideBtn[i], static_cast<int>(i) == Skill_State ? upgrade_text::kTabOn : upgrade_text::kTabOff);

  // Hidden and shown again, so every skill cell redraws itself.
  if (engine::GameObject* inven = OB_BTN_SKILL_INVEN.get()) {
    inven->SetActive(false);
    inven->SetActive(true);
  }

  engine::SetText(Label_Lv, "+" + std::to_string(Level(d, Skill_Num)));
  engine::SetText(Label_ItemName, DataBaseScript::Tables().GetNameData(row.NAME_INT));
  Skill_Type = row.SKILL_TYPE;
  if (Skill_Type == 1) Skill_Back_String = "% " + upgrade_text::Text(kTextHeal);
  else if (Skill_Type == 0) Skill_Back_String = "% " + upgrade_text::Text(kTextDamage);
  engine::SetText(Label_ItemInfor, "+" + std::to_string(db.DataGet_Skill_Value(d, Skill_Num)) + " " + Skill_Back_String);
  engine::SetText(Label_ItemCooldown, "(" + upgrade_text::Text(kTextCooldown) + " : " +
                                          upgrade_text::FloatText(row.SKILL_COLDTIME) + upgrade_text::Text(kTextSeconds) + ")");

  // Held at 0 or above, so subtracting a price can never add books.
  Price_Buy = std::max(0, row.SKILL_PRICE_BUY);
  Price_Upgrade = std::max(0, db.DataGet_Skill_UpgradePrice(d, Skill_Num));
  engine::SetText(Label_Price_Buy, upgrade_text::Number(Price_Buy));
  engine::SetText(Label_Price_Upgrade, upgrade_text::Number(Price_Upgrade));
  // Dimming is just a hint; tobuy tests the books again and refuses.
  Alpha(Sprite_Btn_Buy, d.Rare_Book < Price_Buy ? 0.5f : 1.0f);
  Alpha(Sprite_Btn_Upgrade, d.Normal_Book < Price_Upgrade ? 0.5f : 1.0f);

  if (Owned(d, Skill_Num)) {
    // Hidden at the top level; toupgrade refuses there as well.
    Shown(Btn_UPGRADE, Level(d, Skill_Num) < db.Skill_MaxLv);
    // Looks at the open slot alone. A skill worn in another slot still offers the equip button,
    // and toequip then swaps the two.
    const bool inOpenSlot = EquippedSkill(d, Skill_State) == Skill_Num;
    Shown(Btn_EQUIPED, inOpenSlot);
    Shown(Btn_EQUIP, !inOpenSlot);
    Shown(Btn_BUY, false);
    Shown(Btn_LOCKED, false);
  } else {
    // Type 0 is sold for books. Any other value shows as locked, and tobuy turns it down by the
    // same test.
    const bool locked = row.SKILL_BUYTYPE != 0;
    Shown(Btn_LOCKED, locked);
    Shown(Btn_BUY, !locked);
    Shown(Btn_EQUIP, false);
    Shown(Btn_EQUIPED, false);
    Shown(Btn_UPGRADE, false);
  }
}

void Skill_Script::Btn_Side(int slot) {
  if (slot < 0 || slot >= kSlots) {
    engine::Debug::LogError("Skill_Script: no equip slot " + std::to_string(slot));
    return;
  }
  // Pressing the open slot again changes nothing, so a skill picked from the cells stays on show.
  if (slot == Skill_State) return;
  Skill_State = slot;
  if (const GameData* d = Live()) Skill_Num = EquippedSkill(*d, slot);
  SetUI();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}

void Skill_Script::selectskill(int skill) {
  const GameData* d = Live();
  if (!d || !ValidSkill(*d, skill)) {
    engine::Debug::LogError("Skill_Script: a cell sent " + std::to_string(skill) + ", which is no skill");
    return;
  }
  // Changes just the skill on show; nothing is equipped or saved until toequip.
  Skill_Num = skill;
  SetUI();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}

void Skill_Script::tobuy() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  GameData& d = dm->gameData;
  // Only a skill on offer: one owned already or locked would take the books for nothing.
  if (!ValidSkill(d, Skill_Num) || d.PetHave[static_cast<std::size_t>(Skill_Num)] ||
      DataBaseScript::Tables().Skill(Skill_Num).SKILL_BUYTYPE != 0) {
    if (EffectManager* fx = Fx()) fx->AudioPlay(2);
    return;
  }
  if (d.Rare_Book < Price_Buy) {
    Refuse();
    return;
  }
  // Price_Buy belongs to the skill on show, because the last SetUI worked it out for Skill_Num.
  d.Rare_Book -= Price_Buy;
  d.PetHave[static_cast<std::size_t>(Skill_Num)] = true;
  dm->SaveData();
  SetUI();
  if (EffectManager* fx = Fx()) {
    fx->AudioPlay(1);
    fx->SystemMessage(upgrade_text::Text(kTextBought), 1);
  }
}

void Skill_Script::toequip() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  GameData& d = dm->gameData;
  // The swap below writes to all three slots by index, so a shorter list is refused.
  if (!Owned(d, Skill_Num) || d.SkillEquip.size() < static_cast<std::size_t>(kSlots)) {
    if (EffectManager* fx = Fx()) fx->AudioPlay(2);
    return;
  }
  // A swap, so no skill is equipped twice.
  const int old = EquippedSkill(d, Skill_State);
  // With slots 1, 2, 3, slot 0 open and skill 3 chosen, old is 1: the third slot takes 1 and slot
  // 0 then takes 3, giving 3, 2, 1. The old skill has to be read before slot 0 is overwritten.
  for (int i = 0; i < kSlots; ++i)
    if (i != Skill_State && d.SkillEquip[static_cast<std::size_t>(i)] == Skill_Num) d.SkillEquip[static_cast<std::size_t>(i)] = old;
  d.SkillEquip[static_cast<std::size_t>(Skill_State)] = Skill_Num;
  dm->SaveData();
  SetUI();
  if (EffectManager* fx = Fx()) fx->AudioPlay(0);
}

void Skill_Script::toupgrade() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  GameData& d = dm->gameData;
  if (!Owned(d, Skill_Num)) {
    if (EffectManager* fx = Fx()) fx->AudioPlay(2);
    return;
  }
  // A reference into the record, so raising it below is the upgrade itself.
  int& level = d.PetLv[static_cast<std::size_t>(Skill_Num)];
  if (level >= DataBaseScript::InstanceOrDefault().Skill_MaxLv) {
    RefuseAtMax();
    return;
  }
  if (d.Normal_Book < Price_Upgrade) {
    Refuse();
    return;
  }
  d.Normal_Book -= Price_Upgrade;
  // A negative level counts as 0, so -1 becomes 1 and not 0.
  level = std::max(0, level) + 1;
  dm->SaveData();
  // Works out the price of the next level, which the following press will charge.
  SetUI();
  if (EffectManager* fx = Fx()) {
    fx->AudioPlay(1);
    fx->SystemMessage(upgrade_text::Text(kTextLevelled), 1);
  }
}

void Skill_Script::FirstSkillHave() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  GameData& d = dm->gameData;
  // Skill 0 being owned marks the gift as given, so a second call changes nothing.
  if (d.PetHave.size() < 4 || d.PetHave[0]) return;
  for (std::size_t i = 0; i < 4; ++i) d.PetHave[i] = true;
  // Only slots still holding 0 are filled: 0, 0, 5 becomes 1, 2, 5.
  for (std::size_t i = 0; i < d.SkillEquip.size() && i < static_cast<std::size_t>(kSlots); ++i)
    if (d.SkillEquip[i] == 0) d.SkillEquip[i] = static_cast<int>(i) + 1;
  dm->SaveData();
}

const engine::MessageTable& Skill_Script::Messages() const {
  // The names must match the messages sent to this screen, such as the cells' selectskill.
  static const engine::MessageTable t{
      {"Btn_Side", &Skill_Script::Btn_Side},   {"selectskill", &Skill_Script::selectskill},
      {"tobuy", &Skill_Script::tobuy},         {"toequip", &Skill_Script::toequip},
      {"toupgrade", &Skill_Script::toupgrade}, {"FirstSkillHave", &Skill_Script::FirstSkillHave},
  };
  return t;
}
