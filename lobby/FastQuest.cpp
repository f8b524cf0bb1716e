/*
 * Runs a chain of quests in which one step is open at a time and a claim leads to the next. Awake
 * finds the current step from the claimed marks; Start then restores the panel state and calls
 * Check_Fast_Quest_Clear, which loads the step's table row into the fq_ fields, measures progress
 * and draws the panel. toget_reward pays from those same fields, finds the next step, stores the
 * record and runs the check again. Bool_Clear_This_Quest links the two: only the check sets it,
 * and a claim needs it.
 */
#include "lobby/FastQuest.h"

#include <string>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"

namespace {

constexpr int kMaterialBlackGem = 32;

std::string T(int id) { return DataBaseScript::Text(id); }

}  // namespace

void FastQuest::Awake() {
  instance = this;
  QUEST_TYPE_INS = 0;
  if (DataManager* dm = DataManager::Instance()) {
    now_quest = CurrentStep(dm->gameData);
    dm->gameData.Fast_Quest_Now_index = now_quest < 1 ? 1 : now_quest;
  }
}

void FastQuest::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

// The state is settled before the check below, which ends by drawing the panel from it and may
// replace it with 2.
void FastQuest::Start() {
  // Only open (0) and closed (1) are stored; anything else would show both views or neither.
  State_Open_FQ = engine::PlayerPrefs::GetInt(kPrefPopup, 0);
  if (State_Open_FQ != 0 && State_Open_FQ != 1) {
    engine::Debug::LogError("FastQuest: panel state " + std::to_string(State_Open_FQ) + " read as open");
    State_Open_FQ = 0;
    engine::PlayerPrefs::SetInt(kPrefPopup, 0);
  }
  Check_Fast_Quest_Clear();
}

// Returns the first unclaimed step from 1 to 99, or 100 when there is none. With steps 1 to 4
// claimed it returns 5; a gap at 3 would make 3 current again, whatever is marked after it. Entry
// 0 is not looked at.
int FastQuest::CurrentStep(const GameData& d) {
  for (int i = 1; i <= 99; ++i)
    if (!numeric::At(d.Fast_Quest, i, "Fast_Quest", false)) return i;
  return 100;
}

// Stage records, player level and the first upgrade level come straight from the record, so
// earlier progress counts: a step asking for stage 50 is met at once by a player who has cleared
// 60. The other types read a counter that toget_reward sets back to zero with each claim.
int FastQuest::MeasuredValue(const GameData& d, int type1, int type2) {
  const char* what = "Fast_Quest_Now_Value";
  switch (type1) {
    case 1: case 2: case 3: case 4: return numeric::At(d.Fast_Quest_Now_Value, type1, what);
    case 5:
      if (type2 == 0) return d.Maxstageclear;
      if (type2 == 1) return d.Maxstageclear_BossRaid;
      return numeric::At(d.Fast_Quest_Now_Value, 5, what);
    case 6: return d.playerLevel;
    case 7: return type2 == 0 ? numeric::At(d.UpgradeLv, 0, "UpgradeLv") : numeric::At(d.Fast_Quest_Now_Value, 7, what);
    default: return numeric::At(d.Fast_Quest_Now_Value, type1, what);
  }
}

// Must cover the same type pairs as MeasuredValue; a pair without a title gives an empty string,
// and the panel then shows only the numbers.
std::string FastQuest::Title(int type1, int type2) {
  switch (type1) {
    case 1: return T(492);
    case 2: return T(492) + " [" + T(330) + "]";
    case 3: return T(949) + " [" + T(80) + "]";
    case 4: return T(806);
    case 5:
      if (type2 == 0) return T(493);
      if (type2 == 1) return T(493) + "[" + T(332) + "]";
      return "";
    case 6: return T(382) + " Lv.";
    case 7: return type2 == 0 ? T(347) : "";
    default: return "";
  }
}

// The kinds match those GrantReward pays, so a new kind has to be added in both places.
std::string FastQuest::RewardIcon(int kind) {
  switch (kind) {
    case 1: return "Icon_Gold";
    case 2: case 3: return "Icon_Gem";
    case 4: return "Icon_Bcoin";
    case 5: return "Icon_Blackgem";
    default: return "";
  }
}

// Adds the amount to the in-memory record and announces it if an EffectManager exists; the payment
// doesn't depend on the message. Returns false when nothing was added. The caller has to store the
// record.
bool FastQuest::GrantReward(GameData& d, int kind, int amount) {
  EffectManager* fx = EffectManager::instance.get();
  const std::string plus = "+" + std::to_string(amount);
  // Every kind the panel shows pays what it shows.
  switch (kind) {
    case 1:
      d.gold += amount;
      if (fx) fx->SystemMessage_Gold(plus);
      return true;
    case 2: case 3:
      d.gem += amount;
      if (fx) fx->SystemMessage_Gem(plus);
      return true;
    case 4:
      d.b_coin += amount;
      if (fx) fx->SystemMessage(plus, 1);
      return true;
    case 5:
      // Guards the write below: a material list too short for this index is left untouched.
      if (!numeric::InRange(d.material, kMaterialBlackGem, "material")) return false;
      d.material[kMaterialBlackGem] += amount;
      if (fx) fx->Make_Popup_Get_Material(kMaterialBlackGem, amount);
      return true;
    default:
      engine::Debug::LogError("FastQuest: reward kind " + std::to_string(kind) + " grants nothing");
      return false;
  }
}

// Returns a pointer into the loaded table, not a copy, so it should be used at once and not kept.
// A null result means no table or no such row.
const RefFastquest* FastQuest::Row(int step) {
  const DataTableManager* tables = DataTableManager::Instance();
  if (tables) {
    auto it = tables->refFastquest.find(step);
    if (it != tables->refFastquest.end()) return &it->second;
  }
  // The panel may be checked repeatedly on the same step, so a missing row is logged once until a
  // different step fails.
  if (rowLoggedFor_ != step) {
    rowLoggedFor_ = step;
    engine::Debug::LogError("FastQuest: the chain table has no row for step " + std::to_string(step));
  }
  return nullptr;
}

void FastQuest::Check_Fast_Quest_Clear() {
  // Cleared before the lookups, so a finished chain or a missing row leaves toget_reward with
  // nothing to claim.
  Bool_Clear_This_Quest = false;
  Bool_All_Clear = now_quest > MAX_INDEX_QUEST;
  DataManager* dm = DataManager::Instance();
  const RefFastquest* row = (!Bool_All_Clear && dm) ? Row(now_quest) : nullptr;
  if (Bool_All_Clear || !row) {
    // A step without a row cannot be shown or claimed: the panel offers nothing.
    QUEST_TYPE_INS = 0;
    engine::SetActive(OB_RED_ICON, false);
    engine::SetActive(BTN_REWARD_OFF, true);
    engine::SetActive(BTN_REWARD_ON, false);
    // A finished chain hides both views further down, so the texts need emptying only when a row
    // is missing and the panel stays visible.
    if (!Bool_All_Clear) {
      if (engine::UILabel* l = Label_Quest_Name.get()) l->SetText("");
      if (engine::UILabel* l = Label_Quest_Reward.get()) l->SetText("");
      if (engine::UISprite* s = Sprite_Icon_Quest.get()) s->spriteName.clear();
    }
  } else {
    const GameData& d = dm->gameData;
    fq_quest_type_1 = row->Q_QUEST_TYPE_1;
    fq_quest_type_2 = row->Q_QUEST_TYPE_2;
    fq_need_value = row->Q_QUEST_VALUE;
    fq_reward_type_1 = row->Q_REWARD_TYPE_1;
    fq_reward_type_2 = row->Q_REWARD_TYPE_2;
    fq_reward_price = row->Q_REWARD_VALUE;
    QUEST_TYPE_INS = fq_quest_type_1;
    fq_now_value = MeasuredValue(d, fq_quest_type_1, fq_quest_type_2);
    fq_quest_text = Title(fq_quest_type_1, fq_quest_type_2);
    if (engine::UILabel* l = Label_Quest_Reward.get()) l->SetText("+" + std::to_string(fq_reward_price));
    if (engine::UISprite* s = Sprite_Icon_Quest.get()) s->spriteName = RewardIcon(fq_reward_type_1);
    Bool_Clear_This_Quest = fq_now_value >= fq_need_value;
    // Progress 3 of 10 gives "([FF0000]3[-] / 10)" after the title, in red; from 10 on the number
    // turns green. "[-]" ends the colour, so the goal keeps the label's own.
    if (engine::UILabel* l = Label_Quest_Name.get())
      l->SetText(fq_quest_text + (Bool_Clear_This_Quest ? " ([99FF66]" : " ([FF0000]") +
                 std::to_string(fq_now_value) + "[-] / " + std::to_string(fq_need_value) + ")");
    engine::SetActive(OB_RED_ICON, Bool_Clear_This_Quest);
    engine::SetActive(BTN_REWARD_ON, Bool_Clear_This_Quest);
    engine::SetActive(BTN_REWARD_OFF, !Bool_Clear_This_Quest);
  }
  // State 2 hides both views and isn't written to the preferences; after a restart it follows
  // again from the claimed marks.
  if (Bool_All_Clear) State_Open_FQ = 2;
  SetPanelState();
}

void FastQuest::SetPanelState() {
  switch (State_Open_FQ) {
    case 0:
      engine::SetActive(UI_INVENS_OPEN, true);
      engine::SetActive(UI_INVENS_CLOSE, false);
      break;
    case 1:
      engine::SetActive(UI_INVENS_CLOSE, true);
      engine::SetActive(UI_INVENS_OPEN, false);
      break;
    case 2:
      engine::SetActive(UI_INVENS_OPEN, false);
      engine::SetActive(UI_INVENS_CLOSE, false);
      break;
    default: break;
  }
}

// Accepts only the two states a player can choose; 2 is reserved for the finished chain and must
// not reach the preferences.
void FastQuest::toopenclose(int state) {
  if (state != 0 && state != 1) {
    engine::Debug::LogError("FastQuest: no panel state " + std::to_string(state));
    return;
  }
  State_Open_FQ = state;
  engine::PlayerPrefs::SetInt(kPrefPopup, state);
  SetPanelState();
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
}

void FastQuest::toget_reward() {
  // A State_Main with its UI inactive blocks the claim; having no State_Main at all doesn't.
  if (State_Main* s = State_Main::instance.get(); s && !s->UI_ACTIVE) return;
  if (!Bool_Clear_This_Quest) return;
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  GameData& d = dm->gameData;
  // Checked before anything changes, so a step outside the list leaves the record as it was.
  if (!numeric::InRange(d.Fast_Quest, now_quest, "Fast_Quest")) return;
  d.Fast_Quest[static_cast<std::size_t>(now_quest)] = true;
  // Each step counts from its own start.
  d.Fast_Quest_Now_Value.assign(d.Fast_Quest_Now_Value.size(), 0);
  // The fq_ fields still describe the claimed step here; the check at the end overwrites them with
  // the next one, so payment has to come first.
  GrantReward(d, fq_reward_type_1, fq_reward_price);
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Success(0);
  // The stored record names the step that follows, not the one just claimed.
  now_quest = CurrentStep(d);
  d.Fast_Quest_Now_index = now_quest;
  // Stored once the mark, the zeroed counters, the reward and the new index are in place, so they
  // are saved together.
  dm->SaveData();
  // Loads and draws the next step, which may be claimable straight away if it measures a lasting
  // value such as the player level.
  Check_Fast_Quest_Clear();
}

const engine::MessageTable& FastQuest::Messages() const {
  static const engine::MessageTable t{
      {"toopenclose", &FastQuest::toopenclose},
      {"toget_reward", &FastQuest::toget_reward},
  };
  return t;
}
