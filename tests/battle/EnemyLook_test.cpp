// The enemies' looks table: every part hangs from a part its kind has, and a boss wears its
// family's parts plus its own while the normal kind does not.
#include <gtest/gtest.h>

#include <string>

#include "BattleRunFixture.h"
#include "battle/ItemManager.h"
#include "battle/Status.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/templates_battle.h"

namespace battletest {
namespace {

class EnemyLookTest : public BattleRunTest {
 protected:
  // Searches the whole subtree because the renderer may sit on a child, and skips renderers
  // without parts. The result is null when no renderer carries any, so callers assert it before
  // reading parts.
  static const engine::MeshRenderer* Rig(const engine::GameObject* g) {
    for (auto* r : g->GetComponentsInChildren<engine::MeshRenderer>(true))
      if (!r->parts.empty()) return r;
    return nullptr;
  }
};

TEST_F(EnemyLookTest, EveryKindAndItsCorpseDressWithPartsThatHangFromEarlierParts) {
  battle_templates::RegisterBattleTemplates();
  // Starts capturing before the first figure is built, so an error logged while dressing any name
  // in the loop is still held for the check after it.
  engine::LogCapture log;
  std::vector<std::string> names;
  // Kinds are numbered from 1, so the upper bound is inclusive. A kind adds two names, the living
  // figure and its corpse.
  for (int k = 1; k <= battle_templates::kEnemyKinds; ++k)
    names.insert(names.end(), {battle_templates::Enemy(k), "Dead_Enemy_" + std::to_string(k)});
  for (int k = 1; k <= battle_templates::kBossKinds; ++k)
    names.insert(names.end(), {battle_templates::Boss(k), "Dead_Boss_" + std::to_string(k)});
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    engine::GameObject* g = engine::Instantiate(name);
    ASSERT_NE(g, nullptr);
    const engine::MeshRenderer* rig = Rig(g);
    ASSERT_NE(rig, nullptr);
    ASSERT_GE(rig->parts.size(), 2u) << "a body and at least the eyes";
    EXPECT_EQ(rig->parts[0].name, "Body");
    // Part 0 is the root and is left out. Requiring 0 <= parent < i means a part's parent stands
    // before it in the list, so there can be no cycle: part 3 may hang from 0, 1 or 2, but not
    // from itself or from part 4.
    for (std::size_t i = 1; i < rig->parts.size(); ++i) {
      EXPECT_GE(rig->parts[i].parent, 0) << rig->parts[i].name;
      EXPECT_LT(rig->parts[i].parent, static_cast<int>(i)) << rig->parts[i].name;
    }
    EXPECT_GE(rig->FindPart("Eye"), 0);
    EXPECT_GE(rig->FindPart("Eye_L"), 0) << "a pair of eyes";
  }
  EXPECT_FALSE(log.ContainsError("Enemy look")) << "a row names a parent its kind does not have";
}

TEST_F(EnemyLookTest, BossesWearTheirFamilysPartsAndTheirOwn) {
  battle_templates::RegisterBattleTemplates();
  struct Case {
    int normal, boss;
    const char* shared;    // both wear it
    const char* bossOnly;  // only the boss wears it
  };
  // Normal kinds and bosses are numbered separately: boss 2 belongs to the family of kind 3, so
  // both must have Ribs while the Horn is the boss's own.
  for (Case c : {Case{3, 2, "Ribs", "Horn"}, Case{5, 1, "Tusk", "Crown"}, Case{6, 3, "Hat", "Crown"},
                 Case{7, 4, "Snout", "Spike"}}) {
    SCOPED_TRACE(c.bossOnly);
    const engine::MeshRenderer* normal = Rig(engine::Instantiate(battle_templates::Enemy(c.normal)));
    const engine::MeshRenderer* boss = Rig(engine::Instantiate(battle_templates::Boss(c.boss)));
    ASSERT_TRUE(normal && boss);
    EXPECT_GE(normal->FindPart(c.shared), 0);
    EXPECT_GE(boss->FindPart(c.shared), 0);
    // FindPart answers with an index, and a negative number means the part is absent.
    EXPECT_LT(normal->FindPart(c.bossOnly), 0);
    EXPECT_GE(boss->FindPart(c.bossOnly), 0);
    // The eyes of a boss glow red, of a normal kind yellow.
    EXPECT_LT(boss->parts[boss->FindPart("Eye")].material.emissive.g,
              normal->parts[normal->FindPart("Eye")].material.emissive.g);
  }
}

// A fighter's condition marks stand over its own head, however tall it is, and its auras
// sit within its height.
TEST_F(EnemyLookTest, ConditionMarksStandOverTheFightersOwnHead) {
  battle_templates::RegisterBattleTemplates();
  engine::GameObject* numbers = engine::GameObject::Create("Numbers");
  numbers->AddComponent<ItemManager>()->OB_CONDITION = std::string(battle_templates::kConditionSet);
  for (const std::string& name : {battle_templates::Enemy(2), battle_templates::Boss(6), battle_templates::Boss(7)}) {
    SCOPED_TRACE(name);
    engine::GameObject* g = engine::Instantiate(name);
    ASSERT_NE(g, nullptr);
    Frame();
    const Status* st = g->GetComponent<Status>();
    const auto* body = g->GetComponent<engine::CharacterController>();
    ASSERT_NE(st, nullptr);
    ASSERT_NE(body, nullptr);
    engine::GameObject* fire = st->EF_CONDITION[Fire].get();
    ASSERT_NE(fire, nullptr);
    // Heights are taken from the feet, so the result does not depend on where the template stands.
    const float feet = g->transform().position().y;
    const float mark = fire->transform().position().y - feet;
    EXPECT_GT(mark, body->height) << "over the head";
    // The limit grows with the body: at height 2 the mark must lie above 2 and below 2 * 1.6 + 0.3
    // = 3.5.
    EXPECT_LT(mark, body->height * 1.6f + 0.3f) << "and not far above it";
    const engine::Transform* aura = fire->transform().Find("Aura");
    ASSERT_NE(aura, nullptr);
    const float around = aura->position().y - feet;
    EXPECT_GT(around, 0.0f);
    EXPECT_LT(around, body->height) << "the aura wraps the body";
  }
}

}  // namespace
}  // namespace battletest
