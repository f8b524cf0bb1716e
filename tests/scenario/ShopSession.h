#pragma once
// A game session on the shop: records set up from a new game, the shop opened on a section
// and page, clicks by path, and what a refusal must leave behind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>

#include "ScenarioSession.h"
#include "core/DataManager.h"
#include "core/DataStream_PFB.h"
#include "core/GameDataJson.h"
#include "core/SceneNames.h"
#include "core/State_Main.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UI.h"
#include "engine/ui/UILabel.h"
#include "rules/DataBaseScript.h"

namespace scenario {

class ShopSessionTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 30.0));
    // The lobby's first frames write the day's check-in; the base record follows them.
    session->Run(0.5);
    newGame_ = Record();
  }

  static GameData& Record() { return DataManager::Instance()->gameData; }
  // The record as JSON, without the clocks that move with every frame (play time, the
  // 7-day and mine counters, the countdowns), so two records taken frames apart compare.
  static std::string Json(const GameData& record) {
    GameData d = record;
    d.Delay_Stream_7Day = d.Delay_Stream_Mine = d.Infor_Play_Time = 0;
    std::fill(d.Ticket_Time.begin(), d.Ticket_Time.end(), 0.0f);
    std::fill(d.Stream_Time.begin(), d.Stream_Time.end(), 0.0f);
    return GameDataToJson(d);
  }
  // What the store holds now (read back into the live record).
  static GameData Stored() {
    DataManager::Instance()->LoadData();
    return Record();
  }
  // The top-level members in which two records' JSON differ, for failure messages.
  static std::string Differences(const GameData& a, const GameData& b) {
    const auto ja = nlohmann::json::parse(Json(a)), jb = nlohmann::json::parse(Json(b));
    std::string out;
    for (auto it = ja.begin(); it != ja.end(); ++it)
      if (!jb.contains(it.key()) || jb[it.key()] != it.value()) out += it.key() + " ";
    return out;
  }
  // Every bag slot below n holds weapon 1, the rest are empty.
  static void FillBag(GameData& d, int n) {
    for (int i = 0; i < 100; ++i) d.WeaponHave[i] = i < n ? 1 : 0;
  }

  // A new game changed by setup, stored, with every countdown ready and no popup open.
  void Fresh(const std::function<void(GameData&)>& setup) {
    Record() = newGame_;
    setup(Record());
    if (DataStream_PFB* s = DataStream_PFB::instance.get()) {
      s->Stream_Time.fill(0.0f);
      s->Stream_On.fill(true);
    }
    State_Main::instance->UI_ACTIVE = true;
    DataManager::Instance()->SaveData();
  }

  // Opens the shop on a section with the draw-shop page and the gem-shop page given.
  void OpenShop(int section, int drawPage, int gemPage = 0) {
    State_Main::instance->UI_ACTIVE = true;
    ASSERT_EQ(Run("pref SHOP_ALL " + std::to_string(section) + "\npref UPGRADE " + std::to_string(drawPage) +
                  "\npref SHOP " + std::to_string(gemPage) + "\nload 4_Shop\n"),
              0)
        << LastFailure();
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->Step();
  }
  void Click(const std::string& path) { ASSERT_EQ(Run("click " + path + "\n"), 0) << LastFailure(); }

  static engine::GameObject* Find(const std::string& path) { return engine::UI::FindByPath(path); }
  static bool Exists(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
  }
  // Some label on screen reads text (a toast, a popup line).
  static bool ShowsText(const std::string& text) {
    for (engine::UILabel* l : engine::FindObjectsOfType<engine::UILabel>())
      if (l->text() == text) return true;
    return false;
  }

  // The click is refused: the record in memory and in the store byte-identical, the toast of
  // textId (when given) on screen and errorSounds refusal sounds played.
  void ExpectRefused(const std::string& path, int textId, int errorSounds, const char* errorClip = "ui_error") {
    const std::string memory = Json(Record());
    const std::string stored = Json(Stored());
    const int errors = engine::Audio::PlayedCount(errorClip);
    Click(path);
    // Compared as flags: the texts run to hundreds of kilobytes.
    EXPECT_TRUE(Json(Record()) == memory) << path << ": the record changed";
    EXPECT_TRUE(Json(Stored()) == stored) << path << ": the stored record changed";
    if (textId > 0) {
      EXPECT_TRUE(ShowsText(DataBaseScript::Text(textId))) << "toast " << textId;
    }
    EXPECT_EQ(engine::Audio::PlayedCount(errorClip) - errors, errorSounds) << path;
  }

  GameData newGame_;
};

}  // namespace scenario
