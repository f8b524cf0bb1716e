// The feedback service: one-at-a-time families, the sound mute, the notice gate and the
// content handed to each popup.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lobby/Label_Message.h"
#include "lobby/UI_Ingame_GetMaterial.h"
#include "tests/lobby/FeedbackFixture.h"

namespace {

using feedbacktest::FeedbackTest;
namespace ft = feedback_templates;

// Records what a template's receiver was handed.
class Probe : public engine::Component {
 public:
  // Shared by every Probe, because the test never holds the component that the template creates.
  // Values stay here after the object is gone, so clear the list before the call under test.
  static inline std::vector<int> levels;
  void GetNum_(int n) { levels.push_back(n); }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable t{{"GetNum_", &Probe::GetNum_}};
    return t;
  }
};

class EffectManagerTest : public FeedbackTest {
 protected:
  // Collects the texts of the live Label_Message objects. A replaced toast can still be found
  // until its destruction completes, hence the IsDestroyed filter. The search goes by component
  // type and not by template, so another popup that carries a Label_Message would be listed too.
  std::vector<std::string> ToastTexts() {
    std::vector<std::string> out;
    for (auto* m : engine::FindObjectsOfType<Label_Message>())
      if (!m->gameObject()->IsDestroyed()) out.push_back(m->Label_This->text());
    return out;
  }
};

TEST_F(EffectManagerTest, PublishesItselfAndOpensTheNoticeGateWhenItStarts) {
  EXPECT_EQ(EffectManager::instance.get(), fx);
  EXPECT_TRUE(fx->State_enough);
  EXPECT_TRUE(fx->PossibleMessage);
  // fx must not be used after this. The step lets the destruction finish, and the static instance
  // must then test false instead of pointing at a dead object.
  engine::Destroy(fx->gameObject());
  Step();
  EXPECT_FALSE(EffectManager::instance);
}

TEST_F(EffectManagerTest, ToastFamilyKeepsOnlyTheNewestWhileCurrencyToastsStack) {
  // Kind 1 gives the positive template and kind 2 the negative one. They are different objects but
  // share one slot, so the second call removes the first toast.
  fx->SystemMessage("first", 1);
  fx->SystemMessage("second", 2);
  Step();
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"second"});
  EXPECT_EQ(Named(ft::kToastPositive).size(), 0u);
  EXPECT_EQ(Named(ft::kToastNegative).size(), 1u);

  // Currency toasts have no such slot: two gem calls leave two objects. The negative toast from
  // above must survive them as well.
  fx->SystemMessage_Gem("+5");
  fx->SystemMessage_Gem("+7");
  fx->SystemMessage_Gold("+100");
  Step();
  EXPECT_EQ(Named(ft::kToastGem).size(), 2u);
  EXPECT_EQ(Named(ft::kToastGold).size(), 1u);
  EXPECT_EQ(Named(ft::kToastNegative).size(), 1u);  // the gem toasts replaced nothing
}

TEST_F(EffectManagerTest, ShortcutToastsShowTheirTextsInTheirKind) {
  const struct {
    std::function<void(EffectManager&)> call;
    std::string text;
    std::string_view kind;
  } cases[] = {
      {&EffectManager::MSG_BUY_SUCCESS, "T171", ft::kToastPositive},
      {&EffectManager::MSG_JUST_SUCCESS, "T285", ft::kToastPositive},
      {&EffectManager::MSG_UPGRADE_SUCCESS, "T156", ft::kToastPositive},
      {&EffectManager::MSG_NOT_ENOUGH_MATERIAL, "T172", ft::kToastNegative},
      {&EffectManager::MSG_INVENFULL, "T173", ft::kToastNegative},
      {&EffectManager::MSG_FAIL, "T704", ft::kToastNegative},
      {&EffectManager::SYS_MSG_NEED_LOGIN, "T923", ft::kToastNegative},
      {&EffectManager::SYS_MSG_WAIT, "T912", ft::kToastNegative},
  };
  // No cleanup is needed between rows, since the new toast replaces the one before it. A leftover
  // would show up as a second entry in ToastTexts.
  for (const auto& c : cases) {
    c.call(*fx);
    Step();
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{c.text});
    EXPECT_EQ(Named(c.kind).size(), 1u) << c.text;
  }
}

TEST_F(EffectManagerTest, ToastFadesAndGoesAfterItsDisplayTime) {
  fx->SystemMessage("hello", 1);
  Step();
  engine::GameObject* toast = Named(ft::kToastPositive).at(0);
  auto* panel = toast->GetComponent<engine::UIPanel>();
  // Timeline: 0.1 s before the hold ends the panel is still opaque; 0.35 s later it is about 0.25
  // s into the fade; another full fade time takes it past the end. The panel pointer dies with the
  // toast, so the last check searches by name again.
  StepFor(ft::kToastHold - 0.1f);
  EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
  StepFor(0.35f);
  EXPECT_LT(panel->alpha, 1.0f);
  StepFor(ft::kToastFade);
  EXPECT_TRUE(Named(ft::kToastPositive).empty());
}

TEST_F(EffectManagerTest, EffectoffSilencesEverySoundButNotTheToasts) {
  const struct {
    std::function<void(EffectManager&)> play;
    std::string clip;
  } sounds[] = {
      {[](EffectManager& f) { f.AudioPlay(0); }, "ui_click"},
      {[](EffectManager& f) { f.AudioPlay(2); }, "ui_refused"},
      {[](EffectManager& f) { f.AudioPlay(7); }, "ui_great_upgrade"},
      {[](EffectManager& f) { f.AudioPlay_Click(0); }, "ui_click"},
      {[](EffectManager& f) { f.AudioPlay_Success(0); }, "ui_success"},
      {[](EffectManager& f) { f.AudioPlay_Buy(0); }, "ui_buy"},
      {[](EffectManager& f) { f.AudioPlay_Upgrade(0); }, "ui_upgrade"},
      {[](EffectManager& f) { f.AudioPlay_Craft(0); }, "ui_craft"},
      {[](EffectManager& f) { f.AudioPlay_Break(0); }, "ui_break"},
      {[](EffectManager& f) { f.AudioPlay_Equip(0); }, "ui_equip"},
      {[](EffectManager& f) { f.AudioPlay_Drop(0); }, "ui_drop"},
      {[](EffectManager& f) { f.AudioPlay_Error(); }, "ui_error"},
      {[](EffectManager& f) { f.AudioPlay_Elect(); }, "ui_elect"},
  };
  for (const auto& s : sounds) {
    // The log is emptied for each row, so a size of 1 means that this one call played.
    engine::Audio::ClearPlayedLog();
    engine::PlayerPrefs::SetInt("effectoff", 0);
    s.play(*fx);
    ASSERT_EQ(engine::Audio::PlayedLog().size(), 1u) << s.clip;
    EXPECT_EQ(engine::Audio::PlayedLog()[0].clip, s.clip);
    EXPECT_TRUE(engine::Audio::PlayedLog()[0].oneShot);
    engine::PlayerPrefs::SetInt("effectoff", 1);  // read at every call
    // The second call runs muted, so the log must stay at the single entry of the first.
    s.play(*fx);
    EXPECT_EQ(engine::Audio::PlayedLog().size(), 1u) << s.clip;
  }
  // The mute is still on from the last row, and the log still holds that row's one entry. Both
  // objects must appear while the size stays 1, which shows that neither call added a sound.
  fx->MSG_FAIL();
  fx->Make_Popup_Wave(1);
  Step();
  EXPECT_EQ(Named(ft::kToastNegative).size(), 1u);
  EXPECT_EQ(Named(ft::kWave).size(), 1u);
  EXPECT_TRUE(engine::Audio::PlayedLog().size() == 1u);
}

TEST_F(EffectManagerTest, SoundIndexOutsideItsArrayIsLoggedAndSilent) {
  engine::LogCapture cap;
  // Index 7 plays in the test above, so 8 is the first one past the end; -1 covers the lower side.
  // Both must be caught before the array is read.
  fx->AudioPlay(8);
  fx->AudioPlay_Click(-1);
  EXPECT_TRUE(engine::Audio::PlayedLog().empty());
  EXPECT_TRUE(cap.ContainsError("no general sound 8"));
  EXPECT_TRUE(cap.ContainsError("no click sound -1"));
}

TEST_F(EffectManagerTest, NotEnoughNoticeOpensOnceUntilItCloses) {
  // Three calls come before a step, so the gate has to close inside the first call. It is shared
  // by the notice kinds: the gem notice (1) is refused while the gold one (0) is open.
  fx->MakeNotenough(0);
  fx->MakeNotenough(0);
  fx->MakeNotenough(1);
  Step();
  EXPECT_EQ(Named(ft::kNotEnoughGold).size(), 1u);
  EXPECT_TRUE(Named(ft::kNotEnoughGem).empty());
  EXPECT_FALSE(fx->State_enough);

  // The button is found by its path of object names. The close has to reopen the gate, or the gem
  // notice below would be refused.
  ASSERT_TRUE(engine::UI::Click(std::string("UI Root/") + std::string(ft::kNotEnoughGold) + "/BTN_CLOSE"));
  Step();
  EXPECT_TRUE(fx->State_enough);
  EXPECT_TRUE(Named(ft::kNotEnoughGold).empty());
  fx->MakeNotenough(1);
  Step();
  EXPECT_EQ(Named(ft::kNotEnoughGem).size(), 1u);
}

TEST_F(EffectManagerTest, NoticeWithoutATemplateLeavesTheGateOpen) {
  engine::LogCapture cap;
  fx->MakeNotenough(9);
  // Closing a notice is what reopens the gate. If it shut for a popup that was not created, later
  // notices would be blocked with nothing on screen to close.
  EXPECT_TRUE(fx->State_enough);
  EXPECT_TRUE(cap.ContainsError("not-enough notice index 9"));
  fx->SystemMessage("lost", 0);  // kind 0 has no template
  fx->SystemMessage("lost", 3);
  Step();
  EXPECT_TRUE(ToastTexts().empty());
}

TEST_F(EffectManagerTest, LevelUpPopupHearsTheLevelBeforeTheNewOne) {
  engine::RegisterTemplate("LvProbe", [](engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("LvProbe", parent);
    go->AddComponent<Probe>();
    return go;
  });
  fx->SystemMessageOb_LVUP = "LvProbe";
  Probe::levels.clear();
  // No step follows, so the message has to reach the component during the call. Level 5 is handed
  // over as 4.
  fx->SystemMessage_LVUP(5);
  EXPECT_EQ(Probe::levels, std::vector<int>{4});
}

TEST_F(EffectManagerTest, WaveBannerShowsTheWaveTextAndNumber) {
  fx->Make_Popup_Wave(3);
  Step();
  ASSERT_EQ(Named(ft::kWave).size(), 1u);
  EXPECT_EQ(LabelText(Named(ft::kWave)[0], "Label"), "T170 - 3");
}

TEST_F(EffectManagerTest, BattleAndLobbyMaterialPopupsShareOneSlot) {
  fx->Make_Popup_Ingame_Get_Material(5, 3);
  // The second call comes from the other method, yet it has to remove the first popup. What
  // remains must show material 27 and amount 2, with nothing left of 5 and 3.
  fx->Make_Popup_Get_Material(27, 2);
  Step();
  auto popups = engine::FindObjectsOfType<UI_Ingame_GetMaterial>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->gameObject()->name(), ft::kGetMaterial);
  EXPECT_EQ(popups[0]->Sprite_Material->spriteName, "m27");
  EXPECT_EQ(popups[0]->Label_Material->text(), "+2");
  EXPECT_EQ(popups[0]->Sprite_Color->color, DataBaseScript::InstanceOrDefault().Get_Color_Material(27));
}

TEST_F(EffectManagerTest, TextPopupReplacesTheLastOneAndTakesItsColour) {
  fx->Make_Popup_Text("one", engine::Color::red);
  fx->Make_Popup_Text("two", engine::Color::cyan);
  Step();
  auto popups = Named(ft::kTextPopup);
  ASSERT_EQ(popups.size(), 1u);
  auto* msg = dynamic_cast<Label_Message*>(fx->Script_Msg.get());
  ASSERT_TRUE(msg);
  EXPECT_EQ(msg->Label_This->text(), "two");
  EXPECT_EQ(msg->Label_This->color, engine::Color::cyan);
  // A colour between the channel ends arrives as it was given.
  const engine::Color notice{1.0f, 0.85f, 0.4f, 0.5f};
  fx->Make_Popup_Text("three", notice);
  msg = dynamic_cast<Label_Message*>(fx->Script_Msg.get());
  ASSERT_TRUE(msg);
  EXPECT_EQ(msg->Label_This->text(), "three");
  EXPECT_EQ(msg->Label_This->color, notice);
}

TEST_F(EffectManagerTest, UnhandledToastTextIsLogged) {
  engine::RegisterTemplate("Mute", [](engine::GameObject* parent) {
    return engine::GameObject::Create("Mute", parent);
  });
  // The array is indexed by toast kind. This template creates a bare object with no component to
  // receive the text, so the toast would be blank without the logged error.
  fx->SystemMessageOb[1] = "Mute";
  engine::LogCapture cap;
  fx->SystemMessage("nobody hears", 1);
  EXPECT_TRUE(cap.ContainsError("SetLabelMessage"));
}

TEST_F(EffectManagerTest, WaitPossibleClosesForOneAndAHalfSeconds) {
  fx->WaitPossible();
  EXPECT_FALSE(fx->PossibleMessage);
  // The checks at 1.4 s and 1.6 s bracket the wait and leave 0.1 s on either side for frame steps
  // and rounding.
  StepFor(1.4f);
  EXPECT_FALSE(fx->PossibleMessage);
  StepFor(0.2f);
  EXPECT_TRUE(fx->PossibleMessage);
}

}  // namespace
