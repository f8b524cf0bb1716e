// The table manager placed in a scene: it publishes itself when it wakes, loads the tables
// when it starts and marks them ready in the run state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rules/DataTableManager.h"
#include "support/EngineGuards.h"

namespace {

class TableManagerScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    engine::PlayerPrefs::DeleteKey("Language");
    // Both scenes build nothing, so whatever a test finds in them was placed by the fixture.
    engine::SceneManager::Register("TablesScene", [] {});
    engine::SceneManager::Register("LaterScene", [] {});
    engine::SceneManager::LoadSceneNow("TablesScene");
    root = engine::GameObject::Create("Main");
    state = root->AddComponent<State_Main>();
    // Place hangs the manager under this root, so keeping the root alive is what carries the
    // manager into LaterScene.
    engine::DontDestroyOnLoad(root);
  }
  // The component wakes inside AddComponent, so the manager is published before the folder is set.
  // That order works because the folder is read at start, in the first Step after this call.
  DataTableManager* Place(const std::string& folder) {
    auto* m = engine::GameObject::Create("DataTableManager", root)->AddComponent<DataTableManager>();
    m->TablesFolder = folder;
    return m;
  }
  korvtest::EngineGuard engineGuard;
  engine::GameObject* root = nullptr;
  State_Main* state = nullptr;
};

TEST_F(TableManagerScene, LoadsTheShippedTablesWhenItStartsAndServesLaterScenes) {
  DataTableManager* m = Place("");
  EXPECT_EQ(DataTableManager::Instance(), m) << "published when it wakes";
  EXPECT_TRUE(m->refLanguage.empty());
  EXPECT_FALSE(state->ON_DataTableManager);
  engine::LogCapture log;
  // Up to here the manager has woken but not started, hence the empty table and the false flag
  // above. One frame runs the start.
  engine::Engine::Step(1.0f / 60.0f);
  EXPECT_TRUE(state->ON_DataTableManager);
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_FALSE(m->refLanguage.empty());
  EXPECT_FALSE(m->refWeapon.empty());
  EXPECT_FALSE(m->refStage.empty());

  engine::SceneManager::LoadScene("LaterScene");
  engine::Engine::Step(1.0f / 60.0f);
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "LaterScene");
  EXPECT_EQ(DataTableManager::Instance(), m);
  // The id comes from the loaded table itself, so the check does not depend on which ids ship.
  EXPECT_FALSE(DataTableManager::Instance()->GetLanguageData(m->refLanguage.begin()->first).empty());

  engine::Destroy(m->gameObject());
  EXPECT_EQ(DataTableManager::Instance(), nullptr) << "a destroyed manager reads as none at once";
}

TEST_F(TableManagerScene, AFolderWithoutTablesIsLoggedAndLookupsStaySafe) {
  // The process id in the name keeps test runs side by side from sharing, or deleting, one folder.
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / ("korv-no-tables-" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  DataTableManager* m = Place(empty.string());
  engine::LogCapture log;
  engine::Engine::Step(1.0f / 60.0f);
  EXPECT_TRUE(log.ContainsError("Weapon.csv"));
  // The flag says that loading was attempted, not that rows exist: it is set here although the
  // folder is empty.
  EXPECT_TRUE(state->ON_DataTableManager);
  EXPECT_EQ(m->GetLanguageData(2), "");
  std::filesystem::remove_all(empty);
}

}  // namespace
