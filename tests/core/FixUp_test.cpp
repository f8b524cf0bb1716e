// The save fix-ups of the data-update scene: the skill and chest repairs on a record, how
// often they store, and the scene component that runs them and moves on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/DataUpdata_Script.h"
#include "core/GameData.h"
#include "core/PlayerPrefsPro2.h"
#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/core/SaveTestSupport.h"

namespace {

// A default-constructed record is not a new game: its SkillEquip is {0, 0, 0}, while the new-game
// values fill it with {1, 2, 3}. The repairs must leave the latter alone.
GameData NewGame() {
  GameData d;
  ApplyNewGameValues(d);
  return d;
}

// A record from before skills were granted: owns none, no slots, no ultimate.
GameData NoSkills() {
  GameData d = NewGame();
  // PetHave is a vector of bool, whose elements are proxies, so it is cleared by index and not
  // through references.
  for (size_t i = 0; i < d.PetHave.size(); ++i) d.PetHave[i] = false;
  d.SkillEquip = {0, 0, 0};
  return d;
}

// The record after the repairs, with the number of times they asked for it to be stored.
struct RepairRun {
  GameData record;
  int stores = 0;
};

// Works on its own copy, so callers can compare the result with what they passed in. The callback
// counts instead of saving, and both repairs add to the same counter.
RepairRun RunBoth(GameData d) {
  RepairRun r{std::move(d)};
  const std::function<void()> store = [&r] { ++r.stores; };
  DataUpdata_Script::FirstSkillHave(r.record, store);
  DataUpdata_Script::Check_Chest_Update_20250326(r.record, store);
  return r;
}

TEST(FixUp, SkillRepairCases) {
  struct Case {
    const char* what;
    std::function<void(GameData&)> make;
    std::vector<int> slots;
    int ownedSkills;  // PetHave[0..n) true, the rest as the new game
    int stores;
  };
  // With skills owned and slots {0, 5, 0}, slot 0 becomes 1 and slot 2 becomes 3, each with its
  // own store, which makes 2. When no skill is owned, the grant fills the same slots as part of
  // its single store. A slot already in use, here 5, is not touched in either case.
  const Case cases[] = {
      {"no skills: five skills and slots 1, 2, 3 in one store", [](GameData& d) { d = NoSkills(); },
       {1, 2, 3}, 5, 1},
      {"skills owned, slots {0, 5, 0}: one store per slot filled",
       [](GameData& d) { d.SkillEquip = {0, 5, 0}; }, {1, 5, 3}, 4, 2},
      {"no skills, slots {0, 5, 0}: the grant fills the empty slots and keeps 5",
       [](GameData& d) { d = NoSkills(); d.SkillEquip = {0, 5, 0}; }, {1, 5, 3}, 5, 1},
      {"no ultimate", [](GameData& d) { d.Equiped_Ult = 0; d.Ult_Bool[0] = d.Ult_Bool[1] = false; },
       {1, 2, 3}, 4, 1},
      {"new game", [](GameData&) {}, {1, 2, 3}, 4, 0},
  };
  for (const Case& c : cases) {
    GameData d = NewGame();
    c.make(d);
    RepairRun r = RunBoth(d);
    EXPECT_EQ(r.record.SkillEquip, c.slots) << c.what;
    // Six entries are checked although at most five are granted, so a grant that goes one too far
    // is caught. The new game owns the first four.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.record.PetHave[i], i < c.ownedSkills) << c.what << " skill " << i;
    EXPECT_EQ(r.record.Equiped_Ult, 1) << c.what;
    EXPECT_TRUE(r.record.Ult_Bool[0] && r.record.Ult_Bool[1]) << c.what;
    EXPECT_EQ(r.stores, c.stores) << c.what;

    // The repaired record goes in again, because the scene may run the repairs on a save that
    // already had them. A repair that still found work would store again at each visit.
    RepairRun again = RunBoth(r.record);
    EXPECT_EQ(again.record, r.record) << c.what << ": a second pass changes nothing";
    EXPECT_EQ(again.stores, 0) << c.what << ": and stores nothing";
  }
  // The table looks at chosen members; comparing whole records also catches a change to one it
  // does not list.
  RepairRun fresh = RunBoth(NewGame());
  EXPECT_EQ(fresh.record, NewGame()) << "a new game passes through unchanged";
}

TEST(FixUp, ChestsMoveFromTheOldBoxCountsIntoMaterial) {
  GameData d = NewGame();
  d.ITEM_BOX = {7, 2, 0, 1, 0, 0, 4, 0, 0, 0};  // entry 0 and entries above 5 are not chests
  d.material[91] = 10;
  // Box entry i moves to material[90 + i] and is added to what is there: entry 1 holds 2, so
  // material[91] goes from 10 to 12, and entry 3 puts 1 into material[93]. Two kinds move but are
  // stored once.
  RepairRun r = RunBoth(d);
  EXPECT_EQ(r.record.ITEM_BOX, (std::vector<int>{7, 0, 0, 0, 0, 0, 4, 0, 0, 0}));
  EXPECT_EQ(r.record.material[91], 12);
  EXPECT_EQ(r.record.material[93], 1);
  for (int i : {92, 94, 95}) EXPECT_EQ(r.record.material[i], 0) << i;
  EXPECT_EQ(r.stores, 1);

  RepairRun again = RunBoth(r.record);
  EXPECT_EQ(again.record, r.record);
  EXPECT_EQ(again.stores, 0);

  // Nonzero counts that are not chests must not trigger a store either.
  GameData onlyOutside = NewGame();
  onlyOutside.ITEM_BOX[0] = 3;
  onlyOutside.ITEM_BOX[9] = 3;
  RepairRun none = RunBoth(onlyOutside);
  EXPECT_EQ(none.record, onlyOutside);
  EXPECT_EQ(none.stores, 0);
}

TEST(FixUp, ShortStoredArraysAreRepairedAsFarAsTheyGoAndKeepWhatCannotMove) {
  GameData d = NoSkills();
  d.PetHave.assign(2, false);
  d.SkillEquip = {0};
  d.Equiped_Ult = 0;
  d.Ult_Bool.clear();
  d.ITEM_BOX = {0, 2, 0, 1};
  d.material.assign(92, 0);  // holds the one-star chests (91) but not the three-star ones (93)
  engine::LogCapture log;
  // Each array is cut to a different length to prove that the repairs check bounds. Index 91 is
  // the last of 92, so the 2 from box entry 1 fits, while box entry 3 would need index 93 and
  // keeps its 1. The ultimate is still equipped although Ult_Bool is empty and has no flag to set.
  RepairRun r = RunBoth(d);
  EXPECT_EQ(r.record.PetHave, (std::vector<bool>{true, true}));
  EXPECT_EQ(r.record.SkillEquip, (std::vector<int>{1}));
  EXPECT_EQ(r.record.Equiped_Ult, 1);
  EXPECT_EQ(r.record.material[91], 2);
  EXPECT_EQ(r.record.ITEM_BOX, (std::vector<int>{0, 0, 0, 1})) << "the three-star count is not lost";
  EXPECT_TRUE(log.ContainsError("short"));
  EXPECT_TRUE(log.ContainsError("no material slot 93"));
}

// Counts the record stores of the save manager through its countdown hook.
class CountingStream : public IDataStreamSave {
 public:
  int stores = 0;
  void Save_Data_Time() override { ++stores; }
  void Save_Time_Added() override {}
};

class FixUpScene : public savetest::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    streamInstalled = engine::Service<IDataStreamSave>::Install(stream);
    engine::SceneManager::Register("FixScene", [] {
      auto* state = engine::GameObject::Create("State")->AddComponent<State_Main>();
      state->ON_DataStreamManager = true;
      engine::GameObject::Create("DataManager")->AddComponent<DataManager>()->ThisScene = "SaveScene";
      auto* fix = engine::GameObject::Create("DataUpdata_Script")->AddComponent<DataUpdata_Script>();
      fix->Time_Next = 1;
      fix->NextScene = "OtherScene";
    });
  }
  // The stream is declared before its installation, and members are destroyed in reverse order, so
  // the installation goes first and does not outlive the stream it was made from.
  CountingStream stream;
  engine::Service<IDataStreamSave>::Installation streamInstalled;
};

TEST_F(FixUpScene, StartRepairsTheLoadedRecordStoresItAndLoadsTheNextSceneAfterTheWait) {
  GameData old = NoSkills();
  old.ITEM_BOX[2] = 3;
  // The old save must be written before the scene boots, under the passphrase the save manager
  // uses by default, so that the manager loads it.
  PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);
  PlayerPrefsPro2::SetClass("gameData", old);

  DataManager* dm = Boot("FixScene");
  ASSERT_NE(dm, nullptr);
  EXPECT_EQ(stream.stores, 2) << "one store for the skills, one for the chests";
  // Read back from the preferences and not from the manager's memory, which shows that the
  // repaired record was really written.
  ClassRead<GameData> stored = PlayerPrefsPro2::GetClass<GameData>("gameData");
  ASSERT_TRUE(stored.ok) << stored.error;
  EXPECT_EQ(stored.value.SkillEquip, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(stored.value.PetHave[4]);
  EXPECT_EQ(stored.value.material[92], 3);
  EXPECT_EQ(stored.value.ITEM_BOX[2], 0);

  auto* fix = engine::FindObjectOfType<DataUpdata_Script>();
  ASSERT_NE(fix, nullptr);
  // Runs the repairs by message name on a record that is already repaired.
  fix->gameObject()->SendMessage("DataSettingUpdate");
  EXPECT_EQ(stream.stores, 2) << "running the repairs again stores nothing";

  // Brackets the wait: after 50 steps the scene must still be active, and 15 more must be enough
  // to leave it.
  for (int i = 0; i < 50; ++i) engine::Engine::Step(savetest::kStep);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "FixScene");
  for (int i = 0; i < 15; ++i) engine::Engine::Step(savetest::kStep);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "OtherScene");
}

TEST_F(FixUpScene, BeforeTheSaveManagerHasLoadedNothingIsRepairedOrStored) {
  // There is no DataManager in this scene, so no record gets loaded. Time_Next is 0, so two steps
  // are enough to reach the next scene.
  engine::SceneManager::Register("NoManagerScene", [] {
    engine::GameObject::Create("State")->AddComponent<State_Main>()->ON_DataStreamManager = true;
    auto* fix = engine::GameObject::Create("DataUpdata_Script")->AddComponent<DataUpdata_Script>();
    fix->Time_Next = 0;
    fix->NextScene = "OtherScene";
  });
  const GameData old = NoSkills();
  PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);
  PlayerPrefsPro2::SetClass("gameData", old);
  engine::LogCapture log;
  engine::SceneManager::LoadSceneNow("NoManagerScene");
  engine::Engine::Step(savetest::kStep);
  engine::Engine::Step(savetest::kStep);
  EXPECT_TRUE(log.ContainsError("FirstSkillHave: the record is not loaded; no repair"));
  EXPECT_EQ(stream.stores, 0);
  ClassRead<GameData> stored = PlayerPrefsPro2::GetClass<GameData>("gameData");
  ASSERT_TRUE(stored.ok) << stored.error;
  // A store at this point would put an unloaded record over the player's save, so the saved one
  // must come back unchanged.
  EXPECT_EQ(stored.value, old);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "OtherScene") << "the chain still goes on";
}

}  // namespace
