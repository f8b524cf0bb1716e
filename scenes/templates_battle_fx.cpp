// Battle templates, everything that is not a fighter: hit boxes of both sides, the player's
// skills, procs, ultimate and block counter, slashes, effects, floating numbers, the
// condition effect set and the pickups.
#include <cmath>
#include <string>
#include <vector>

#include "battle/AbnormalStatAttack.h"
#include "battle/BulletShot.h"
#include "battle/BulletStatus.h"
#include "battle/Des_Second.h"
#include "battle/EFFECT_GAME.h"
#include "battle/Ef_Play_ingame.h"
#include "battle/Img_Text.h"
#include "battle/IngameEffectManager.h"
#include "battle/Item_AddForce.h"
#include "battle/Item_Box.h"
#include "battle/Item_Box_Material.h"
#include "battle/Item_Chest.h"
#include "battle/SFX_InGame_Slash.h"
#include "battle/Skill_Heal.h"
#include "battle/Slash.h"
#include "battle/Status.h"
#include "battle/WeaponSet.h"
#include "core/Object_In_Use.h"
#include "engine/anim/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Billboard.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/templates_battle.h"
#include "scenes/templates_battle_gear.h"
#include "scenes/templates_battle_parts.h"

using engine::Color;
using engine::GameObject;
using engine::MeshPrimitive;
using engine::Vector3;

namespace battle_templates {

std::string Melee(int kind) { return "Melee_" + std::to_string(kind); }
std::string Slash(int kind) { return "Slash_" + std::to_string(kind); }
std::string SkillObject(int id) { return "Skill_" + std::to_string(id); }
std::string ProcAttacked(int n) { return "Proc_Attacked_" + std::to_string(n); }
std::string ProcHitted(int n) { return "Proc_Hitted_" + std::to_string(n); }
std::string Ping(int n) { return "FX_Ping_" + std::to_string(n); }
std::string HitEffect(int kind) { return "FX_Hit_Type_" + std::to_string(kind); }
std::string ConditionEffect(int slot) { return "FX_Condition_" + std::to_string(slot); }
std::string Number(int kind) { return "DamText_" + std::to_string(kind); }
std::string NumberSp(int slot) { return "DamText_Sp_" + std::to_string(slot); }
std::string Book(int kind) { return "Item_Book_" + std::to_string(kind); }

namespace {

// Effect sounds of the effect manager by index (6 pickups and 7 the potion are played by the
// code that collects or drinks; the potion effect itself stays silent so it is heard once).
constexpr int kSfxPingSkill = 0;
constexpr int kSfxPingProc = 1;
constexpr int kSfxPingUlt = 2;
constexpr int kSfxDash = 3;
constexpr int kSfxJump = 4;
constexpr int kSfxBlock = 5;
constexpr int kSfxMiss = 8;
constexpr int kSfxTeleport = 9;
constexpr int kSfxConditionHit = 10;
constexpr int kSfxCharge = 11;

// Floating numbers and words rise this far over their life.
constexpr float kNumberRise = 1.2f;
constexpr float kNumberLife = 0.8f;

// The part of a floating number that rises: placed copies stand where they were placed and
// their content climbs above it.
GameObject* RisingPart(GameObject* number) {
  GameObject* rise = GameObject::Create("Rise", number);
  auto* tween = rise->AddComponent<engine::TweenPosition>();
  tween->from = Vector3::zero;
  tween->to = {0.0f, kNumberRise, 0.0f};
  tween->duration = kNumberLife;
  return rise;
}

engine::MeshRenderer* Shape(GameObject* go, MeshPrimitive p, Vector3 size, Color c, bool glow = false) {
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->primitive = p;
  r->size = size;
  r->material.color = c;
  if (glow) {
    r->material.emissive = {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1.0f};
    r->material.unlit = true;
  }
  return r;
}

Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// The trail colour of a weapon effect kind (white past the table).
Color SlashColour(int kind) {
  Color c = Color::white;
  WeaponSet::TrailColour(kind, c);
  return c;
}

// A slash: a flat crescent in front of the swing, thick and bright in the middle, thin and
// faint at its tips, so it reads as the blade's path.
void SlashArc(engine::MeshRenderer& arc, Color c) {
  constexpr int kSegments = 9;
  constexpr float kRadius = 1.1f, kSpread = 80.0f;
  const float step = 2.0f * kSpread / (kSegments - 1);
  const float length = 2.0f * kRadius * std::sin(step * 0.5f * engine::Deg2Rad) * 1.15f;
  for (int i = 0; i < kSegments; ++i) {
    const float angle = -kSpread + step * static_cast<float>(i);
    const float edge = std::abs(angle) / kSpread;  // 0 in the middle, 1 at the tips
    engine::MeshPart seg;
    seg.name = "Arc_" + std::to_string(i);
    seg.size = {length, 0.04f, 0.38f - 0.3f * edge};
    const float rad = angle * engine::Deg2Rad;
    seg.localPosition = {kRadius * std::sin(rad), 0.0f, kRadius * std::cos(rad) - kRadius + 0.7f};
    seg.localRotation = engine::Quaternion::Euler(0.0f, angle, 0.0f);
    seg.material.color = Alpha(c, 0.85f - 0.55f * edge);
    seg.material.emissive = {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1.0f};
    seg.material.unlit = true;
    arc.AddPart(seg);
  }
}

// A hit box: a trigger sphere with its damage side set by whoever places it.
struct Box {
  Atk_Type type = Atk_Type::Player_Melee;
  float radius = 1.2f;
  float life = 0.25f;
  bool penetrate = true;
  bool flinch = false;
  float speed = 0.0f;  // > 0: flies forward
  Color colour{1, 1, 1, 0.25f};
  std::string hitEffect;
  int condition = -1;  // condition slot it may inflict
  float conditionTime = 3.0f;
  int conditionChance = 30;
};

// An enemy's blow: it stops at the first player it meets.
Box EnemyBlow(Atk_Type type, float radius, Color colour, int hitKind) {
  Box b;
  b.type = type;
  b.radius = radius;
  b.penetrate = false;
  b.colour = colour;
  b.hitEffect = HitEffect(hitKind);
  return b;
}

GameObject* MakeBox(std::string_view name, const Box& b, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  auto* col = go->AddComponent<engine::SphereCollider>();
  col->isTrigger = true;
  col->radius = b.radius;
  Shape(go, MeshPrimitive::Sphere, {b.radius * 2, b.radius * 2, b.radius * 2}, b.colour, true);
  auto* bs = go->AddComponent<BulletStatus>();
  bs->Attack_Type = b.type;
  bs->penetrate = b.penetrate;
  bs->flinch = b.flinch;
  bs->hitEffect = b.hitEffect;
  if (b.speed > 0.0f) {
    if (b.type == Atk_Type::Enemy_Melee || b.type == Atk_Type::Enemy_Magic) go->SetTag("EnemyAttack");
    auto* shot = go->AddComponent<BulletShot>();
    shot->Speed = b.speed;
    shot->duration = b.life;
  } else {
    go->AddComponent<Des_Second>()->DesTime = b.life;
  }
  if (b.condition >= 0) {
    auto* ab = go->AddComponent<AbnormalStatAttack>();
    ab->inflictStatus = static_cast<AbStat>(b.condition);
    ab->chance = b.conditionChance;
    ab->statusDuration = b.conditionTime;
  }
  go->SetActive(true);
  return go;
}

// A short-lived effect shape; an optional sound index of the effect manager.
GameObject* MakeFx(std::string_view name, MeshPrimitive p, Vector3 size, Color c, float life, GameObject* parent,
                   int sound = -1) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  DressEffect(*Shape(go, p, size, c, true));
  go->AddComponent<Des_Second>()->DesTime = life;
  go->AddComponent<EFFECT_GAME>();
  if (sound >= 0) go->AddComponent<Ef_Play_ingame>()->SFXNUM = sound;
  go->SetActive(true);
  return go;
}

// A floating number: six digit pictures, units on the right.
GameObject* MakeNumber(std::string_view name, Color c, float height, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  auto* text = go->AddComponent<Img_Text>();
  for (int d = 0; d < 10; ++d) text->Sprite[d] = "digit_" + std::to_string(d);
  GameObject* rise = RisingPart(go);
  for (int k = 0; k < 6; ++k) {
    GameObject* digit = GameObject::Create("Digit_" + std::to_string(k), rise);
    digit->transform().localPosition = {(2.5f - k) * height * 0.6f, 0.0f, 0.0f};
    auto* b = digit->AddComponent<engine::Billboard>();
    b->height = height;
    b->color = c;
    b->depthTest = false;
    text->NumberRender.emplace_back(b);
  }
  go->AddComponent<Des_Second>()->DesTime = kNumberLife;
  go->SetActive(true);
  return go;
}

GameObject* MakeWord(std::string_view name, std::string sprite, Color c, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* b = RisingPart(go)->AddComponent<engine::Billboard>();
  b->sprite = std::move(sprite);
  b->height = 0.6f;
  b->color = c;
  b->depthTest = false;
  go->AddComponent<Des_Second>()->DesTime = kNumberLife;
  return go;
}

Color ConditionColour(int slot) {
  switch (slot) {
    case Poison: return {0.5f, 0.9f, 0.2f, 0.6f};
    case Silence: return {0.6f, 0.6f, 0.7f, 0.6f};
    case Stun: return {1.0f, 0.95f, 0.3f, 0.6f};
    case WebbedUp: return {0.9f, 0.9f, 0.9f, 0.6f};
    case Elect: return {0.4f, 0.7f, 1.0f, 0.6f};
    case Fire: return {1.0f, 0.45f, 0.1f, 0.6f};
    case Ice: return {0.6f, 0.9f, 1.0f, 0.6f};
    case Armor_Down: return {0.5f, 0.4f, 0.3f, 0.6f};
    case Atk_Down: return {0.6f, 0.3f, 0.3f, 0.6f};
    case Bloody: return {0.8f, 0.05f, 0.1f, 0.6f};
    case GreenPoison: return {0.1f, 0.6f, 0.2f, 0.6f};
    default: return {1.0f, 0.85f, 0.4f, 0.5f};
  }
}

// The condition effect set every fighter copies: one hidden marker per condition slot.
GameObject* MakeConditionSet(GameObject* parent) {
  GameObject* go = GameObject::Create("Condition", parent);
  go->SetActive(false);
  auto* list = go->AddComponent<Object_In_Use>();
  for (int s = 0; s < kConditionSlots; ++s) {
    GameObject* fx = GameObject::Create("Condition_" + std::to_string(s), go);
    fx->transform().localPosition = {0.0f, 2.3f + 0.05f * (s % 5), 0.0f};
    Shape(fx, MeshPrimitive::Sphere, {0.35f, 0.35f, 0.35f}, ConditionColour(s), true);
    fx->SetActive(false);
    list->OB_THIS.emplace_back(fx);
  }
  go->SetActive(true);
  return go;
}

// Pickups: a small thrown shape that the magnet brings to the player. Made inactive, with its
// trigger, body and throw; the caller adds the look and the item.
GameObject* ThrownPickup(std::string_view name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  auto* col = go->AddComponent<engine::SphereCollider>();
  col->isTrigger = true;
  col->radius = 0.35f;
  go->AddComponent<engine::Rigidbody>();
  auto* force = go->AddComponent<Item_AddForce>();
  force->Random_Add = true;
  force->Speed_Y = 6.0f;
  return go;
}

GameObject* MakeMaterialPickup(GameObject* parent) {
  GameObject* go = ThrownPickup("Material", parent);
  DressPickup(*Shape(go, MeshPrimitive::Box, {0.4f, 0.4f, 0.4f}, {0.95f, 0.75f, 0.25f, 1.0f}), 0);
  auto* box = go->AddComponent<Item_Box_Material>();
  for (int s = 0; s < 5; ++s) {
    GameObject* star = GameObject::Create("Star_" + std::to_string(s), go);
    star->transform().localPosition = {(s - 2) * 0.15f, 0.4f, 0.0f};
    Shape(star, MeshPrimitive::Sphere, {0.1f, 0.1f, 0.1f}, Color::yellow, true);
    star->SetActive(false);
    box->OB_Star.emplace_back(star);
  }
  box->timer = 0.1f;
  go->SetActive(true);
  return go;
}

GameObject* MakeBookPickup(int kind, GameObject* parent) {
  GameObject* go = ThrownPickup(kind == 0 ? "Book" : "Rare Book", parent);
  DressPickup(*Shape(go, MeshPrimitive::Box, {0.45f, 0.12f, 0.35f},
                     kind == 0 ? Color{0.3f, 0.55f, 0.95f, 1.0f} : Color{0.85f, 0.3f, 0.9f, 1.0f}),
              kind + 1);
  auto* box = go->AddComponent<Item_Box>();
  box->ItemType = Item_Box::kBook;
  box->ItemNum = kind;
  go->SetActive(true);
  return go;
}

GameObject* MakeWeaponChest(GameObject* parent) {
  GameObject* go = GameObject::Create("Weapon Chest", parent);
  go->SetActive(false);
  auto* col = go->AddComponent<engine::BoxCollider>();
  col->isTrigger = true;
  col->size = {0.9f, 0.7f, 0.6f};
  DressPickup(*Shape(go, MeshPrimitive::Box, {0.9f, 0.7f, 0.6f}, {0.6f, 0.35f, 0.15f, 1.0f}), 3);
  auto* chest = go->AddComponent<Item_Chest>();
  // One mark per rarity value the weapon table uses (0 to 6).
  for (int s = 0; s < 7; ++s) {
    GameObject* star = GameObject::Create("Star_" + std::to_string(s), go);
    star->transform().localPosition = {(s - 3.0f) * 0.18f, 0.6f, 0.0f};
    Shape(star, MeshPrimitive::Sphere, {0.12f, 0.12f, 0.12f}, Color::yellow, true);
    star->SetActive(false);
    chest->OB_STAR.emplace_back(star);
  }
  go->SetActive(true);
  return go;
}

void Register(std::string name, engine::TemplateBuilder b) { engine::RegisterTemplate(std::move(name), std::move(b)); }

}  // namespace

void RegisterEffectTemplates() {
  // Enemy attacks.
  Register("EnemyHit", [](GameObject* p) {
    return MakeBox("EnemyHit", EnemyBlow(Atk_Type::Enemy_Melee, 0.9f, {1, 0.3f, 0.2f, 0.2f}, 2), p);
  });
  Register("EnemyHit_Shot", [](GameObject* p) {
    Box b = EnemyBlow(Atk_Type::Enemy_Melee, 0.3f, {1, 0.5f, 0.2f, 0.9f}, 2);
    b.speed = 12.0f;
    b.life = 2.0f;
    return MakeBox("EnemyShot", b, p);
  });
  Register("EnemyHit_Boss", [](GameObject* p) {
    Box b = EnemyBlow(Atk_Type::Enemy_Melee, 1.8f, {1, 0.2f, 0.1f, 0.25f}, 2);
    b.flinch = true;
    return MakeBox("BossHit", b, p);
  });
  Register("EnemyHit_Boss_Shot", [](GameObject* p) {
    Box b = EnemyBlow(Atk_Type::Enemy_Magic, 0.6f, {0.9f, 0.2f, 0.9f, 0.9f}, 1);
    b.speed = 10.0f;
    b.life = 2.5f;
    b.condition = Fire;
    return MakeBox("BossShot", b, p);
  });

  // The player's melee by weapon attack index, and the slash of each effect kind.
  for (int k = 0; k < kMeleeKinds; ++k) {
    Register(Melee(k), [k](GameObject* p) {
      Box b;
      b.radius = 1.0f + 0.08f * k;
      b.colour = {0.0f, 0.0f, 0.0f, 0.0f};  // unseen: the slash shows the blow
      b.hitEffect = HitEffect(k);
      return MakeBox("Melee", b, p);
    });
  }
  for (int k = 0; k < kSlashKinds; ++k) {
    Register(Slash(k), [k](GameObject* p) {
      GameObject* go = GameObject::Create("Slash", p);
      go->SetActive(false);
      GameObject* arc = GameObject::Create("Arc", go);
      SlashArc(*arc->AddComponent<engine::MeshRenderer>(), SlashColour(k));
      go->AddComponent<::Slash>()->speed = {3.0f, -2.0f, 0.0f};
      go->AddComponent<SFX_InGame_Slash>()->SFXNUM = k;
      go->AddComponent<Des_Second>()->DesTime = 0.3f;
      go->SetActive(true);
      return go;
    });
    Register(HitEffect(k), [k](GameObject* p) {
      return MakeFx("Hit", MeshPrimitive::Sphere, {0.6f, 0.6f, 0.6f}, Alpha(SlashColour(k), 0.8f), 0.25f, p);
    });
  }

  // Skills by skill id: areas and bolts of their own colours; heal skills only mark.
  for (int id = 0; id < kSkills; ++id) {
    Register(SkillObject(id), [id](GameObject* p) {
      if (id == 3 || id == 7 || id == 12) {
        GameObject* go = GameObject::Create("Heal", p);
        go->AddComponent<Skill_Heal>();
        Shape(go, MeshPrimitive::Cylinder, {2.0f, 0.1f, 2.0f}, {0.3f, 1.0f, 0.4f, 0.5f}, true);
        go->AddComponent<Des_Second>()->DesTime = 1.0f;
        return go;
      }
      static const int kConditions[] = {-1, Poison, Fire, -1, Ice, Elect, Stun, -1, Bloody, WebbedUp, Fire, Elect,
                                        -1, Ice, Poison, Stun, Fire};
      Box b;
      b.type = Atk_Type::Player_Magic;
      b.colour = Alpha(ConditionColour(kConditions[id] < 0 ? 49 : kConditions[id]), 0.5f);
      b.condition = kConditions[id];
      b.hitEffect = HitEffect(id % kSlashKinds);
      if (id % 3 == 1) {
        b.radius = 0.7f;
        b.speed = 16.0f;
        b.life = 1.2f;
      } else {
        b.radius = 2.2f + 0.1f * id;
        b.life = 0.4f;
      }
      return MakeBox("Skill", b, p);
    });
  }
  for (int n = 0; n < kProcs; ++n) {
    Register(ProcAttacked(n), [n](GameObject* p) {
      Box b;
      b.type = Atk_Type::Player_Magic;
      b.radius = 1.6f;
      b.colour = Alpha(ConditionColour(n % 11), 0.4f);
      b.condition = n % 11;
      return MakeBox("Proc", b, p);
    });
    Register(ProcHitted(n), [n](GameObject* p) {
      Box b;
      b.type = Atk_Type::Player_Magic;
      b.radius = 2.4f;
      b.flinch = true;
      b.colour = Alpha(ConditionColour((n + 4) % 11), 0.35f);
      return MakeBox("Counter", b, p);
    });
  }
  Register(std::string(kUlt), [](GameObject* p) {
    Box b;
    b.type = Atk_Type::Player_Magic;
    b.radius = 5.0f;
    b.life = 0.6f;
    b.flinch = true;
    b.colour = {1.0f, 0.85f, 0.3f, 0.4f};
    return MakeBox("Ultimate", b, p);
  });
  Register(std::string(kBlock), [](GameObject* p) {
    Box b;
    b.radius = 2.0f;
    b.flinch = true;
    b.colour = {0.4f, 0.7f, 1.0f, 0.35f};
    return MakeBox("Block Counter", b, p);
  });

  // Effects.
  for (int n = 0; n < 4; ++n) {
    static const Color kPing[] = {{0.4f, 0.8f, 1, 0.8f}, {1, 0.8f, 0.3f, 0.8f}, {0.5f, 1, 0.5f, 0.8f}, {1, 0.4f, 0.9f, 0.8f}};
    static const int kPingSound[] = {kSfxPingSkill, kSfxPingProc, kSfxPingProc, kSfxPingUlt};
    Register(Ping(n), [n](GameObject* p) {
      return MakeFx("Ping", MeshPrimitive::Cylinder, {1.2f, 0.05f, 1.2f}, kPing[n], 0.5f, p, kPingSound[n]);
    });
  }
  Register(std::string(kFxPotion), [](GameObject* p) {
    return MakeFx("Potion", MeshPrimitive::Cylinder, {1.4f, 2.0f, 1.4f}, {0.3f, 1, 0.4f, 0.35f}, 1.0f, p);
  });
  Register(std::string(kFxDash), [](GameObject* p) {
    return MakeFx("Dash", MeshPrimitive::Box, {0.8f, 0.1f, 1.6f}, {1, 1, 1, 0.4f}, 0.3f, p, kSfxDash);
  });
  Register(std::string(kFxJump), [](GameObject* p) {
    return MakeFx("Jump", MeshPrimitive::Cylinder, {1.2f, 0.05f, 1.2f}, {0.9f, 0.9f, 1, 0.6f}, 0.4f, p, kSfxJump);
  });
  Register(std::string(kFxBlock), [](GameObject* p) {
    return MakeFx("Block", MeshPrimitive::Box, {1.0f, 1.0f, 0.1f}, {0.3f, 0.6f, 1, 0.7f}, 0.3f, p, kSfxBlock);
  });
  Register(std::string(kFxMiss), [](GameObject* p) {
    return MakeFx("Miss", MeshPrimitive::Sphere, {0.5f, 0.5f, 0.5f}, {0.7f, 0.7f, 0.7f, 0.5f}, 0.3f, p, kSfxMiss);
  });
  Register(std::string(kFxTeleport), [](GameObject* p) {
    return MakeFx("Teleport", MeshPrimitive::Cylinder, {1.4f, 3.0f, 1.4f}, {0.3f, 1, 1, 0.4f}, 0.8f, p, kSfxTeleport);
  });
  Register(std::string(kFxGet), [](GameObject* p) {
    return MakeFx("Get", MeshPrimitive::Sphere, {1.2f, 1.2f, 1.2f}, {1, 0.9f, 0.4f, 0.6f}, 0.6f, p,
                  IngameEffectManager::kSfxPickup);
  });
  Register("OB_EF", [](GameObject* p) {
    return MakeFx("Sparkle", MeshPrimitive::Sphere, {0.4f, 0.4f, 0.4f}, {1, 1, 0.6f, 0.7f}, 0.4f, p);
  });
  Register(std::string(kCharge), [](GameObject* p) {
    return MakeFx("Charge", MeshPrimitive::Sphere, {2.0f, 2.0f, 2.0f}, {1, 0.8f, 0.2f, 0.35f}, 2.0f, p, kSfxCharge);
  });
  Register(std::string(kStartFx), [](GameObject* p) {
    return MakeFx("Start", MeshPrimitive::Cylinder, {2.0f, 0.1f, 2.0f}, {1, 1, 1, 0.5f}, 1.0f, p);
  });
  for (int s = 0; s < kConditionSlots; ++s) {
    Register(ConditionEffect(s), [s](GameObject* p) {
      return MakeFx("Condition Hit", MeshPrimitive::Sphere, {0.7f, 0.7f, 0.7f}, ConditionColour(s), 0.4f, p,
                    kSfxConditionHit);
    });
  }
  Register(std::string(kConditionSet), MakeConditionSet);

  // Floating numbers by damage kind, condition slot, heal; the two words.
  static const Color kKinds[5] = {Color::white, {1, 0.85f, 0.1f, 1}, {0.4f, 0.8f, 1, 1}, {1, 0.4f, 1, 1},
                                  {1, 0.25f, 0.2f, 1}};
  for (int k = 0; k < 5; ++k) {
    Register(Number(k), [k](GameObject* p) { return MakeNumber("Damage", kKinds[k], k % 2 ? 0.7f : 0.5f, p); });
  }
  for (int s : {0, 4, 5, 9, 10}) {
    Register(NumberSp(s), [s](GameObject* p) { return MakeNumber("Condition Damage", Alpha(ConditionColour(s), 1), 0.45f, p); });
  }
  Register(std::string(kNumHeal), [](GameObject* p) { return MakeNumber("Heal", {0.3f, 1, 0.4f, 1}, 0.5f, p); });
  Register(std::string(kNumBlock), [](GameObject* p) { return MakeWord("Block", "txt_block", {0.4f, 0.7f, 1, 1}, p); });
  Register(std::string(kNumMiss), [](GameObject* p) { return MakeWord("Miss", "txt_miss", {0.8f, 0.8f, 0.8f, 1}, p); });

  // Pickups.
  Register(std::string(kMaterialDrop), MakeMaterialPickup);
  Register(std::string(kWeaponChest), MakeWeaponChest);
  for (int k = 0; k < 2; ++k) Register(Book(k), [k](GameObject* p) { return MakeBookPickup(k, p); });
}

void RegisterBattleTemplates() {
  if (engine::HasTemplate(kCamera)) return;
  RegisterFighterTemplates();
  RegisterEffectTemplates();
}

}  // namespace battle_templates
