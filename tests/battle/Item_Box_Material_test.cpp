// Loot pickups: the collect delay, the magnet, what each kind adds, the weapon chest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "BattleRunFixture.h"
#include "battle/Item_AddForce.h"
#include "battle/Item_Box.h"
#include "battle/Item_Box_Material.h"
#include "battle/Item_Chest.h"
#include "battle/mag.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "scenes/templates_battle.h"

namespace battletest {
namespace {

// Drops pickups into a world with real physics and checks when they are collected and what they
// add to the run. The fixture builds a player target with two tagged triggers as children: a small
// box that collects and a wide sphere that attracts. A pickup ignores both until its collect delay
// is over, then flies in or is taken, adds to the run's tally and destroys itself. Tests therefore
// hold pickups through engine::Ref, which turns false once the object is gone.
class PickupTest : public BattleRunTest {
 protected:
  void SetUp() override {
    BattleRunTest::SetUp();
    engine::Physics::Reset();
    engine::Physics::Install();
    Stage(1, 1, 1);
    Boot(0, 1);
    // The player's flight target with its magnet range and pickup box.
    playerPos = engine::GameObject::Create("PlayerPos");
    playerPos->transform().SetPosition({0.0f, 1.0f, 0.0f});
    engine::GameObject* eat = engine::GameObject::Create("Eat", playerPos);
    eat->SetTag(pickup::kTagItemEatBox);
    auto* box = eat->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // Reaches 0.5 to each side of the player target, so a pickup created at (0, 1, 0) is inside
    // from its first frame.
    box->size = {1.0f, 1.0f, 1.0f};
    engine::GameObject* magOb = engine::GameObject::Create("MagRange", playerPos);
    magOb->SetTag(pickup::kTagMag);
    auto* range = magOb->AddComponent<engine::SphereCollider>();
    range->isTrigger = true;
    // With a radius of 4, a pickup at x = 3 is attracted at once and one at x = 20 has to wait for
    // its own delay.
    range->radius = 4.0f;
  }
  void TearDown() override {
    // Physics is emptied first, while the world its colliders belong to is still there.
    engine::Physics::Reset();
    BattleRunTest::TearDown();
  }
  // The place is set before the collider is added, so the pickup never touches anything from the
  // origin, which lies inside the magnet sphere. The collider comes before the pickup component,
  // and fields set by the caller afterwards still take effect before the first frame.
  template <class T>
  T* MakePickup(engine::Vector3 at) {
    engine::GameObject* g = engine::GameObject::Create("Pickup");
    g->transform().SetPosition(at);
    g->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    return g->AddComponent<T>();
  }
  engine::GameObject* playerPos = nullptr;
};

TEST_F(PickupTest, InsideTheBoxTooEarlyIsTakenOnlyOnceCollectable) {
  // It lies in the box from the start and never enters it again, so collecting has to work from a
  // contact that began during the delay. Reacting only to the moment of entry would leave it lying
  // there for good.
  Item_Box_Material* m = MakePickup<Item_Box_Material>({0.0f, 1.0f, 0.0f});
  m->SetMaterial(12);
  engine::Ref<Item_Box_Material> ref(m);
  RunFor(1.45);
  EXPECT_TRUE(ref) << "touches in the first 1.5 s are ignored";
  EXPECT_EQ(run->GETITEM_[12], 0);
  RunFor(0.1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(run->GETITEM_[12], 1);
}

TEST_F(PickupTest, MagnetFlightStartsAfterItsDelayOrInTheRange) {
  struct Case {
    const char* what;
    engine::Vector3 at;
    bool everyMag;
    double stillThere, gone;
  };
  // The last two numbers bracket the flight, in seconds since the pickup was made: it must still
  // exist at the first and be collected by the second. The far one waits 2.2 s, while the other
  // two go as soon as the 1.5 s collect delay is over.
  const Case cases[] = {
      {"far away: flies after 2.2 s", {20.0f, 1.0f, 0.0f}, false, 2.15, 3.5},
      {"in the magnet range: flies once collectable", {3.0f, 1.0f, 0.0f}, false, 1.45, 2.1},
      {"magnet from the start", {20.0f, 1.0f, 0.0f}, true, 1.45, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Item_Box_Material* m = MakePickup<Item_Box_Material>(c.at);
    m->EVERY_MAG = c.everyMag;
    m->timer = 0.2f;
    m->SetMaterial(3);
    engine::Ref<Item_Box_Material> ref(m);
    // The run carries on from case to case, so the tally is compared with its value before this
    // pickup.
    const int before = run->GETITEM_[3];
    const double start = engine::Time::unscaledTime;
    while (engine::Time::unscaledTime - start < c.stillThere) Frame();
    ASSERT_TRUE(ref);
    // Just the far pickup without an early magnet is held to its starting place, since at 2.15 s
    // its flight is still 0.05 s away.
    if (!c.everyMag && c.at.x > 10.0f) {
      EXPECT_FLOAT_EQ(ref->transform().position().x, c.at.x) << "not moving yet";
    }
    while (engine::Time::unscaledTime - start < c.gone) Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(run->GETITEM_[3], before + 1);
  }
}

TEST_F(PickupTest, WhatEachKindAdds) {
  struct Case {
    int type, num;
    int gold, material5, book1;
  };
  // Gold pays ten to the power of its number: 0 gives 1, 1 gives 10 and 2 gives 100, while 7 gives
  // nothing. Weapons, the unknown type 9 and material 500 add nothing to these counters either,
  // but every pickup still vanishes when touched.
  const Case cases[] = {
      {Item_Box::kGold, 2, 100, 0, 0}, {Item_Box::kGold, 1, 10, 0, 0}, {Item_Box::kGold, 0, 1, 0, 0},
      {Item_Box::kGold, 7, 0, 0, 0},   {Item_Box::kMaterial, 5, 0, 1, 0}, {Item_Box::kBook, 1, 0, 0, 1},
      {Item_Box::kWeapon, 1, 0, 0, 0}, {9, 1, 0, 0, 0},                   {Item_Box::kMaterial, 500, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " num " << c.num);
    const int gold = run->GetGold, mat = run->GETITEM_[5], book = run->GETITEM_2[1];
    Item_Box* b = MakePickup<Item_Box>({0.0f, 1.0f, 0.0f});
    b->ItemType = c.type;
    b->ItemNum = c.num;
    engine::Ref<Item_Box> ref(b);
    // Long enough to pass the 1.5 s collect delay.
    RunFor(1.6);
    EXPECT_FALSE(ref);
    EXPECT_EQ(run->GetGold - gold, c.gold);
    EXPECT_EQ(run->GETITEM_[5] - mat, c.material5);
    EXPECT_EQ(run->GETITEM_2[1] - book, c.book1);
  }
}

TEST_F(PickupTest, ChestShowsItsRarityAndOpensByItselfAfterThreeAndAHalfSeconds) {
  engine::GameObject* g = engine::GameObject::Create("Chest");
  // Far outside the magnet sphere and the pickup box, so only the chest's own timer can open it.
  g->transform().SetPosition({30.0f, 0.0f, 0.0f});
  Item_Chest* chest = g->AddComponent<Item_Chest>();
  for (int i = 0; i < 4; ++i) chest->OB_STAR.push_back(engine::GameObject::Create("Star", g));
  // Sent by message name, as a chest receives it from outside: weapon 15 has rarity 2 in the
  // table, which lights the star at index 2 alone.
  g->SendMessage(InGame_ItemManager::kMsgSet_Weapon, 15);
  EXPECT_EQ(chest->INDEX_, 15);
  EXPECT_EQ(chest->RARE_, 2);
  EXPECT_TRUE(chest->OB_STAR[2]->activeSelf());
  EXPECT_FALSE(chest->OB_STAR[1]->activeSelf());
  engine::Ref<Item_Chest> ref(chest);
  // A copy of the whole tally, so the check after opening covers each item count and not just one.
  const BattleTally before = *run;
  RunFor(3.45);
  EXPECT_TRUE(ref);
  RunFor(0.1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(run->GETITEM_, before.GETITEM_) << "the weapon reaches the save only through the commit";

  // A rarity without a star mark shows none.
  Item_Chest* other = engine::GameObject::Create("Chest2")->AddComponent<Item_Chest>();
  // This chest has no star list at all, so rarity 3 must be checked against the list's size before
  // it is used as an index.
  other->Set_Weapon(25);
  EXPECT_EQ(other->RARE_, 3);
}

TEST_F(PickupTest, TheBattleChestHasAStarMarkForEveryRarityOfTheShippedWeapons) {
  DataTableManager shipped;
  ASSERT_TRUE(shipped.LoadAll((std::filesystem::path(KORV_SOURCE_DIR) / "data").string()));
  int highest = 0;
  for (const auto& [id, w] : shipped.refWeapon) highest = std::max<int>(highest, w.ITEM_RARITY);
  ASSERT_GT(highest, 0);
  battle_templates::RegisterBattleTemplates();
  engine::GameObject* g = engine::Instantiate(battle_templates::kWeaponChest);
  ASSERT_NE(g, nullptr);
  Item_Chest* chest = g->GetComponent<Item_Chest>();
  ASSERT_NE(chest, nullptr);
  // Rarity is used directly as an index counted from 0, so the list needs one more entry than the
  // highest rarity: a highest of 4 would take five marks.
  EXPECT_GT(static_cast<int>(chest->OB_STAR.size()), highest);
  // The chest looks its weapon up in the fixture's tables and not in the shipped ones loaded
  // above, so the highest rarity is copied into a row there.
  tables.refWeapon[29].ITEM_RARITY = static_cast<std::uint8_t>(highest);
  chest->Set_Weapon(29);
  EXPECT_TRUE(chest->OB_STAR[static_cast<std::size_t>(highest)]->activeSelf());
}

TEST_F(PickupTest, ItemManagerPlacesMaterialPickupsWithTheirIndex) {
  engine::RegisterTemplate("MatPickup", [](engine::GameObject* p) {
    engine::GameObject* g = engine::GameObject::Create("MatPickup", p);
    g->AddComponent<Item_Box_Material>();
    return g;
  });
  InGame_ItemManager* items = InGame_ItemManager::instance.get();
  ASSERT_NE(items, nullptr);
  items->Item_Material_Drop = "MatPickup";
  engine::GameObject* made = items->Make_Drop_Item_Material(33, {1.0f, 2.0f, 3.0f});
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetComponent<Item_Box_Material>()->Index_, 33);
  EXPECT_EQ(made->transform().position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(items->Make_Drop_Item_Book(4, {}), nullptr) << "no such book kind";
}

TEST_F(PickupTest, FollowerFliesOnlyOnceTheMagnetTouchesIt) {
  engine::GameObject* g = engine::GameObject::Create("Follower");
  // Three units from the player and so already inside the magnet sphere: contact comes without the
  // follower moving first.
  g->transform().SetPosition({3.0f, 1.0f, 0.0f});
  g->AddComponent<engine::SphereCollider>()->radius = 0.2f;
  mag* m = g->AddComponent<mag>();
  m->timer = 0.1f;
  Frame();
  Frame();
  EXPECT_TRUE(m->magnet);
  RunFor(1.0);
  // A follower is not used up on arrival, so its place can still be read after the flight.
  EXPECT_LT((g->transform().position() - playerPos->transform().position()).magnitude(), 0.1f);
}

TEST_F(PickupTest, ShippedPickupsLandOnTheFloorThenFlyInAndAreCollected) {
  battle_templates::RegisterBattleTemplates();
  engine::GameObject* floor = engine::GameObject::Create("Ground");
  // The box is 1 high and centred at -0.5, so its top lies at y = 0. At 60 wide it reaches 30 to
  // each side, well past both pickups at 15.
  floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
  floor->AddComponent<engine::BoxCollider>()->size = {60.0f, 1.0f, 60.0f};
  InGame_ItemManager* items = InGame_ItemManager::instance.get();
  ASSERT_NE(items, nullptr);
  items->Item_Material_Drop = std::string(battle_templates::kMaterialDrop);
  items->ItemBook = {battle_templates::Book(0), battle_templates::Book(1)};
  engine::Ref<engine::GameObject> material(items->Make_Drop_Item_Material(7, {15.0f, 0.5f, 0.0f}));
  engine::Ref<engine::GameObject> book(items->Make_Drop_Item_Book(1, {-15.0f, 0.5f, 0.0f}));
  ASSERT_TRUE(material && book);
  // Stops before the 2.2 s at which a distant pickup starts to fly.
  RunFor(2.0);  // thrown up, fallen back, magnet not yet on
  for (engine::GameObject* g : {material.get(), book.get()}) {
    ASSERT_NE(g, nullptr);
    SCOPED_TRACE(g->name());
    EXPECT_GT(g->transform().position().y, 0.0f) << "rests on the floor, not under it";
    EXPECT_LT(g->transform().position().y, 0.6f);
    EXPECT_NEAR(std::abs(g->transform().position().x), 15.0f, 0.01f) << "waits where it fell";
  }
  RunFor(3.0);
  EXPECT_FALSE(material);
  EXPECT_FALSE(book);
  EXPECT_EQ(run->GETITEM_[7], 1);
  EXPECT_EQ(run->GETITEM_2[1], 1);
}

TEST_F(PickupTest, ThrowDrawsItsForceInRange) {
  engine::GameObject* g = engine::GameObject::Create("Thrown");
  auto* rig = g->AddComponent<engine::Rigidbody>();
  auto* f = g->AddComponent<Item_AddForce>();
  f->Rig = rig;
  f->Random_Add = true;
  f->Speed_X = 3.0f;
  f->Speed_Y = 10.0f;
  f->Speed_Z = 2.0f;
  // The draws are taken in the order x, z, y: -3 goes to x, 2 to z and 5 to y, which gives (-3, 5,
  // 2). Changing that order would swap the last two here. Each value lies within the speed set for
  // its axis.
  engine::Random::ScriptFloats({-3.0f, 2.0f, 5.0f});
  Frame();
  EXPECT_EQ(f->Add_Vec3, (engine::Vector3{-3.0f, 5.0f, 2.0f}));
}

}  // namespace
}  // namespace battletest
