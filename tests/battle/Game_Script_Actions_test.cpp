// The action bar's actions on a small run: skill, ultimate and block-counter charges and what
// each places, the auto-skill draw, the auto-potion test and the level locks of the buttons.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "BattleRunFixture.h"
#include "battle/AttackTrigger.h"
#include "battle/BattleKeys.h"
#include "battle/BulletStatus.h"
#include "battle/Game_Script.h"
#include "battle/Status.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UILabel.h"

namespace {

// A placed template that stays where it was put and keeps the damage it was armed with.
void RegisterBox(const char* name) {
  // The lambda keeps the pointer and not the characters, so the name must live as long as the
  // registration. The callers pass literals.
  engine::RegisterTemplate(name, [name](engine::GameObject* parent) {
    // The copy carries the template's own name, which is what Placed searches for.
    engine::GameObject* g = engine::GameObject::Create(name, parent);
    g->AddComponent<BulletStatus>()->Attack_Type = Atk_Type::Player_Magic;
    return g;
  });
}

// Builds a small player and action bar on a booted run, so that a test can set charges and
// factors, press a button and look at the boxes placed. SetUp registers the templates and Begin
// wires the rest; a test sets its own numbers after Begin, which has already run a frame.
class HudActionTest : public battletest::HudRunTest {
 protected:
  void SetUp() override {
    HudRunTest::SetUp();
    RegisterBox("TestSkill");
    RegisterBox("TestUlt");
    RegisterBox("TestBlock");
  }

  // The run on stage 1 with a player of attack 200 and health 1000 whose skill, body and
  // ping points stand apart, and the HUD started at the given player level.
  void Begin(int playerLevel) {
    Boot(0, 1);
    auto* items = InGame_ItemManager::instance.get();
    ASSERT_NE(items, nullptr);
    // A skill index of 1 selects TestSkill. Larger indices have no template, which one test uses
    // on purpose.
    items->SkillObject = {"", "TestSkill"};
    items->Skill_Ult = "TestUlt";
    items->Melee_Block = "TestBlock";

    engine::GameObject* p = engine::GameObject::Create("Player");
    // Kept inactive until the components and their points are set, so that activation finds them
    // complete.
    p->SetActive(false);
    p->SetTag("Player");
    st = p->AddComponent<Status>();
    st->PLAYER_ = true;
    engine::GameObject* skillAt = engine::GameObject::Create("Pos_Skill", p);
    // Two units ahead of the body point, so the z position of a placed box tells which of the two
    // points was used.
    skillAt->transform().SetPosition({0.0f, 1.0f, 2.0f});
    engine::GameObject* bodyAt = engine::GameObject::Create("Pos_Player_Body", p);
    bodyAt->transform().SetPosition({0.0f, 1.0f, 0.0f});
    at = p->AddComponent<AttackTrigger>();
    at->PLAYER_ = true;
    at->Pos_Skill = skillAt;
    at->Pos_Player_Body = bodyAt;
    p->SetActive(true);
    st->PlayerData_Setting(200, 0, 1000, -1.0f, -1.0f);
    run->Player_Ob = p;
    run->Player_Status = st;
    run->Player_AttackTrigger = at;

    // Must be set before the HUD is activated, because the button locks are settled when it
    // starts.
    Record().playerLevel = playerLevel;
    engine::PlayerPrefs::SetInt("AUTOPOTION", 1);  // off unless a test turns it on
    engine::GameObject* go = engine::GameObject::Create("Hud");
    go->SetActive(false);
    hud = go->AddComponent<Game_Script>();
    hud->GameScript_Main = run;
    const char* names[4] = {"SK_BTN_1", "SK_BTN_2", "SK_BTN_3", "SK_BTN_ULT"};
    // Pointers to the HUD's own fields, so that the loop below fills those fields and not copies
    // of them.
    engine::Ref<engine::GameObject>* buttons[4] = {&hud->SK_BTN_1, &hud->SK_BTN_2, &hud->SK_BTN_3,
                                                   &hud->SK_BTN_ULT};
    engine::Ref<engine::GameObject>* covers[4] = {&hud->SK_BTN_LOCK_1, &hud->SK_BTN_LOCK_2, &hud->SK_BTN_LOCK_3,
                                                  &hud->SK_BTN_LOCK_ULT};
    engine::Ref<engine::UILabel>* labels[4] = {&hud->Label_SK_LOCK_LV_1, &hud->Label_SK_LOCK_LV_2,
                                               &hud->Label_SK_LOCK_LV_3, &hud->Label_SK_LOCK_LV_ULT};
    for (int i = 0; i < 4; ++i) {
      *buttons[i] = engine::GameObject::Create(names[i], go);
      *covers[i] = engine::GameObject::Create(std::string(names[i]) + "_LOCK", go);
      *labels[i] = engine::GameObject::Create("Label", covers[i]->get())->AddComponent<engine::UILabel>();
    }
    // Activated after all buttons, covers and labels are assigned; the frame that follows lets the
    // HUD start and apply the locks.
    go->SetActive(true);
    Frame();
  }

  // Copies of a template now in the scene.
  static std::vector<engine::GameObject*> Placed(const char* name) {
    std::vector<engine::GameObject*> out;
    // Finds boxes by component and then by name, so one without a BulletStatus would not be
    // counted. Boxes placed earlier in the same test are included.
    for (BulletStatus* b : engine::FindObjectsOfType<BulletStatus>())
      if (b->gameObject()->name() == name) out.push_back(b->gameObject());
    return out;
  }
  // Needs an object that has a BulletStatus, as everything returned by Placed does; the pointer is
  // not checked.
  static int DamageOf(engine::GameObject* g) { return g->GetComponent<BulletStatus>()->totalDamage; }

  Status* st = nullptr;
  AttackTrigger* at = nullptr;
  Game_Script* hud = nullptr;
};

TEST_F(HudActionTest, SkillsChargeAtTheirSpeedThenPlaceOrHealAfterTheirDelay) {
  Begin(2);
  run->Float_Skill = {4.0f, 4.0f, 4.0f};
  run->Skill_Charge_Speed = 2.0f;  // each skill is ready after 4 / 2 = 2 s
  run->Skill_Type = {0, 1, 2};
  run->Skill_Index = {1, 1, 1};
  run->Added_Skill_Damage = {1.55f, 0.25f, 3.0f};
  run->Float_Skill_DelayTime = {0.5f, 0.5f, 0.5f};
  // Drops what the frame in Begin may have charged, so the times below count from 0.
  hud->Float_Skill_Stream = {};

  RunFor(1.9);
  hud->toUse_Skill(0);  // still charging: nothing, and the charge runs on
  // After 1.9 s the charge is about 3.8 of 4. An accepted press would have set it to 0.
  EXPECT_GT(hud->Float_Skill_Stream[0], 3.5f);
  RunFor(0.2);
  // 2 s would be enough, and the 2.1 s played would give 4.2; the charge stops at its maximum of
  // 4.
  ASSERT_FLOAT_EQ(hud->Float_Skill_Stream[0], 4.0f);

  // Type 0: the skill template at the skill point with trunc(factor x attack) after the delay.
  hud->toUse_Skill(0);
  // The charge is spent at the press, while the box appears only after the 0.5 s delay: not yet
  // after 0.4 s, but there after 0.6 s.
  EXPECT_FLOAT_EQ(hud->Float_Skill_Stream[0], 0.0f);
  RunFor(0.4);
  EXPECT_TRUE(Placed("TestSkill").empty());
  RunFor(0.2);
  std::vector<engine::GameObject*> skills = Placed("TestSkill");
  ASSERT_EQ(skills.size(), 1u);
  EXPECT_EQ(DamageOf(skills[0]), 310);  // trunc(1.55 x 200)
  EXPECT_FLOAT_EQ(skills[0]->transform().position().z, 2.0f);

  // Type 1 heals factor x 100 percent of the maximum; other types do nothing.
  st->health = 500;
  hud->toUse_Skill(1);
  hud->toUse_Skill(2);
  RunFor(0.6);
  // 0.25 of the maximum of 1000 is 250, added to the 500 left.
  EXPECT_EQ(st->health, 750);
  EXPECT_EQ(Placed("TestSkill").size(), 1u);

  // A skill index without a template is skipped with a log line.
  run->Skill_Index[0] = 7;
  // Time for slot 0 to charge again, so that the unknown index is the reason nothing is placed.
  RunFor(2.1);
  hud->toUse_Skill(0);
  RunFor(0.6);
  EXPECT_EQ(Placed("TestSkill").size(), 1u);
}

TEST_F(HudActionTest, ASkillWithAParentBoxArmsOnlyTheParentWhichArmsItsChildrenOnce) {
  engine::RegisterTemplate("TestSkillParent", [](engine::GameObject* parent) {
    engine::GameObject* g = engine::GameObject::Create("TestSkillParent", parent);
    auto* root = g->AddComponent<BulletStatus>();
    root->Attack_Type = Atk_Type::Parents_Attack;
    auto* child = engine::GameObject::Create("TestSkillChild", g)->AddComponent<BulletStatus>();
    child->Attack_Type = Atk_Type::Player_Melee;
    child->Added_float_Damage = 2.0f;
    root->Bullets_Childs = {child};
    return g;
  });
  Begin(2);
  InGame_ItemManager::instance->SkillObject = {"", "TestSkillParent"};
  // No charge time and no delay, so the press works at once and the box is placed in the next
  // frame.
  run->Float_Skill = {0.0f, 0.0f, 0.0f};
  run->Skill_Type = {0, 0, 0};
  run->Skill_Index = {1, 1, 1};
  run->Added_Skill_Damage = {1.0f, 1.0f, 1.0f};
  run->Float_Skill_DelayTime = {0.0f, 0.0f, 0.0f};
  run->CRI_PER = 10;
  run->CRI_DAM = 50;
  Frame();
  hud->toUse_Skill(0);
  // One critical roll for the child: 0 is a critical hit; a second arming would draw 100.
  engine::Random::ScriptInts({0, 100});
  Frame();
  // Drops the 100 that is left over when the child is armed just once.
  engine::Random::ClearScript();
  std::vector<engine::GameObject*> children = Placed("TestSkillChild");
  ASSERT_EQ(children.size(), 1u);
  const BulletStatus* child = children[0]->GetComponent<BulletStatus>();
  EXPECT_TRUE(child->Critical_Bool);
  // The child uses its own factor of 2: 400, plus the critical 200. Arming it again with the
  // scripted 100 would lose the critical hit.
  EXPECT_EQ(child->totalDamage, 600);  // trunc(2 x 200) + 50 % of it
}

TEST_F(HudActionTest, UltimateChargesOnlyWhenOpenAndStrikesTwoSecondsAfterThePress) {
  struct Case {
    int level;
    bool open;
  };
  for (const Case c : {Case{3, false}, Case{4, true}}) {
    SCOPED_TRACE("player level " + std::to_string(c.level));
    Begin(c.level);
    run->Ult_Max = 10;
    run->Ult_Charge_Speed = 2.0f;  // full after 5 s when open
    run->Added_Ult_Damage = 2.5f;
    EXPECT_EQ(hud->ult_unlocked, c.open);
    // 4.9 s at speed 2 gives 9.8 of 10, so this press comes just too early and must be ignored.
    RunFor(4.9);
    hud->toult();
    EXPECT_TRUE(Placed("TestUlt").empty());
    RunFor(0.2);
    // A locked ultimate does not charge at all; it stays at 0 and does not fill up unseen.
    EXPECT_FLOAT_EQ(hud->Float_Ult_stream, c.open ? 10.0f : 0.0f);
    hud->toult();
    RunFor(1.9);
    EXPECT_TRUE(Placed("TestUlt").empty());
    RunFor(0.2);
    std::vector<engine::GameObject*> ult = Placed("TestUlt");
    ASSERT_EQ(ult.size(), c.open ? 1u : 0u);
    if (c.open) {
      EXPECT_EQ(DamageOf(ult[0]), 500);  // trunc(2.5 x 200)
      EXPECT_FLOAT_EQ(ult[0]->transform().position().z, 0.0f);  // at the body, not the skill point
      // About 2.1 s have passed since the press, so the new charge is near 4.2.
      EXPECT_LT(hud->Float_Ult_stream, 10.0f);  // charging again from 0
    }
    // The boxes are destroyed and a frame is run before the run itself is taken down.
    for (engine::GameObject* g : ult) engine::Destroy(g);
    Frame();
    // Gives the next level a fresh run. The SetUp after the last case leaves a complete fixture
    // for the framework's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(HudActionTest, BlockCounterChargesAtTheUltimateSpeedEvenWithTheUltimateLocked) {
  Begin(0);
  ASSERT_FALSE(hud->ult_unlocked);
  run->Float_Block_Time = 3.0f;
  run->Ult_Charge_Speed = 3.0f;  // ready after 1 s
  // 0.9 s at speed 3 gives 2.7 of 3, so the first press is refused.
  RunFor(0.9);
  hud->toUse_Block_Attack();
  // Long enough for the charge to fill up, and also for a wrongly accepted press to have placed
  // its box.
  RunFor(0.3);
  EXPECT_TRUE(Placed("TestBlock").empty());
  ASSERT_FLOAT_EQ(hud->Float_Block_Stream, 3.0f);

  hud->toUse_Block_Attack();
  EXPECT_FLOAT_EQ(hud->Float_Block_Stream, 0.0f);
  // The box follows the press after a short fixed delay: not there after 0.15 s, present after
  // 0.25 s.
  RunFor(0.15);
  EXPECT_TRUE(Placed("TestBlock").empty());
  RunFor(0.1);
  std::vector<engine::GameObject*> block = Placed("TestBlock");
  ASSERT_EQ(block.size(), 1u);
  EXPECT_EQ(DamageOf(block[0]), 200);  // the player's attack as it stands
  EXPECT_FLOAT_EQ(block[0]->transform().position().z, 2.0f);
}

TEST_F(HudActionTest, KeysDoOnlyWhatTheButtonsOnScreenCanDo) {
  Begin(0);  // skill 1 open, skills 2 and 3 and the ultimate locked
  hud->gameObject()->AddComponent<BattleKeys>()->hud = hud;
  run->Float_Skill = {1.0f, 1.0f, 1.0f};
  run->Skill_Charge_Speed = 10.0f;
  run->Skill_Type = {0, 0, 0};
  run->Skill_Index = {1, 1, 1};
  run->Float_Block_Time = 3.0f;
  run->Ult_Charge_Speed = 30.0f;
  RunFor(0.5);  // everything charged
  ASSERT_FLOAT_EQ(hud->Float_Block_Stream, 3.0f);
  auto press = [&](engine::KeyCode key) {
    engine::Input::InjectKey(key, true);
    Frame();
    engine::Input::InjectKey(key, false);
    Frame();
  };
  press(engine::KeyCode::F);  // the block counter has no button: only a real block fires it
  press(engine::KeyCode::Alpha2);
  press(engine::KeyCode::R);
  RunFor(1.0);
  EXPECT_FLOAT_EQ(hud->Float_Block_Stream, 3.0f);
  EXPECT_FLOAT_EQ(hud->Float_Skill_Stream[1], 1.0f);
  EXPECT_TRUE(Placed("TestBlock").empty());
  EXPECT_TRUE(Placed("TestSkill").empty());
  EXPECT_TRUE(Placed("TestUlt").empty());
  // The open skill's key works like its button; in the pause none does.
  run->topause();
  press(engine::KeyCode::Alpha1);
  EXPECT_FLOAT_EQ(hud->Float_Skill_Stream[0], 1.0f);
  run->toresume();
  press(engine::KeyCode::Alpha1);
  EXPECT_LT(hud->Float_Skill_Stream[0], 1.0f);
}

TEST_F(HudActionTest, AutoSkillDrawsOneButtonPerStepAndSkipsLockedOrChargingOnes) {
  Begin(1);  // skill slots 0 and 1 open, slot 2 and the ultimate locked
  run->Float_Skill = {1.0f, 1.0f, 1.0f};
  run->Skill_Type = {0, 0, 0};
  run->Float_Skill_DelayTime = {0.0f, 0.0f, 0.0f};
  run->Added_Skill_Damage = {1.0f, 1.0f, 1.0f};
  RunFor(1.1);
  const std::vector<float> charged = {hud->Float_Skill_Stream[0], hud->Float_Skill_Stream[1],
                                      hud->Float_Skill_Stream[2]};

  // Off: nothing is drawn.
  engine::PlayerPrefs::SetInt("AUTOSKILL", 0);
  // Slot 0 is open and charged, so this draw would spend it if the setting were ignored.
  engine::Random::ScriptInts({0});
  hud->to_Check_Auto_Skill();
  EXPECT_FLOAT_EQ(hud->Float_Skill_Stream[0], charged[0]);
  engine::Random::ClearScript();

  engine::PlayerPrefs::SetInt("AUTOSKILL", 1);
  struct Case {
    int draw;
    std::array<bool, 3> spent;  // which slot charges were used up by this draw
  };
  // Draw 2 meets a locked skill and draw 3 the locked ultimate. Draw 1 spends slot 1, and the
  // repeated draw finds it still at 0.
  for (const Case c : {Case{2, {false, false, false}}, Case{3, {false, false, false}},
                       Case{1, {false, true, false}}, Case{1, {false, true, false}}}) {
    SCOPED_TRACE("draw " + std::to_string(c.draw));
    engine::Random::ScriptInts({c.draw});
    hud->to_Check_Auto_Skill();
    engine::Random::ClearScript();
    EXPECT_EQ(hud->Randnumb_AutoSkill, c.draw);
    // No frame runs between the draws, so a spent charge is exactly 0. Slot 2 is locked but not
    // empty, which shows that the lock is what holds it back.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hud->Float_Skill_Stream[i] == 0.0f, c.spent[i]) << "slot " << i;
  }
  // The second draw of slot 1 found it charging: still one skill placed.
  RunFor(0.1);
  EXPECT_EQ(Placed("TestSkill").size(), 1u);
}

TEST_F(HudActionTest, AutoPotionTable) {
  Begin(0);
  struct Case {
    const char* what;
    int autoPotion;  // 0 on
    float threshold;
    int health;  // of 1000
    int state;
    bool drinks;
  };
  // The threshold itself does not count as low: 340 of 1000 is 0.34 and drinks, 350 is 0.35 and
  // does not.
  const std::vector<Case> cases = {
      {"below the threshold while playing", 0, 0.35f, 340, game_state::kPlaying, true},
      {"exactly at the threshold", 0, 0.35f, 350, game_state::kPlaying, false},
      {"switched off", 1, 0.35f, 200, game_state::kPlaying, false},
      {"paused", 0, 0.35f, 200, game_state::kPaused, false},
      {"clear banner", 0, 0.35f, 200, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::SetInt("AUTOPOTION", c.autoPotion);
    engine::PlayerPrefs::SetFloat("potion_float", c.threshold);
    // Each case starts with one potion and its cooldown finished, so neither can be the reason for
    // not drinking.
    run->Potion_Have = 1;
    hud->Float_Potion_stream = run->Coldtime_Potion;
    st->health = c.health;
    // Set by hand together with the health, because no frame runs here to bring the two into line.
    st->float_hp = c.health / 1000.0f;
    // The state is changed for this one call and put back afterwards, so that a pause or clear
    // state does not carry over into the next case.
    const int kept = run->GameState;
    run->GameState = c.state;
    hud->SetUI_Stream_Hp();
    run->GameState = kept;
    EXPECT_EQ(run->Potion_Have, c.drinks ? 0 : 1);
    EXPECT_EQ(st->health > c.health, c.drinks);
  }
}

TEST_F(HudActionTest, ButtonLocksFollowThePlayerLevel) {
  struct Case {
    int level;
    std::array<bool, 4> open;
  };
  // The four buttons open at levels 0, 1, 2 and 4, so at level 2 the ultimate is the one still
  // locked.
  for (const Case c : {Case{0, {true, false, false, false}}, Case{1, {true, true, false, false}},
                       Case{2, {true, true, true, false}}, Case{4, {true, true, true, true}}}) {
    SCOPED_TRACE("player level " + std::to_string(c.level));
    Begin(c.level);
    engine::GameObject* buttons[4] = {hud->SK_BTN_1.get(), hud->SK_BTN_2.get(), hud->SK_BTN_3.get(),
                                      hud->SK_BTN_ULT.get()};
    engine::GameObject* covers[4] = {hud->SK_BTN_LOCK_1.get(), hud->SK_BTN_LOCK_2.get(), hud->SK_BTN_LOCK_3.get(),
                                     hud->SK_BTN_LOCK_ULT.get()};
    const char* labels[4] = {"Lv.0", "Lv.1", "Lv.2", "Lv.4"};
    engine::UILabel* texts[4] = {hud->Label_SK_LOCK_LV_1.get(), hud->Label_SK_LOCK_LV_2.get(),
                                 hud->Label_SK_LOCK_LV_3.get(), hud->Label_SK_LOCK_LV_ULT.get()};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(hud->Bool_On_Skill_Unlcok[i], c.open[i]) << "button " << i;
      EXPECT_EQ(buttons[i]->activeSelf(), c.open[i]) << "button " << i;
      // The cover shows exactly when its button is hidden, and its label names the required level
      // in either state.
      EXPECT_EQ(covers[i]->activeSelf(), !c.open[i]) << "button " << i;
      EXPECT_EQ(texts[i]->text(), labels[i]);
    }
    EXPECT_EQ(hud->ult_unlocked, c.open[3]);
    TearDown();
    SetUp();
  }
}

}  // namespace
