/*
 * Start launches a delayed routine when StartDis is set; after 1.5 seconds it resets the look and
 * raises the dissolving flag. Update then lowers one power value each frame, turns it into fade
 * and glow, and clears the flag when the power runs out.
 */
#include "battle/DissolveOnClick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

engine::MeshRenderer* DissolveOnClick::Renderer() const {
  engine::GameObject* go = renob.get();
  if (!go) go = gameObject();
  return go->GetComponentInChildren<engine::MeshRenderer>(true);
}

void DissolveOnClick::Start() {
  if (StartDis) StartCoroutine(kRoutineWait, WaitDesTime());
}

engine::Routine DissolveOnClick::WaitDesTime() {
  co_await engine::WaitForSeconds(1.5f);
  BeginDissolve();
}

void DissolveOnClick::BeginDissolve() {
  if (engine::MeshRenderer* r = Renderer()) r->material.color = dissolveShader;
  emissionParam = dissolveEmissionColor;
  SetFloat("_DissolveEmissionThickness", -0.05f);
  textureParam = dissolvePattern;
  float ox = engine::Random::Range(1.0f, 10.0f);
  float oy = engine::Random::Range(1.0f, 10.0f);
  textureOffset = {ox, oy};
  sliceAmount = 0.0f;
  dissolving = true;
}

void DissolveOnClick::SetFloat(std::string_view name, float v) {
  auto it = floatParams.find(name);
  // The map compares string views directly, so a string is built only when a name is first stored.
  if (it == floatParams.end()) {
    floatParams.emplace(std::string(name), v);
  } else {
    it->second = v;
  }
}

float DissolveOnClick::GetFloat(std::string_view name) const {
  auto it = floatParams.find(name);
  return it == floatParams.end() ? 0.0f : it->second;
}

void DissolveOnClick::Update() {
  if (!dissolving) return;
  sliceAmount -= engine::Time::deltaTime * dissolveSpeed;
  // Power starts at 0.65 and, at the default speed of 0.1, loses about 0.078 a second, reaching
  // the stop threshold after roughly 8.3 seconds.
  float power = sliceAmount * 0.7833269f + 0.65f;
  SetFloat("_DissolvePower", power);
  // The flat renderer shows the dissolve as a fade of the body that glows in the edge's
  // colour the further it has gone.
  if (engine::MeshRenderer* r = Renderer()) {
    // Dividing by the starting power makes the fade begin at full opacity: power 0.325 gives alpha
    // 0.5 and glow 0.3.
    const float a = std::max(0.0f, std::min(1.0f, power / 0.65f));
    r->material.color.a = a;
    const float glow = 0.6f * (1.0f - a);
    r->material.emissive = {emissionParam.r * glow, emissionParam.g * glow, emissionParam.b * glow, 1.0f};
  }
  if (GetFloat("_DissolvePower") < 0.001f) dissolving = false;
}
