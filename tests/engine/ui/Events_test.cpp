/*
 * Sends touches, mouse moves, keys and scripted clicks through the UI and checks which events and
 * bound handlers come out, and in what order. Input is injected first and takes effect when Frames
 * steps the engine; UI::Click delivers its events at once. UICamera picks the object under the
 * pointer, the EventLog on that object records the raw events, and the Receiver on the lobby
 * object records what the button's bindings call. Most tests share the fixture's play button in
 * the centre of the screen.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

namespace uitest {
namespace {

class EventsTest : public UITest {
 protected:
  // The base must run first, because it resets the engine and creates the root that the panel
  // hangs under. The receiver sits on its own object outside the UI, so its calls can come only
  // through bindings.
  void SetUp() override {
    UITest::SetUp();
    lobby = GameObject::Create("Lobby");
    receiver = lobby->AddComponent<Receiver>();
    panel = GameObject::Create("Panel", rootObject);
    play = Button("BTN_PLAY", panel, 0, 0, 200, 80, 1);
    play->onClick.push_back({lobby, "toplay"});
    log = play->gameObject()->AddComponent<EventLog>();
  }
  GameObject* lobby = nullptr;
  Receiver* receiver = nullptr;
  GameObject* panel = nullptr;
  UIButton* play = nullptr;
  EventLog* log = nullptr;
};

TEST_F(EventsTest, TouchTapAndScriptedClickDeliverTheSameSequence) {
  Tap(At(10, 10));
  const std::vector<std::string> tapEvents = log->events;
  EXPECT_EQ(tapEvents, (std::vector<std::string>{"press", "select", "release", "click"}));
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"toplay"});

  // Far apart in time from the tap: a plain click again.
  Frames(30);
  log->events.clear();
  // The path is looked up by object names from the top of the hierarchy, and no frame has to pass
  // before the events arrive.
  EXPECT_TRUE(UI::Click("UI Root/Panel/BTN_PLAY"));
  EXPECT_EQ(log->events, (std::vector<std::string>{"press", "release", "click"}));  // already selected
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"toplay", "toplay"}));
  EXPECT_EQ(UICamera::selectedObject(), play->gameObject());
}

TEST_F(EventsTest, DoubleClickWithinTheWindowOnly) {
  struct Case {
    int framesBetween;  // at 60 per second
    bool doubled;
  };
  // The limit lies between 17 frames, about 0.283 s, and 19 frames, about 0.317 s.
  const Case cases[] = {{5, true}, {17, true}, {19, false}, {40, false}};
  for (const Case& c : cases) {
    Frames(60);  // forget the previous case's click
    log->events.clear();
    // Injected by hand because Tap steps two frames of its own, which would stretch the gap being
    // measured.
    Input::InjectTouch(0, TouchPhase::Began, At(0, 0));
    Input::InjectTouch(0, TouchPhase::Ended, At(0, 0));
    Frames(c.framesBetween);
    Input::InjectTouch(0, TouchPhase::Began, At(0, 0));
    Input::InjectTouch(0, TouchPhase::Ended, At(0, 0));
    Frames(2);
    const int doubles = static_cast<int>(std::count(log->events.begin(), log->events.end(), "doubleclick"));
    EXPECT_EQ(doubles, c.doubled ? 1 : 0) << c.framesBetween;
  }

  // Two scripted clicks in one frame double; a third starts a new pair.
  Frames(60);
  log->events.clear();
  UI::Click("UI Root/Panel/BTN_PLAY");
  UI::Click("UI Root/Panel/BTN_PLAY");
  UI::Click("UI Root/Panel/BTN_PLAY");
  EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "doubleclick"), 1);
}

TEST_F(EventsTest, BoundHandlersGetTheirConstantArgument) {
  UIButton* stage = Button("BTN_STAGE", panel, 300, 0, 50, 50);
  stage->onClick.push_back({lobby, "gostage", 12});
  stage->onClick.push_back({lobby, "Named", std::string("boss")});
  // This receiver sits on the stage button itself and is added after the binding, so the null
  // target has to be resolved at click time.
  stage->onClick.push_back({nullptr, "toplay"});  // no target: the button's own object
  stage->gameObject()->AddComponent<Receiver>();
  int callbacks = 0;
  stage->onClickCallback = [&] {
    ++callbacks;
    // current() names the clicked button while its handlers run, so shared handlers can tell who
    // called them.
    EXPECT_EQ(UIButton::current(), stage);
  };
  LogCapture cap;
  stage->onClick.push_back({lobby, "NoSuchHandler"});
  // A binding without a handler logs an error but does not fail the click.
  EXPECT_TRUE(UI::Click("UI Root/Panel/BTN_STAGE"));
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"gostage 12", "named boss"}));
  EXPECT_EQ(stage->gameObject()->GetComponent<Receiver>()->calls, std::vector<std::string>{"toplay"});
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(cap.Errors().empty());  // the missing handler is reported

  // A target destroyed before the click is skipped.
  Destroy(lobby);
  Frames(1);
  // The bindings to lobby have lost their target, while the button's own callback still runs and
  // brings the count to 2.
  EXPECT_TRUE(UI::Click("UI Root/Panel/BTN_STAGE"));
  EXPECT_EQ(callbacks, 2);
}

TEST_F(EventsTest, DisabledButtonLetsTouchesThrough) {
  UISprite* under = Sprite("Under", panel, 0, 0, 600, 600, 0);
  // A plain sprite takes no touches unless told to. This one has depth 0 and lies behind the play
  // button at depth 1.
  under->receivesTouches = true;
  EventLog* underLog = under->gameObject()->AddComponent<EventLog>();
  play->SetIsEnabled(false);
  // Disabling sets the colour straight away, with no frame stepped for a blend.
  EXPECT_EQ(play->gameObject()->GetComponent<UISprite>()->color, play->disabledColor);

  Tap(At(0, 0));
  EXPECT_TRUE(receiver->calls.empty());
  EXPECT_TRUE(log->events.empty());
  EXPECT_EQ(underLog->events, (std::vector<std::string>{"press", "select", "release", "click"}));

  LogCapture cap;
  // A scripted click obeys the same hit test as a finger: it fails when another object would
  // receive the touch, and the error names that object.
  EXPECT_FALSE(UI::Click("UI Root/Panel/BTN_PLAY"));
  EXPECT_TRUE(cap.ContainsError("covered by UI Root/Panel/Under"));
  EXPECT_TRUE(receiver->calls.empty());

  play->SetIsEnabled(true);
  EXPECT_EQ(play->gameObject()->GetComponent<UISprite>()->color, play->defaultColor());
  Tap(At(0, 0));
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"toplay"});

  // A disabled component clicks nothing either, even when called directly.
  play->SetEnabled(false);
  play->OnClick();
  EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(EventsTest, ClickOnMissingOrHiddenPathsIsReported) {
  LogCapture cap;
  EXPECT_FALSE(UI::Click("UI Root/Panel/BTN_NONE"));
  // Hiding the panel also hides the button beneath it, so the path still resolves but the click is
  // refused as not active.
  panel->SetActive(false);
  EXPECT_FALSE(UI::Click("UI Root/Panel/BTN_PLAY"));
  EXPECT_TRUE(cap.ContainsError("nothing has that path"));
  EXPECT_TRUE(cap.ContainsError("not active"));
  EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(EventsTest, ReleasingElsewhereOrCancellingGivesNoClick) {
  Input::InjectTouch(0, TouchPhase::Began, At(0, 0));
  Frames(1);
  EXPECT_EQ(play->state(), UIButton::State::Pressed);
  // The button reaches only 100 units from the centre, so a release at 500 is outside it. The
  // button still gets the release, because it was the one pressed, but no click.
  Input::InjectTouch(0, TouchPhase::Moved, At(500, 0));
  Input::InjectTouch(0, TouchPhase::Ended, At(500, 0));
  Frames(1);
  EXPECT_EQ(log->events, (std::vector<std::string>{"press", "select", "release"}));

  log->events.clear();
  Input::InjectTouch(0, TouchPhase::Began, At(0, 0));
  Frames(1);
  Input::InjectTouch(0, TouchPhase::Canceled, At(0, 0));
  Frames(1);
  // No select this time: the button kept the selection from the first press.
  EXPECT_EQ(log->events, (std::vector<std::string>{"press", "release"}));
  EXPECT_EQ(play->state(), UIButton::State::Normal);
  EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(EventsTest, TouchButtonHoldsWhilePressedAndLetsGoOnCancelAndPause) {
  UISprite* attack = Sprite("BTN_ATTACK", panel, 400, -200, 120, 120, 2);
  TouchButton* tb = attack->gameObject()->AddComponent<TouchButton>();
  tb->buttonName = "BTN_ATTACK";

  // The button is held under buttonName, which game code reads through Input::GetButton; the
  // finger number does not matter.
  Input::InjectTouch(3, TouchPhase::Began, At(400, -200));
  Frames(1);
  EXPECT_TRUE(Input::GetButton("BTN_ATTACK"));
  Input::InjectTouch(3, TouchPhase::Canceled, At(400, -200));
  Frames(1);
  EXPECT_FALSE(Input::GetButton("BTN_ATTACK"));

  // Two fingers at once: one on the attack button, one pressing the play button.
  Input::InjectTouch(3, TouchPhase::Began, At(400, -200));
  Input::InjectTouch(4, TouchPhase::Began, At(0, 0));
  Frames(1);
  EXPECT_TRUE(Input::GetButton("BTN_ATTACK"));
  EXPECT_EQ(play->state(), UIButton::State::Pressed);

  Engine::SetApplicationPaused(true);
  // Pausing lets go at once. No frame is stepped between the pause and these checks.
  EXPECT_FALSE(Input::GetButton("BTN_ATTACK"));
  EXPECT_FALSE(tb->isHeld());
  EXPECT_EQ(play->state(), UIButton::State::Normal);
  Engine::SetApplicationPaused(false);
  Frames(3);  // the cancelled touches pass without a click
  EXPECT_TRUE(receiver->calls.empty());
  // The pause already sent the play button its release, and the cancelled touch must not send a
  // second one.
  EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "release"), 1);

  // Pressed again, then the button's object goes away.
  Input::InjectTouch(5, TouchPhase::Began, At(400, -200));
  Frames(1);
  EXPECT_TRUE(Input::GetButton("BTN_ATTACK"));
  attack->gameObject()->SetActive(false);
  // Deactivation releases the button immediately too; otherwise it would stay held with no widget
  // left to let it go.
  EXPECT_FALSE(Input::GetButton("BTN_ATTACK"));
}

TEST_F(EventsTest, MouseHoverAndHighlight) {
  Input::InjectMouse(At(0, 0));
  Frames(1);
  EXPECT_EQ(UICamera::currentScheme(), ControlScheme::Mouse);
  EXPECT_EQ(UICamera::hoveredObject(), play->gameObject());
  EXPECT_TRUE(UICamera::IsHighlighted(play->gameObject()));
  EXPECT_EQ(play->state(), UIButton::State::Hover);
  // Press and release land in the same frame and must still give a full click.
  Input::InjectMouse(At(0, 0), 0, true);
  Input::InjectMouse(At(0, 0), 0, false);
  Frames(2);
  Input::InjectMouse(At(500, 300));
  Frames(1);
  // Leaving the button ends the hover but not the selection, so no deselect is logged here.
  EXPECT_EQ(log->events, (std::vector<std::string>{"hover", "press", "select", "release", "click", "unhover"}));
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"toplay"});
  EXPECT_FALSE(UICamera::IsHighlighted(play->gameObject()));

  // A touch elsewhere deselects.
  Tap(At(500, 300), 1);
  EXPECT_EQ(UICamera::selectedObject(), nullptr);
  EXPECT_EQ(UICamera::currentScheme(), ControlScheme::Touch);
}

TEST_F(EventsTest, ButtonBlendsToThePressedColour) {
  UISprite* s = play->gameObject()->GetComponent<UISprite>();
  Input::InjectTouch(0, TouchPhase::Began, At(0, 0));
  Frames(1);
  // One frame after the press the colour is still on its way; 20 more frames, a third of a second,
  // must bring it exactly to the target.
  EXPECT_NE(s->color, play->pressed);  // blending
  Frames(20);
  EXPECT_EQ(s->color, play->pressed);
  Input::InjectTouch(0, TouchPhase::Ended, At(0, 0));
  Frames(20);
  EXPECT_EQ(s->color, play->defaultColor());
}

TEST_F(EventsTest, EventTriggerBindsPressAndRelease) {
  UISprite* preview = Sprite("Preview", panel, -400, 0, 200, 300, 1);
  UIEventTrigger* trig = preview->gameObject()->AddComponent<UIEventTrigger>();
  trig->onPress.push_back({lobby, "Named", std::string("down")});
  trig->onRelease.push_back({lobby, "Named", std::string("up")});
  trig->onDoubleClick.push_back({lobby, "gostage", 2});
  Tap(At(-400, 0));
  Tap(At(-400, 0));
  // The taps are only two frames apart, so the second counts as a double click, reported after its
  // release.
  EXPECT_EQ(receiver->calls,
            (std::vector<std::string>{"named down", "named up", "named down", "named up", "gostage 2"}));
}

TEST_F(EventsTest, SliderAndProgressBar) {
  UISprite* fill = Sprite("Fill", panel, 0, -300, 400, 20, 3);
  // The fill lies above the track but takes no touches, so the finger reaches the slider behind
  // it.
  fill->type = UISpriteType::Filled;
  UISprite* track = Sprite("Slider", panel, 0, -300, 400, 40, 2);
  UISlider* slider = track->gameObject()->AddComponent<UISlider>();
  slider->foreground = fill;
  slider->onChange.push_back({lobby, "SetValue"});
  std::vector<float> seen;
  slider->onChangeCallback = [&](float v) { seen.push_back(v); };

  // The track is 400 wide and centred on 0, so it runs from -200 to 200 and x = -100 gives 100 /
  // 400 = 0.25.
  Input::InjectTouch(0, TouchPhase::Began, At(-100, -300));  // a quarter along
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
  Input::InjectTouch(0, TouchPhase::Moved, At(500, -300));  // past the end
  Frames(1);
  Input::InjectTouch(0, TouchPhase::Ended, At(500, -300));
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"value 25", "value 100"}));
  // The release repeats the last position, so the value does not change and no third call follows.
  EXPECT_EQ(seen.size(), 2u);

  LogCapture cap;
  // A value that is not a number is refused with an error and the old one stays.
  slider->SetValue(std::nanf(""));
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_FALSE(cap.Errors().empty());
  slider->SetValue(1.0f);  // unchanged: no handler
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(EventsTest, InputFieldTypesAtTheCaretAndSubmits) {
  UILabel* shown = GameObject::Create("Label", panel)->AddComponent<UILabel>();
  UISprite* box = Sprite("Input_Coupon", panel, 0, 250, 400, 60, 2);
  UIInput* field = box->gameObject()->AddComponent<UIInput>();
  field->label = shown;
  field->characterLimit = 6;
  field->onSubmit.push_back({lobby, "Named"});

  Input::InjectText("AB");  // not selected yet: ignored
  Frames(1);
  EXPECT_EQ(field->value(), "");

  Tap(At(0, 250));
  ASSERT_TRUE(field->isSelected());
  Input::InjectText("[ff0000]x");
  Frames(1);
  // Six characters fit, so the text is cut inside what would have been a colour tag.
  EXPECT_EQ(field->value(), "[ff000");  // the limit counts characters
  EXPECT_EQ(shown->PlainText(), "[ff000");  // shown as typed, not as markup

  field->SetValue("");
  // The three bytes after k form one Hangul syllable, and FF cannot occur in UTF-8. The literal is
  // split before 9 because the hex escape would otherwise swallow that digit.
  Input::InjectText("k\xEA\xB0\x80\xFF" "9");  // a stray byte is dropped
  Frames(1);
  EXPECT_EQ(field->value(), "k\xEA\xB0\x80" "9");
  Input::InjectKey(KeyCode::LeftArrow, true);
  Frames(1);
  Input::InjectKey(KeyCode::LeftArrow, false);
  Input::InjectKey(KeyCode::Backspace, true);
  Frames(1);
  Input::InjectKey(KeyCode::Backspace, false);
  Frames(1);
  // The arrow moves the caret from the end to just before the 9, and Backspace then removes the
  // whole three-byte syllable rather than one byte.
  EXPECT_EQ(field->value(), "k9");
  EXPECT_EQ(field->caret(), 1);

  // Z goes in at the caret, between k and 9. The newline is not inserted; it submits the text
  // typed before it.
  Input::InjectText("Z\n");
  Frames(1);
  EXPECT_EQ(field->value(), "kZ9");
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"named kZ9"});

  Tap(At(-600, -340));  // elsewhere: the field lets go
  EXPECT_FALSE(field->isSelected());
}

}  // namespace
}  // namespace uitest
