// The battle scenes: one arena per ten normal stages and one per dungeon mode, each with the
// player rig, the run, the wave director, the item and effect managers, auto-play, music and
// the battle screen.
#include <array>
#include <string>

#include "battle/Custom_Auto.h"
#include "battle/GameScript.h"
#include "battle/Game_Script.h"
#include "battle/InGameBgm.h"
#include "battle/InGame_ItemManager.h"
#include "battle/InGame_MapManager.h"
#include "battle/IngameEffectManager.h"
#include "battle/ItemManager.h"
#include "battle/Status.h"
#include "battle/AttackTrigger.h"
#include "core/ResourseManager.h"
#include "core/SceneNames.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "lobby/Unlock_Lv_Manager.h"
#include "scenes/ArenaLooks.h"
#include "scenes/Scene_Battle.h"
#include "engine/ui/UILabel.h"
#include "services/VezarIre_InGame_Reward.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "scenes/templates_battle.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace bt = battle_templates;

namespace {

// Distance from the centre to the inner face of each wall, so the open floor is 36 by 36. The
// pillars and spawn points below use fixed coordinates reaching 14 units out, so a smaller arena
// needs those moved as well.
constexpr float kHalfArena = 18.0f;
constexpr float kWallHeight = 3.0f;

// What one battle scene sounds like; its look comes from its theme (ArenaLooks).
struct Arena {
  // Chooses the theme, while BuildBattle picks the row by its position in kArenas. Row n therefore
  // holds n; reordering the rows without renumbering them would give a scene another arena's look.
  int index;
  const char* music;
};

// Chapters 1..15, then boss raid, golem and death knight.
constexpr std::array<Arena, 18> kArenas{{
    {0, "bgm_battle"},  {1, "bgm_battle"},  {2, "bgm_battle"},  {3, "bgm_battle"},  {4, "bgm_battle"},
    {5, "bgm_battle"},  {6, "bgm_battle"},  {7, "bgm_battle"},  {8, "bgm_battle"},  {9, "bgm_battle"},
    {10, "bgm_battle"}, {11, "bgm_battle"}, {12, "bgm_battle"}, {13, "bgm_battle"}, {14, "bgm_battle"},
    {15, "bgm_battle"}, {16, "bgm_battle"}, {17, "bgm_battle"},
}};

// The same size goes to the collider and the mesh, so what is seen is also what blocks. The
// position is the box's centre. The renderer is returned so the caller can dress it with a theme.
engine::MeshRenderer* Block(GameObject* parent, std::string_view name, Vector3 at, Vector3 size, std::string_view tag) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetTag(tag);
  go->transform().SetPosition(at);
  go->AddComponent<engine::BoxCollider>()->size = size;
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->primitive = engine::MeshPrimitive::Box;
  r->size = size;
  return r;
}

// The floor, four walls and the spawn points around the middle, dressed by the theme.
std::vector<engine::Ref<GameObject>> BuildArena(const Arena& a) {
  const battle_arena::Theme theme = battle_arena::ThemeOf(a.index);
  GameObject* arena = GameObject::Create("Arena");
  const float span = kHalfArena * 2.0f;
  // A block one unit high centred at -0.5 has its top at y = 0, the level the walls stand on. The
  // two extra units make the floor 38 wide, which carries it under the walls to their outer faces
  // at 19.
  battle_arena::DressGround(*Block(arena, "Ground", {0.0f, -0.5f, 0.0f}, {span + 2.0f, 1.0f, span + 2.0f}, "Untagged"),
                            theme);
  // Wall thickness, and the centre height that puts a wall's foot on the floor.
  const float t = 1.0f, y = kWallHeight * 0.5f;
  auto wall = [&](std::string_view name, Vector3 at, Vector3 size) {
    battle_arena::DressWall(*Block(arena, name, at, size, "Wall"), theme, size);
  };
  // Half a thickness is added to the offset, so this wall fills z from 18 to 19 and leaves the
  // inside at full size. The north and south walls are 38 long and close the corners; the east and
  // west ones are 36 and fit between them.
  wall("Wall_N", {0.0f, y, kHalfArena + t * 0.5f}, {span + 2 * t, kWallHeight, t});
  wall("Wall_S", {0.0f, y, -kHalfArena - t * 0.5f}, {span + 2 * t, kWallHeight, t});
  wall("Wall_E", {kHalfArena + t * 0.5f, y, 0.0f}, {t, kWallHeight, span});
  wall("Wall_W", {-kHalfArena - t * 0.5f, y, 0.0f}, {t, kWallHeight, span});
  // A few pillars give the arena a shape and auto-play something to walk around.
  const Vector3 pillar{1.6f, 3.0f, 1.6f};
  // The pillars carry the walls' tag, so code that tests for "Wall" treats both alike. Their
  // centre at 1.5 is half their height of 3. They stand at two opposite corners, each covering 0.8
  // units around its centre, which keeps them off the spawn points.
  battle_arena::DressPillar(*Block(arena, "Pillar_1", {-9.0f, 1.5f, 9.0f}, pillar, "Wall"), theme, pillar);
  battle_arena::DressPillar(*Block(arena, "Pillar_2", {9.0f, 1.5f, -9.0f}, pillar, "Wall"), theme, pillar);
  battle_arena::BuildSurroundings(arena, theme, kHalfArena);

  std::vector<engine::Ref<GameObject>> points;
  // Point 0 is also where a fallen player is put back: the arena's middle.
  const Vector3 at[] = {{0, 0.2f, 0}, {-12, 0.2f, 12}, {12, 0.2f, 12}, {-12, 0.2f, -12}, {12, 0.2f, -12},
                        {0, 0.2f, 14}, {0, 0.2f, -14}, {14, 0.2f, 0}, {-14, 0.2f, 0}};
  // The order here is the order the wave director receives: 0 is the middle, 1 to 4 the corners at
  // 12 units, 5 to 8 the middles of the sides at 14. A point inserted at the front would move the
  // place where a fallen player returns.
  for (int i = 0; i < static_cast<int>(std::size(at)); ++i) {
    GameObject* p = GameObject::Create("EnemyPosition_" + std::to_string(i), arena);
    p->transform().SetPosition(at[i]);
    points.emplace_back(p);
  }
  return points;
}

// The lists are filled in index order, so entry k belongs to kind, skill or proc number k.
// Skipping an entry would shift the ones after it.
void ConfigureItems(InGame_ItemManager& items) {
  items.Item_Material_Drop = std::string(bt::kMaterialDrop);
  items.Item_Eq_Weapon_Drop = std::string(bt::kWeaponChest);
  for (int k = 0; k < 2; ++k) items.ItemBook.push_back(bt::Book(k));
  for (int k = 0; k < bt::kMeleeKinds; ++k) items.Melee_Attack.push_back(bt::Melee(k));
  for (int id = 0; id < bt::kSkills; ++id) items.SkillObject.push_back(bt::SkillObject(id));
  // Both proc lists grow in the same loop, which keeps entry n of one paired with entry n of the
  // other.
  for (int n = 0; n < bt::kProcs; ++n) {
    items.SkillObject_Hitted.push_back(bt::ProcHitted(n));
    items.SkillObject_Attacked.push_back(bt::ProcAttacked(n));
  }
  items.Skill_Ult = std::string(bt::kUlt);
  items.Melee_Block = std::string(bt::kBlock);
  for (int m = 0; m < 100; ++m) items.Sprite_Materials.push_back("m" + std::to_string(m));
}

void ConfigureEffects(IngameEffectManager& fx) {
  for (int i = 0; i < 12; ++i) fx.SFX_EF.push_back({"sfx_ef_" + std::to_string(i), 0.5f});
  for (int i = 0; i < bt::kSlashKinds; ++i) fx.SFX_SLASH.push_back({"sfx_slash_" + std::to_string(i), 0.3f});
  fx.OB_EF = {"OB_EF"};
  fx.FX_GET = {std::string(bt::kFxGet)};
  // A slash and its hit effect share the kind number, and the slash sounds above are counted by
  // the same constant, so one index fits the three lists.
  for (int k = 0; k < bt::kSlashKinds; ++k) {
    fx.EF_SLASH.push_back(bt::Slash(k));
    fx.FX_HIT_EFFECT_TYPE.push_back(bt::HitEffect(k));
  }
  for (int n = 0; n < 4; ++n) fx.FX_PING.push_back(bt::Ping(n));
  fx.FX_POTION = std::string(bt::kFxPotion);
  fx.FX_DASH = std::string(bt::kFxDash);
  fx.FX_JUMP = std::string(bt::kFxJump);
  for (int s = 0; s < bt::kConditionSlots; ++s) fx.FX_HIT_CONDITION.push_back(bt::ConditionEffect(s));
  fx.FX_HIT_BLOCK = std::string(bt::kFxBlock);
  fx.FX_HIT_MISS = std::string(bt::kFxMiss);
  fx.FX_TELEPORT = std::string(bt::kFxTeleport);
}

void ConfigureNumbers(ItemManager& numbers) {
  numbers.OB_CONDITION = std::string(bt::kConditionSet);
  for (int k = 0; k < 5; ++k) numbers.DAMAGETEXT_EF.push_back(bt::Number(k));
  // Each condition slot first gets an empty name, because the next line writes by index and needs
  // those entries to exist. Only five slots receive a special number; slot 3, for example, stays
  // empty. kConditionSlots has to be at least 11 for slot 10.
  numbers.DAMAGETEXT_SP.assign(bt::kConditionSlots, std::string());
  for (int s : {0, 4, 5, 9, 10}) numbers.DAMAGETEXT_SP[s] = bt::NumberSp(s);
  numbers.DAMAGETEXT_HEAL = std::string(bt::kNumHeal);
  numbers.DAMAGETEXT_BLOCK = std::string(bt::kNumBlock);
  numbers.DAMAGETEXT_MISS = std::string(bt::kNumMiss);
}

void ConfigureLooks(ResourseManager& res) {
  res.PlayerSkin = bt::PlayerSkinColours();
  // Emptied first, so that entry k is the set for weapon kind k whatever the list held before.
  res.PlayerAnimator_.clear();
  for (int k = 0; k < bt::kWeaponKinds; ++k) res.PlayerAnimator_.push_back(bt::PlayerAnimatorSet(k));
  res.EF_CHARGE = {std::string(bt::kCharge)};
  res.FX_START = std::string(bt::kStartFx);
}

// Builds one whole scene in dependency order: templates, arena, managers, HUD object, player,
// screen, reward and music, and only then activation. arenaIndex must lie between 0 and 17, as the
// array is read without a range check.
void BuildBattle(int arenaIndex) {
  bt::RegisterBattleTemplates();
  const Arena& arena = kArenas[arenaIndex];
  std::vector<engine::Ref<GameObject>> spawns = BuildArena(arena);

  // Managers wake after their links are set, so they see the scene as it will be.
  GameObject* managers = GameObject::Create("GameManager");
  managers->SetActive(false);
  auto* res = managers->AddComponent<ResourseManager>();
  ConfigureLooks(*res);
  auto* fxAudio = managers->AddComponent<engine::AudioSource>();
  auto* fx = managers->AddComponent<IngameEffectManager>();
  // The source sits on the same object and is added first, so the effect manager can be linked to
  // it here.
  fx->Audio_This = fxAudio;
  ConfigureEffects(*fx);
  ConfigureNumbers(*managers->AddComponent<ItemManager>());
  ConfigureItems(*managers->AddComponent<InGame_ItemManager>());
  auto* map = managers->AddComponent<InGame_MapManager>();
  // An empty entry takes index 0, so kinds count from 1 and OB_ENEMY_NORMAL[k] is bt::Enemy(k).
  // The boss list below is shifted the same way.
  map->OB_ENEMY_NORMAL.push_back(std::string());
  for (int k = 1; k <= bt::kEnemyKinds; ++k) map->OB_ENEMY_NORMAL.push_back(bt::Enemy(k));
  map->OB_ENEMY_BOSS.push_back(std::string());
  for (int k = 1; k <= bt::kBossKinds; ++k) map->OB_ENEMY_BOSS.push_back(bt::Boss(k));
  map->EnemyPosition = spawns;
  auto* run = managers->AddComponent<GameScript>();
  auto* autoPlay = managers->AddComponent<Custom_Auto>();

  GameObject* hudOb = GameObject::Create("Game_Script");
  hudOb->SetActive(false);
  auto* hud = hudOb->AddComponent<Game_Script>();
  hud->GameScript_Main = run;
  // The skill buttons open at the levels the progression rules name.
  const Unlock_Lv_Manager& levels = Unlock_Lv_Manager::InstanceOrDefault();
  // The order follows the HUD's slots: 0 to 2 are the skills and 3 is the ultimate.
  hud->Unlock_Lv_Btn = {levels.LV_BTN_SKILL_1, levels.LV_BTN_SKILL_2, levels.LV_BTN_SKILL_3, levels.LV_BTN_ULT};

  // The player stands in the middle, facing north.
  GameObject* player = bt::BuildPlayerRig({0.0f, 0.1f, -4.0f});
  run->Player_Ob = player;
  run->Player_Status = player->GetComponent<Status>();
  run->Player_AttackTrigger = player->GetComponent<AttackTrigger>();
  autoPlay->player = player;

  GameObject* ui = MakeUIRoot();
  // Fills the widget links of the run, the HUD and the wave director while their objects are still
  // inactive. Activating them earlier would let them wake with those links unset.
  BuildBattleScreen(ui, *run, *hud, *map, player, *autoPlay);
  // The result's video button (message "ViewViedeo" to the run's object) and its done marker.
  auto* reward = managers->AddComponent<VezarIre_InGame_Reward>();
  // UI_CLEAR is set by BuildBattleScreen, so this must come after it. The button is found by name
  // under the panel; if it is not there, BTN_REWARD3X stays unset and the marker is still made.
  if (GameObject* clear = run->UI_CLEAR.get()) {
    if (engine::Transform* video = clear->transform().Find("BTN_VIDEO")) reward->BTN_REWARD3X = video->gameObject();
    // The marker has the video button's own position, so it appears where the button was.
    reward->BTN_REWARD3X_END = MakeLabel(clear, "BTN_REWARD3X_END", "x3", 40.0f, {200.0f, -170.0f})->gameObject();
  }

  GameObject* music = GameObject::Create("InGameBgm");
  music->SetActive(false);
  auto* src = music->AddComponent<engine::AudioSource>();
  src->clip = {arena.music, 90.0f};
  src->loop = true;
  music->AddComponent<InGameBgm>()->thisaudio = src;

  // The rig first (it makes the camera), then the managers, the HUD and the music.
  player->SetActive(true);
  managers->SetActive(true);
  hudOb->SetActive(true);
  music->SetActive(true);
}

}  // namespace

// Chapter scenes are numbered from 1 and arenas from 0, so Game_10 builds arena 9.
void BuildScene_7_Game_01() { BuildBattle(0); }
void BuildScene_7_Game_02() { BuildBattle(1); }
void BuildScene_7_Game_03() { BuildBattle(2); }
void BuildScene_7_Game_04() { BuildBattle(3); }
void BuildScene_7_Game_05() { BuildBattle(4); }
void BuildScene_7_Game_06() { BuildBattle(5); }
void BuildScene_7_Game_07() { BuildBattle(6); }
void BuildScene_7_Game_08() { BuildBattle(7); }
void BuildScene_7_Game_09() { BuildBattle(8); }
void BuildScene_7_Game_10() { BuildBattle(9); }
void BuildScene_7_Game_11() { BuildBattle(10); }
void BuildScene_7_Game_12() { BuildBattle(11); }
void BuildScene_7_Game_13() { BuildBattle(12); }
void BuildScene_7_Game_14() { BuildBattle(13); }
void BuildScene_7_Game_15() { BuildBattle(14); }
// The dungeon modes continue after the chapters and rely on the last three rows of kArenas staying
// in this order.
void BuildScene_7_Game_BossRaid() { BuildBattle(15); }
void BuildScene_7_Game_Golem() { BuildBattle(16); }
void BuildScene_7_Game_DeathKnight() { BuildBattle(17); }
