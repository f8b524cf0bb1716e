// The cost of one simulated 1/60 s frame of the largest wave of stage 150 with auto-play on,
// the whole game running headless. Prints "battle/frame R", R being that cost over 16.7 ms.
// Then a strong fighter plays the whole of stage 150 headless on auto-play, from its load to
// the clear commit, and prints "battle/speed S": game seconds played per wall-clock second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/common/GameSession.h"
#include "app/common/Script.h"
#include "battle/GameScript.h"
#include "battle/InGame_MapManager.h"
#include "battle/Status.h"
#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"

namespace {

double g_meanNs = 0.0;

struct Battle {
  std::filesystem::path dir;
  std::unique_ptr<korv::GameSession> session;

  Battle() {
    dir = std::filesystem::temp_directory_path() / ("korv-bench-battle-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::Debug::SetEchoToStderr(false);
    session = std::make_unique<korv::GameSession>(dir.string());
    session->Boot();
    session->RunUntilScene(scene_names::kLobby, 30.0);
    korv::RunScript(*session, "seed 5\npref AUTOPLAY 1\npref MODE 0\npref STAGE 150\npref DIFFICULT 0\n"
                              "load 8_Loading_togame\n");
    session->RunUntilScene(scene_names::kBattleNormal[14], 10.0);
    session->Run(5.5);  // the first wave is out
    // Put out the stage's largest wave beside it, and keep the player standing so the
    // fight goes on for the whole measurement.
    InGame_MapManager* map = InGame_MapManager::instance.get();
    if (map) {
      const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
      int largest = 0, most = -1;
      for (int w = 0; w < std::max(1, map->MaxWave); ++w) {
        const int n = rules.Get_Map_Csv_Enemy_Numbers(0, 150, w) + (rules.Get_Map_Csv_Boss_Index(0, 150, w) > 0);
        if (n > most) most = n, largest = w;
      }
      map->GenerateEnemy(150, largest);
    }
    KeepPlayerUp();
  }
  ~Battle() {
    session.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static void KeepPlayerUp() {
    GameScript* run = GameScript::instance.get();
    Status* s = run ? run->Player_Status.get() : nullptr;
    if (s) s->health = s->maxHealth = 1000000000;
  }
};

std::unique_ptr<Battle> g_battle;  // made by the first run, gone before the speed run

void BM_BattleFrame(benchmark::State& state) {
  if (!g_battle) g_battle = std::make_unique<Battle>();
  Battle& battle = *g_battle;
  for (auto _ : state) battle.session->Step();
  Battle::KeepPlayerUp();
  state.counters["enemies"] = static_cast<double>(engine::FindGameObjectsWithTag("Enemy").size());
}
BENCHMARK(BM_BattleFrame)->Iterations(1200);

class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.benchmark_name().find("BM_BattleFrame") != std::string::npos && r.iterations > 0) {
        g_meanNs = r.GetAdjustedRealTime();  // ns per iteration
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

// A strong fighter: the best weapon of the tables, levelled, every armour slot and ability
// raised and the player at level 50, so stage 150 is won on auto-play as a player near the
// end of the game would win it.
void MakeStrong(GameData& d) {
  const DataTableManager& t = DataBaseScript::Tables();
  int best = 0, bestStars = -1, bestDamage = -1;
  for (const auto& [id, w] : t.refWeapon) {
    if (w.ITEM_RARITY > bestStars || (w.ITEM_RARITY == bestStars && w.ITEM_DAMAGE > bestDamage))
      best = id, bestStars = w.ITEM_RARITY, bestDamage = w.ITEM_DAMAGE;
  }
  if (best > 0 && !d.WeaponHave.empty()) d.WeaponHave[0] = best;
  if (!d.WeaponLv.empty()) d.WeaponLv[0] = 60;
  d.playerLevel = 50;
  for (int& lv : d.ArmorLv) lv = 200;
  for (int& lv : d.UpgradeLv) lv = 50;
  for (int& lv : d.Upgrade_Ability_Lv) lv = 50;
  for (std::size_t i = 0; i < d.SkillEquip.size(); ++i) d.SkillEquip[i] = static_cast<int>(i) + 1;
}

// Stage 150, auto-played headless by a strong fighter from its load to the clear (or 900 game
// seconds): waves, skills, effects, damage numbers, loot and the clear commit. Returns game
// seconds per wall-clock second.
double PlayStage150(int attempt) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("korv-bench-speed-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(attempt));
  std::filesystem::remove_all(dir);
  double speed = 0.0;
  {
    korv::GameSession session(dir.string());
    session.Boot();
    session.RunUntilScene(scene_names::kLobby, 30.0);
    if (DataManager* dm = DataManager::Instance()) {
      MakeStrong(dm->gameData);
      dm->SaveData();
    }
    korv::RunScript(session, "seed 7\npref AUTOPLAY 1\npref AUTOSKILL 1\npref MODE 0\npref STAGE 150\n"
                             "pref DIFFICULT 0\nload 8_Loading_togame\n");
    const double start = session.Time();
    const auto wall0 = std::chrono::steady_clock::now();
    int state = -1;
    while (session.Time() - start < 900.0) {
      session.Step();
      GameScript* run = GameScript::instance.get();
      state = run ? run->GameState : -1;
      if ((state == game_state::kClear && run->clearCommitted) || state == game_state::kOver) break;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    const double played = session.Time() - start;
    std::printf("battle/stage150 %.1f game s in %.4f wall s, %s\n", played, wall,
                state == game_state::kClear ? "cleared" : state == game_state::kOver ? "lost" : "unfinished");
    speed = wall > 0.0 ? played / wall : 0.0;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return speed;
}

// The best of three plays, as other programs on the machine only ever slow one down.
void MeasureSpeed() {
  double best = 0.0;
  for (int i = 0; i < 3; ++i) best = std::max(best, PlayStage150(i));
  std::printf("battle/speed %.0f\n", best);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  g_battle.reset();
  std::printf("battle/frame %.4f\n", g_meanNs / 16.7e6);
  MeasureSpeed();
  return 0;
}
