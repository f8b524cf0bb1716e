#include "core/NextScene_Alpha.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

void SceneFade::Start() {
  engine::GameObject* target = FadeTarget();
  engine::Color c = engine::Color::white;
  if (target && FadeSpriteAdapter::read && FadeSpriteAdapter::read(target, c)) remembered_ = c;
  color_ = remembered_;
  UseIt = false;
  if (ThisType == TYPE::FadeIn) AlphaFloat = 0.0f;
  else if (ThisType == TYPE::FadeOut) AlphaFloat = 1.0f;
}

void SceneFade::Update() {
  const float step = TransTime > 0.0f ? engine::Time::deltaTime / TransTime : 1.0f;
  if (ThisType == TYPE::FadeOut) {
    if (!UseIt) {
      AlphaFloat -= step;
      if (AlphaFloat <= 0.0f) {
        engine::Debug::Log("페이드아웃 끝.");
        StartCoroutine("GOnext", GOnext());
        UseIt = true;
      }
    }
  } else if (ThisType == TYPE::FadeIn) {
    if (!UseIt) {
      AlphaFloat += step;
      if (AlphaFloat >= 1.0f) {
        engine::Debug::Log("페이드인 끝.");
        OnFadeInEnd();
        UseIt = true;
      }
    }
  }
  color_ = remembered_;
  color_.a = std::clamp(AlphaFloat, 0.0f, 1.0f);
  engine::GameObject* target = FadeTarget();
  if (target && FadeSpriteAdapter::write) FadeSpriteAdapter::write(target, color_);
}

engine::Routine SceneFade::GOnext() {
  ThisType = TYPE::R3;
  co_await engine::WaitForSeconds(WaitTime);
  OnWaitEnd();
}

void NextScene_Alpha::OnFadeInEnd() { engine::SceneManager::LoadScene(NextScne); }

void NextScene_Alpha::OnWaitEnd() { engine::SceneManager::LoadScene(NextScne); }
