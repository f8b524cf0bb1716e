// An enemy's loot rolls, the fall rescue of the player and the skill shield: what drops for
// which rolls, where the fallen player comes back, and which touches the shield eats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleRunFixture.h"
#include "battle/Skill_Shield.h"
#include "battle/Status.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace battletest {
namespace {

using engine::GameObject;
using engine::Vector3;

struct Drop {
  std::string what;
  int kind;
  Vector3 at;
};
// One list for the whole program, since the templates and the probe have no link to the test that
// reads it. Entries stand in creation order, which is what lets a test compare the slot order.
std::vector<Drop>& Drops() {
  static std::vector<Drop> d;
  return d;
}

// Remembers the material it was told and where it stood then.
class MaterialProbe : public engine::Component {
 public:
  // The place is read when the message arrives, so a drop has to be positioned before it is told
  // its kind or the recorded point would be wrong.
  void SetMaterial(int k) { Drops().push_back({"material", k, transform().position()}); }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable t{{"SetMaterial", &MaterialProbe::SetMaterial}};
    return t;
  }
};

class LootTest : public BattleRunTest {
 protected:
  void SetUp() override {
    Drops().clear();
    materialTemplate = "LootMaterial";
    engine::RegisterTemplate("LootMaterial", [](GameObject* p) {
      GameObject* g = GameObject::Create("LootMaterial", p);
      g->AddComponent<MaterialProbe>();
      return g;
    });
    for (int k = 0; k < 2; ++k) {
      // k is captured by value: the template runs long after this loop has ended, and each book
      // must still report its own number.
      engine::RegisterTemplate("LootBook" + std::to_string(k), [k](GameObject* p) {
        GameObject* g = GameObject::Create("LootBook", p);
        Drops().push_back({"book", k, {}});
        return g;
      });
    }
    BattleRunTest::SetUp();
    Stage(1, 1, 1);
    Boot(0, 1);
    if (auto* items = InGame_ItemManager::instance.get()) items->ItemBook = {"LootBook0", "LootBook1"};
    GameObject* go = GameObject::Create("Looter");
    go->transform().SetPosition({3.0f, 0.0f, -2.0f});
    enemy = go->AddComponent<Status>();
    Frame();
    // Set only once the fighter is up, because level setting writes gold, experience and drop
    // weights as well and would overwrite these.
    enemy->GoldNum = 40;
    enemy->ExpNum = 7;
    enemy->itemdrop_1 = 10.0f;
    // A weight of 0 does not rule a drop out: the roll is compared with "not above", so a roll of
    // exactly 0 still drops slots 1 and 3.
    enemy->itemdrop_2 = 0.0f;
    enemy->itemdrop_3 = 1.0f;
    enemy->itemdrop_4 = 0.0f;
    enemy->itemdrop_5 = 100.0f;
    enemy->itemdrop_b1_bool = true;
    enemy->itemdrop_b1_persent = 1;
    // The rare book has a full chance but is switched off, so if it ever dropped, the switch was
    // ignored.
    enemy->itemdrop_b2_bool = false;
    enemy->itemdrop_b2_persent = 100;
  }
  Status* enemy = nullptr;
};

// A slot's limit is its weight times (100 + magic). With magic 50, slot 2 of weight 1 drops up to
// 1 * 150 = 150, and the first book, at 1 percent, also up to 150. The cases sit on the limit and
// one above it.
TEST_F(LootTest, EachSlotDropsWhenItsRollIsWithinWeightTimesMagic) {
  struct Case {
    int magic;
    std::vector<int> rolls;  // r0..r4, rb1, rb2
    std::vector<std::string> drops;
  } cases[] = {
      // m = 100: slot 0 up to 1000, slot 2 up to 100, slot 4 up to 10000 (always); book up to 100.
      {0, {1000, 0, 100, 1, 9999, 100, 0}, {"material 0", "material 1", "material 2", "material 4", "book 0"}},
      {0, {1001, 1, 101, 0, 5000, 101, 0}, {"material 3", "material 4"}},
      // m = 150 widens each: 1500, 150; book 150. The rare book is off whatever its roll.
      {50, {1500, 5, 150, 9, 0, 150, 0}, {"material 0", "material 2", "material 4", "book 0"}},
  };
  for (const Case& c : cases) {
    Drops().clear();
    run->MAGIC_CHANCE = c.magic;
    engine::Random::ScriptInts(c.rolls);
    // Three place rolls go to each material. The places are not checked here, only kinds and
    // order.
    engine::Random::ScriptFloats({0.25f, 0.5f, 0.75f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f,
                                  0.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f});
    // The run's totals carry on from case to case, so only the difference is compared.
    const auto gold = run->GetGold;
    const auto exp = run->GetExp;
    enemy->OutItem_JS();
    std::vector<std::string> got;
    for (const Drop& d : Drops()) got.push_back(d.what + " " + std::to_string(d.kind));
    EXPECT_EQ(got, c.drops) << "magic " << c.magic;
    EXPECT_EQ(run->GetGold - gold, 40);
    EXPECT_EQ(run->GetExp - exp, 7);
    // A case with few drops leaves rolls unused; they would otherwise be drawn by the next case.
    engine::Random::ClearScript();
  }
}

TEST_F(LootTest, ADropLandsAtTheFighterPlusItsOwnRollsAndTwoUp) {
  run->MAGIC_CHANCE = 0;
  enemy->itemdrop_b1_bool = false;
  engine::Random::ScriptInts({0, 9999, 9999, 9999, 9999, 9999, 9999});  // slots 0 and 4 only
  // Three floats per drop, taken in drop order as x, y, z. Slot 0 lands at (3 + 0.25, 0 + 0.5 + 2,
  // -2 + 0.75) = (3.25, 2.5, -1.25); slot 4 uses the next three.
  engine::Random::ScriptFloats({0.25f, 0.5f, 0.75f, 1.0f, 0.0f, 0.5f});
  enemy->OutItem_JS();
  ASSERT_EQ(Drops().size(), 2u);
  EXPECT_EQ(Drops()[0].kind, 0);
  EXPECT_NEAR((Drops()[0].at - Vector3{3.25f, 2.5f, -1.25f}).magnitude(), 0.0f, 1e-5f);
  EXPECT_EQ(Drops()[1].kind, 4);
  EXPECT_NEAR((Drops()[1].at - Vector3{4.0f, 2.0f, -1.5f}).magnitude(), 0.0f, 1e-5f);
}

TEST_F(LootTest, AFallenPlayerComesBackAtTheFirstSpawnPointOnTheNextCheck) {
  GameObject* p = GameObject::Create("Player");
  Status* s = p->AddComponent<Status>();
  s->PLAYER_ = true;
  run->Player_Ob = p;
  p->transform().SetPosition({1.0f, -4.9f, 1.0f});
  RunFor(1.1);
  EXPECT_FLOAT_EQ(p->transform().position().y, -4.9f) << "above -5 stays";
  p->transform().SetPosition({1.0f, -30.0f, 1.0f});
  // Restarts the one-second count, so the 0.9 s below ends before a check and the further 0.2 s
  // passes it.
  s->Time_Stream_Check = 0.0f;
  RunFor(0.9);
  EXPECT_FLOAT_EQ(p->transform().position().y, -30.0f) << "checked once a second";
  RunFor(0.2);
  EXPECT_EQ(p->transform().position(), (Vector3{10.0f, 0.0f, 0.0f}));
  // A fall with no player linked, or an enemy below the floor, moves nothing.
  run->Player_Ob = nullptr;
  p->transform().SetPosition({1.0f, -30.0f, 1.0f});
  enemy->transform().SetPosition({0.0f, -30.0f, 0.0f});
  RunFor(1.1);
  EXPECT_FLOAT_EQ(p->transform().position().y, -30.0f);
  EXPECT_FLOAT_EQ(enemy->transform().position().y, -30.0f);
}

TEST_F(LootTest, TheShieldFollowsThePlayerEatsEnemyShotsAndGoes) {
  GameObject* anchor = GameObject::Create(std::string(Skill_Shield::kAnchorName));
  anchor->transform().SetPosition({5.0f, 1.0f, 5.0f});
  int hits = 0;
  engine::RegisterTemplate("ShieldHit", [&hits](GameObject* p) {
    ++hits;
    return GameObject::Create("ShieldHit", p);
  });
  auto makeShield = [](bool follow, bool eats) {
    GameObject* g = GameObject::Create("Shield");
    auto* c = g->AddComponent<engine::SphereCollider>();
    c->isTrigger = true;
    c->radius = 1.5f;
    auto* sh = g->AddComponent<Skill_Shield>();
    sh->DesTime = 2.0f;
    sh->Bool_With_Player_In = follow;
    sh->Bool_With_Shield = eats;
    sh->FX_HIT = "ShieldHit";
    // Returned as a Ref because the test outlives the object: a destroyed object makes the Ref
    // false, where a raw pointer would dangle.
    return engine::Ref<GameObject>(g);
  };
  auto shot = [](Vector3 at, const char* tag) {
    GameObject* g = GameObject::Create("Shot");
    g->SetTag(tag);
    g->transform().SetPosition(at);
    g->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    return engine::Ref<GameObject>(g);
  };
  engine::Ref<GameObject> shield = makeShield(true, true);
  Frame();
  EXPECT_EQ(shield->transform().position(), anchor->transform().position());
  anchor->transform().SetPosition({6.0f, 1.0f, 5.0f});
  // No frame runs between moving the anchor and this check, so following must be a transform link
  // and not a copy made once per frame.
  EXPECT_EQ(shield->transform().position(), (Vector3{6.0f, 1.0f, 5.0f}));

  // Both shots are 0.5 from the shield's centre, well inside its radius of 1.5, so the tag is the
  // only thing that can decide between them.
  engine::Ref<GameObject> enemyShot = shot({6.5f, 1.0f, 5.0f}, "EnemyAttack");
  engine::Ref<GameObject> ownShot = shot({5.5f, 1.0f, 5.0f}, "PlayerAttack");
  Frame();
  Frame();
  EXPECT_FALSE(enemyShot) << "an enemy shot that touches is eaten";
  EXPECT_TRUE(ownShot);
  EXPECT_EQ(hits, 1);

  // A shield that only stands there: stays where it was put and lets shots through.
  engine::Ref<GameObject> still = makeShield(false, false);
  still->transform().SetPosition({-5.0f, 1.0f, -5.0f});
  // Right at the centre and with the enemy tag, so only Bool_With_Shield being off can let it
  // through.
  engine::Ref<GameObject> passing = shot({-5.0f, 1.0f, -5.0f}, "EnemyAttack");
  Frame();
  Frame();
  EXPECT_TRUE(passing);
  EXPECT_EQ(still->transform().position(), (Vector3{-5.0f, 1.0f, -5.0f}));
  EXPECT_EQ(hits, 1);

  // Longer than DesTime, and both shields go, so the lifetime depends on neither flag.
  RunFor(2.1);
  EXPECT_FALSE(shield);
  EXPECT_FALSE(still);
}

}  // namespace
}  // namespace battletest
