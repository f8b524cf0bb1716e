/*
 * Drives a sprite's alpha from Update until it passes its end value, then hands over to the
 * subclass hooks. A fade-in calls OnFadeInEnd directly, while a fade-out starts GOnext, which
 * waits WaitTime before OnWaitEnd.
 */
#include "core/NextScene_Alpha.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"

engine::UISprite* SceneFade::FadeTarget() { return gameObject()->GetComponent<engine::UISprite>(); }

void SceneFade::Start() {
  if (engine::UISprite* target = FadeTarget()) remembered_ = target->color;
  color_ = remembered_;
  UseIt = false;
  if (ThisType == TYPE::FadeIn) AlphaFloat = 0.0f;
  else if (ThisType == TYPE::FadeOut) AlphaFloat = 1.0f;
}

void SceneFade::Update() {
  // With TransTime 2 and frames of 0.5 seconds, the step is 0.25 and the fade takes four updates;
  // a TransTime of zero or less ends it in one.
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
  // The last step can overshoot, so alpha is clamped.
  color_.a = std::clamp(AlphaFloat, 0.0f, 1.0f);
  if (engine::UISprite* target = FadeTarget()) target->color = color_;
}

engine::Routine SceneFade::GOnext() {
  // R3 matches neither fade branch, so Update only repaints from here on.
  ThisType = TYPE::R3;
  co_await engine::WaitForSeconds(WaitTime);
  OnWaitEnd();
}

void NextScene_Alpha::OnFadeInEnd() { engine::SceneManager::LoadScene(NextScne); }

void NextScene_Alpha::OnWaitEnd() { engine::SceneManager::LoadScene(NextScne); }
