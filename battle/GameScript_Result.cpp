// GameScript: the result screen and the clear commit.
#include <string>

#include "battle/BattleMessages.h"
#include "core/DB_Dungeon_Manager.h"
#include "battle/GameScript.h"
#include "battle/Game_Script.h"
#include "core/DataManager.h"
#include "core/DataStream_PFB.h"
#include "core/EffectManager.h"
#include "core/IAnalytics.h"
#include "core/IGameServices.h"
#include "core/ILiveEvents.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"
#include "rules/QuestCounters.h"

namespace {

using engine::SetText;
// The result panel's name for engine::SetActive.
void SetOn(const engine::Ref<engine::GameObject>& ob, bool on) { engine::SetActive(ob, on); }
void SetColour(const engine::Ref<engine::UISprite>& s, const engine::Color& c) {
  if (engine::UISprite* sp = s.get()) sp->color = c;
}
void AddAt(std::vector<int>& a, int i, int n) {
  if (i >= 0 && i < static_cast<int>(a.size())) a[i] += n;
}
void RaiseTo(int& best, int stage) {
  if (best < stage) best = stage;
}
void SaveCountdowns() {
  if (DataStream_PFB* s = DataStream_PFB::instance.get()) s->Save_Data_Time();
}

}  // namespace

bool GameScript::HasNextStage(int mode, int stage) {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  const DataTableManager& t = DataBaseScript::Tables();
  int last = 0;
  bool row = false;
  // A cap set above the table would still reach a stage without a row, so both must agree.
  switch (mode) {
    case 0: last = rules.MaxStage_Mission; row = t.refStage.count(stage + 1) > 0; break;
    case 1: last = rules.MaxStage_BossRaid; row = t.refStage_M1.count(stage + 1) > 0; break;
    case 2: last = rules.MaxStage_M2_Golem; row = t.refStage_M2.count(stage + 1) > 0; break;
    case 3: last = rules.MaxStage_M3_DeathKnight; row = t.refStage_M3.count(stage + 1) > 0; break;
    default: last = 0; break;
  }
  return stage < last && row;
}

void GameScript::CheckItemGet() {
  getitem_type_all = 0;
  getitem_i_get.fill(0);
  getitem_i_number.fill(0);
  for (int index = kMaterials - 1; index >= 0; --index) {
    if (GETITEM_[index] > 0 && getitem_type_all < 10) {
      getitem_i_get[getitem_type_all] = index;
      getitem_i_number[getitem_type_all] = GETITEM_[index];
      ++getitem_type_all;
    }
  }
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  for (int i = 0; i < 10; ++i) {
    const int index = getitem_i_get[i];
    if (engine::UISprite* s = Sprite_C_GETITEM[i].get()) s->spriteName = "m" + std::to_string(index);
    const engine::Color c = rules.Get_Color_Material(index);
    SetColour(Sprite_C_GETITEM_Frame_Bg[i], c);
    SetColour(Sprite_C_GETITEM_Frame_Round[i], c);
    SetText(Label_C_GETITEM[i], std::to_string(getitem_i_number[i]));
    SetText(Label_no_GETITEM[i], index < 1 ? std::string() : "no." + std::to_string(index));
    SetOn(OB_C_GETITEM[i], false);
  }
  for (int i = 0; i < getitem_type_all; ++i) SetOn(OB_C_GETITEM[i], true);
  if (engine::GameObject* row = GetItemPos.get()) {
    row->transform().localPosition = {540.0f - 60.0f * static_cast<float>(getitem_type_all), 0.0f, 0.0f};
  }
}

void GameScript::SetClear() {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  const DataTableManager& tables = DataBaseScript::Tables();
  DataManager* dm = DataManager::Instance();
  GameData& d = dm->gameData;
  const int mode = Mode();
  const int stage = NowStage();
  const int difficult = Difficult();

  // 1. The next button only where the mode has a next stage.
  SetOn(NextBtn, HasNextStage(mode, stage));

  // 2. Result numbers.
  SetText(Label_C_EXP, std::to_string(GetExp));
  SetText(Label_C_GOLD, std::to_string(GetGold));
  SetText(Label_C_TIME, std::to_string(numeric::Trunc(FloatTime, "FloatTime")));
  SetText(Label_C_B_COIN, std::to_string(GETITEM_B_COIN));
  SetText(Label_Book_Normal, std::to_string(GETITEM_2[0]));
  SetText(Label_Book_Rare, std::to_string(GETITEM_2[1]));

  // 3. Cells.
  for (auto& c : UI_OB_GET_ITEMS_UP) SetOn(c, true);
  if (GETITEM_2[0] < 1) SetOn(UI_OB_GET_ITEMS_UP[0], false);
  if (GETITEM_2[1] < 1) SetOn(UI_OB_GET_ITEMS_UP[1], false);

  // 4. Weapon cell.
  if (GETITEM_WEAPON != 0) {
    const int star = tables.Weapon(GETITEM_WEAPON).ITEM_RARITY;
    SetText(Label_Get_Wp, "no." + std::to_string(GETITEM_WEAPON));
    if (engine::GameObject* st = Star_Ob_Get_Wp.get()) st->SendMessage(battle_messages::kSetStar, star);
    if (engine::UISprite* s = Sprite_Get_Wp.get()) s->spriteName = "S" + std::to_string(GETITEM_WEAPON);
    const engine::Color c = rules.Get_Color_Star(star);
    for (auto& f : Flame_Get_Wp) SetColour(f, c);
    SetColour(Flame_Get_Wp_Glow, c);
    if (engine::UISprite* f2 = Flame_Get_Wp[2].get()) f2->SetAlpha(0.3f);
  } else {
    SetOn(UI_OB_GET_ITEMS_UP[2], false);
  }
  if (GETITEM_B_COIN == 0) SetOn(UI_OB_GET_ITEMS_UP[3], false);

  // 5. Bonuses (their percentages are set by nothing, so they come to 0).
  const int goldBonus = numeric::Trunc(
      rules.Get_Data_End_Persent_Up(static_cast<float>(GetGold), GOLD_PERUP, false), "gold bonus");
  const int expBonus = numeric::Trunc(
      rules.Get_Data_End_Persent_Up(static_cast<float>(GetExp), EXP_PERUP, false), "exp bonus");

  // 6. Live events.
  const ILiveEvents& events = LiveEvents();
  const int eventGold = events.ON_Event_Gold2x() ? GetGold : 0;
  const int eventExp = events.ON_Event_Exp2x() ? GetExp : 0;
  SetOn(Ob_Event, false);
  SetText(Label_C_E_GOLD, "");
  SetText(Label_C_E_EXP, "");
  if (eventGold >= 1) {
    SetText(Label_C_E_GOLD, "+" + std::to_string(eventGold));
    SetOn(Ob_Event, true);
  }
  if (eventExp >= 1) SetText(Label_C_E_EXP, "+" + std::to_string(eventExp));

  // 7-11. Materials, books, experience, gold, boss coins.
  for (int i = 0; i < kMaterials; ++i) AddAt(d.material, i, GETITEM_[i]);
  d.Normal_Book += GETITEM_2[0];
  d.Rare_Book += GETITEM_2[1];
  d.playerExp += rules.Get_Exp_by_PlayerLv(d, eventExp + expBonus + GetExp);
  d.gold += GetGold;
  d.gold += goldBonus;
  d.gold += eventGold;
  if (GETITEM_B_COIN != 0) d.b_coin += GETITEM_B_COIN;

  // 12. The weapon into the first empty bag slot. A full bag keeps every weapon it holds:
  // the won weapon is not stored and the player is told.
  if (GETITEM_WEAPON >= 1) {
    const int slot = rules.CheckArray_Weapon(d);
    if (slot >= 0 && slot < static_cast<int>(d.WeaponHave.size())) {
      d.WeaponHave[slot] = GETITEM_WEAPON;
      dm->Get_Weapon_Book_On_Redon_by_Index(GETITEM_WEAPON);
    } else {
      engine::Debug::Log("GameScript: bag full at the clear, weapon " + std::to_string(GETITEM_WEAPON) +
                         " not stored");
      Toast(kTextInvenFull, 2);
    }
  }

  // 13. Best stage and the dungeon ticket.
  DB_Dungeon_Manager* tickets = DB_Dungeon_Manager::instance();
  // A ticket is spent only when one is held, so no count goes below 0.
  auto spendTicket = [&](int m) {
    if (!tickets) {
      engine::Debug::Log("GameScript: no ticket rules in the scene, mode " + std::to_string(m) + " ticket not spent");
    } else if (tickets->Get_Now_Ticket(d, m) > 0) {
      tickets->toUse_Ticket(d, m);
    } else {
      engine::Debug::Log("GameScript: no ticket of mode " + std::to_string(m) + " left to spend at the clear");
    }
  };
  switch (mode) {
    case 0:
      switch (difficult) {
        case 0: RaiseTo(d.Maxstageclear, stage); break;
        case 1: RaiseTo(d.Maxstageclear_normal, stage); break;
        case 2: RaiseTo(d.Maxstageclear_hard, stage); break;
        case 3: RaiseTo(d.Maxstageclear_hell, stage); break;
        case 4: RaiseTo(d.Maxstageclear_firehell, stage); break;
        default: break;
      }
      break;
    case 1:
      RaiseTo(d.Maxstageclear_BossRaid, stage);
      spendTicket(1);
      SaveCountdowns();
      break;
    case 2:
      if (d.stageClear.size() > 2) RaiseTo(d.stageClear[2], stage);
      spendTicket(2);
      SaveCountdowns();
      break;
    case 3:
      if (d.stageClear.size() > 3) RaiseTo(d.stageClear[3], stage);
      spendTicket(3);
      break;
    default:
      break;
  }

  // 14. Quest counters and the potions left.
  quest_counters::Clear_Mode(d, mode);
  d.PotionHave = Potion_Have;
  quest_counters::TRK_KILL_ENEMY(d, KILL_MON_NORMAL);
  quest_counters::TRK_KILL_ENEMY_BOSS(d, KILL_MON_BOSS);

  // 15. The one save of the clear.
  dm->SaveData();
  clearCommitted = true;
  committedTally = static_cast<const BattleTally&>(*this);

  // 16. Bonus row.
  SetText(Label_C_B_EXP, expBonus == 0 ? std::string() : "+" + std::to_string(expBonus));
  SetText(Label_C_B_GOLD, goldBonus == 0 ? std::string() : "+" + std::to_string(goldBonus));
  if (goldBonus == 0 && expBonus == 0) SetOn(Ob_Bonus, false);

  // 17. Level and experience bar.
  if (Game_Script* hud = Game_Script::instance.get()) hud->Result_Player_UI();

  // 18. Achievements.
  IGameServices& social = GameServices();
  if (mode == 0) {
    const int stages[6] = {1, 10, 20, 30, 40, 50};
    for (int i = 0; i < 6; ++i) {
      if (stage == stages[i]) social.AchieveEnd(5 + i);
    }
  }

  // 19. Countdowns.
  SaveCountdowns();

  // 20. The ad-free pack pays the tripled reward at once.
  if (d.INAPP.size() > 4 && d.INAPP[4] >= 1) gameObject()->SendMessage(kViewEndReward3xMessage);

  // 21. Repeat series.
  tostart_auto_10x();

  // 22. Leaderboards and analytics.
  switch (mode) {
    case 0:
      if (difficult >= 0 && difficult <= 4) social.RankEnd(difficult, stage);
      Analytics().Clear_Stage(stage);
      break;
    case 1:
      social.RankEnd(7, stage);
      Analytics().Clear_BR(stage);
      break;
    case 2: social.RankEnd(8, stage); break;
    case 3: social.RankEnd(9, stage); break;
    default: break;
  }
}

void GameScript::GET2XREWARD() {
  // Pays only on top of a committed clear, and once.
  if (!clearCommitted) {
    engine::Debug::Log("GameScript: tripled reward before the clear was committed, refused");
    return;
  }
  if (reward3xPaid) {
    engine::Debug::Log("GameScript: tripled reward already paid");
    return;
  }
  reward3xPaid = true;
  DataManager* dm = DataManager::Instance();
  GameData& d = dm->gameData;
  const BattleTally& t = committedTally;
  for (int i = 0; i < kMaterials; ++i) AddAt(d.material, i, 2 * t.GETITEM_[i]);
  d.gold += 2.0 * t.GetGold;
  d.Normal_Book += 2 * t.GETITEM_2[0];
  d.Rare_Book += 2 * t.GETITEM_2[1];
  d.b_coin += 2.0 * t.GETITEM_B_COIN;
  dm->SaveData();
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(1);
  GET2X_UI();
}

void GameScript::GET2X_UI() {
  const BattleTally& t = committedTally;
  SetText(Label_C_GOLD, std::to_string(3 * t.GetGold));
  SetText(Label_Book_Normal, std::to_string(3 * t.GETITEM_2[0]));
  SetText(Label_Book_Rare, std::to_string(3 * t.GETITEM_2[1]));
  SetText(Label_C_B_COIN, std::to_string(3 * t.GETITEM_B_COIN));
  for (int i = 0; i < 10; ++i) SetText(Label_C_GETITEM[i], std::to_string(3 * getitem_i_number[i]));
  if (engine::GameObject* row = GetItemPos.get()) {
    row->SetActive(false);
    row->SetActive(true);
  }
}
