/*
 * Gives the UI tests a common fixture, a frame stepper and two recording components. UITest resets
 * the engine, screen, input and UI before and after a test, then builds a root object that carries
 * both the UIRoot and the UICamera. Tests create widgets with Sprite and Button, inject input with
 * Tap or directly, and let Frames deliver it. Receiver then shows which bound handlers ran, and
 * EventLog which raw events an object got.
 */
#pragma once
// A clean engine with input hooked up and a "UI Root" holding the root and the UI camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace uitest {

using namespace engine;

inline constexpr float kStep = 1.0f / 60.0f;

inline void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Step(kStep);
}

// Records handler calls by name, with their argument.
class Receiver : public Component {
 public:
  std::vector<std::string> calls;
  void toplay() { calls.push_back("toplay"); }
  void gostage(int n) { calls.push_back("gostage " + std::to_string(n)); }
  // Logged as a whole percentage; the added 0.5 rounds to nearest, so 0.25 becomes "value 25".
  void SetValue(float v) { calls.push_back("value " + std::to_string(static_cast<int>(v * 100 + 0.5f))); }
  void Named(const std::string& s) { calls.push_back("named " + s); }
  // Bindings name their handler as a string, and this table ties the string to the method. A new
  // handler must be entered here or a binding cannot find it.
  const MessageTable& Messages() const override {
    static const MessageTable t{{"toplay", &Receiver::toplay},
                                {"gostage", &Receiver::gostage},
                                {"SetValue", &Receiver::SetValue},
                                {"Named", &Receiver::Named}};
    return t;
  }
};

// Logs every widget event its object receives.
class EventLog : public Component, public UIEventHandler {
 public:
  std::vector<std::string> events;
  void OnHover(bool over) override { events.push_back(over ? "hover" : "unhover"); }
  void OnPress(bool p) override { events.push_back(p ? "press" : "release"); }
  void OnSelect(bool s) override { events.push_back(s ? "select" : "deselect"); }
  void OnClick() override { events.push_back("click"); }
  void OnDoubleClick() override { events.push_back("doubleclick"); }
};

class UITest : public ::testing::Test {
 protected:
  // The root and its components are created last, because the resets before them would clear away
  // what already exists. A derived fixture must call this before it creates objects.
  void SetUp() override {
    Debug::SetEchoToStderr(false);
    Engine::Init();
    Screen::Reset();
    Input::Reset();
    Input::Install();
    UI::Reset();
    rootObject = GameObject::Create("UI Root");
    root = rootObject->AddComponent<UIRoot>();
    rootObject->AddComponent<UICamera>();
  }
  void TearDown() override {
    Engine::Init();
    Input::Reset();
    UI::Reset();
    Screen::Reset();
  }

  // A sprite widget at (x, y) UI units, w x h, depth d.
  UISprite* Sprite(const char* name, GameObject* parent, float x, float y, float w, float h, int d = 0) {
    GameObject* go = GameObject::Create(name, parent ? parent : rootObject);
    go->transform().localPosition = {x, y, 0};
    UISprite* s = go->AddComponent<UISprite>();
    s->width = w;
    s->height = h;
    s->depth = d;
    s->atlasName = "Lobby";
    // The sprite is named after its object, so a test can recognise it in the draw list.
    s->spriteName = name;
    return s;
  }
  UIButton* Button(const char* name, GameObject* parent, float x, float y, float w, float h, int d = 0) {
    UISprite* s = Sprite(name, parent, x, y, w, h, d);
    return s->gameObject()->AddComponent<UIButton>();
  }
  // The screen point (dots) of a UI point, for the default 1280 x 720 window.
  static Vector2 At(float x, float y) { return {640 + x, 360 + y}; }

  void Tap(Vector2 p, int finger = 0) {
    // Both phases are queued before any frame runs, so the finger goes down and up within one
    // step. Two taps in a row are close enough in time to make a double click.
    Input::InjectTouch(finger, TouchPhase::Began, p);
    Input::InjectTouch(finger, TouchPhase::Ended, p);
    Frames(2);
  }

  GameObject* rootObject = nullptr;
  UIRoot* root = nullptr;
};

}  // namespace uitest
