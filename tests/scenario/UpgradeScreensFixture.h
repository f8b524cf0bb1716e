#pragma once
// The skill, book, ability and upgrade screens on the real game: a record set up by the test
// and stored, the screen loaded and clicked by script, then the live and stored record, the
// sounds and the toast checked; prices are compared with korvalune-rules on the same record.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScenarioSession.h"
#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/GameDataJson.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UI.h"
#include "engine/ui/UILabel.h"
#include "support/Shell.h"

namespace scenario {

class UpgradeScreensTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(DataManager::Instance());
    // The first frame makes the new game and loads the tables.
    ASSERT_EQ(Run("wait 0.1\n"), 0) << LastFailure();
    ASSERT_TRUE(DataManager::Instance()->RecordReady());
    D().playerLevel = 10;
    D().playerExp = 0;
  }

  GameData& D() { return DataManager::Instance()->gameData; }
  void Store() { DataManager::Instance()->SaveData(); }

  // The record as stored.
  GameData Stored() {
    DataManager* dm = DataManager::Instance();
    const GameData now = dm->gameData;
    dm->LoadData();
    GameData stored = dm->gameData;
    dm->gameData = now;
    return stored;
  }

  // Stores the record, opens the scene and lets it start.
  void Open(const std::string& scene) {
    Store();
    ASSERT_EQ(Run("load " + scene + "\nwait 0.3\nexpect scene " + scene + "\n"), 0) << LastFailure();
  }

  // Clicks path under the UI root; false when nothing clickable is there (a hidden button).
  bool Click(const std::string& path) { return Run("click \"UI Root/" + path + "\"\nwait 0.05\n") == 0; }

  std::string Label(const std::string& path) {
    engine::GameObject* go = engine::UI::FindByPath("UI Root/" + path);
    engine::UILabel* l = go ? go->GetComponent<engine::UILabel>() : nullptr;
    return l ? l->text() : "<no label " + path + ">";
  }
  bool Shown(const std::string& path) {
    engine::GameObject* go = engine::UI::FindByPath("UI Root/" + path);
    return go && go->activeInHierarchy();
  }

  // Refusal sounds heard since the last call, and the toast on screen.
  int Refusals() { return Take("ui_refused", refused_); }
  int Upgrades() { return Take("ui_done", done_); }
  std::string Toast() const {
    EffectManager* fx = EffectManager::instance.get();
    engine::GameObject* toast = fx ? fx->OB_INS_TXTUP.get() : nullptr;
    engine::UILabel* l = toast ? toast->GetComponentInChildren<engine::UILabel>(true) : nullptr;
    return l ? l->text() : "";
  }

  // korvalune-rules' answer to one query on the live record.
  std::string Rules(const std::string& query) {
    const std::filesystem::path save = dir / "rules-record.json";
    std::ofstream(save) << GameDataToJson(D());
    const korvtest::ShellResult r = korvtest::RunShell(std::string(KORV_BIN_DIR) + "/korvalune-rules --tables " +
                                                       KORV_SOURCE_DIR "/data --save " + save.string() + " " + query +
                                                       "");
    std::string out = r.out;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    // The answer is the last line; the tool's table loading reports on the lines before it.
    const std::size_t nl = out.rfind('\n');
    return nl == std::string::npos ? out : out.substr(nl + 1);
  }
  int RulesInt(const std::string& query) {
    const std::string out = Rules(query);
    int v = 0;
    const auto [end, ec] = std::from_chars(out.data(), out.data() + out.size(), v);
    EXPECT_TRUE(ec == std::errc{} && end == out.data() + out.size()) << query << " answered \"" << out << "\"";
    return v;
  }

  static constexpr const char* kNotEnough = "Not enough resources!";
  static constexpr const char* kAtMax = "Already at the maximum level!";

 private:
  int Take(const char* clip, int& seen) {
    const int now = engine::Audio::PlayedCount(clip);
    const int n = now - seen;
    seen = now;
    return n;
  }
  int refused_ = 0, done_ = 0;
};

}  // namespace scenario
