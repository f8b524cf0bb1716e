/*
 * Runs the player's battle controls and HUD: cooldowns, skills, potion, health bars and the
 * experience bar. Each ability has a stream counter that Update charges towards a length held by
 * GameScript; an action method checks that counter, resets it to zero and then acts at once or
 * starts a routine. The routines wait out a delay, look their objects up again and place an armed
 * hit box or heal. Nearly all of this reads the run through GameScript_Main, so methods return
 * early or show empty values while it is null. Start must come before the first Update, because it
 * finds the run, zeroes the counters and sets the unlock flags.
 */
#include "battle/Game_Script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/AttackTrigger.h"
#include "battle/BulletStatus.h"
#include "battle/GameScript.h"
#include "battle/InGame_ItemManager.h"
#include "battle/IngameEffectManager.h"
#include "battle/Status.h"
#include "core/GameData.h"
#include "core/ResourseManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Converting a float outside the int range is undefined in C++, so the limits are handled before
// the cast. Infinity and NaN give 0. Otherwise the fraction is dropped towards zero: 49.5 becomes
// 49.
int Trunc(float v) {
  if (!std::isfinite(v)) return 0;
  if (v >= 2147483647.0f) return 2147483647;
  // Written as a subtraction because 2147483648 does not fit an int literal.
  if (v <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(v);
}

void ShowObject(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void SetFill(const engine::Ref<engine::UISprite>& s, float f) {
  if (auto* p = s.get()) p->SetFillAmount(f);
}
void SetBar(const engine::Ref<engine::UIProgressBar>& b, float f) {
  if (auto* p = b.get()) p->SetValue(f);
}

// A cooldown counter: the whole seconds left, shown only when not 0.
void SetCounter(const engine::Ref<engine::UILabel>& l, float length, float charge) {
  auto* p = l.get();
  if (!p) return;
  // Truncation hides the counter during the last unit: with length 3, a charge of 0.4 shows 2, and
  // a charge of 2.5 leaves 0.5, which becomes 0 and hides it. A small overshoot past the length
  // also gives 0.
  int left = Trunc(length - charge);
  if (left != 0) {
    p->SetText(std::to_string(left));
    p->gameObject()->SetActive(true);
  } else {
    p->SetText("");
    p->gameObject()->SetActive(false);
  }
}

// charge += step while below length; otherwise charge := length.
void Charge(float& charge, float length, float step) {
  if (charge < length) {
    charge += step;
  } else {
    charge = length;
  }
}

}  // namespace

float Game_Script::Fill(float charge, float length) {
  // A zero maximum shows full rather than dividing by zero.
  if (!(length > 0.0f)) return 1.0f;
  float f = charge / length;
  if (!std::isfinite(f)) return 1.0f;
  return std::clamp(f, 0.0f, 1.0f);
}

void Game_Script::Awake() {}

void Game_Script::Start() {
  instance = this;
  // A GameScript_Main that is already set is kept; the shared instance is only the fallback.
  if (!GameScript_Main) GameScript_Main = GameScript::instance;
  // Counters start empty, so an ability with a length above zero must charge once before its first
  // use.
  Float_Rolling_stream = Float_Jump_stream = Float_Potion_stream = 0.0f;
  Float_Skill_Stream = {};
  Float_Ult_stream = 0.0f;
  Float_Block_Stream = 0.0f;
  Start_Player_UI();
  Check_Skill_Unlock_Btn();
}

void Game_Script::OnDestroy() {
  // Clears the shared pointer only if it still points here, so a newer instance that has taken
  // over stays registered.
  if (instance.get() == this) instance.reset();
}

// Charging comes first so that the bars show this frame's values. The automatic potion runs inside
// SetUI_Stream_Hp, ahead of SETUI, so the lower potion count and the restarted cooldown appear in
// the same frame.
void Game_Script::Update() {
  StreamSkillColdtime();
  SetUI_Stream_Hp();
  SETUI_BAR_ENEMY_HP();
  SETUI();
}

// Maps message names to methods. The names are the strings a sender uses, so renaming a method
// here does not require changing its key, while changing a key breaks its senders.
const engine::MessageTable& Game_Script::Messages() const {
  static const engine::MessageTable t{
      {"tojump", &Game_Script::tojump},
      {"Roll", &Game_Script::Roll},
      {"toUse_Skill", &Game_Script::toUse_Skill},
      {"toult", &Game_Script::toult},
      {"Potion", &Game_Script::Potion},
      {"toUse_Block_Attack", &Game_Script::toUse_Block_Attack},
      {"to_Check_Auto_Skill", &Game_Script::to_Check_Auto_Skill},
      {"HealSkill", &Game_Script::HealSkill},
      {"Result_Player_UI", &Game_Script::Result_Player_UI},
  };
  return t;
}

GameObject* Game_Script::PlayerOb() const {
  GameScript* run = GameScript_Main.get();
  return run ? run->Player_Ob.get() : nullptr;
}

void Game_Script::StreamSkillColdtime() {
  GameScript* run = GameScript_Main.get();
  if (!run) return;
  float dt = engine::Time::deltaTime;
  Charge(Float_Rolling_stream, run->Coldtime_Rolling, dt);
  Charge(Float_Jump_stream, run->Coldtime_Jump, dt);
  Charge(Float_Potion_stream, run->Coldtime_Potion, dt);
  for (int i = 0; i < 3; ++i) Charge(Float_Skill_Stream[i], run->Float_Skill[i], dt * run->Skill_Charge_Speed);
  // Until Check_Skill_Unlock_Btn sets this flag, the ultimate's counter is not advanced.
  if (ult_unlocked) Charge(Float_Ult_stream, static_cast<float>(run->Ult_Max), dt * run->Ult_Charge_Speed);
  // The block counter charges at the ultimate's speed.
  Charge(Float_Block_Stream, run->Float_Block_Time, dt * run->Ult_Charge_Speed);
}

// The cooldown restarts only when the jump really happens: a missing motor, or one that cannot
// jump now, returns before the counter is touched.
void Game_Script::tojump() {
  GameScript* run = GameScript_Main.get();
  if (!run || !PlayerOb()) return;
  if (Float_Jump_stream < run->Coldtime_Jump) return;
  AttackTrigger* at = run->Player_AttackTrigger.get();
  if (!at) return;
  engine::CharacterMotor* motor = at->Player_Motor.get();
  if (!motor || !motor->CanJump()) return;
  at->toJump();
  Float_Jump_stream = 0.0f;
}

void Game_Script::Roll() {
  GameScript* run = GameScript_Main.get();
  if (!run || !PlayerOb()) return;
  if (Float_Rolling_stream < run->Coldtime_Rolling) return;
  if (AttackTrigger* at = run->Player_AttackTrigger.get()) at->RollingDash();
  Float_Rolling_stream = 0.0f;
}

// The slot is checked before it indexes any of the three-slot arrays, which also covers
// WaitSkill_Use since it receives the same slot. The counter is spent here, before the routine's
// delay, so a second press during that delay is held back by the cooldown. If the routine later
// ends early, the charge is not given back.
void Game_Script::toUse_Skill(int slot) {
  if (slot < 0 || slot > 2) {
    engine::Debug::Log("Game_Script: skill slot " + std::to_string(slot) + " out of range, skipped");
    return;
  }
  GameScript* run = GameScript_Main.get();
  if (!run || !PlayerOb()) return;
  if (!(run->Float_Skill[slot] <= Float_Skill_Stream[slot])) return;
  if (AttackTrigger* at = run->Player_AttackTrigger.get()) at->Skill_custom();
  Float_Skill_Stream[slot] = 0.0f;
  StartCoroutine(kRoutineSkill, WaitSkill_Use(slot));
}

void Game_Script::toult() {
  GameScript* run = GameScript_Main.get();
  if (!run || !PlayerOb()) return;
  // Ult_Max is the charge needed, not a time: at a charge speed of 2 and a maximum of 100, it
  // takes 50 seconds to fill.
  if (!(Float_Ult_stream >= static_cast<float>(run->Ult_Max))) return;
  if (AttackTrigger* at = run->Player_AttackTrigger.get()) at->Skill_custom();
  Float_Ult_stream = 0.0f;
  StartCoroutine(kRoutineUlt, WaitSkill_Ult());
}

// Drinks only with a potion in stock, health below full and the cooldown finished; otherwise
// nothing is used up. Both the button message and the automatic potion come through here, so these
// rules hold for both.
void Game_Script::Potion() {
  GameScript* run = GameScript_Main.get();
  if (!run || !PlayerOb()) return;
  Status* st = run->Player_Status.get();
  if (!st) return;
  if (run->Potion_Have <= 0 || !(st->float_hp < 1.0f) || Float_Potion_stream < run->Coldtime_Potion) return;
  st->PotionEat(static_cast<float>(run->Potion_Ability), run->Potion_Ability_Plus);
  run->Potion_Have -= 1;
  Float_Potion_stream = 0.0f;
  if (AttackTrigger* at = run->Player_AttackTrigger.get()) at->FX_POTION();
  if (IngameEffectManager* fx = IngameEffectManager::instance.get()) fx->Play_Audio_Potion();
}

void Game_Script::toUse_Block_Attack() {
  GameScript* run = GameScript_Main.get();
  if (!run || !PlayerOb()) return;
  if (Float_Block_Stream < run->Float_Block_Time) return;
  Float_Block_Stream = 0.0f;
  StartCoroutine(kRoutineBlock, WaitBlock_Use());
}

// Makes one draw per call. 0 to 2 pick a skill slot and 3 the ultimate. A locked pick ends the
// call without another draw, and an unlocked one that is still charging is turned away by the
// method it calls.
void Game_Script::to_Check_Auto_Skill() {
  if (PlayerPrefs::GetInt(kPrefAutoSkill, 0) != 1) return;
  int r = engine::Random::Range(0, 4);
  Randnumb_AutoSkill = r;
  if (!Bool_On_Skill_Unlcok[r]) return;
  if (r < 3) {
    toUse_Skill(r);
  } else {
    toult();
  }
}

void Game_Script::Get_Hitted_Enemy_Object(GameObject* enemy) {
  if (!enemy) return;
  // Name, maximum health and the bar's animation are refreshed only when the target changes.
  // Repeated hits on the same enemy just renew the view time below.
  if (enemy != Enemy_Ins_In.get()) {
    Enemy_Ins_In = enemy;
    Status* st = enemy->GetComponent<Status>();
    Status_Enemy_Ins_In = st;
    if (st) {
      engine::SetText(Label_Enemy_Name, "[Lv." + std::to_string(st->level) + "] " + st->characterName);
      // Kept separately because the bar still shows the maximum after the enemy is dead or its
      // Status is gone.
      Max_Enemy_Hp_Ins = st->maxHealth;
    }
    if (GameObject* mv = UI_MOVE_Active_Enemy_Hp.get()) mv->SendMessage(kMsgStarAnimation);
  }
  Stream_Enemy_Bar_View_Time = Enemy_Bar_View_Time;
}

void Game_Script::HealSkill(float percent) {
  GameScript* run = GameScript_Main.get();
  if (!run || !PlayerOb()) return;
  if (Status* st = run->Player_Status.get()) st->Heal_Persent(percent);
}

// Copies the player's health to the bar and label, then decides on the automatic potion. Without a
// Status the health counts as 0.
void Game_Script::SetUI_Stream_Hp() {
  GameScript* run = GameScript_Main.get();
  Status* st = run ? run->Player_Status.get() : nullptr;
  if (st) {
    Float_Hp = st->float_hp;
    engine::SetText(Label_Player_Hp, std::to_string(st->health) + " / " + std::to_string(st->maxHealth));
  } else {
    Float_Hp = 0.0f;
    engine::SetText(Label_Player_Hp, "0 / " + std::to_string(run ? run->MAX_HP : 0));
  }
  SetBar(BAR_HP, Float_Hp);
  // "AUTOPOTION" 0 means on.
  if (run && PlayerPrefs::GetInt(kPrefAutoPotion, 0) == 0 &&
      PlayerPrefs::GetFloat(kPrefPotionFloat, 0.0f) > Float_Hp && run->GameState == 0) {
    Potion();
  }
}

void Game_Script::SETUI_BAR_ENEMY_HP() {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  Status* target = Status_Enemy_Ins_In.get();
  // A dead enemy's bar shows its empty state for a beat, not for the whole view time.
  if ((!target || target->dead) && Stream_Enemy_Bar_View_Time > kDeadEnemyBarTime) {
    Stream_Enemy_Bar_View_Time = kDeadEnemyBarTime;
  }
  if (Stream_Enemy_Bar_View_Time > 0.0f) {
    Stream_Enemy_Bar_View_Time -= engine::Time::deltaTime;
    ShowObject(Active_Ob_Enemy_Hp.get(), true);
  } else {
    ShowObject(Active_Ob_Enemy_Hp.get(), false);
  }
  if (Status* st = target; st && !st->dead) {
    // The casts avoid integer division: 30 of 120 gives 0.25 rather than 0. A maximum of 0 shows a
    // full bar instead of dividing by it.
    Float_Enemy_Hp = st->maxHealth > 0 ? static_cast<float>(st->health) / static_cast<float>(st->maxHealth) : 1.0f;
    engine::SetText(Label_Enemy_Hp,
                    rules.Get_String_Number_Gold(st->health) + " / " + rules.Get_String_Number_Gold(st->maxHealth));
  } else {
    Float_Enemy_Hp = 0.0f;
    engine::SetText(Label_Enemy_Hp,
                    rules.Get_String_Number_Gold(0) + " / " + rules.Get_String_Number_Gold(Max_Enemy_Hp_Ins));
  }
  SetBar(Bar_Enemy_Hp, std::clamp(Float_Enemy_Hp, 0.0f, 1.0f));
}

void Game_Script::SETUI() {
  GameScript* run = GameScript_Main.get();
  if (!run) return;
  float v = Fill(Float_Ult_stream, static_cast<float>(run->Ult_Max));
  SetBar(BAR_ULT, v);
  // Truncated, so 0.999 reads 99% and 100% appears only when the charge is complete. At that point
  // the label on the button is hidden.
  std::string pct = std::to_string(Trunc(v * 100.0f)) + "%";
  engine::SetText(Label_Ult, pct);
  engine::SetText(Label_Coldtime[5], pct);
  SetFill(BAR_ULT_CIRCLE, v);
  if (auto* l = Label_Coldtime[5].get()) l->gameObject()->SetActive(v < 1.0f);

  SetFill(BAR_ROLL, Fill(Float_Rolling_stream, run->Coldtime_Rolling));
  // Label_Coldtime is shared out by index: 0 to 2 for the skills, 3 potion, 4 roll, 5 ultimate.
  // Jump has its own label.
  SetCounter(Label_Coldtime[4], run->Coldtime_Rolling, Float_Rolling_stream);
  SetFill(BAR_JUMP, Fill(Float_Jump_stream, run->Coldtime_Jump));
  SetCounter(Label_Coldtime_Jump, run->Coldtime_Jump, Float_Jump_stream);
  SetFill(BAR_POTION, Fill(Float_Potion_stream, run->Coldtime_Potion));
  SetCounter(Label_Coldtime[3], run->Coldtime_Potion, Float_Potion_stream);
  engine::SetText(Label_PotionNum, std::to_string(run->Potion_Have));
  for (int i = 0; i < 3; ++i) {
    SetFill(Sprite_Bar_Slider_Skill[i], Fill(Float_Skill_Stream[i], run->Float_Skill[i]));
    SetCounter(Label_Coldtime[i], run->Float_Skill[i], Float_Skill_Stream[i]);
  }
}

void Game_Script::Start_Player_UI() {
  const GameData& d = DataBaseScript::Record();
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  int need = rules.Need_Exp(d.playerLevel);
  // A level that needs no experience shows a full bar, and a surplus is capped at 1.
  float f = need > 0 ? std::min(static_cast<float>(d.playerExp / need), 1.0f) : 1.0f;
  SetBar(BAR_EXP_PLAYER, f);
  SetBar(BAR_EXP_PLAYER_Result, f);
  for (int i = 0; i < 3; ++i) {
    auto* s = Sprite_Bar_Skill[i].get();
    if (!s) continue;
    // A slot missing from a short SkillEquip list falls back to skill 0.
    int id = i < static_cast<int>(d.SkillEquip.size()) ? d.SkillEquip[i] : 0;
    s->spriteName = "skill_" + std::to_string(id);  // skill icons have their own pictures
  }
}

void Game_Script::Check_Skill_Unlock_Btn() {
  const GameData& d = DataBaseScript::Record();
  const std::array<GameObject*, 4> buttons{SK_BTN_1.get(), SK_BTN_2.get(), SK_BTN_3.get(), SK_BTN_ULT.get()};
  const std::array<GameObject*, 4> covers{SK_BTN_LOCK_1.get(), SK_BTN_LOCK_2.get(), SK_BTN_LOCK_3.get(),
                                          SK_BTN_LOCK_ULT.get()};
  const std::array<const engine::Ref<engine::UILabel>*, 4> labels{&Label_SK_LOCK_LV_1, &Label_SK_LOCK_LV_2,
                                                                  &Label_SK_LOCK_LV_3, &Label_SK_LOCK_LV_ULT};
  // The four arrays and Unlock_Lv_Btn share one order, with the ultimate at index 3. Reaching the
  // threshold is enough: with 10, level 9 stays covered and level 10 opens. The flags are only
  // ever raised here, and they steer to_Check_Auto_Skill and the ultimate's charging.
  for (int i = 0; i < 4; ++i) {
    int threshold = Unlock_Lv_Btn[i];
    engine::SetText(*labels[i], "Lv." + std::to_string(threshold));
    if (d.playerLevel < threshold) {
      ShowObject(covers[i], true);
      ShowObject(buttons[i], false);
    } else {
      ShowObject(buttons[i], true);
      ShowObject(covers[i], false);
      Bool_On_Skill_Unlcok[i] = true;
      if (i == 3) ult_unlocked = true;
    }
  }
  bool autoSkill = DataBaseScript::InstanceOrDefault().Check_On_AutoSkill();
  ShowObject(BTN_LOCK_AUTOSKILL.get(), !autoSkill);
  if (auto* c = Colldier_Lock_AUTOSKILL.get()) c->SetIsEnabled(autoSkill);
}

// Reads the player record as it stands, so SetClear calls it after CommitClear; called earlier, it
// would show the level and experience from before the clear.
void Game_Script::Result_Player_UI() {
  const GameData& d = DataBaseScript::Record();
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  int need = rules.Need_Exp(d.playerLevel);
  float f = need > 0 ? std::min(static_cast<float>(d.playerExp / need), 1.0f) : 1.0f;
  SetBar(BAR_EXP_PLAYER_Result_End, f);
  engine::SetText(Label_Lv_Result, "LV." + std::to_string(d.playerLevel));
  engine::SetText(Label_Exp_Result, "EXP : " + rules.View_Persent_Exp_String(f) + "%");
  ShowObject(BTN_LVUP_GOLOBBY.get(), f >= 1.0f);
}

namespace {

// Places a hit-box template at a point of the rig and arms it for the player.
void PlacePlayerHitBox(const std::string& templ, GameObject* at, int damage, GameObject* player,
                       GameObject* parent = nullptr) {
  if (templ.empty() || !at) return;
  GameObject* go = engine::Instantiate(templ, parent);
  if (!go) return;
  // Set after the copy is created, so the box takes the rig point's position and rotation whether
  // or not it has a parent.
  go->transform().SetPosition(at->transform().position());
  go->transform().SetRotation(at->transform().rotation());
  // The box on the copy's root is armed; a parent box hands the value on to its children
  // itself, so arming them here as well would arm them twice.
  if (BulletStatus* root = go->GetComponent<BulletStatus>()) {
    root->Setting_Damage(damage, "Player", player);
    return;
  }
  for (BulletStatus* b : go->GetComponentsInChildren<BulletStatus>(true)) b->Setting_Damage(damage, "Player", player);
}

}  // namespace

// The pointers from before the wait are not reused, because the run or the player may be gone by
// the time it ends.
engine::Routine Game_Script::WaitSkill_Use(int slot) {
  GameScript* run = GameScript_Main.get();
  if (!run) co_return;
  if (AttackTrigger* at = run->Player_AttackTrigger.get()) at->FX_PING_SKILL(0);
  co_await engine::WaitForSeconds(run->Float_Skill_DelayTime[slot]);
  run = GameScript_Main.get();
  GameObject* player = PlayerOb();
  if (!run || !player) co_return;
  AttackTrigger* at = run->Player_AttackTrigger.get();
  Status* st = run->Player_Status.get();
  int atk = st ? st->atk : 0;
  int type = run->Skill_Type[slot];
  if (type == 0) {
    InGame_ItemManager* items = InGame_ItemManager::instance.get();
    if (!items || !at) co_return;
    std::string templ = InGame_ItemManager::TemplateAt(items->SkillObject, run->Skill_Index[slot], "SkillObject");
    // Damage is the skill's multiplier times attack, truncated: 1.5 with attack 33 gives 49. A
    // missing Status counts as attack 0.
    PlacePlayerHitBox(templ, at->Pos_Skill.get(), Trunc(run->Added_Skill_Damage[slot] * static_cast<float>(atk)),
                      player);
  } else if (type == 1) {
    // HealSkill takes a percentage, so a stored 0.25 is passed as 25.
    HealSkill(run->Added_Skill_Damage[slot] * 100.0f);
  }
}

engine::Routine Game_Script::WaitSkill_Ult() {
  GameScript* run = GameScript_Main.get();
  if (!run) co_return;
  AttackTrigger* at = run->Player_AttackTrigger.get();
  if (at) at->FX_PING_SKILL(3);
  GameObject* player = PlayerOb();
  if (ResourseManager* res = ResourseManager::instance.get(); res && at && player) {
    if (!res->EF_CHARGE.empty() && !res->EF_CHARGE[0].empty()) {
      if (GameObject* body = at->Pos_Player_Body.get()) {
        // The player is the parent, so the charge effect follows the player's movement during the
        // wait.
        if (GameObject* fx = engine::Instantiate(res->EF_CHARGE[0], player)) {
          fx->transform().SetPosition(body->transform().position());
        }
      }
    }
  }
  co_await engine::WaitForSeconds(2.0f);
  // Everything is fetched again after the two seconds. If the player has gone, no hit box is
  // placed.
  run = GameScript_Main.get();
  player = PlayerOb();
  if (!run || !player) co_return;
  at = run->Player_AttackTrigger.get();
  InGame_ItemManager* items = InGame_ItemManager::instance.get();
  if (!at || !items) co_return;
  Status* st = run->Player_Status.get();
  int atk = st ? st->atk : 0;
  PlacePlayerHitBox(items->Skill_Ult, at->Pos_Player_Body.get(), Trunc(run->Added_Ult_Damage * static_cast<float>(atk)),
                    player);
}

// Plays the skill action after 0.1 seconds and places the box 0.1 seconds later, so the hit comes
// 0.2 seconds after the button. The box carries the plain attack value without a multiplier.
engine::Routine Game_Script::WaitBlock_Use() {
  co_await engine::WaitForSeconds(0.1f);
  GameScript* run = GameScript_Main.get();
  if (!run) co_return;
  if (AttackTrigger* at = run->Player_AttackTrigger.get()) at->Skill_custom();
  co_await engine::WaitForSeconds(0.1f);
  run = GameScript_Main.get();
  GameObject* player = PlayerOb();
  if (!run || !player) co_return;
  AttackTrigger* at = run->Player_AttackTrigger.get();
  InGame_ItemManager* items = InGame_ItemManager::instance.get();
  if (!at || !items) co_return;
  Status* st = run->Player_Status.get();
  PlacePlayerHitBox(items->Melee_Block, at->Pos_Skill.get(), st ? st->atk : 0, player);
}
