#pragma once
// DissolveOnClick: dissolves a dead body's look a moment after it appears.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class MeshRenderer;
}

class DissolveOnClick : public engine::Component {
 public:
  static constexpr std::string_view kRoutineWait = "WaitDesTime";

  bool StartDis = false;
  // The dissolving look: its colour stands in for the shader, the pattern for its texture.
  engine::Color dissolveShader = engine::Color::white;
  std::string dissolvePattern;
  engine::Color dissolveEmissionColor = engine::Color::white;
  float dissolveSpeed = 0.1f;
  engine::Ref<engine::GameObject> renob;
  float sliceAmount = 0.0f;

  // Shader parameters as last set (float ones; the texture offset is kept apart).
  std::map<std::string, float, std::less<>> floatParams;
  engine::Color emissionParam = engine::Color::black;
  std::string textureParam;
  engine::Vector2 textureOffset{};
  bool dissolving = false;

  void Start() override;
  void Update() override;

  float GetFloat(std::string_view name) const;

 private:
  engine::Routine WaitDesTime();
  void BeginDissolve();
  void SetFloat(std::string_view name, float v);
  engine::MeshRenderer* Renderer() const;
};
