/*
 * Decides which lobby buttons are locked and which red dots are lit, from the player record, the
 * unlock levels and a few preferences. Start writes the unlock levels on the locks, sets the locks
 * and then the dots. Later changes reach the dots through Check_Red_Icon, called directly or by
 * message, while the locks change only when Check_Btn_Unlock runs again.
 */
#include "lobby/Lobby_UI_Script.h"

#include <string>

#include "core/DataManager.h"
#include "core/DataStream_PFB.h"
#include "economy/Upgrade_Lobby.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "lobby/Unlock_Lv_Manager.h"
#include "rules/DataBaseScript.h"

namespace {

void Label(const engine::Ref<engine::UILabel>& l, int level) {
  if (engine::UILabel* label = l.get()) label->SetText("Lv." + std::to_string(level));
}

// A locked button takes no touches and shows its lock.
void Lock(const engine::Ref<engine::GameObject>& collider, const engine::Ref<engine::GameObject>& img,
          bool locked) {
  // An object without a UIButton is left as it is, but its lock image is still switched.
  if (engine::GameObject* go = collider.get())
    if (engine::UIButton* b = go->GetComponent<engine::UIButton>()) b->SetIsEnabled(!locked);
  engine::SetActive(img, locked);
}

// False when there is no stream object or the slot is out of range, so callers need no checks of
// their own.
bool StreamReady(int slot) {
  DataStream_PFB* s = DataStream_PFB::instance.get();
  return s && slot >= 0 && slot < DataStream_PFB::kCount && s->Stream_On[static_cast<std::size_t>(slot)];
}

}  // namespace

void Lobby_UI_Script::Awake() { instance = this; }

void Lobby_UI_Script::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void Lobby_UI_Script::Start() {
  Check_Label_Lv();
  Check_Btn_Unlock();
  Check_Red_Icon();
}

void Lobby_UI_Script::Check_Label_Lv() {
  const Unlock_Lv_Manager& u = Unlock_Lv_Manager::InstanceOrDefault();
  Label(Label_Lock_Lv_Armor, u.LV_0_ARMOR);
  Label(Label_Lock_Lv_Craft, u.LV_1_CRAFT);
  Label(Label_Lock_Lv_Skill, u.LV_2_SKILL);
  Label(Label_Lock_Lv_Mine, u.LV_3_MINE);
  Label(Label_Lock_Lv_Upgrade_Passive, u.LV_5_UPGRADE_PASSIVE);
  Label(Label_Lock_Lv_D7, u.LV_EVENT_DAY7);
}

void Lobby_UI_Script::Check_Btn_Unlock() {
  const Unlock_Lv_Manager& u = Unlock_Lv_Manager::InstanceOrDefault();
  DataManager* dm = DataManager::Instance();
  // Without a data manager the level counts as 0, which keeps every button with a positive unlock
  // level locked.
  const int L = dm ? dm->gameData.playerLevel : 0;
  // Reaching the level is enough: with an unlock level of 5, level 4 is locked and level 5 is
  // open.
  Lock(BTN_BOT_COLLIDER_ARMOR, BTN_BOT_LOCKIMG_ARMOR, L < u.LV_0_ARMOR);
  Lock(BTN_BOT_COLLIDER_CRAFT, BTN_BOT_LOCKIMG_CRAFT, L < u.LV_1_CRAFT);
  Lock(BTN_BOT_COLLIDER_SKILL, BTN_BOT_LOCKIMG_SKILL, L < u.LV_2_SKILL);
  Lock(BTN_BOT_COLLIDER_MINE, BTN_BOT_LOCKIMG_MINE, L < u.LV_3_MINE);
  Lock(BTN_BOT_COLLIDER_UPGRADE_PASSIVE, BTN_BOT_LOCKIMG_UPGRADE_PASSIVE, L < u.LV_5_UPGRADE_PASSIVE);
  Lock(BTN_BOT_COLLIDER_D7, BTN_BOT_LOCKIMG_D7, L < u.LV_EVENT_DAY7);
}

// Flags are cleared and worked out anew on each call, so a dot goes out once its reason is gone.
// With no data manager they stay false and the dots are turned off.
void Lobby_UI_Script::Check_Red_Icon() {
  Bool_RI_Wp = Bool_RI_Shop = Bool_RI_Mine = Bool_RI_D7 = Bool_RI_PotionShop = Bool_RI_Status =
      Bool_RI_Passive = false;
  // Sized before the tab flags are set below, which write to entries 0, 3 and 4.
  Bool_RI_Passive_Taps.assign(20, false);
  bool statusTap = false;

  DataManager* dm = DataManager::Instance();
  if (dm) {
    const GameData& d = dm->gameData;
    const Unlock_Lv_Manager& u = Unlock_Lv_Manager::InstanceOrDefault();
    const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
    const int L = d.playerLevel;
    Bool_RI_Wp = engine::PlayerPrefs::GetInt("REDON_WP", 0) > 0;
    // The mine's uncollected count is mirrored in "MineGem" and its capacity is a rule, so
    // the dot reads the same numbers as the mine without needing the mine's object here.
    if (L >= u.LV_3_MINE) Bool_RI_Mine = engine::PlayerPrefs::GetInt("MineGem", 0) >= db.Get_Mine_Data_Maxup(d);
    if (L >= u.LV_5_UPGRADE_PASSIVE) {
      const bool taps[3] = {db.Check_RedOn_m32_Upgrade(d), db.Check_RedOn_Charm_Upgrade(d),
                            db.Check_RedOn_Gold_Upgrade(d)};
      // Maps each check to its tab, as the two orders differ: if only the charm check is true, i
      // is 1 and tab 3 lights, along with the main passive dot.
      const int tabOf[3] = {0, 3, 4};
      for (int i = 0; i < 3; ++i)
        if (taps[i]) {
          Bool_RI_Passive = true;
          Bool_RI_Passive_Taps[static_cast<std::size_t>(tabOf[i])] = true;
        }
    }
    // Unspent stat points light both the status button and the first status tab.
    if (d.Now_Sp > 0) Bool_RI_Status = statusTap = true;
    if (L >= u.LV_4_SHOP)
      Bool_RI_Shop = db.Check_RedOn_Lvup_Pack_On(d) || StreamReady(3) || StreamReady(2) ||
                     db.Check_RedOn_Shop_Draw_Weapon_Rare(d) || d.DRAW_BOX_11X > 0;
    // Lights only when no potions are left, not when the stock is merely below the cap.
    Bool_RI_PotionShop = d.PotionHave <= 0;
  }

  engine::SetActive(RedIcon_Wp, Bool_RI_Wp);
  engine::SetActive(RedIcon_Shop, Bool_RI_Shop);
  engine::SetActive(RedIcon_Mine, Bool_RI_Mine);
  engine::SetActive(RedIcon_D7, Bool_RI_D7);
  engine::SetActive(RedIcon_PotionShop, Bool_RI_PotionShop);
  engine::SetActive(RedIcon_Status, Bool_RI_Status);
  engine::SetActive(RedIcon_Passive, Bool_RI_Passive);
  // Only the first status tab can light; the others are switched off explicitly.
  for (std::size_t i = 0; i < RedIcon_Status_Taps.size(); ++i)
    engine::SetActive(RedIcon_Status_Taps[i], i == 0 && statusTap);
  // The size test turns off any icon beyond the flag list instead of reading past its end.
  for (std::size_t i = 0; i < RedIcon_Passive_Taps.size(); ++i)
    engine::SetActive(RedIcon_Passive_Taps[i], i < Bool_RI_Passive_Taps.size() && Bool_RI_Passive_Taps[i]);
}

const engine::MessageTable& Lobby_UI_Script::Messages() const {
  // The name comes from upgrade_lobby, so a sender using that constant cannot drift from this
  // entry.
  static const engine::MessageTable t{{upgrade_lobby::kCheck_Red_Icon, &Lobby_UI_Script::Check_Red_Icon}};
  return t;
}
