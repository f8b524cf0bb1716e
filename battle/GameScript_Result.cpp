// GameScript: the result screen and the clear commit.
#include <climits>
#include <string>

#include "battle/BattleMessages.h"
#include "battle/GameScript.h"
#include "battle/Game_Script.h"
#include "core/DataManager.h"
#include "core/DataStream_PFB.h"
#include "core/EffectManager.h"
#include "core/IAnalytics.h"
#include "core/IGameServices.h"
#include "core/ILiveEvents.h"
#include "engine/core/Debug.h"
#include "engine/core/GameEvents.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIButton.h"
#include "engine/core/Numeric.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"

namespace {

using engine::SetText;
// The result panel's name for engine::SetActive.
void SetColour(const engine::Ref<engine::UISprite>& s, const engine::Color& c) {
  if (engine::UISprite* sp = s.get()) sp->color = c;
}
// An index outside the vector is ignored and the vector is not grown, so a short list takes only
// the amounts it has room for.
void AddAt(std::vector<int>& a, int i, int n) {
  if (i >= 0 && i < static_cast<int>(a.size())) a[i] += n;
}
void SaveCountdowns() {
  if (DataStream_PFB* s = DataStream_PFB::instance.get()) s->Save_Data_Time();
}

}  // namespace

// SetClear uses this as its guard and HasNextStage uses it for the next button. An unknown mode
// leaves the cap at 0, which no stage from 1 up can meet, so it reports false.
bool GameScript::StageExists(int mode, int stage) {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  const DataTableManager& t = DataBaseScript::Tables();
  int last = 0;
  bool row = false;
  // A cap set above the table would still reach a stage without a row, so both must agree.
  switch (mode) {
    case 0: last = rules.MaxStage_Mission; row = t.refStage.count(stage) > 0; break;
    case 1: last = rules.MaxStage_BossRaid; row = t.refStage_M1.count(stage) > 0; break;
    case 2: last = rules.MaxStage_M2_Golem; row = t.refStage_M2.count(stage) > 0; break;
    case 3: last = rules.MaxStage_M3_DeathKnight; row = t.refStage_M3.count(stage) > 0; break;
    default: last = 0; break;
  }
  return stage >= 1 && stage <= last && row;
}

// The INT_MAX test comes first because stage + 1 would overflow a signed int there.
bool GameScript::HasNextStage(int mode, int stage) { return stage < INT_MAX && StageExists(mode, stage + 1); }

// Fills up to ten cells from the highest material index down. With 2 of material 3 and 1 of
// material 7, cell 0 holds 7 x1 and cell 1 holds 3 x2. Types beyond the tenth get no cell, but
// their amounts stay in GETITEM_. GET2X_UI later reads getitem_i_number, so this has to run before
// it.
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
  // All ten cells are rewritten and hidden before the used ones are shown, so a cell from an
  // earlier fill cannot stay visible.
  for (int i = 0; i < 10; ++i) {
    const int index = getitem_i_get[i];
    if (engine::UISprite* s = Sprite_C_GETITEM[i].get()) s->spriteName = "m" + std::to_string(index);
    const engine::Color c = rules.Get_Color_Material(index);
    SetColour(Sprite_C_GETITEM_Frame_Bg[i], c);
    SetColour(Sprite_C_GETITEM_Frame_Round[i], c);
    SetText(Label_C_GETITEM[i], std::to_string(getitem_i_number[i]));
    SetText(Label_no_GETITEM[i], index < 1 ? std::string() : "no." + std::to_string(index));
    engine::SetActive(OB_C_GETITEM[i], false);
  }
  for (int i = 0; i < getitem_type_all; ++i) engine::SetActive(OB_C_GETITEM[i], true);
  if (engine::GameObject* row = GetItemPos.get()) {
    // Each shown type moves the row 60 units left: two types put it at 420, ten at -60.
    row->transform().localPosition = {540.0f - 60.0f * static_cast<float>(getitem_type_all), 0.0f, 0.0f};
  }
}

// Commits the run to the record, fills the result panel from the tally and the returned
// ClearCommit, saves, then reports to the outside services. The order matters: the labels need the
// commit's bonus and event amounts, and the tripled reward needs the committed flag and tally.
void GameScript::SetClear() {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  const DataTableManager& tables = DataBaseScript::Tables();
  DataManager* dm = DataManager::Instance();
  GameData& d = dm->gameData;
  const int mode = Mode();
  const int stage = NowStage();
  const int difficult = Difficult();
  // Checked before CommitClear so that a bad mode or stage changes nothing in the record. This
  // call then leaves clearCommitted alone too.
  if (!StageExists(mode, stage)) {
    engine::Debug::LogError("GameScript: mode " + std::to_string(mode) + " has no stage " + std::to_string(stage) +
                            ", nothing committed");
    return;
  }

  ClearContext context;
  context.mode = mode;
  context.stage = stage;
  context.difficult = difficult;
  context.potionsLeft = Potion_Have;
  context.goldPerUp = GOLD_PERUP;
  context.expPerUp = EXP_PERUP;
  const ILiveEvents& events = LiveEvents();
  context.eventGold2x = events.ON_Event_Gold2x();
  context.eventExp2x = events.ON_Event_Exp2x();
  const ClearCommit commit = CommitClear(*dm, context);

  // The next button only where the mode has a next stage.
  engine::SetActive(NextBtn, HasNextStage(mode, stage));

  // Result numbers.
  SetText(Label_C_EXP, std::to_string(GetExp));
  SetText(Label_C_GOLD, std::to_string(GetGold));
  SetText(Label_C_TIME, std::to_string(numeric::Trunc(FloatTime, "FloatTime")));
  SetText(Label_C_B_COIN, std::to_string(GETITEM_B_COIN));
  SetText(Label_Book_Normal, std::to_string(GETITEM_2[0]));
  SetText(Label_Book_Rare, std::to_string(GETITEM_2[1]));

  // Cells.
  for (auto& c : UI_OB_GET_ITEMS_UP) engine::SetActive(c, true);
  // All cells were switched on just above, so each empty one is switched off here and below: 0
  // normal books, 1 rare books, 2 weapon, 3 B_COIN.
  if (GETITEM_2[0] < 1) engine::SetActive(UI_OB_GET_ITEMS_UP[0], false);
  if (GETITEM_2[1] < 1) engine::SetActive(UI_OB_GET_ITEMS_UP[1], false);

  // Weapon cell.
  if (GETITEM_WEAPON != 0) {
    const int star = tables.Weapon(GETITEM_WEAPON).ITEM_RARITY;
    SetText(Label_Get_Wp, "no." + std::to_string(GETITEM_WEAPON));
    if (engine::GameObject* st = Star_Ob_Get_Wp.get()) st->SendMessage(battle_messages::kSetStar, star);
    if (engine::UISprite* s = Sprite_Get_Wp.get()) s->spriteName = "S" + std::to_string(GETITEM_WEAPON);
    const engine::Color c = rules.Get_Color_Star(star);
    for (auto& f : Flame_Get_Wp) SetColour(f, c);
    SetColour(Flame_Get_Wp_Glow, c);
    // Has to follow the loop, which assigns the whole colour to this same sprite.
    if (engine::UISprite* f2 = Flame_Get_Wp[2].get()) f2->SetAlpha(0.3f);
  } else {
    engine::SetActive(UI_OB_GET_ITEMS_UP[2], false);
  }
  if (GETITEM_B_COIN == 0) engine::SetActive(UI_OB_GET_ITEMS_UP[3], false);

  // Live events: the row shows only for the gold event.
  engine::SetActive(Ob_Event, false);
  SetText(Label_C_E_GOLD, "");
  SetText(Label_C_E_EXP, "");
  if (commit.eventGold >= 1) {
    SetText(Label_C_E_GOLD, "+" + std::to_string(commit.eventGold));
    engine::SetActive(Ob_Event, true);
  }
  if (commit.eventExp >= 1) SetText(Label_C_E_EXP, "+" + std::to_string(commit.eventExp));
  if (commit.bagFull) Toast(kTextInvenFull, 2);

  // The one save of the clear.
  dm->SaveData();
  // Opens GET2XREWARD, which refuses to pay while this is false. The copy of the tally below
  // freezes the amounts, so later changes to the live tally cannot alter what the tripled reward
  // adds or shows. Both must be set before the reward message is sent further down.
  clearCommitted = true;
  committedTally = static_cast<const BattleTally&>(*this);
  if (engine::GameEvents::Listened()) engine::GameEvents::Emit(CommitLine(commit));

  // Bonus row.
  SetText(Label_C_B_EXP, commit.expBonus == 0 ? std::string() : "+" + std::to_string(commit.expBonus));
  SetText(Label_C_B_GOLD, commit.goldBonus == 0 ? std::string() : "+" + std::to_string(commit.goldBonus));
  engine::SetActive(Ob_Bonus, commit.goldBonus != 0 || commit.expBonus != 0);

  // Level and experience bar.
  if (Game_Script* hud = Game_Script::instance.get()) hud->Result_Player_UI();

  // Achievements.
  IGameServices& social = GameServices();
  if (mode == 0) {
    const int stages[6] = {1, 10, 20, 30, 40, 50};
    for (int i = 0; i < 6; ++i) {
      // The position in the list picks the achievement: stage 20 is entry 2 and ends achievement
      // 7.
      if (stage == stages[i]) social.AchieveEnd(5 + i);
    }
  }

  // Countdowns.
  SaveCountdowns();

  // The ad-free pack pays the tripled reward at once.
  if (d.INAPP.size() > 4 && d.INAPP[4] >= 1) gameObject()->SendMessage(kViewEndReward3xMessage);

  // Repeat series.
  tostart_auto_10x();

  // Leaderboards and analytics.
  switch (mode) {
    case 0:
      // In mode 0 the difficulty is itself the board number, so a value outside 0 to 4 is not
      // ranked, though the stage still goes to analytics. Modes 1 to 3 use the fixed boards 7 to
      // 9.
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
  // Comes last because the line lists the buttons that are active at this moment, after the steps
  // above have switched them.
  if (engine::GameEvents::Listened()) engine::GameEvents::Emit(ResultButtonsLine());
}

// Builds one line such as "commit gold 120 exp 30 materials 3x2 7x1 books 1+0 weapon 12 in slot 4
// tickets 1". The cast prints gold without decimals.
std::string GameScript::CommitLine(const ClearCommit& c) const {
  std::string line = "commit gold " + std::to_string(static_cast<long long>(c.goldAdded)) + " exp " +
                     std::to_string(c.expAdded) + " materials";
  bool any = false;
  for (int i = 0; i < kMaterials; ++i) {
    if (GETITEM_[i] == 0) continue;
    line += " " + std::to_string(i) + "x" + std::to_string(GETITEM_[i]);
    any = true;
  }
  if (!any) line += " none";
  line += " books " + std::to_string(GETITEM_2[0]) + "+" + std::to_string(GETITEM_2[1]);
  line += " weapon ";
  // A valid slot wins over the full-bag flag; "none" means neither was set.
  if (c.weaponSlot >= 0) line += std::to_string(c.weapon) + " in slot " + std::to_string(c.weaponSlot);
  else if (c.bagFull) line += std::to_string(c.weapon) + " lost, bag full";
  else line += "none";
  line += " tickets " + std::to_string(c.ticketsSpent);
  return line;
}

std::string GameScript::ResultButtonsLine() const {
  std::string line = "result buttons:";
  bool any = false;
  if (engine::GameObject* panel = UI_CLEAR.get(); panel && panel->activeInHierarchy()) {
    for (engine::UIButton* b : panel->GetComponentsInChildren<engine::UIButton>()) {
      // A button can be switched off by itself inside an active panel, so each one is tested.
      if (!b->gameObject()->activeInHierarchy()) continue;
      line += (any ? ", " : " ") + engine::UI::PathOf(b->gameObject());
      any = true;
    }
  }
  if (!any) line += " none";
  return line;
}

// The clear has already paid one share, so this adds two more: 100 gold in the tally adds 200 here
// and GET2X_UI shows 300. Experience is not part of it.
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
  // Set before anything is paid, so a second call stops at the check above.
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

// Shows three times the committed amounts, the share already paid plus the two added by
// GET2XREWARD.
void GameScript::GET2X_UI() {
  const BattleTally& t = committedTally;
  SetText(Label_C_GOLD, std::to_string(3 * t.GetGold));
  SetText(Label_Book_Normal, std::to_string(3 * t.GETITEM_2[0]));
  SetText(Label_Book_Rare, std::to_string(3 * t.GETITEM_2[1]));
  SetText(Label_C_B_COIN, std::to_string(3 * t.GETITEM_B_COIN));
  for (int i = 0; i < 10; ++i) SetText(Label_C_GETITEM[i], std::to_string(3 * getitem_i_number[i]));
  if (engine::GameObject* row = GetItemPos.get()) {
    // Ends with the row active even if it was hidden before.
    row->SetActive(false);
    row->SetActive(true);
  }
}
