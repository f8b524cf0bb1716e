// The cost of one simulated 1/60 s frame of the largest wave of stage 150 with auto-play on,
// the whole game running headless. Prints "battle/frame R", R being that cost over 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "core/SceneNames.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "rules/DataBaseScript.h"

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

void BM_BattleFrame(benchmark::State& state) {
  static Battle battle;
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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("battle/frame %.4f\n", g_meanNs / 16.7e6);
  return 0;
}
