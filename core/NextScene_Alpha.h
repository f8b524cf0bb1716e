#pragma once
// Fade-and-load: fades a sprite in or out, then loads a scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class UISprite;
}

// The fade shared by the splash and the general fade-and-load.
class SceneFade : public engine::Component {
 public:
  enum class TYPE { FadeIn = 0, FadeOut = 1, R3 = 2, R4 = 3 };

  float TransTime = 1.0f;  // seconds of the fade
  float WaitTime = 1.0f;   // seconds between the fade's end and the load
  std::string NextScne;
  TYPE ThisType = TYPE::FadeIn;

  float AlphaFloat = 0.0f;
  bool UseIt = false;  // the fade has ended

  // The colour last given to the sprite (kept also when there is no sprite).
  const engine::Color& SpriteColor() const { return color_; }

  void Start() override;
  void Update() override;
  engine::Routine GOnext();

 protected:
  // The sprite that fades: the one on this object unless a subclass names another.
  virtual engine::UISprite* FadeTarget();
  virtual void OnFadeInEnd() = 0;
  virtual void OnWaitEnd() = 0;

 private:
  engine::Color remembered_ = engine::Color::white;
  engine::Color color_ = engine::Color::white;
};

class NextScene_Alpha : public SceneFade {
 protected:
  void OnFadeInEnd() override;  // loads at once, no wait
  void OnWaitEnd() override;
};
