/*
 * Works out which red dots the shop shows. Check_Red_On clears the flag arrays, sets them again
 * from the record, the rules and the ready countdowns, and then switches the dots to match.
 * Nothing carries over from one check to the next, so a claimed reward loses its dot at the
 * following call.
 */
#include "economy/Shop_Red_On.h"

#include "core/DataManager.h"
#include "core/DataStream_PFB.h"
#include "core/IShopServices.h"
#include "rules/DataBaseScript.h"

namespace {

// A dot past the ten flags is switched off, so the list may be longer than the array.
void Show(const Shop_Red_On::Dots& dots, const std::array<bool, 10>& flags) {
  for (std::size_t i = 0; i < dots.size(); ++i) engine::SetActive(dots[i], i < flags.size() && flags[i]);
}

// With no countdown object nothing is ready. The slot is not range-checked, so pass a StreamSlot
// value.
bool Ready(int slot) {
  DataStream_PFB* s = DataStream_PFB::instance.get();
  return s && s->Stream_On[static_cast<std::size_t>(slot)];
}

}  // namespace

void Shop_Red_On::Awake() { instance = this; }
void Shop_Red_On::Start() { Check_Red_On(); }
void Shop_Red_On::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void Shop_Red_On::Check_Red_On() {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const GameData& d = dm->gameData;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  nowlv_ = d.playerLevel;
  Bool_Redon_all.fill(false);
  Bool_Redon_0.fill(false);
  Bool_Redon_1.fill(false);
  Bool_Redon_2.fill(false);
  // Below this level the flags stay cleared, and the Show calls further down still run to switch
  // the dots off.
  if (nowlv_ >= IShopLobby::Get().LV_4_SHOP()) {
    // A hit lights two dots: the section's in Bool_Redon_all and the page's own.
    if (db.Check_RedOn_Lvup_Pack_On(d)) Bool_Redon_all[0] = Bool_Redon_0[0] = true;
    if (db.Check_RedOn_Lvup_Pack2_On(d)) Bool_Redon_all[0] = Bool_Redon_0[3] = true;
    if (Ready(StreamSlot::ShopFreeGems)) Bool_Redon_all[0] = Bool_Redon_0[2] = true;
    if (Ready(StreamSlot::FreeWeaponDraw)) Bool_Redon_all[1] = Bool_Redon_1[0] = true;
    if (d.DRAW_BOX_11X > 0) Bool_Redon_all[1] = Bool_Redon_1[0] = true;
    if (db.Check_RedOn_Shop_Draw_Weapon_Rare(d)) Bool_Redon_all[1] = Bool_Redon_1[6] = true;
  }
  Show(RedOn_All, Bool_Redon_all);
  Show(RedOn_0_GemShop, Bool_Redon_0);
  Show(RedOn_1_DrawShop, Bool_Redon_1);
  Show(RedOn_2_Gift, Bool_Redon_2);
}

const engine::MessageTable& Shop_Red_On::Messages() const {
  static const engine::MessageTable t{{"Check_Red_On", &Shop_Red_On::Check_Red_On}};
  return t;
}
