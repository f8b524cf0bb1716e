// The cloud saved game through the lobby's buttons on the real game: a save and a load
// round trip, the service's delay counted in game time, the errors that must leave the
// local record alone, and the sign-in that later starts repeat.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ServicesSession.h"
#include "core/PlayerPrefsPro2.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UI.h"
#include "engine/ui/UILabel.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

// The panel's save or load button (which opens the saved game), a wait, then the confirmation.
std::string Transfer(bool save, double waitOpen = 0.1) {
  return std::string("click \"UI Root/UI_NORMAL/SIDE/BTN_GPC\"\nclick \"UI Root/UI_GPC/") +
         (save ? "BTN_SAVE" : "BTN_LOAD") + "\"\nwait " + std::to_string(waitOpen) + "\nclick \"UI Root/" +
         (save ? "UI_R_SAVE" : "UI_R_LOAD") + "/BTN_YES\"\n";
}

class CloudSaveTest : public ServicesSession {
 protected:
  fs::path SavedGameFile() const { return dir / "game_services" / "saved" / "My_Saved_Game.sav"; }
  void SetGold(int gold) {
    Record().gold = gold;
    DataManager::Instance()->SaveData();
  }
};

TEST_F(CloudSaveTest, SaveThenLoadBringsTheCloudCopyBackAfterTheServiceDelay) {
  Boot(R"({"game_services_delay_ms": 1500})");
  ReachLobby();
  SignIn(1.6);
  ASSERT_FALSE(engine::PlayerPrefs::HasKey("Auto_Login") && engine::PlayerPrefs::GetInt("Auto_Login") != 0);
  SetGold(4321);
  // The panel's save button opens the saved game; the answer takes the service's delay.
  ASSERT_EQ(Run(Transfer(true, 1.6)), 0) << LastFailure();
  EXPECT_TRUE(engine::UI::FindByPath("UI Root/UI_Loading")->activeInHierarchy()) << "busy while the upload runs";
  EXPECT_FALSE(Shows("Data Save(Complete)"));
  ASSERT_EQ(Run("wait 1.6\n"), 0);
  EXPECT_TRUE(Shows("Data Save(Complete)"));
  EXPECT_FALSE(engine::UI::FindByPath("UI Root/UI_Loading")->activeInHierarchy());
  ASSERT_TRUE(fs::exists(SavedGameFile()));
  auto* savedTime = engine::UI::FindByPath("UI Root/UI_GPC/Label_SavedTime");
  ASSERT_NE(savedTime, nullptr);
  EXPECT_EQ(savedTime->GetComponent<engine::UILabel>()->text().rfind("[20", 0), 0u);

  SetGold(7);
  const int loadsBefore = Record().Infor_Cloud_Load_Total_Numb;
  ASSERT_EQ(Run(Transfer(false, 1.6) + "wait 1.6\n"), 0) << LastFailure();
  ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 5.0));
  EXPECT_EQ(Record().gold, 4321);
  EXPECT_EQ(Record().Infor_Cloud_Load_Total_Numb, loadsBefore + 1);
  DataManager::Instance()->LoadData();
  EXPECT_EQ(Record().gold, 4321) << "the restored record is the stored one";
  EXPECT_TRUE(session->Logged("Saved game opened successfully!"));
  EXPECT_TRUE(session->Logged("The data of saved game 'My_Saved_Game' was updated successfully."));
}

TEST_F(CloudSaveTest, AnAutomaticUploadIsSilentAndCarriesItsOwnKind) {
  Boot();
  ReachLobby();
  SignIn();
  // A manual upload in flight, then an automatic one that rewrites "SAVE_INT": the manual
  // one still answers, the automatic one does not.
  ASSERT_EQ(Run(Transfer(true)), 0) << LastFailure();
  DataManager::Instance()->SaveData_Cloud_Auto();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVE_INT"), 1);
  ASSERT_EQ(Run("wait 0.2\n"), 0);
  EXPECT_TRUE(Shows("Data Save(Complete)"));
  EXPECT_FALSE(Shows("Save_Error"));
}

TEST_F(CloudSaveTest, AnAnswerAfterTheLobbyHasGoneIsDropped) {
  Boot(R"({"game_services_delay_ms": 1000})");
  ReachLobby();
  SignIn(1.1);
  ASSERT_EQ(Run(Transfer(true, 1.1)), 0) << LastFailure();
  ASSERT_EQ(Run("load 10_Mine\nwait 1.5\n"), 0);
  EXPECT_TRUE(session->Logged("was updated successfully")) << "the upload itself went through";
  EXPECT_FALSE(Shows("Data Save(Complete)")) << "no lobby to answer";
  ASSERT_EQ(Run(std::string("load 3_Lobby\nwait 0.2\n") + Transfer(false, 0.1) + "load 10_Mine\nwait 1.5\n"), 0)
      << LastFailure();
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "10_Mine") << "a late download reloads no lobby";
}

// Each row starts a fresh game; a failed or refused download leaves the record as it was.
TEST_F(CloudSaveTest, FailedAndRefusedTransfersShowAnErrorAndKeepTheRecord) {
  struct Row {
    const char* what;
    const char* settings;
    const char* storedGame;  // nullptr: none; else written as the stored saved game
    std::size_t hugeBytes;   // a stored game of this many bytes instead
    bool save;
    const char* toast;
  };
  const Row rows[] = {
      {"write fails", R"({"game_services_fail": "write"})", nullptr, 0, true, "Save_Error"},
      {"read fails", R"({"game_services_fail": "read"})", nullptr, 0, false, "No_Data_Error"},
      {"nothing saved yet", "{}", nullptr, 0, false, "Load_Error"},
      {"empty saved game", "{}", "modified 638000000000000000\n", 0, false, "Load_Error"},
      {"not a record", "{}", "modified 638000000000000000\nnot a save at all", 0, false, "Load_Error"},
      {"over 8 MiB", "{}", nullptr, 8u * 1024u * 1024u + 16u, false, "No_Data_Error"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Boot(r.settings);
    ReachLobby();
    SignIn();
    const fs::path file = SavedGameFile();
    fs::create_directories(file.parent_path());
    if (r.storedGame) std::ofstream(file, std::ios::binary) << r.storedGame;
    if (r.hugeBytes) {
      std::ofstream out(file, std::ios::binary);
      out << "modified 638000000000000000\n" << std::string(r.hugeBytes, 'A');
    }
    SetGold(555);
    ASSERT_EQ(Run(Transfer(r.save) + "wait 0.2\n"), 0)
        << LastFailure();
    EXPECT_TRUE(Shows(r.toast));
    EXPECT_FALSE(Shows("Data Load(Complete)"));
    EXPECT_FALSE(Shows("Data Save(Complete)"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), scene_names::kLobby);
    EXPECT_EQ(Record().gold, 555);
    EXPECT_EQ(Record().Infor_Cloud_Load_Total_Numb, 0);
  }
}

TEST_F(CloudSaveTest, ASignInFromTheLobbyRepeatsAtLaterStartsOnly) {
  Boot();
  ReachLobby();
  EXPECT_FALSE(GameServices().IsLogined()) << "no sign-in before the player asks";
  SignIn();
  EXPECT_TRUE(engine::UI::FindByPath("UI Root/UI_GPC/BTN_LOGINED")->activeSelf());
  ASSERT_EQ(Run("load 3_Lobby\nwait 0.1\n"), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Auto_Login"), 1);
  const fs::path folder = dir;

  Boot("{}", folder);
  ReachLobby();
  EXPECT_TRUE(GameServices().IsLogined()) << "the next start signs in by itself";
  EXPECT_FALSE(GameServices().CheckGPC_Name().empty());

  Boot(R"({"game_services_fail": "signin"})", folder);
  ReachLobby();
  EXPECT_FALSE(GameServices().IsLogined());
  EXPECT_TRUE(session->Logged("Game services: sign-in failed"));
}

}  // namespace
}  // namespace scenario
