#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/common/GameSession.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Camera.h"
#include "frontend/Window.h"

namespace testsupport {

// A battle in the window with its enemies gone, the player hidden and the camera held still:
// a stage for placing figures and effects in front of a fixed eye. The folder goes with it.
struct StillArena {
  std::filesystem::path dir;
  std::unique_ptr<korv::GameSession> session;
  frontend::Window window;
  engine::Camera* cam = nullptr;

  explicit StillArena(const std::string& name)
      : dir(std::filesystem::temp_directory_path() / ("korv-" + name + "-render-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir);
  }
  ~StillArena() {
    window.Close();
    if (session) session->Quit();
    session.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // False when the battle or the window could not be had. Normal mode's `stage`, fought in
  // its arena `arena`.
  bool Open(const char* title, double settle, int stage = 1, int arena = 0) {
    session = std::make_unique<korv::GameSession>(dir.string(), nullptr, korv::GameSession::Mode::Window);
    if (!session->Boot() || !session->RunUntilScene("3_Lobby", 60.0)) return false;
    engine::PlayerPrefs::SetInt("MODE", 0);
    engine::PlayerPrefs::SetInt("STAGE", stage);
    const std::string scene(scene_names::kBattleNormal[static_cast<size_t>(arena)]);
    engine::SceneManager::LoadScene(scene);
    if (!session->RunUntilScene(scene, 30.0)) return false;
    session->Run(settle);
    if (!window.Open(title, 1280, 720)) return false;
    for (engine::GameObject* go : engine::AllGameObjects()) {
      if (go->transform().parent()) continue;
      if (go->CompareTag("Enemy")) go->SetActive(false);
      if (go->CompareTag("Player"))
        for (engine::MeshRenderer* r : go->GetComponentsInChildren<engine::MeshRenderer>()) r->visible = false;
    }
    cam = engine::Camera::main();
    if (!cam) return false;
    for (engine::Component* c : cam->gameObject()->GetComponents<engine::Component>())
      if (c != cam) c->SetEnabled(false);  // the follow and shake stay still
    return true;
  }
};

}  // namespace testsupport
