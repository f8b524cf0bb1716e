// Battle templates, fighters: the player rig, its camera, the enemy kinds, the bosses and
// their corpses.
#include "scenes/templates_battle.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/AIenemy.h"
#include "battle/AttackTrigger.h"
#include "battle/Cam_Main_Shake.h"
#include "battle/Cam_Player.h"
#include "battle/Custume_Set_Player.h"
#include "battle/DissolveOnClick.h"
#include "battle/Enemy_Death_Ef.h"
#include "battle/Des_Second.h"
#include "battle/PatrollingAi.h"
#include "battle/PlayerMecanimAnimation.h"
#include "battle/RigPose.h"
#include "battle/Set_Custume.h"
#include "battle/Skin_Set_Player.h"
#include "battle/Status.h"
#include "battle/TopDownController.h"
#include "battle/WeaponSet.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Camera.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"
#include "scenes/templates_battle_gear.h"
#include "scenes/templates_battle_looks.h"
#include "scenes/templates_battle_parts.h"

using engine::Color;
using engine::GameObject;
using engine::MeshPrimitive;
using engine::Vector3;

namespace battle_templates {

// The template name of an enemy kind, for example "Enemy_3". Registration uses this same function,
// so code that spawns through it cannot drift from the registered name.
std::string Enemy(int kind) { return "Enemy_" + std::to_string(kind); }
std::string Boss(int kind) { return "Boss_" + std::to_string(kind); }

namespace {

using engine::AnimatorParameterType;

// A condition that holds while a bool or trigger parameter is set. The name has to match one
// declared in the controller's parameters, as it is only a string here.
engine::AnimatorCondition When(std::string param) {
  engine::AnimatorCondition c;
  c.parameter = std::move(param);
  c.mode = engine::AnimatorCondition::Mode::If;
  return c;
}

// The fighter's animation set of one weapon kind: the same states, swung at the kind's pace.
engine::AnimatorControllerRef MakePlayerController(int kind) {
    static constexpr float kSwing[kWeaponKinds] = {1.0f, 0.85f, 1.15f, 0.9f, 1.25f};
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Player_" + std::to_string(kind);
    c->parameters = {{"horizontal", AnimatorParameterType::Float},
                     {"vertical", AnimatorParameterType::Float},
                     {"jump", AnimatorParameterType::Bool},
                     {"hurt", AnimatorParameterType::Bool},
                     {"roll", AnimatorParameterType::Bool},
                     {"Skill_Custom", AnimatorParameterType::Trigger},
                     {"block", AnimatorParameterType::Trigger}};
    c->states = {{"Idle", 1.0f, 1.0f, true, {}},   {"Attack1", 0.4f, 1.0f, false, {}},
                 {"Attack2", 0.4f, 1.0f, false, {}}, {"Attack3", 0.5f, 1.0f, false, {}},
                 {"Roll", 0.3f, 1.0f, false, {}},   {"Skill", 0.5f, 1.0f, false, {}},
                 {"Block", 0.3f, 1.0f, false, {}}};
    c->defaultState = "Idle";
    engine::AnimatorTransition skill;
    skill.to = "Skill";
    skill.conditions = {When("Skill_Custom")};
    engine::AnimatorTransition roll;
    roll.to = "Roll";
    roll.conditions = {When("roll")};
    engine::AnimatorTransition block;
    block.to = "Block";
    block.conditions = {When("block")};
    c->transitions = {skill, roll, block};
    for (const char* from : {"Attack1", "Attack2", "Attack3", "Roll", "Skill", "Block"}) {
      engine::AnimatorTransition back;
      back.from = from;
      back.to = "Idle";
      back.hasExitTime = true;
      back.exitTime = 1.0f;
      c->transitions.push_back(back);
    }
    for (engine::AnimatorState& st : c->states) {
      if (st.name.rfind("Attack", 0) == 0) st.speed = kSwing[kind];
    }
    return engine::AnimatorControllerRef(c);
}

}  // namespace

engine::AnimatorControllerRef PlayerAnimatorSet(int kind) {
  static const std::vector<engine::AnimatorControllerRef> sets = [] {
    std::vector<engine::AnimatorControllerRef> v;
    for (int k = 0; k < kWeaponKinds; ++k) v.push_back(MakePlayerController(k));
    return v;
  }();
  return kind >= 0 && kind < kWeaponKinds ? sets[static_cast<size_t>(kind)] : nullptr;
}

namespace {

// The attack state lasts the brain's cast to the hit box and as long again to recover (a
// boss winds up longer), so the pose has room for both.
engine::AnimatorControllerRef MakeEnemyController(const char* name, float attackLength) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = name;
  c->parameters = {{"run", AnimatorParameterType::Bool}, {"hurt", AnimatorParameterType::Bool}};
  c->states = {{"Idle", 1.0f, 1.0f, true, {}}, {"attack", attackLength, 1.0f, false, {}}};
  c->defaultState = "Idle";
  engine::AnimatorTransition back;
  back.from = "attack";
  back.to = "Idle";
  back.hasExitTime = true;
  c->transitions = {back};
  return engine::AnimatorControllerRef(c);
}

engine::AnimatorControllerRef EnemyController(bool boss) {
  static const engine::AnimatorControllerRef normal = MakeEnemyController("Enemy", 0.6f);
  static const engine::AnimatorControllerRef bossSet = MakeEnemyController("Enemy_Boss", 1.0f);
  return boss ? bossSet : normal;
}

engine::AnimatorControllerRef CameraController() {
  static engine::AnimatorControllerRef shared = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Camera";
    c->parameters = {{"CAM_0", AnimatorParameterType::Trigger},
                     {"CAM_1", AnimatorParameterType::Trigger},
                     {"CAM_2", AnimatorParameterType::Trigger}};
    c->states = {{"Still", 0.0f, 1.0f, false, {}},
                 {"Shake_0", 0.2f, 1.0f, false, {}},
                 {"Shake_1", 0.35f, 1.0f, false, {}},
                 {"Shake_2", 0.5f, 1.0f, false, {}}};
    c->defaultState = "Still";
    // Makes a pair of transitions per shake: CAM_1, for example, starts Shake_1, which falls back
    // to Still when it ends. The parameter and state lists above must hold a matching entry for
    // each i.
    for (int i = 0; i < 3; ++i) {
      engine::AnimatorTransition t;
      t.to = "Shake_" + std::to_string(i);
      t.conditions = {When("CAM_" + std::to_string(i))};
      c->transitions.push_back(t);
      engine::AnimatorTransition back;
      back.from = t.to;
      back.to = "Still";
      back.hasExitTime = true;
      c->transitions.push_back(back);
    }
    return engine::AnimatorControllerRef(c);
  }();
  return shared;
}

GameObject* BuildCamera(GameObject* parent) {
  GameObject* go = GameObject::Create("Main Camera", parent);
  // Inactive while components are added and tuned, so they wake with their final values. The
  // fighters, corpses and the player rig are built in the same way.
  go->SetActive(false);
  go->SetTag("MainCamera");
  auto* cam = go->AddComponent<engine::Camera>();
  cam->fieldOfView = 55.0f;
  go->AddComponent<engine::Animator>(CameraController());
  go->AddComponent<Cam_Main_Shake>();
  auto* follow = go->AddComponent<Cam_Player>();
  follow->heightDamping = 2.0f;
  follow->rotationDamping = 0.0f;
  // Room for the three presets and for the wheel to look closer or wider.
  follow->minDistance = 4.0f;
  follow->maxDistance = 14.0f;
  follow->minHeight = 3.5f;
  follow->maxHeight = 14.0f;
  // Close to the arena's half size (18), so a fighter at a wall stays near the middle of the
  // screen instead of sliding down behind the near wall.
  follow->arenaLimit = 16.0f;
  // Tilted 45 degrees down from the start, before the follow component first runs.
  go->transform().SetEulerAngles({45.0f, 0.0f, 0.0f});
  go->SetActive(true);
  return go;
}

// One joint of a rig: a shape hanging at offset from its joint at `at` in the parent's space.
int Limb(engine::MeshRenderer& look, std::string_view name, int parent, MeshPrimitive shape, Vector3 size, Vector3 at,
         Vector3 offset, Color colour, engine::Quaternion turn = engine::Quaternion::Identity()) {
  // Adds one part and returns its index, which later calls use as their parent, so a parent has to
  // be added before its children. A parent of -1 means the part hangs on no other part.
  engine::MeshPart p;
  p.name = std::string(name);
  p.parent = parent;
  p.primitive = shape;
  p.size = size;
  p.localPosition = at;
  p.localRotation = turn;
  // The shape's centre is kept apart from the joint. A turn then swings the shape around the
  // joint, as an arm around its shoulder, instead of spinning it around its own middle.
  p.offset = offset;
  p.material.color = colour;
  return look.AddPart(p);
}

// What sets one enemy kind apart.
struct Kind {
  // Both tables below fill these fields by position. The five neighbouring ints would swap meaning
  // without a compile error if their order changed.
  const char* name;
  MeshPrimitive shape;
  Vector3 size;
  Color colour;
  int hp, atk, def, gold, exp;
  // Speed goes to both AIenemy and RigPose, so the pose's running speed matches the movement.
  // Approach becomes AIenemy's approachDistance.
  float speed, approach;
  // Chooses the shot prefab instead of the melee one. It does not set the distance: the Dragon is
  // ranged with an approach of 4, the Mage with 8.
  bool ranged;
  bool patrol;
};

// Normal kinds 1..8 (index 0 unused). The slime and the goblin are the first stages' enemies:
// weak enough that a new player with an empty hand wins stage 1 by hand.
const Kind kEnemies[kEnemyKinds + 1] = {
    {"", MeshPrimitive::Box, {1, 1, 1}, Color::white, 0, 0, 0, 0, 0, 0, 0, false, false},
    {"Slime", MeshPrimitive::Sphere, {1.2f, 0.9f, 1.2f}, {0.35f, 0.85f, 0.35f, 1}, 50, 5, 2, 5, 4, 3.0f, 1.8f, false, true},
    {"Goblin", MeshPrimitive::Capsule, {0.8f, 1.6f, 0.8f}, {0.55f, 0.75f, 0.2f, 1}, 70, 8, 4, 6, 5, 4.0f, 2.0f, false, false},
    {"Skeleton", MeshPrimitive::Capsule, {0.7f, 1.9f, 0.7f}, {0.9f, 0.9f, 0.8f, 1}, 140, 18, 6, 7, 6, 3.5f, 2.0f, false, false},
    {"Archer", MeshPrimitive::Capsule, {0.7f, 1.8f, 0.7f}, {0.75f, 0.55f, 0.3f, 1}, 100, 20, 3, 8, 7, 3.5f, 7.0f, true, false},
    {"Orc", MeshPrimitive::Capsule, {1.3f, 1.9f, 1.0f}, {0.4f, 0.55f, 0.3f, 1}, 220, 24, 8, 9, 8, 3.0f, 2.2f, false, false},
    {"Mage", MeshPrimitive::Cone, {1.0f, 2.0f, 1.0f}, {0.5f, 0.3f, 0.85f, 1}, 110, 26, 3, 10, 9, 3.0f, 8.0f, true, false},
    {"Wolf", MeshPrimitive::Box, {0.8f, 0.9f, 1.6f}, {0.55f, 0.55f, 0.6f, 1}, 130, 20, 4, 8, 7, 5.5f, 1.8f, false, true},
    {"Golemling", MeshPrimitive::Box, {1.4f, 1.4f, 1.4f}, {0.6f, 0.45f, 0.35f, 1}, 300, 22, 12, 12, 10, 2.5f, 2.2f, false, false},
};

// Bosses 1..7 (index 0 unused): larger and with their own colour.
const Kind kBosses[kBossKinds + 1] = {
    {"", MeshPrimitive::Box, {1, 1, 1}, Color::white, 0, 0, 0, 0, 0, 0, 0, false, false},
    {"Ogre King", MeshPrimitive::Capsule, {2.0f, 3.6f, 2.0f}, {0.85f, 0.45f, 0.2f, 1}, 1800, 40, 15, 100, 60, 3.0f, 3.0f, false, false},
    {"Bone Lord", MeshPrimitive::Capsule, {1.8f, 3.8f, 1.8f}, {0.95f, 0.95f, 0.7f, 1}, 2000, 44, 18, 110, 65, 3.0f, 3.0f, false, false},
    {"Witch", MeshPrimitive::Cone, {2.0f, 3.6f, 2.0f}, {0.75f, 0.2f, 0.75f, 1}, 1600, 50, 12, 120, 70, 3.0f, 9.0f, true, false},
    {"Dire Wolf", MeshPrimitive::Box, {1.6f, 1.8f, 3.2f}, {0.3f, 0.3f, 0.35f, 1}, 1900, 46, 14, 115, 68, 5.0f, 2.8f, false, false},
    {"Dragon", MeshPrimitive::Sphere, {3.0f, 2.4f, 3.6f}, {0.8f, 0.1f, 0.1f, 1}, 2600, 55, 20, 150, 80, 3.5f, 4.0f, true, false},
    {"Golem", MeshPrimitive::Box, {3.0f, 4.0f, 2.4f}, {0.5f, 0.5f, 0.45f, 1}, 4000, 60, 30, 200, 100, 2.5f, 3.5f, false, false},
    {"Death Knight", MeshPrimitive::Capsule, {1.8f, 4.0f, 1.8f}, {0.15f, 0.1f, 0.25f, 1}, 3600, 70, 25, 220, 110, 3.5f, 3.2f, false, false},
};

// The body (part 0, its joint on the ground; the shape is centred, so it is lifted by half
// its height) and the kind's silhouette on it.
RigPose::Style DressEnemyRig(engine::MeshRenderer& look, const Kind& k, int kind, bool boss) {
  engine::MeshPart body;
  body.name = "Body";
  body.primitive = k.shape;
  body.size = k.size;
  body.offset = {0.0f, k.size.y * 0.5f, 0.0f};
  body.material.color = k.colour;
  look.AddPart(body);
  return DressEnemy(look, kind, boss, k.size, k.colour);
}

GameObject* BuildFighter(const Kind& k, int kind, bool boss, GameObject* parent) {
  GameObject* go = GameObject::Create(k.name, parent);
  go->SetActive(false);
  go->SetTag("Enemy");
  auto* audio = go->AddComponent<engine::AudioSource>();
  auto* cc = go->AddComponent<engine::CharacterController>();
  cc->radius = std::max(k.size.x, k.size.z) * 0.5f;
  cc->height = std::max(k.size.y, cc->radius * 2.0f);
  cc->center = {0.0f, cc->height * 0.5f, 0.0f};
  // The rig's own colour stays white: it tints every part, which the hit flash uses.
  auto* look = go->AddComponent<engine::MeshRenderer>();
  look->primitive = k.shape;
  look->size = k.size;
  look->castShadow = true;
  const RigPose::Style style = DressEnemyRig(*look, k, kind, boss);
  auto* anim = go->AddComponent<engine::Animator>(EnemyController(boss));
  auto* pose = go->AddComponent<RigPose>();
  pose->rig = look;
  pose->animator = anim;
  pose->runSpeed = k.speed;
  pose->style = style;
  GameObject* point = GameObject::Create("attackPoint", go);
  point->transform().localPosition = {0.0f, k.size.y * 0.5f, cc->radius + 0.6f};

  auto* st = go->AddComponent<Status>();
  st->characterName = k.name;
  st->BOOL_BOSS = boss;
  st->Audio_Source = audio;
  st->mainModel_Animator = anim;
  st->mainMaterial = look;
  st->OriginalColor = look->material.color;
  st->Default_Hp = k.hp;
  st->Default_Atk = k.atk;
  st->Default_Def = k.def;
  st->Default_Gold = k.gold;
  st->Default_Exp = k.exp;
  st->stability = boss;
  st->itemdrop_1 = boss ? 60.0f : 10.0f;
  st->deathBody = boss ? "Dead_Boss_" + std::to_string(kind) : "Dead_Enemy_" + std::to_string(kind);

  auto* ai = go->AddComponent<AIenemy>();
  ai->attackPoint = point;
  ai->bulletPrefab = k.ranged ? (boss ? "EnemyHit_Boss_Shot" : "EnemyHit_Shot") : (boss ? "EnemyHit_Boss" : "EnemyHit");
  ai->speed = k.speed;
  ai->approachDistance = k.approach;
  ai->attackCast = boss ? 0.5f : 0.3f;
  ai->attackDelay = boss ? 0.8f : 0.5f;
  ai->attackVoice = {boss ? "voice_boss_attack" : "voice_enemy_attack", 0.3f};
  ai->hurtVoice = {boss ? "voice_boss_hurt" : "voice_enemy_hurt", 0.3f};
  if (k.patrol) go->AddComponent<PatrollingAi>();
  go->SetActive(true);
  return go;
}

// A corpse: the fighter's own figure, dulled, falls its family's way (from standing, as the
// fighter was), then it dissolves and sinks, then goes.
GameObject* BuildCorpse(const Kind& k, int kind, bool boss, GameObject* parent) {
  GameObject* go = GameObject::Create(std::string(k.name) + " (dead)", parent);
  go->SetActive(false);
  GameObject* body = GameObject::Create("Body", go);
  auto* look = body->AddComponent<engine::MeshRenderer>();
  look->primitive = k.shape;
  look->size = k.size;
  const RigPose::Style style = DressEnemyRig(*look, k, kind, boss);
  // The tint dulls every part; the eyes lose their glow.
  look->material.color = Color::Lerp(Color::white, Color::gray, 0.45f);
  for (engine::MeshPart& p : look->parts) p.material.emissive = Color::black;
  auto* fall = body->AddComponent<RigPose>();
  fall->rig = look;
  fall->style = style;
  fall->dead = true;
  fall->moveAmount = 0.0f;
  go->AddComponent<Enemy_Death_Ef>();
  auto* dis = go->AddComponent<DissolveOnClick>();
  dis->StartDis = true;
  dis->renob = body;
  dis->dissolveShader = Color::Lerp(Color::white, Color::black, 0.55f);
  dis->dissolveEmissionColor = {1.0f, 0.6f, 0.2f, 1.0f};
  go->AddComponent<Des_Second>()->DesTime = 6.0f;
  go->SetActive(true);
  return go;
}

// One child object per list entry with its own shape, all hidden; the look components show one.
std::vector<engine::Ref<GameObject>> Holder(GameObject* parent, std::string_view name, int count, MeshPrimitive shape,
                                            Vector3 size, Vector3 at, Color (*colour)(int)) {
  // The offset sits on the holder and the items stay at its origin. Callers can then treat
  // position and choice of item separately.
  GameObject* holder = GameObject::Create(name, parent);
  holder->transform().localPosition = at;
  std::vector<engine::Ref<GameObject>> out;
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create(std::string(name) + "_" + std::to_string(i), holder);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->primitive = shape;
    r->size = size;
    r->material.color = colour(i);
    // Only the item is hidden, not the holder, so activating one entry is enough to show it. Its
    // place in the returned list is its id.
    go->SetActive(false);
    out.emplace_back(go);
  }
  return out;
}

Color Hue(int i) {
  static const Color k[] = {{0.85f, 0.85f, 0.9f, 1}, {0.3f, 0.8f, 0.3f, 1}, {0.3f, 0.5f, 0.95f, 1},
                            {0.7f, 0.35f, 0.9f, 1},  {0.95f, 0.6f, 0.15f, 1}, {0.95f, 0.25f, 0.25f, 1}};
  // Wraps around after six colours, so item 7 looks like item 1. The index must not be negative.
  return k[i % 6];
}

// The metal of a weapon by rarity; the rarer ones glow.
void WeaponMetal(engine::Material& m, int rarity) {
  static const Color k[] = {{0.62f, 0.64f, 0.68f, 1}, {0.62f, 0.64f, 0.68f, 1}, {0.55f, 0.85f, 0.6f, 1},
                            {0.45f, 0.65f, 1.0f, 1},  {0.78f, 0.5f, 1.0f, 1},   {1.0f, 0.8f, 0.3f, 1},
                            {1.0f, 0.35f, 0.3f, 1}};
  // Keeps a rarity from the table inside the seven colours: anything below 0 uses the first and
  // anything above 6 the last.
  const int r = std::clamp(rarity, 0, 6);
  m.color = k[r];
  // Glow starts at rarity 3 with 0.15 and grows by 0.15 per step, up to 0.6 at rarity 6. At rarity
  // 5 the factor 0.45 turns the colour (1.0, 0.8, 0.3) into a glow of (0.45, 0.36, 0.135).
  const float glow = r >= 3 ? 0.15f * static_cast<float>(r - 2) : 0.0f;
  m.emissive = {k[r].r * glow, k[r].g * glow, k[r].b * glow, 1.0f};
}

// One model per weapon id, shaped by its kind (sword, axe, spear, hammer, twin blade) and
// coloured by its rarity; id 0 is the empty hand. Each points forward from the grip.
std::vector<engine::Ref<GameObject>> WeaponModels(GameObject* hand) {
  std::vector<engine::Ref<GameObject>> out;
  const DataTableManager& tables = DataBaseScript::Tables();
  const Color wood{0.45f, 0.3f, 0.16f, 1.0f};
  for (int id = 0; id < kWeaponModels; ++id) {
    GameObject* go = GameObject::Create("Weapon_" + std::to_string(id), hand);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    go->SetActive(false);
    out.emplace_back(go);
    if (id == 0) {
      r->visible = false;
      continue;
    }
    const RefWeapon& row = tables.Weapon(id);
    engine::Material metal;
    WeaponMetal(metal, row.ITEM_RARITY);
    DressWeapon(*r, row.ITEM_W_TYPE, metal);
  }
  return out;
}

// Gives each costume piece its own model (shields, helmets and wings by index). Piece 0 is
// "none".
void DressCostume(std::vector<engine::Ref<GameObject>>& items, int slot) {
  for (size_t i = 0; i < items.size(); ++i) {
    auto* r = items[i] ? items[i]->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!r) continue;
    if (i == 0) {
      r->visible = false;
      continue;
    }
    // The piece's colour moves to its parts; the rig's own stays white so it does not tint them.
    const Color c = r->material.color;
    r->material.color = Color::white;
    DressCostumePiece(*r, slot, static_cast<int>(i), c);
  }
}

// The player's body. Hips carry the legs and the body; the body carries head and arms, the
// right arm the hand that holds the weapon. The pose turns these joints.
engine::MeshRenderer* PlayerBody(GameObject* go, int& torso) {
  auto* look = go->AddComponent<engine::MeshRenderer>();
  look->castShadow = true;
  look->shadowRadius = 0.55f;
  const Color tunic{0.25f, 0.45f, 0.9f, 1.0f};
  const Color skinTone{0.96f, 0.8f, 0.65f, 1.0f};
  const Color trousers{0.22f, 0.2f, 0.28f, 1.0f};
  const int hips = Limb(*look, "Hips", -1, MeshPrimitive::Box, {0.6f, 0.2f, 0.4f}, {0.0f, 0.8f, 0.0f}, {},
                        {0.35f, 0.22f, 0.12f, 1.0f});
  torso = Limb(*look, "Body", hips, MeshPrimitive::Capsule, {0.7f, 0.85f, 0.48f}, {0.0f, 0.05f, 0.0f},
                         {0.0f, 0.38f, 0.0f}, tunic);
  const int headPart = Limb(*look, "Head", torso, MeshPrimitive::Sphere, {0.5f, 0.5f, 0.5f}, {0.0f, 0.82f, 0.0f},
                            {0.0f, 0.2f, 0.0f}, skinTone);
  DressPlayerFace(*look, headPart);
  DressOutfits(*look, torso, headPart, static_cast<int>(PlayerSkinColours().size()));
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -0.44f : 0.44f;
    const int arm = Limb(*look, side == 0 ? "Arm_L" : "Arm_R", torso, MeshPrimitive::Capsule, {0.2f, 0.68f, 0.2f},
                         {x, 0.72f, 0.0f}, {0.0f, -0.3f, 0.0f}, tunic);
    Limb(*look, side == 0 ? "Hand_L" : "Hand_R", arm, MeshPrimitive::Sphere, {0.18f, 0.18f, 0.18f},
         {0.0f, -0.62f, 0.0f}, {}, skinTone);
    Limb(*look, side == 0 ? "Leg_L" : "Leg_R", hips, MeshPrimitive::Capsule, {0.24f, 0.8f, 0.24f},
         {x * 0.4f, 0.0f, 0.0f}, {0.0f, -0.38f, 0.0f}, trousers);
  }
  return look;
}

// The weapon in the right hand: one model per weapon id, one glow per glow kind.
WeaponSet* ArmPlayer(GameObject* go, GameObject* hand) {
  auto* weapons = go->AddComponent<WeaponSet>();
  weapons->WeaponOb = WeaponModels(hand);
  weapons->FX_WAEPON = Holder(hand, "Glow", 4, MeshPrimitive::Sphere, {0.3f, 0.3f, 1.3f}, {0.0f, 0.0f, 0.75f},
                              [](int i) {
                                static const Color g[] = {{1, 1, 1, 0.0f}, {0.4f, 0.9f, 1, 0.35f},
                                                          {1, 0.5f, 0.2f, 0.35f}, {0.9f, 0.3f, 1, 0.4f}};
                                return g[i % 4];
                              });
  for (auto& glow : weapons->FX_WAEPON) {
    if (auto* r = glow->GetComponent<engine::MeshRenderer>()) r->material.emissive = r->material.color;
  }
  return weapons;
}

// The costume holders (shield on the left arm, helmet on the head, wings on the back) and the
// skin on the body.
void DressPlayerCostumes(GameObject* go, engine::MeshRenderer* look, GameObject* costumeHolder[3]) {
  auto point = [go](const char* name) { return GameObject::Create(name, go); };
  auto* costumes = go->AddComponent<Custume_Set_Player>();
  const struct {
    const char* name;
    MeshPrimitive shape;
    Vector3 size, at;
  } holders[3] = {{"Shield", MeshPrimitive::Cylinder, {0.72f, 0.1f, 0.72f}, {-0.58f, 1.05f, 0.12f}},
                  {"Helmet", MeshPrimitive::Sphere, {0.6f, 0.42f, 0.6f}, {0.0f, 1.98f, 0.0f}},
                  {"Wing", MeshPrimitive::Box, {0.7f, 0.9f, 0.06f}, {0.0f, 1.4f, -0.36f}}};
  for (int s = 0; s < 3; ++s) {
    GameObject* holder = point(holders[s].name);
    auto* set = holder->AddComponent<Set_Custume>();
    set->Ob_Custume = Holder(holder, holders[s].name, kCostumeItems, holders[s].shape, holders[s].size, holders[s].at,
                             [](int i) { return i == 0 ? Color{0, 0, 0, 0} : Hue(i); });
    costumes->Ob_SkinOb[s] = holder;
    costumeHolder[s] = holder;
    DressCostume(set->Ob_Custume, s);
  }
  auto* skin = go->AddComponent<Skin_Set_Player>();
  skin->PlayerObRender.emplace_back(look);
}

}  // namespace

void RegisterFighterTemplates() {
  // Templates are stored as functions, so nothing is built until a name is spawned.
  engine::RegisterTemplate(std::string(kCamera), BuildCamera);
  // Starts at 1 because row 0 of the table is a filler. A living fighter and its corpse are
  // registered together, so each deathBody name has a template.
  for (int i = 1; i <= kEnemyKinds; ++i) {
    // The index is captured by value, because the function runs long after the loop has ended. The
    // table it reads lives as long as the program.
    engine::RegisterTemplate(Enemy(i), [i](GameObject* p) { return BuildFighter(kEnemies[i], i, false, p); });
    engine::RegisterTemplate("Dead_Enemy_" + std::to_string(i), [i](GameObject* p) { return BuildCorpse(kEnemies[i], i, false, p); });
  }
  // Bosses follow the same scheme with their own table. The true flag selects the boss look,
  // voices, drops and prefabs inside the builders.
  for (int i = 1; i <= kBossKinds; ++i) {
    engine::RegisterTemplate(Boss(i), [i](GameObject* p) { return BuildFighter(kBosses[i], i, true, p); });
    engine::RegisterTemplate("Dead_Boss_" + std::to_string(i), [i](GameObject* p) { return BuildCorpse(kBosses[i], i, true, p); });
  }
}

GameObject* BuildPlayerRig(Vector3 at) {
  RegisterBattleTemplates();
  GameObject* go = GameObject::Create("Player");
  go->SetActive(false);
  go->SetTag("Player");
  go->transform().SetPosition(at);
  auto* audio = go->AddComponent<engine::AudioSource>();
  auto* cc = go->AddComponent<engine::CharacterController>();
  cc->radius = 0.45f;
  cc->height = 1.9f;
  cc->center = {0.0f, 0.95f, 0.0f};
  go->AddComponent<engine::CharacterMotor>();

  int torso = 0;
  auto* look = PlayerBody(go, torso);
  engine::MeshPart body = look->parts[torso];

  auto* anim = go->AddComponent<engine::Animator>(PlayerAnimatorSet(0));

  auto point = [go](const char* name, Vector3 p) {
    GameObject* o = GameObject::Create(name, go);
    o->transform().localPosition = p;
    return o;
  };
  GameObject* attackPoint = point("attackPoint", {0.0f, 1.0f, 1.1f});
  GameObject* posSkill = point("Pos_Skill", {0.0f, 1.0f, 1.6f});
  GameObject* posPing = point("Pos_Ping", {0.0f, 2.3f, 0.0f});
  GameObject* posBody = point("Pos_Player_Body", {0.0f, 1.0f, 0.0f});
  point("Player_Sd_Pos", {0.0f, 1.0f, 0.0f});
  point("PlayerPos", {0.0f, 1.0f, 0.0f});
  GameObject* magnet = point("Mag", {0.0f, 1.0f, 0.0f});
  magnet->SetTag("Mag");
  auto* magRange = magnet->AddComponent<engine::SphereCollider>();
  magRange->isTrigger = true;
  magRange->radius = 3.5f;
  GameObject* eat = point("ItemEatBox", {0.0f, 1.0f, 0.0f});
  eat->SetTag("ItemEatBox");
  auto* eatBox = eat->AddComponent<engine::SphereCollider>();
  eatBox->isTrigger = true;
  eatBox->radius = 0.8f;

  GameObject* hand = point("Hand_R", {0.44f, 0.95f, 0.05f});
  auto* weapons = ArmPlayer(go, hand);
  weapons->INGAME = true;
  GameObject* trail = point("Trail", {0.44f, 0.95f, 0.35f});
  auto* trailFx = trail->AddComponent<engine::TrailRenderer>();
  trailFx->time = 0.2f;
  trailFx->emitting = false;
  for (int i = 0; i < 3; ++i) {
    weapons->TrailEnd.emplace_back(point(("TrailEnd_" + std::to_string(i)).c_str(), {0.44f, 0.95f, 0.5f + 0.45f * i}));
  }
  weapons->TrailMat = trailFx;
  weapons->PlayerAnimator = anim;

  GameObject* costumeHolder[3] = {};
  DressPlayerCostumes(go, look, costumeHolder);

  auto* st = go->AddComponent<Status>();
  st->PLAYER_ = true;
  st->characterName = "Player";
  st->Audio_Source = audio;
  st->mainModel_Animator = anim;
  st->mainMaterial = look;
  st->OriginalColor = body.material.color;

  auto* at_ = go->AddComponent<AttackTrigger>();
  at_->PLAYER_ = true;
  at_->attackPoint = attackPoint;
  at_->Pos_Skill = posSkill;
  at_->Pos_Ping = posPing;
  at_->Pos_Player_Body = posBody;
  at_->trailob = trail;
  at_->attackCombo = {{"Attack1", 0.4f, false}, {"Attack2", 0.4f, false}, {"Attack3", 0.5f, false}};
  at_->MaincamPrefab = std::string(kCamera);
  at_->sound.attackComboVoice = {engine::AudioClip{"voice_player_attack_1", 0.3f},
                                 engine::AudioClip{"voice_player_attack_2", 0.3f},
                                 engine::AudioClip{"voice_player_attack_3", 0.3f}};
  at_->sound.magicCastVoice = {"voice_player_cast", 0.4f};
  at_->sound.hurtVoice = {"voice_player_hurt", 0.3f};

  go->AddComponent<TopDownController>();
  go->AddComponent<PlayerMecanimAnimation>();

  // The pose moves the weapon, the trail, the shield, helmet and wings with their parts.
  auto* pose = go->AddComponent<RigPose>();
  pose->rig = look;
  pose->animator = anim;
  pose->runSpeed = 5.0f;
  pose->Attach(hand, "Hand_R");
  pose->Attach(trail, "Hand_R");
  for (auto& end : weapons->TrailEnd) pose->Attach(end.get(), "Hand_R");
  pose->Attach(costumeHolder[0], "Arm_L");
  pose->Attach(costumeHolder[1], "Head");
  pose->Attach(costumeHolder[2], "Body");
  return go;  // left inactive: the scene links the stick and then wakes it
}

WeaponSet* BuildWeaponLook(GameObject* holder, int layer) {
  WeaponSet* look = ArmPlayer(holder, holder);
  look->INBOOK = true;  // the panel says which weapon; nothing is taken from the bag at start
  for (engine::MeshRenderer* r : holder->GetComponentsInChildren<engine::MeshRenderer>(true)) r->layer = layer;
  return look;
}

const std::vector<Color>& PlayerSkinColours() {
  // The clothes' colour of each skin, as its picture in the costume lists shows it.
  constexpr Color kRed{0.88f, 0.25f, 0.29f, 1}, kOrange{0.94f, 0.54f, 0.17f, 1}, kYellow{0.91f, 0.78f, 0.23f, 1},
      kGreen{0.3f, 0.74f, 0.35f, 1}, kTeal{0.21f, 0.75f, 0.78f, 1}, kBlue{0.23f, 0.45f, 0.88f, 1},
      kPurple{0.6f, 0.35f, 0.88f, 1}, kPink{0.88f, 0.38f, 0.69f, 1};
  static const std::vector<Color> kSkins = {kRed,   kYellow, kTeal, kOrange, kGreen, kBlue,   kYellow, kTeal,
                                            kPurple, kGreen, kBlue, kPink,   kTeal,  kPurple, kRed};
  return kSkins;
}

GameObject* BuildPreviewRig(int layer) {
  GameObject* go = GameObject::Create("Preview_Player");
  go->SetActive(false);
  // Turned a little past facing the preview's eye (which looks along +z), so the weapon hand,
  // the shield and the wings all show.
  go->transform().localRotation = engine::Quaternion::Euler(0.0f, 150.0f, 0.0f);
  int torso = 0;
  engine::MeshRenderer* look = PlayerBody(go, torso);
  auto* anim = go->AddComponent<engine::Animator>(PlayerAnimatorSet(0));
  GameObject* hand = GameObject::Create("Hand_R", go);
  hand->transform().localPosition = {0.44f, 0.95f, 0.05f};
  // The weapon held out to the side and raised, so its blade shows its face to the eye.
  hand->transform().localRotation = engine::Quaternion::Euler(-35.0f, 55.0f, 0.0f);
  ArmPlayer(go, hand)->PlayerAnimator = anim;
  GameObject* costumeHolder[3] = {};
  DressPlayerCostumes(go, look, costumeHolder);
  auto* pose = go->AddComponent<RigPose>();
  pose->rig = look;
  pose->animator = anim;
  pose->moveAmount = 0.0f;
  pose->Attach(hand, "Hand_R");
  pose->Attach(costumeHolder[0], "Arm_L");
  pose->Attach(costumeHolder[1], "Head");
  pose->Attach(costumeHolder[2], "Body");
  for (engine::MeshRenderer* r : go->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    r->layer = layer;
    r->castShadow = false;
  }
  return go;  // left inactive, like the battle rig
}

}  // namespace battle_templates
