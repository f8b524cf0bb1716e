// Timed show-and-hide sequences, the clip player, self-filling labels, the scene buttons
// and the character turn.
#include <gtest/gtest.h>

#include <string>

#include "core/DataManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Clock.h"
#include "engine/device/Culture.h"
#include "engine/device/Device.h"
#include "engine/ui/UILabel.h"
#include "lobby/Button_ToScene.h"
#include "lobby/LABEL_TIME_LANG.h"
#include "lobby/Button_ToShop.h"
#include "lobby/Label_Ingame_Stage_.h"
#include "lobby/Mat_Inven_.h"
#include "lobby/TipText.h"
#include "lobby/ToBackBtn.h"
#include "lobby/TouchRotation.h"
#include "lobby/UI_MOVE.h"
#include "lobby/UI_WaitActive.h"
#include "lobby/UI_WaitActive3.h"
#include "lobby/UI_WaitActive_active.h"
#include "tests/lobby/FeedbackFixture.h"

namespace {

using feedbacktest::FeedbackTest;
using engine::GameObject;

// Takes the parent first, the reverse of GameObject::Create. The sequence tests use these children
// as bare targets of which just activeSelf is read.
GameObject* Child(GameObject* parent, const char* name) { return GameObject::Create(name, parent); }

// Labels made here share one name, so a test keeps the returned pointer instead of finding the
// label by path.
engine::UILabel* NewLabel(GameObject* parent) {
  return GameObject::Create("Label", parent)->AddComponent<engine::UILabel>();
}

// Follows the sequence through its three waits. The checks fall a few frames after a change is
// due, so frame rounding cannot decide them: the first object is due at 0.5 s and looked at after
// 34 frames (0.57 s), the swap at 1.5 s, the end at 2.5 s.
TEST_F(FeedbackTest, WaitActiveShowsFirstThenSecondAndEndsAsConfigured) {
  for (bool endNothing : {false, true}) {
    GameObject* seq = GameObject::Create("Seq");
    auto* w = seq->AddComponent<UI_WaitActive>();
    w->UI_FIRST = Child(seq, "First");
    w->UI_SEC = Child(seq, "Second");
    w->WaitTime_Start = 0.5f;
    w->WaitTime = 1.0f;
    w->WaitTime_End = 1.0f;
    w->End_Noting = endNothing;
    Step();
    // The test switches neither child off itself; the sequence has to have done so by the end of
    // its first frame.
    EXPECT_FALSE(w->UI_FIRST->activeSelf());
    EXPECT_FALSE(w->UI_SEC->activeSelf());
    StepFor(0.55f);
    EXPECT_TRUE(w->UI_FIRST->activeSelf());
    EXPECT_FALSE(w->UI_SEC->activeSelf());
    StepFor(1.0f);
    EXPECT_FALSE(w->UI_FIRST->activeSelf());
    EXPECT_TRUE(w->UI_SEC->activeSelf());
    StepFor(1.0f);
    EXPECT_FALSE(w->UI_FIRST->activeSelf());
    // With End_Noting set, the last wait changes nothing and the second object stays on; without
    // it, the second object goes off as well.
    EXPECT_EQ(w->UI_SEC->activeSelf(), endNothing);
    // Clears this round's sequence before the next value of End_Noting builds its own.
    engine::Destroy(seq);
    Step();
  }
}

// The waits are left unset, so the times below rest on the defaults of UI_WaitActive3; a change to
// those means retiming this test.
TEST_F(FeedbackTest, SequenceHiddenMidwayStopsAndReplaysFromTheStart) {
  GameObject* seq = GameObject::Create("Seq");
  auto* w = seq->AddComponent<UI_WaitActive3>();
  w->UI_FIRST = Child(seq, "A");
  w->UI_SEC = Child(seq, "B");
  w->UI_THIRD = Child(seq, "C");
  Step();
  StepFor(2.2f);  // the second object's turn
  ASSERT_TRUE(w->UI_SEC->activeSelf());
  seq->SetActive(false);
  // Time passes while the object is hidden, so a sequence that had merely paused or run on would
  // not be back at its first step below.
  StepFor(3.0f);
  // No frame runs between this call and the three checks after it, so the reset has to happen
  // during the activation itself.
  seq->SetActive(true);
  // First step again: everything off, then the first object after the start wait.
  EXPECT_FALSE(w->UI_FIRST->activeSelf());
  EXPECT_FALSE(w->UI_SEC->activeSelf());
  EXPECT_FALSE(w->UI_THIRD->activeSelf());
  // Nine frames: past the default start wait, but short of the second object's turn.
  StepFor(0.15f);
  EXPECT_TRUE(w->UI_FIRST->activeSelf());
  EXPECT_FALSE(w->UI_SEC->activeSelf());
  StepFor(6.0f);  // to the end: all off without End_Noting
  EXPECT_FALSE(w->UI_THIRD->activeSelf());
}

// Unlike the two sequences above, this one keeps the earlier objects on, so the number shown
// climbs from 0 to 4 and stays there.
TEST_F(FeedbackTest, WaitActiveActiveAddsObjectsOneByOne) {
  GameObject* seq = GameObject::Create("Seq");
  auto* w = seq->AddComponent<UI_WaitActive_active>();
  GameObject* obs[4] = {Child(seq, "1"), Child(seq, "2"), Child(seq, "3"), Child(seq, "4")};
  w->UI_1 = obs[0];
  w->UI_2 = obs[1];
  w->UI_3 = obs[2];
  w->UI_4 = obs[3];
  auto shown = [&] {
    int n = 0;
    for (GameObject* go : obs) n += go->activeSelf() ? 1 : 0;
    return n;
  };
  Step();
  EXPECT_EQ(shown(), 0);
  // marks[0] covers the start wait, marks[1] to marks[3] the gap before each further object, and
  // marks[4] a stretch after the fourth in which nothing may go off again.
  const float marks[] = {0.25f, 2.0f, 2.0f, 2.0f, 2.0f};
  for (int expected = 1; expected <= 4; ++expected) {
    StepFor(marks[expected - 1]);
    EXPECT_EQ(shown(), expected);
    // The count alone would accept a wrong order; this pins down which object was added last.
    EXPECT_TRUE(obs[expected - 1]->activeSelf());
  }
  StepFor(marks[4]);
  EXPECT_EQ(shown(), 4);
}

// The object stays inactive until both clips and Animation_Move are in place, so UI_MOVE cannot
// start before it is configured. Animation_Speed is not set, which makes this the zero case: it is
// replaced by 1, and the clip's state takes that value.
TEST_F(FeedbackTest, UiMoveWithSpeedZeroPlaysItsClipAtSpeedOne) {
  GameObject* go = GameObject::Create("Row");
  go->SetActive(false);
  auto* anim = go->AddComponent<engine::Animation>();
  anim->AddClip({"Pop", 0.5f, false});
  anim->AddClip({"Idle", 1.0f, true});
  auto* move = go->AddComponent<UI_MOVE>();
  move->Animation_Move = {"Pop", 0.5f, false};
  go->SetActive(true);
  // Started by hand before the frame, so the checks below show that the component's own play
  // during that frame takes over from a clip already running.
  anim->Play("Idle");
  Step();
  EXPECT_EQ(move->Animation_Speed, 1.0f);
  EXPECT_EQ(move->Animation_Name, "Pop");
  EXPECT_TRUE(anim->IsPlaying("Pop"));
  EXPECT_FALSE(anim->IsPlaying("Idle"));
  EXPECT_FLOAT_EQ(anim->GetState("Pop")->speed, 1.0f);

  // A speed other than zero is kept as it is and reaches the clip's state on the next direct call.
  move->Animation_Speed = 2.5f;
  move->StarAnimation();
  EXPECT_FLOAT_EQ(anim->GetState("Pop")->speed, 2.5f);

  engine::LogCapture cap;
  // The Animation has no clip of this name; the call has to log an error that names the clip.
  move->Animation_Move = {"Missing", 1.0f, false};
  move->StarAnimation();
  EXPECT_TRUE(cap.ContainsError("has no clip 'Missing'"));
}

// Each state picks a tab through up to three keys, and keys that do not concern it must keep their
// value. WP_DRAW_RARE, for instance, writes SHOP_ALL 1 and UPGRADE 6 and leaves SHOP alone, while
// COUPON writes SHOP_ALL 2 and nothing else.
TEST_F(FeedbackTest, ShopButtonWritesTheTabPreferences) {
  using S = Button_ToShop::State_Toshop;
  // Marks a key as untouched. It must differ from the real tab values in the table, or a stray
  // write could not be told from no write.
  constexpr int kKeep = -9;
  const struct {
    S state;
    int shopAll, shop, upgrade;
  } cases[] = {
      {S::GOLD, 0, 0, kKeep},        {S::GEM, 0, 1, kKeep},         {S::FREE, 0, 2, kKeep},
      {S::SPEACIAL, 0, 3, kKeep},    {S::EVENTPACK, 0, 6, kKeep},   {S::WP_DRAW_GEM, 1, kKeep, 0},
      {S::WP_DRAW_RARE, 1, kKeep, 6}, {S::POTION, 1, kKeep, 2},     {S::COUPON, 2, kKeep, kKeep},
  };
  for (const auto& c : cases) {
    // Refilled for each case, since values left by the previous state could otherwise satisfy the
    // checks.
    for (const char* key : {"SHOP_ALL", "SHOP", "UPGRADE"}) engine::PlayerPrefs::SetInt(key, kKeep);
    Button_ToShop::WriteShopPrefs(c.state);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SHOP_ALL"), c.shopAll) << static_cast<int>(c.state);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SHOP"), c.shop) << static_cast<int>(c.state);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPGRADE"), c.upgrade) << static_cast<int>(c.state);
  }
}

// Counts the calls to Save_Data_Time; Save_Time_Added is part of the interface and has no effect
// on the count.
class CountingStream : public IDataStreamSave {
 public:
  int saves = 0;
  void Save_Data_Time() override { ++saves; }
  void Save_Time_Added() override {}
};

TEST_F(FeedbackTest, SceneButtonsAndBackKeyWaitForTheModalLock) {
  CountingStream stream;
  // Declared after the stream, so it is destroyed before the stream it refers to.
  const auto installed = engine::Service<IDataStreamSave>::Install(stream);
  GameObject* panel = GameObject::Create("Panel", ui);
  auto* toScene = panel->AddComponent<Button_ToScene>();
  toScene->NEXTSCENE = "3_Lobby";
  auto* toShop = GameObject::Create("Shop", panel)->AddComponent<Button_ToShop>();
  toShop->STATE_IGAWDA = Button_ToShop::State_Toshop::GEM;
  GameObject::Create("Back", panel)->AddComponent<ToBackBtn>()->BackScene = "3_Lobby";
  Step();

  // UI_ACTIVE false means a popup holds the lock. Both buttons and the back key must then do
  // nothing at all: no load, no save, no preference, no sound.
  state->UI_ACTIVE = false;
  toScene->OnClick();
  toShop->OnClick();
  PressBack();
  EXPECT_FALSE(engine::SceneManager::LoadPending());
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "FeedbackScene");
  EXPECT_EQ(stream.saves, 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SHOP"));
  EXPECT_TRUE(engine::Audio::PlayedLog().empty());

  state->UI_ACTIVE = true;
  toShop->OnClick();
  // A click just records the wanted scene; the load waits for a frame. No frame runs from here on,
  // so both clicks can be checked against the same live objects.
  EXPECT_EQ(engine::SceneManager::PendingSceneName(), "4_Shop");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SHOP", -1), 1);
  toScene->OnClick();  // the later request wins
  EXPECT_EQ(stream.saves, 1);
  EXPECT_EQ(engine::SceneManager::PendingSceneName(), "3_Lobby");
  EXPECT_EQ(engine::Audio::PlayedCount("ui_click"), 2);
}

// With nothing holding the lock, one frame with the key down is enough to change the scene. The
// load releases the old scene's objects, so nothing of the fixture is used afterwards.
TEST_F(FeedbackTest, BackKeyLeavesWhenNoPopupIsOpen) {
  GameObject::Create("Back")->AddComponent<ToBackBtn>()->BackScene = "3_Lobby";
  Step();
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Step();
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "3_Lobby");
}

// The turn is the drag distance times MoveSpeed times the frame time. From x 300 to 270 PosDif is
// 30, and 30 * 10 / 60 gives 5 degrees for the single frame stepped.
TEST_F(FeedbackTest, DraggingThePreviewTurnsTheCharacter) {
  GameObject* player = GameObject::Create("Player");
  auto* turn = GameObject::Create("Preview")->AddComponent<TouchRotation>();
  turn->Playerob = player;
  turn->MoveSpeed = 10.0f;
  Step();
  EXPECT_FALSE(turn->Touching_);
  engine::Input::mouseAsTouch = false;
  engine::Input::InjectMouse({300.0f, 200.0f});
  Step();
  turn->OnPress_NGUI();
  EXPECT_FLOAT_EQ(turn->StartXPos, 300.0f);
  engine::Input::InjectMouse({270.0f, 200.0f});
  Step();
  EXPECT_FLOAT_EQ(turn->PosDif, 30.0f);
  EXPECT_NEAR(player->transform().eulerAngles().y, 30.0f * 10.0f * engine::Time::deltaTime, 1e-3f);
  turn->OnRealse_NGUI();
  const float y = player->transform().eulerAngles().y;
  // A far larger move than the drag itself; after the release it must leave the angle alone.
  engine::Input::InjectMouse({100.0f, 200.0f});
  Step();
  EXPECT_FLOAT_EQ(player->transform().eulerAngles().y, y);
  // The flag is static and outlives this test's objects, so it is put back for the tests that
  // follow.
  engine::Input::mouseAsTouch = true;
}

// The held amount is in the record and the fields are wired before the cell is activated, because
// the cell reads them once it runs. At zero the count and the sprite both turn grey.
TEST_F(FeedbackTest, MaterialCellGreysOutWhenNoneAreHeld) {
  const struct {
    int held;
    std::string text;
    engine::Color count, sprite;
  } cases[] = {
      {1500, "1,500", engine::Color::green, engine::Color::white},
      {0, "0", engine::Color::gray, engine::Color::gray},
  };
  for (const auto& c : cases) {
    record.material[27] = c.held;
    GameObject* cell = GameObject::Create("Cell");
    cell->SetActive(false);
    auto* m = cell->AddComponent<Mat_Inven_>();
    m->MatNum = 27;
    m->Label_Num = NewLabel(cell);
    m->Sprite_Mat = GameObject::Create("Icon", cell)->AddComponent<engine::UISprite>();
    cell->SetActive(true);
    Step();
    EXPECT_EQ(m->Label_Num->text(), c.text);
    EXPECT_EQ(m->Label_Num->color, c.count);
    EXPECT_EQ(m->Sprite_Mat->spriteName, "m27");
    EXPECT_EQ(m->Sprite_Mat->color, c.sprite);
  }
}

// A chapter has ten stages: 15 reads 2-5, and 20 is still 2-10, not 3-0. The difficulty text runs
// on from 97, so difficulty 2 gives T99. In mode 1 the difficulty label is emptied while the stage
// label keeps its text.
TEST_F(FeedbackTest, StageLabelShowsTheDifficultyOnlyForTheMission) {
  const struct {
    int mode, stage, difficulty;
    std::string diffi, stageText;
  } cases[] = {
      {0, 15, 2, "T99", "2-5"},
      {0, 20, 0, "T97", "2-10"},
      {1, 15, 2, "", "-"},
  };
  for (const auto& c : cases) {
    engine::PlayerPrefs::SetInt("MODE", c.mode);
    engine::PlayerPrefs::SetInt("STAGE", c.stage);
    engine::PlayerPrefs::SetInt("DIFFICULT", c.difficulty);
    GameObject* go = GameObject::Create("Stage");
    go->SetActive(false);
    auto* l = go->AddComponent<Label_Ingame_Stage_>();
    l->Label_Stage = NewLabel(go);
    // Seeded so that the mode 1 case can tell an untouched label from one that was cleared.
    l->Label_Stage->SetText("-");
    l->Label_Diffi = NewLabel(go);
    l->Label_Diffi->SetText("old");
    go->SetActive(true);
    Step();
    EXPECT_EQ(l->Label_Diffi->text(), c.diffi) << c.mode;
    EXPECT_EQ(l->Label_Stage->text(), c.stageText) << c.stage;
    if (c.mode == 0) {
      EXPECT_EQ(l->Label_Diffi->color, DataBaseScript::InstanceOrDefault().Get_Color_Difficult(c.difficulty));
    }
  }
}

TEST_F(FeedbackTest, TipIsOneOfTheFiveTipTexts) {
  // Queued before the object is activated, as the tip is drawn once it runs. The number drawn is
  // itself the text id, hence T112.
  engine::Random::ScriptInts({112});
  GameObject* go = GameObject::Create("Tip");
  go->SetActive(false);
  auto* tip = go->AddComponent<TipText>();
  tip->Label_TipText = NewLabel(go);
  go->SetActive(true);
  Step();
  EXPECT_EQ(tip->Label_TipText->text(), "T112");
}

}  // namespace

namespace feedbacktest {

// The time label follows the device culture's general date form, unlike the invariant
// form the countdowns store.
TEST_F(FeedbackTest, TimeLabelUsesTheCultureDateForm) {
  struct Case {
    const char* culture;
    const char* text;
  };
  // The empty culture is the invariant one: month first and a two-digit hour. RU puts the day
  // first and writes the hour without its leading zero. The language part comes from the device
  // and is the same in both.
  const Case cases[] = {{"", "12/27/2026 09:05:07 - Russian"}, {"RU", "27.12.2026 9:05:07 - Russian"}};
  engine::Device::SetSystemLanguage("Russian");
  engine::Clock::SetFixed(engine::MakeDateTime(2026, 12, 27, 9, 5, 7));
  for (const Case& c : cases) {
    engine::Cultures::SetCurrent(c.culture);
    engine::GameObject* go = engine::GameObject::Create("Time");
    auto* label = go->AddComponent<engine::UILabel>();
    go->AddComponent<LABEL_TIME_LANG>()->LABEL_DATA = label;
    Step();
    EXPECT_EQ(label->text(), c.text) << c.culture;
  }
  // Culture, clock and device language are process-wide settings, so they are put back for later
  // tests.
  engine::Cultures::SetCurrent("");
  engine::Clock::UseSystem();
  engine::Device::ResetOverrides();
}

}  // namespace feedbacktest
