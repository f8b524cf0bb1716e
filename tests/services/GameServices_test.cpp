// The local game services and their bridge: names that would leave the folder are refused,
// answers wait the configured game time, each upload answers by its own kind, answers that
// come after the bridge is gone are dropped, and the stored files are whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/Settings.h"
#include "services/GPC_SaveLoad.h"
#include "services/LocalGameServices.h"
#include "services/SocialManager.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the bridge and its local package on a folder inside the test's own directory, then the
// social layer on top of them. Answers arrive only while frames are stepped, so the tests follow
// one order: set the package, sign in, step, open the saved game, step, and only then save or
// load. Results are read from the callbacks, from the package's stored values and from the files
// on disk. A bridge is replaced by destroying its object and stepping a frame.
class GameServicesTest : public korvtest::GameFixture {
 protected:
  void TearDown() override { engine::Settings::ClearOverrides(); }

  // A bridge on its own object with a package on folder "gs" of the test folder.
  GPC_SaveLoad* PlaceBridge(LocalGameServices::Config config = {}) {
    if (config.folder.empty()) config.folder = (dir.path() / "gs").string();
    auto* gpc = engine::GameObject::Create("GPC")->AddComponent<GPC_SaveLoad>();
    gpc->SetPackage(std::make_unique<LocalGameServices>(config));
    return gpc;
  }
  // Signed in with the saved game open.
  GPC_SaveLoad* OpenBridge(LocalGameServices::Config config = {}) {
    // Enough frames for the delay plus two to spare: 0.5 s gives 32. It is worked out before the
    // config is moved away on the next line.
    const int frames = static_cast<int>(config.delaySeconds * 60.0) + 2;
    GPC_SaveLoad* gpc = PlaceBridge(std::move(config));
    gpc->Init();
    Step(frames);
    gpc->OpenSavedGame_Auto();
    Step(frames);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return the bridge.
    EXPECT_TRUE(gpc->Check_Bool_Opend());
    return gpc;
  }
  static std::vector<std::string> FilesUnder(const fs::path& p) {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code, a folder that was never created gives an empty list and not an
    // exception, which the tests that expect no files rely on.
    for (const auto& e : fs::recursive_directory_iterator(p, ec))
      if (e.is_regular_file()) out.push_back(fs::relative(e.path(), p).string());
    return out;
  }
};

TEST_F(GameServicesTest, NamesThatWouldLeaveTheFolderAreRefused) {
  for (const char* bad : {"", "a/b", "a\\b", "..", "x..y", "../My_Saved_Game"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(LocalGameServices::NameAllowed(bad));
    GPC_SaveLoad* gpc = PlaceBridge();
    gpc->String_Name = bad;
    gpc->Init();
    Step();
    gpc->OpenSavedGame_Auto();
    Step();
    EXPECT_FALSE(gpc->Check_Bool_Opend());
    gpc->ReportScore(bad, 5);
    gpc->UnlockAchievement(bad);
    engine::Destroy(gpc->gameObject());
    Step();
  }
  EXPECT_TRUE(FilesUnder(dir.path() / "gs").empty());
  // Where "../My_Saved_Game" would have landed if it were joined to the "gs" folder, which the
  // listing above does not cover.
  EXPECT_FALSE(fs::exists(dir.path() / "My_Saved_Game.sav"));
  EXPECT_TRUE(LocalGameServices::NameAllowed("My_Saved_Game"));

  // A configured folder that climbs out of the data folder is not used; the default name under the
  // data folder takes its place.
  engine::Settings::SetOverride("game_services_dir", "../elsewhere");
  EXPECT_EQ(LocalGameServices::FromSettings(dir.str()).folder, (dir.path() / "game_services").string());
}

TEST_F(GameServicesTest, AnswersWaitTheConfiguredGameTime) {
  LocalGameServices::Config config;
  config.delaySeconds = 1.0;
  GPC_SaveLoad* gpc = PlaceBridge(config);
  gpc->Init();
  // 30 frames are half of the one-second delay, so no sign-in may show yet; 32 more make 62, just
  // past it.
  Step(30);
  EXPECT_FALSE(gpc->IsLogined());
  Step(32);
  EXPECT_TRUE(gpc->IsLogined());
}

// A manual upload calls back exactly once, with false when it fails or has no open saved game,
// while an automatic one never calls back. Comparing whole lists catches a missing answer as well
// as a doubled one.
TEST_F(GameServicesTest, EachUploadAnswersByItsOwnKind) {
  struct Row {
    const char* what;
    bool writeFails, open;
    IGameServices::Upload kind;
    std::vector<bool> heard;
  };
  using U = IGameServices::Upload;
  const Row rows[] = {
      {"manual, written", false, true, U::Manual, {true}},
      {"manual, the service fails", true, true, U::Manual, {false}},
      {"manual, saved game not open: dropped", false, false, U::Manual, {false}},
      {"automatic, written", false, true, U::Automatic, {}},
      {"automatic, the service fails", true, true, U::Automatic, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    LocalGameServices::Config config;
    // Only writing fails, so signing in and opening still succeed and the row reaches the upload
    // itself.
    if (r.writeFails) config.fail = {"write"};
    GPC_SaveLoad* gpc = r.open ? OpenBridge(config) : PlaceBridge(config);
    std::vector<bool> heard;
    gpc->Save_Cloud({'a', 'b'}, r.kind, [&](bool ok) { heard.push_back(ok); });
    Step(3);
    EXPECT_EQ(heard, r.heard);
    // The callback holds a reference to this row's list, so the bridge has to be gone before the
    // list is.
    engine::Destroy(gpc->gameObject());
    Step();
  }
}

TEST_F(GameServicesTest, AnAnswerAfterTheBridgeIsGoneIsDropped) {
  LocalGameServices::Config config;
  config.delaySeconds = 0.5;
  GPC_SaveLoad* gpc = OpenBridge(config);
  int heard = 0;
  gpc->Save_Cloud({'x'}, IGameServices::Upload::Manual, [&](bool) { ++heard; });
  gpc->Load_Cloud([&](bool, std::string) { ++heard; });
  engine::Destroy(gpc->gameObject());
  // 60 frames are one second, twice the delay, so both answers would have come by now if the
  // bridge still passed them on.
  Step(60);
  EXPECT_EQ(heard, 0);
}

TEST_F(GameServicesTest, StoredFilesAreWholeAndKeepTheBest) {
  GPC_SaveLoad* gpc = OpenBridge();
  LocalGameServices* package = gpc->Package();
  // The best score is neither the first nor the last: a store that kept the latest would hold 7.
  for (std::int64_t s : {5, 3, 9, 7}) gpc->ReportScore("board", s);
  EXPECT_EQ(package->StoredScore("board"), 9);
  gpc->UnlockAchievement("first");
  gpc->UnlockAchievement("first");
  EXPECT_EQ(package->UnlockedAchievements(), std::vector<std::string>{"first"});

  std::string text;
  bool ok = false;
  gpc->Save_Cloud({'h', 'i', '\n', 0, 'x'}, IGameServices::Upload::Manual, [&](bool) {});
  // The save has to finish before the load starts, or the load could miss the new bytes.
  Step();
  gpc->Load_Cloud([&](bool k, std::string t) {
    ok = k;
    text = std::move(t);
  });
  Step();
  EXPECT_TRUE(ok);
  EXPECT_EQ(text, std::string("hi\n\0x", 5)) << "any bytes come back as written";
  // Only the length is compared, 21 characters with the brackets, since the time itself depends on
  // the clock.
  EXPECT_EQ(gpc->Get_String_Saved_Time().size(), std::string("[2027-01-04 05:00:00]").size());
  // A leftover name with ".tmp-" would mean that a write was not completed.
  for (const std::string& f : FilesUnder(dir.path() / "gs")) EXPECT_EQ(f.find(".tmp-"), std::string::npos) << f;
}

}  // namespace

namespace {

class SocialManagerTest : public GameServicesTest {
 protected:
  SocialManager* PlaceSocial(GPC_SaveLoad* gpc) {
    auto* social = gpc->gameObject()->AddComponent<SocialManager>();
    // Ten boards, so the valid slots are 0 to 9; the tests below use 5 for "power" and 9 for "dk".
    social->A_LEADER = {"s0", "s1", "s2", "s3", "s4", "power", "level", "br", "golem", "dk"};
    Step();
    return social;
  }
};

TEST_F(SocialManagerTest, TestModeLooksSignedInButCallsNothing) {
  GPC_SaveLoad* gpc = PlaceBridge();
  SocialManager* social = PlaceSocial(gpc);
  social->Test_Mode = true;
  // True because of the test mode alone: the bridge underneath is still signed out, as the check
  // after the calls shows.
  EXPECT_TRUE(GameServices().IsLogined());
  GameServices().ShowRanks();
  GameServices().ShowAchieves();
  GameServices().RankEnd(5, 100);
  GameServices().AchieveEnd(1);
  Step(3);
  EXPECT_FALSE(gpc->IsLogined()) << "no sign-in was started";
  EXPECT_TRUE(FilesUnder(dir.path() / "gs").empty());
}

TEST_F(SocialManagerTest, SlotsOutsideTheirTablesDoNothing) {
  GPC_SaveLoad* gpc = OpenBridge();
  PlaceSocial(gpc);
  // The boards end at slot 9, so 10 is the first one past them. Achievements count from 1 to 13,
  // which makes 0 and 14 the nearest misses.
  for (int slot : {-1, 10, 1000}) GameServices().RankEnd(slot, 7);
  for (int slot : {0, 14, -3}) GameServices().AchieveEnd(slot);
  EXPECT_TRUE(gpc->Package()->UnlockedAchievements().empty());
  GameServices().RankEnd(9, 12);
  GameServices().AchieveEnd(13);
  EXPECT_EQ(gpc->Package()->StoredScore("dk"), 12);
  EXPECT_EQ(gpc->Package()->UnlockedAchievements(), std::vector<std::string>{"korvalune_ach_mine"});
  // The own rank: none before a power score, rank 1 after.
  GameServices().Get_Score_Player_by_Server();
  Step(2);
  EXPECT_FALSE(GameServices().Bool_Get_Score_Rank());
  GameServices().RankEnd(5, 900);
  GameServices().Get_Score_Player_by_Server();
  Step(2);
  EXPECT_TRUE(GameServices().Bool_Get_Score_Rank());
  // rfind from position 0 can match only at the start, so this checks the colour tag and the rank
  // and leaves the rest of the text open.
  EXPECT_EQ(GameServices().Get_String_Rank_Score().rfind("[99ff00]1", 0), 0u);
}

}  // namespace
