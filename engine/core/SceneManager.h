#pragma once
// Scenes are built by name from registered builders. A load is deferred to the end
// of the frame; it destroys every object not marked persistent, then builds the new scene.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneManager {
 public:
  using Builder = std::function<void()>;  // places the scene's objects into the loading scene

  static void Register(std::string name, Builder builder);
  static bool Exists(std::string_view name);
  static std::vector<std::string> RegisteredNames();

  // Deferred to the end of the frame. An unknown or empty name is logged and ignored.
  static void LoadScene(std::string_view name);
  // Loads at once (the runner's first scene; tests).
  static void LoadSceneNow(std::string_view name);

  static const std::string& ActiveSceneName();
  static bool LoadPending();
  static const std::string& PendingSceneName();
  // Called after each completed load with the new scene's name (the runner prints it).
  static void SetLoadListener(std::function<void(const std::string&)> listener);
};

}  // namespace engine
