/*
 * Runs a stage from the saved mode, stage and difficulty to the clear state. Awake checks the
 * stage, Start reads level and drops and starts the opening countdown, and GenerateEnemy then
 * fills a wave and sets its goal. KillMon raises WaveKill and CheckWaveClear either schedules the
 * next wave or pays out the drops and starts the clear sequence. WaveNumber, WaveGoal and WaveKill
 * are shared by the spawning, the kill reports and the HUD, which is rewritten each frame.
 * Enemy_Death_Pos has to be set before the last KillMon, because the drops are placed from it
 * within that call.
 */
#include "battle/InGame_MapManager.h"

#include <algorithm>
#include <string>

#include "battle/GameScript.h"
#include "battle/InGame_ItemManager.h"
#include "battle/IngameEffectManager.h"
#include "core/EffectManager.h"
#include "core/SceneNames.h"
#include "engine/core/GameEvents.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"

namespace {

GameScript* Run() { return GameScript::instance.get(); }

// Checks the range and the empty name in one place, so callers only test for an empty string. The
// log shows value, the number from the stage table, which can differ from slot.
std::string TemplateOf(const std::vector<std::string>& list, int slot, std::string_view what, int value) {
  if (slot < 0 || slot >= static_cast<int>(list.size()) || list[slot].empty()) {
    engine::Debug::Log("InGame_MapManager: no " + std::string(what) + " template for value " +
                       std::to_string(value) + ", skipped");
    return {};
  }
  return list[slot];
}

}  // namespace

void InGame_MapManager::Awake() {
  instance = this;
  Mode = engine::PlayerPrefs::GetInt(kPrefMode, 0);
  NowStage = engine::PlayerPrefs::GetInt(kPrefStage, 0);
  Difficult_Int = engine::PlayerPrefs::GetInt(kPrefDifficult, 0);
  String_Wave = DataBaseScript::Tables().GetLanguageData(kTextWave);
  // StageRefused is set before the lobby load is requested, so a Start that still runs in this
  // scene returns early and starts no wave.
  if (!GameScript::StageExists(Mode, NowStage)) {
    StageRefused = true;
    engine::Debug::LogError("InGame_MapManager: mode " + std::to_string(Mode) + " has no stage " +
                            std::to_string(NowStage) + ", back to the lobby");
    engine::SceneManager::LoadScene(scene_names::kLobby);
  }
}

void InGame_MapManager::Start() {
  if (StageRefused) return;
  Get_Map_Data_Csv();
  Start_SETUI();
  WaveNumber = 0;
  GameClear = false;
  StartCoroutine(kWait_Start_Game, Wait_Start_Game());
}

void InGame_MapManager::Update() { SetUI_Stream_Label(); }

void InGame_MapManager::OnDestroy() {
  // A newer manager that has already taken over instance keeps it; only this one or an empty
  // reference is reset.
  if (instance.get() == this || !instance) instance.reset();
}

void InGame_MapManager::Get_Map_Data_Csv() {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  Stage_Lv = rules.Get_Map_Csv_Level(Mode, NowStage, Difficult_Int);

  int weapon = rules.Get_Drop_Weapon_By_Mode_Stage(Mode, NowStage, Difficult_Int);
  // A stage without a fixed weapon gets a drawn one. The result is stored on the run now, and
  // Drop_Weapon reads it after the last wave.
  if (weapon <= 0) weapon = rules.WeaponDraw(1);
  if (GameScript* run = Run()) {
    run->GETITEM_WEAPON = weapon;
  } else {
    engine::Debug::Log("InGame_MapManager: no run in the scene, stage weapon dropped");
  }

  const std::vector<int> always = rules.Get_Map_Csv_Drop_Always_Materials(Mode, NowStage);
  // The list is material index, then amount. Each missing entry falls back to 1 on its own.
  Get_Always_Material_Index = always.size() > 0 ? always[0] : 1;
  Get_Always_Material_Numb = always.size() > 1 ? always[1] : 1;

  const std::vector<float> drops = rules.Get_Drop_Material_By_Mode_Stage(Mode, NowStage, Difficult_Int);
  for (int k = 0; k < 4; ++k) {
    // The list is flat pairs of material index and chance, so k = 2 reads entries 4 and 5. A short
    // list gives index 0 and chance 0 for the pairs it lacks, and the chance is still passed
    // through the rules' conversion before Drop_Weapon rolls against it.
    const size_t i = static_cast<size_t>(2 * k);
    const float index = i < drops.size() ? drops[i] : 0.0f;
    const float chance = i + 1 < drops.size() ? drops[i + 1] : 0.0f;
    Drop_Material_Index[k] = static_cast<int>(index);
    Drop_Material_Persent[k] = rules.Get_Persent_Drop_by_Normal_Persent(chance);
  }
}

void InGame_MapManager::Start_SETUI() {
  const std::string name = DataBaseScript::InstanceOrDefault().Get_String_Name_Dungeon(Mode, NowStage, true);
  for (auto& l : Label_Stage_Name) {
    if (engine::UILabel* label = l.get()) label->SetText(name);
  }
}

// The banner for wave 1 appears after 2 seconds and the enemies 3 seconds later, so the first wave
// starts 5 seconds after Start.
engine::Routine InGame_MapManager::Wait_Start_Game() {
  co_await engine::WaitForSeconds(2.0f);
  if (EffectManager* fx = EffectManager::instance.get()) fx->Make_Popup_Wave(1);
  co_await engine::WaitForSeconds(3.0f);
  GenerateEnemy(NowStage, 0);
}

// Reads WaveNumber after CheckWaveClear has raised it, so it is already the zero-based index of
// the coming wave; the banner adds 1 for display. Enemies appear 2.5 seconds after the previous
// wave ended.
engine::Routine InGame_MapManager::WaitMakeMon() {
  co_await engine::WaitForSeconds(1.0f);
  if (EffectManager* fx = EffectManager::instance.get()) fx->Make_Popup_Wave(WaveNumber + 1);
  co_await engine::WaitForSeconds(1.5f);
  GenerateEnemy(NowStage, WaveNumber);
}

engine::Routine InGame_MapManager::Game_Clear() {
  GameScript* run = Run();
  // A run already lost stays lost: no clear banner over the defeat.
  if (run && run->GameState == game_state::kOver) {
    engine::Debug::Log("InGame_MapManager: last wave down after the player fell, no clear");
    co_return;
  }
  if (run) run->GameState = game_state::kClearBanner;
  co_await engine::WaitForSeconds(1.0f);
  // The run is fetched again after each wait, since the pointer from before the wait may no longer
  // be valid. The state is tested again too, because only a run still in kClearBanner may go on.
  run = Run();
  // A death in the first second: the defeat banner shows, not the clear banner.
  if (run && run->GameState == game_state::kClearBanner) run->toclear();
  co_await engine::WaitForSeconds(5.0f);
  run = Run();
  // A death during the banner made the run a defeat; the clear must not follow it.
  if (run && run->GameState == game_state::kClearBanner) {
    run->GameState = game_state::kClear;
  } else if (run) {
    engine::Debug::Log("InGame_MapManager: the run ended during the clear banner, no clear");
  }
}

std::string InGame_MapManager::NormalTemplate(int value) const {
  // Values 0 and 1 both pick template 1; template 0 is never used.
  const int slot = value <= 1 ? 1 : value;
  return TemplateOf(OB_ENEMY_NORMAL, slot, "enemy", value);
}

std::string InGame_MapManager::BossTemplate(int value) const {
  return TemplateOf(OB_ENEMY_BOSS, value, "boss", value);
}

engine::GameObject* InGame_MapManager::Spawn(const std::string& templateName) {
  if (templateName.empty()) return nullptr;
  std::vector<engine::GameObject*> points;
  for (auto& p : EnemyPosition) {
    if (engine::GameObject* g = p.get()) points.push_back(g);
  }
  // With no live spawn point, the manager's own position is used, so the enemy is still made and
  // counted.
  engine::Vector3 at = transform().position();
  if (!points.empty()) {
    // The integer Range must exclude its upper end, because r is used directly as an index into
    // points.
    const int r = engine::Random::Range(0, static_cast<int>(points.size()));
    at = points[static_cast<size_t>(r)]->transform().position();
  } else {
    engine::Debug::Log("InGame_MapManager: no spawn points, enemy placed at the director");
  }
  // Shifts x and z by up to 1 unit each way, so enemies that draw the same point seldom stand
  // exactly on each other. Height stays that of the point.
  const float x = engine::Random::Range(-1.0f, 1.0f);
  const float z = engine::Random::Range(-1.0f, 1.0f);
  engine::GameObject* made = engine::Instantiate(templateName);
  if (!made) return nullptr;
  made->transform().SetPosition(at + engine::Vector3{x, 0.0f, z});
  made->transform().SetRotation(transform().rotation());
  // The level goes by message after the copy is placed, so this class needs no knowledge of the
  // enemy's components.
  made->SendMessage(kMsgGIVELV, Stage_Lv);
  return made;
}

void InGame_MapManager::GenerateEnemy(int stage, int wave) {
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  MaxWave = rules.Get_Map_Csv_Max_Wave(Mode, stage);
  const std::vector<int> slots = rules.Get_Map_Csv_Enemy_Index(Mode, stage, wave);
  // Clears the previous wave's values. Slots the table does not list stay 0, which NormalTemplate
  // turns into template 1, so a count larger than the list still yields enemies.
  Index_Enemy_Normals.fill(0);
  for (size_t i = 0; i < slots.size() && i < Index_Enemy_Normals.size(); ++i) Index_Enemy_Normals[i] = slots[i];
  // The upper limit of 7 matches the size of Index_Enemy_Normals, which the loop below indexes up
  // to n - 1.
  const int n = std::clamp(rules.Get_Map_Csv_Enemy_Numbers(Mode, stage, wave), 0, 7);
  Index_Enemy_Boss = rules.Get_Map_Csv_Boss_Index(Mode, stage, wave);

  // Only what can be placed counts toward the goal, so a slot without a template never
  // leaves the wave without an end.
  std::vector<std::string> normals;
  for (int i = 0; i < n; ++i) {
    std::string t = NormalTemplate(Index_Enemy_Normals[i]);
    if (!t.empty()) normals.push_back(std::move(t));
  }
  std::string boss = Index_Enemy_Boss > 0 ? BossTemplate(Index_Enemy_Boss) : std::string();

  WaveKill = 0;
  WaveNumber = wave;
  // With n = 3, one slot lacking a template and a boss present, normals holds 2 and the goal is 3.
  // The counters are set before anything spawns, so the new enemies never meet the old wave's kill
  // count.
  WaveGoal = static_cast<int>(normals.size()) + (boss.empty() ? 0 : 1);

  int placed = 0;
  for (const std::string& t : normals) placed += Spawn(t) ? 1 : 0;
  if (!boss.empty()) placed += Spawn(boss) ? 1 : 0;
  if (placed < WaveGoal) {
    engine::Debug::Log("InGame_MapManager: " + std::to_string(WaveGoal - placed) +
                       " enemies of the wave could not be made, goal lowered");
    // Without this, an enemy that failed to spawn could never be killed and the wave would not
    // end.
    WaveGoal = placed;
  }
  if (engine::GameEvents::Listened()) {
    engine::GameEvents::Emit("stage " + std::to_string(stage) + " wave " + std::to_string(wave + 1) + " of " +
                             std::to_string(MaxWave) + " starts: " + std::to_string(WaveGoal) + " enemies" +
                             (boss.empty() ? "" : ", a boss among them"));
  }
  // No kill will ever report for an empty wave, so the check is made here: 0 of 0 counts as
  // cleared and the stage moves on.
  if (WaveGoal == 0) {
    engine::Debug::Log("InGame_MapManager: wave " + std::to_string(wave + 1) + " of stage " +
                       std::to_string(stage) + " has no enemy, passed");
    CheckWaveClear();
  }
}

void InGame_MapManager::CheckWaveClear() {
  if (WaveKill < WaveGoal) return;
  // WaveNumber is zero-based, so with MaxWave = 3 waves 0 and 1 schedule a successor and wave 2
  // ends the stage. MaxWave is set by GenerateEnemy.
  if (WaveNumber + 1 < MaxWave) {
    WaveNumber += 1;
    StartCoroutine(kWaitMakeMon, WaitMakeMon());
    return;
  }
  engine::Debug::Log("CLEAR");
  Drop_Weapon();
  Stage_Clear();
}

void InGame_MapManager::Drop_Weapon() {
  GameScript* run = Run();
  if (!run) return;
  InGame_ItemManager* items = InGame_ItemManager::instance.get();
  // VIEW_DROP_ITEM limits the run to one weapon chest. The guaranteed material below is credited
  // straight to the run, while the chance materials become pickups on the ground.
  if (run->GETITEM_WEAPON != 0 && !run->VIEW_DROP_ITEM) {
    if (items) items->Make_Drop_Item_Weapon(run->GETITEM_WEAPON, Enemy_Death_Pos);
    run->VIEW_DROP_ITEM = true;
  }
  if (Get_Always_Material_Index > 0) run->GetMaterial(Get_Always_Material_Index, Get_Always_Material_Numb);
  for (int k = 0; k < 4; ++k) {
    const float r = engine::Random::Range(0.0f, 100.0f);
    // Each of the four materials rolls separately, so several or none may drop. A value of 25
    // passes when r is below 25, and 0 never passes.
    if (r < Drop_Material_Persent[k]) {
      const float x = engine::Random::Range(-2.0f, 2.0f);
      const float z = engine::Random::Range(-2.0f, 2.0f);
      if (items) items->Make_Drop_Item_Material(Drop_Material_Index[k], Enemy_Death_Pos + engine::Vector3{x, 0.0f, z});
    }
  }
}

void InGame_MapManager::Stage_Clear() {
  // GameClear keeps a second call from starting another clear sequence.
  if (GameClear) return;
  StartCoroutine(kGame_Clear, Game_Clear());
  GameClear = true;
}

void InGame_MapManager::SetUI_Stream_Label() {
  if (engine::UILabel* l = Label_WaveNum.get()) {
    std::string t = String_Wave + " - " + std::to_string(WaveNumber + 1);
    // MaxWave is 0 until the first wave is generated, so the maximum is left out during the
    // countdown.
    if (MaxWave > 0) t += " (Max:" + std::to_string(MaxWave) + ")";
    l->SetText(t);
  }
  if (engine::UILabel* l = Label_Goal.get()) l->SetText(std::to_string(WaveGoal - WaveKill));
  if (engine::UIProgressBar* b = Bar_Wave.get()) {
    float v = 1.0f;
    // The bar drains as enemies fall: 1 kill of 4 gives 0.75. A goal of 0 would divide by zero, so
    // the bar stays full.
    if (WaveGoal != 0) v = 1.0f - static_cast<float>(WaveKill) / static_cast<float>(WaveGoal);
    b->SetValue(std::clamp(v, 0.0f, 1.0f));
  }
}

void InGame_MapManager::Death_Enemy_Pos_Set(engine::Vector3 p) { Enemy_Death_Pos = p; }

void InGame_MapManager::KillMon() {
  // Counts normal enemies and bosses alike toward the wave goal; the two methods below only feed
  // the run's separate tallies.
  WaveKill += 1;
  CheckWaveClear();
}

void InGame_MapManager::Kill_Enemy_Normal() {
  if (GameScript* run = Run()) run->KILL_MON_NORMAL += 1;
}

void InGame_MapManager::Kill_Enemy_Boss() {
  if (GameScript* run = Run()) run->KILL_MON_BOSS += 1;
}

void InGame_MapManager::GETGOLD(int n) {
  if (GameScript* run = Run()) run->GetGold_Drop(n);
}

void InGame_MapManager::GETEXP(int n) {
  if (GameScript* run = Run()) run->GetExp_Drop(n);
}

void InGame_MapManager::OutItemMake(const std::vector<float>& v) {
  if (v.size() < 4) {
    engine::Debug::Log("InGame_MapManager: material drop needs four values, skipped");
    return;
  }
  if (InGame_ItemManager* items = InGame_ItemManager::instance.get()) {
    // The values are x, y, z and material index, so {3, 0, 5, 2} places material 2 at (3, 2, 5),
    // raised 2 units above the given point.
    items->Make_Drop_Item_Material(static_cast<int>(v[3]), {v[0], v[1] + 2.0f, v[2]});
  }
}

void InGame_MapManager::OutItemBook(const std::vector<float>& v) {
  if (v.size() < 4) {
    engine::Debug::Log("InGame_MapManager: book drop needs four values, skipped");
    return;
  }
  InGame_ItemManager* items = InGame_ItemManager::instance.get();
  if (!items) return;
  if (engine::GameObject* book = items->Make_Drop_Item_Book(static_cast<int>(v[3]), {v[0], v[1] + 2.0f, v[2]})) {
    book->transform().SetRotation(transform().rotation());
  }
}

void InGame_MapManager::Teleport_Player() {
  GameScript* run = Run();
  engine::GameObject* player = run ? run->Player_Ob.get() : nullptr;
  if (!player) return;
  // The rescue point is the first entry of EnemyPosition, not a random one, and the effect is
  // parented to the player.
  engine::GameObject* point = EnemyPosition.empty() ? nullptr : EnemyPosition[0].get();
  if (!point) {
    engine::Debug::Log("InGame_MapManager: no rescue point, player left where it fell");
    return;
  }
  const engine::Vector3 at = point->transform().position();
  player->transform().SetPosition(at);
  if (IngameEffectManager* fx = IngameEffectManager::instance.get()) fx->Make_FX_Teleport(at, player);
}
