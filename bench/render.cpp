// What drawing a crowded battle costs: the largest wave of stage 150 in its arena against the
// empty arena, in one run, on whatever OpenGL the display offers (Mesa's software one under
// Xvfb). Prints "render/frame R" (wave frame time over empty frame time) and the draw calls
// of the wave frame, then the same for the wave under a storm of effects (every hit kind,
// skill and shot at once, held a little way into their lives).
#include <epoxy/gl.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/common/GameSession.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PointLight.h"
#include "frontend/SpriteAtlas.h"
#include "frontend/Window.h"
#include "scenes/templates_battle.h"

namespace {

constexpr int kStage = 150;
constexpr int kFrames = 120;

// The kinds of the wave with the most fighters in the stage's row: seven slots and a boss
// per wave (boss kinds are negative here).
std::vector<int> LargestWave(const std::string& dataFolder) {
  // A file that cannot be opened ends the loop at once and the returned wave is empty, so no
  // fighters are added later.
  std::ifstream in(std::filesystem::path(dataFolder) / "Stage.csv");
  std::string line;
  std::vector<int> best;
  while (std::getline(in, line)) {
    std::vector<int> f;
    size_t start = 0;
    // The bound includes line.size(), so a row ending in a comma still yields its last, empty
    // cell.
    while (start <= line.size()) {
      const size_t comma = line.find(',', start);
      const std::string cell = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      // atoi turns empty or non-numeric text into 0, so a heading row cannot match the stage and a
      // blank slot counts as no fighter.
      f.push_back(std::atoi(cell.c_str()));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    // 44 cells is the least the loops below can index: four leading cells and five waves of eight,
    // the last at 4 + 4 * 8 + 7 = 43.
    if (f.size() < 44 || f[0] != kStage) continue;
    for (int w = 0; w < 5; ++w) {
      std::vector<int> wave;
      for (int m = 0; m < 7; ++m)
        if (int k = f[4 + w * 8 + m]; k > 0) wave.push_back(k);
      // The sign carries the type to main: boss 3 is stored as -3 and turned back before its
      // template is looked up.
      if (int boss = f[4 + w * 8 + 7]; boss > 0) wave.push_back(-boss);
      // Only a strictly larger wave replaces the best, so on a tie the earlier one stays.
      if (wave.size() > best.size()) best = wave;
    }
  }
  return best;
}

bool IsFighter(std::string_view name) {
  // Searching backwards from position 0 can match only at the start, so a name with "Enemy_"
  // further in does not count.
  return name.rfind("Enemy_", 0) == 0 || name.rfind("Boss_", 0) == 0;
}

double TimeFrames(frontend::Window& window) {
  for (int i = 0; i < 10; ++i) window.RenderFrame();  // shaders, meshes and glyphs settle
  // Drains the warm-up frames' queued work, which would otherwise be charged to the first timed
  // frame.
  glFinish();
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) {
    window.RenderFrame();
    // GL calls may return before the drawing is done; waiting here makes the clock cover the
    // drawing as well as its submission.
    glFinish();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / kFrames;
}

}  // namespace

int main() {
  // An unset or empty DISPLAY is a skip, not a failure, hence exit code 0.
  if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) {
    std::printf("render: no display (run under xvfb-run); skipped\n");
    return 0;
  }
  engine::Debug::SetEchoToStderr(false);
  // The process id keeps runs going on at the same time out of each other's save folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("korv-bench-render-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  int code = 0;
  {
    // The inner block destroys the window and then the session before the folder is removed below.
    korv::GameSession session(dir.string(), nullptr, korv::GameSession::Mode::Window);
    if (!session.Boot() || !session.RunUntilScene("3_Lobby", 30.0)) {
      std::fprintf(stderr, "render: the game did not reach the lobby\n");
      return 1;
    }
    // Mode and stage are stored before the loading scene starts, so they are in place for whatever
    // reads them there.
    engine::PlayerPrefs::SetInt("MODE", 0);
    engine::PlayerPrefs::SetInt("STAGE", kStage);
    engine::SceneManager::LoadScene("8_Loading_togame");
    if (!session.RunUntilScene("7_Game_15", 30.0)) {
      std::fprintf(stderr, "render: stage %d's battle did not load\n", kStage);
      return 1;
    }
    session.Run(1.0);

    frontend::Window window;
    if (!window.Open("bench", 1280, 720)) {
      std::fprintf(stderr, "render: no OpenGL 3.3 window\n");
      return 1;
    }
    // The empty arena: every fighter the wave director has placed steps aside.
    for (engine::GameObject* go : engine::AllGameObjects())
      if (!go->transform().parent() && IsFighter(go->name())) go->SetActive(false);
    // The baseline has to be taken before anything is instantiated; the hidden fighters stay
    // inactive, so the later figures do not include them.
    const double empty = TimeFrames(window);
    const int emptyCalls = window.lastSceneDrawCalls();

    const std::vector<int> wave = LargestWave(frontend::SpriteAtlas::DefaultDataFolder());
    for (size_t i = 0; i < wave.size(); ++i) {
      const int k = wave[i];
      engine::GameObject* go = engine::Instantiate(k > 0 ? battle_templates::Enemy(k) : battle_templates::Boss(-k));
      // A template that yields no object is skipped and its place in the grid stays empty.
      if (!go) continue;
      // Four columns centred on x = 0, with rows 2.5 apart from z = 3. Fighter 5 is in column 1,
      // row 1: x = -1.25, z = 5.5.
      const float x = static_cast<float>(static_cast<int>(i % 4)) * 2.5f - 3.75f;
      const float z = 3.0f + static_cast<float>(i / 4) * 2.5f;
      go->transform().localPosition = {x, 0.0f, z};
    }
    const double full = TimeFrames(window);
    const int calls = window.lastSceneDrawCalls();
    std::printf("render/frame %.3f\n", empty > 0.0 ? full / empty : 0.0);
    std::printf("render/draw_calls %d (wave of %zu fighters; empty arena %d; whole frame %d)\n", calls, wave.size(),
                emptyCalls, window.lastDrawCalls());
    std::printf("render/empty_ms %.3f render/wave_ms %.3f\n", empty * 1000.0, full * 1000.0);
    if (const char* shot = std::getenv("KORV_BENCH_SHOT"); shot && *shot) window.SaveScreenshot(shot);
    // Only draw calls decide the exit code: 49 passes, 50 fails, and the timings are just printed.
    if (calls >= 50) code = 1;

    // The wave stays in place, so the storm's figures are for fighters and effects together.
    std::vector<std::string> storm;
    for (int k = 0; k < battle_templates::kSlashKinds; ++k) storm.push_back(battle_templates::HitEffect(k));
    for (int id = 0; id < battle_templates::kSkills; ++id) storm.push_back(battle_templates::SkillObject(id));
    for (const char* shot : {"EnemyHit_Shot", "EnemyHit_Boss_Shot", "EnemyHit_Shot", "EnemyHit_Boss_Shot"})
      storm.emplace_back(shot);
    storm.emplace_back(battle_templates::kUlt);
    for (size_t i = 0; i < storm.size(); ++i) {
      engine::GameObject* go = engine::Instantiate(storm[i]);
      if (!go) continue;
      // Six columns from x = -5 to 5, with rows 1.6 apart. Effect 8 is in column 2, row 1: x = -1,
      // z = 2.6.
      const float x = static_cast<float>(static_cast<int>(i % 6)) * 2.0f - 5.0f;
      const float z = 1.0f + static_cast<float>(i / 6) * 1.6f;
      go->transform().localPosition = {x, 0.8f, z};
      for (engine::Component* c : go->GetComponents<engine::Component>()) {
        // Moving the start 0.1 before the current game time gives emitters and lights an age at
        // once, without running the session further.
        if (auto* e = dynamic_cast<engine::ParticleEmitter*>(c)) e->startTime = engine::Time::time - 0.1;
        else if (auto* l = dynamic_cast<engine::PointLight*>(c)) l->startTime = engine::Time::time - 0.1;
      }
    }
    const double stormed = TimeFrames(window);
    const int stormCalls = window.lastSceneDrawCalls();
    std::printf("render/effects_frame %.3f (wave and %zu effects over empty arena)\n",
                empty > 0.0 ? stormed / empty : 0.0, storm.size());
    std::printf("render/effects_draw_calls %d render/effects_ms %.3f\n", stormCalls, stormed * 1000.0);
    if (const char* shot = std::getenv("KORV_BENCH_STORM_SHOT"); shot && *shot) window.SaveScreenshot(shot);
    // Either check can set the failure code and neither clears it, so a wave over the limit still
    // fails here.
    if (stormCalls >= 50) code = 1;
    window.Close();
    session.Quit();
  }
  std::error_code ec;
  // The error_code overload does not throw, so a failed clean-up cannot change the result.
  std::filesystem::remove_all(dir, ec);
  return code;
}
