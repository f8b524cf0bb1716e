/*
 * Covers situations that ordinary taps do not reach: a paused clock, a handler that destroys its
 * own object, and two editing keys in one frame. The first two tests tap a button at the centre of
 * the UI and look at what is left afterwards. The key test selects a field directly and steps one
 * frame so that the field reads both keys together.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

namespace uitest {
namespace {

class EdgeTest : public UITest {
 protected:
  // timeScale is static, so it must go back to 1 even when the pause test fails halfway.
  void TearDown() override {
    Time::timeScale = 1.0f;
    UITest::TearDown();
  }
};

// Destroys its own object from inside a click.
class Destroyer : public Component, public UIEventHandler {
 public:
  void OnClick() override { Destroy(gameObject()); }
};

TEST_F(EdgeTest, PausedGameStillTakesClicksAndDoubleClicks) {
  UIButton* b = Button("BTN", nullptr, 0, 0, 100, 100);
  auto* log = b->gameObject()->AddComponent<EventLog>();
  Time::timeScale = 0.0f;
  Tap(At(0, 0));
  // With the two frames Tap steps itself, the clicks lie 7 frames apart, about 0.12 s. The double
  // click appears only if its window is measured in time that ignores timeScale.
  Frames(5);
  Tap(At(0, 0));
  EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "click"), 2);
  EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "doubleclick"), 1);
}

TEST_F(EdgeTest, ClickThatDestroysItsObjectEndsItsEvents) {
  UIButton* b = Button("BTN", nullptr, 0, 0, 100, 100);
  b->gameObject()->AddComponent<Destroyer>();
  Ref<GameObject> ref(b->gameObject());
  Tap(At(0, 0));
  // The reference turns false once its object is destroyed, so it can be tested where the raw
  // pointer could not be used.
  EXPECT_FALSE(ref);
  EXPECT_EQ(UICamera::selectedObject(), nullptr);
}
// Backspace leaves the caret at the end, so a Delete in the same frame has nothing to take.
TEST_F(EdgeTest, BackspaceAndDeleteInOneFrameChangeTheFieldOnce) {
  GameObject* owner = GameObject::Create("Owner");
  auto* receiver = owner->AddComponent<Receiver>();
  UISprite* box = Sprite("Input", nullptr, 0, 0, 400, 60);
  UIInput* field = box->gameObject()->AddComponent<UIInput>();
  field->SetValue("ab");
  // Bound after SetValue, so the calls counted below come from the keys alone. Without a constant
  // argument the handler receives the field's text.
  field->onChange.push_back({owner, "Named"});
  field->SetSelected(true);
  Input::InjectKey(KeyCode::Backspace, true);
  Input::InjectKey(KeyCode::Delete, true);
  Frames(1);
  EXPECT_EQ(field->value(), "a");
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"named a"});
}
}  // namespace
}  // namespace uitest
