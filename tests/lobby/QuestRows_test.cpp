// The quest rows of the lobby as a player reads them: name, count and reward, the progress
// bar, which buttons are offered, and what pressing them pays (plain and video claims).
#include <gtest/gtest.h>

#include "Lobby_ScriptFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "lobby/Btn_Quest.h"
#include "lobby/Btn_Quest_Daily.h"
#include "lobby/Btn_Quest_Gift.h"
#include "rules/DataBaseScript.h"
#include "services/FullAD_InGame_PFB.h"

namespace lobbytest {
namespace {

using engine::GameObject;

// The parts every row has, made under one inactive object so the row wakes wired.
struct RowParts {
  // The root; every other pointer here leads to one of its children or to a component on one.
  GameObject* row = nullptr;
  engine::UILabel *name = nullptr, *value = nullptr, *gem = nullptr;
  engine::UIProgressBar* bar = nullptr;
  engine::UISprite *rewardFace = nullptr, *videoFace = nullptr;
  GameObject *reward = nullptr, *video = nullptr, *allClear = nullptr;
};

// Builds the widgets only. The caller adds the row script, fills in its fields and then activates
// the root, in that order, because the script may read its fields as soon as it wakes.
RowParts Parts(const char* name) {
  RowParts p;
  p.row = GameObject::Create(name);
  p.row->SetActive(false);
  auto label = [&](const char* n) { return GameObject::Create(n, p.row)->AddComponent<engine::UILabel>(); };
  p.name = label("Label_Name");
  p.value = label("Label_Value");
  p.gem = label("Label_GetGem");
  p.bar = GameObject::Create("Bar_Value", p.row)->AddComponent<engine::UIProgressBar>();
  p.reward = GameObject::Create("Btn_Reward", p.row);
  // The face sits on the button object itself, so a test can tell a dimmed button (colour) from a
  // hidden one (active flag).
  p.rewardFace = p.reward->AddComponent<engine::UISprite>();
  p.video = GameObject::Create("Btn_Video", p.row);
  p.videoFace = p.video->AddComponent<engine::UISprite>();
  p.allClear = GameObject::Create("Btn_AllClear", p.row);
  return p;
}

class QuestRowTest : public LobbyTest {
 protected:
  // The base set-up comes first because the hub is built on what it prepares; the step then lets
  // the hub's objects start before a test adds its row.
  void SetUp() override {
    LobbyTest::SetUp();
    MakeHub();
    Step();
  }
  const DataBaseScript& Rules() { return DataBaseScript::InstanceOrDefault(); }
};

TEST_F(QuestRowTest, ADailyRowShowsItsCountAndPaysOncePlainOrDoubled) {
  // This broker plays a video to its end at once, so the doubled gems can be checked right after
  // the message is sent.
  engine::GameObject::Create("FullAD_InGame_PFB")->AddComponent<FullAD_InGame_PFB>();
  struct Case {
    const char* what;
    int count;
    bool video;
  };
  // Quest 1 counts kills; its goal and gems come from the rules.
  const int need = Rules().Quest_Data_Daily(D(), 1)[0];
  // In the daily data, entry 0 is the goal and entry 2 the gems.
  const int gems = Rules().Quest_Data_Daily(D(), 1)[2];
  // The last case overshoots the goal by 5: the label must show the real count while the bar stays
  // at full.
  const Case cases[] = {{"half way", need / 2, false}, {"reached, plain claim", need, false},
                        {"reached, video claim", need + 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both lists are reset for each case. Otherwise the claim made in the second case would still
    // stand in the third, and the video would pay nothing.
    D().Quest_Daily_Value.assign(100, 0);
    D().Quest_Daily_End.assign(100, false);
    D().Quest_Daily_Value[1] = c.count;
    RowParts p = Parts("Daily");
    auto* row = p.row->AddComponent<Btn_Quest_Daily>();
    row->Numb = 1;
    row->Label_Name = p.name;
    row->Label_Value = p.value;
    row->Label_GetGem = p.gem;
    row->Bar_Value = p.bar;
    row->Sprite_Btn_Reward = p.rewardFace;
    row->Sprite_Btn_Reward_Ads = p.videoFace;
    row->Btn_Reward = p.reward;
    row->Btn_AllClear = p.allClear;
    p.row->SetActive(true);
    // Puts the row in the panel's list, as the lobby would have it; the test never calls SetUI
    // itself after the claim.
    quests->Invens_Quest_Daily = {row};
    Step();

    const bool reached = c.count >= need;
    EXPECT_EQ(p.name->text(), Rules().Quest_Text_Daily(D(), 1));
    EXPECT_EQ(p.value->PlainText(), std::to_string(c.count) + " / " + std::to_string(need));
    EXPECT_EQ(p.gem->text(), "+" + Rules().Get_String_Number_Gold(gems));
    // With a goal of 10, a count of 5 would give 0.5 and a count of 15 would give 1, not 1.5.
    EXPECT_FLOAT_EQ(p.bar->value(), reached ? 1.0f : static_cast<float>(c.count) / need);
    EXPECT_FLOAT_EQ(p.rewardFace->color.a, reached ? 1.0f : 0.7f) << "a claim not yet reached is dimmed";
    // The button stays active before the goal is reached, so a press can get through; the claim
    // itself has to refuse it.
    EXPECT_TRUE(p.reward->activeSelf());
    EXPECT_FALSE(p.allClear->activeSelf());

    const double gem = D().gem;
    // The handler is found by its name, so renaming the method without this string breaks the
    // claim.
    p.row->SendMessage(c.video ? "QuestEnd_Video" : "QuestEnd");
    EXPECT_EQ(D().gem - gem, reached ? gems * (c.video ? 2 : 1) : 0);
    if (reached) {
      // The row redraws as claimed, and a second press pays nothing.
      EXPECT_EQ(p.value->text(), DataBaseScript::Text(383));
      EXPECT_FALSE(p.reward->activeSelf());
      EXPECT_TRUE(p.allClear->activeSelf());
      EXPECT_FLOAT_EQ(p.bar->value(), 1.0f);
      const double paid = D().gem;
      // Both kinds of claim are tried again, so a plain claim cannot be followed by a video one,
      // nor the other way round.
      p.row->SendMessage("QuestEnd");
      p.row->SendMessage("QuestEnd_Video");
      EXPECT_EQ(D().gem, paid);
    }
    // The list is emptied before the row is destroyed, so the panel keeps no pointer to a dead
    // row.
    quests->Invens_Quest_Daily.clear();
    engine::Destroy(p.row);
    Step();
  }
}

TEST_F(QuestRowTest, ALevelQuestRowNamesItsStepAndShowsAllClearAtItsLastLevel) {
  RowParts p = Parts("Level");
  auto* row = p.row->AddComponent<Btn_Quest>();
  row->Numb = 0;
  row->Label_Name = p.name;
  row->Label_Value = p.value;
  row->Label_GetGem = p.gem;
  row->Bar_Value = p.bar;
  row->Sprite_Btn_Reward = p.rewardFace;
  row->Sprite_Btn_Video = p.videoFace;
  row->Btn_Reward = p.reward;
  row->Btn_Video = p.video;
  row->Btn_AllClear = p.allClear;
  D().QuestLv[0] = 0;
  p.row->SetActive(true);
  Step();
  // Entry 0 is the goal and entry 1 the progress, the reverse of the order in which the label
  // prints them.
  const std::vector<int> q = Rules().Quest_Data(D(), 0, 0);
  // The stored level counts from 0 and the shown step from 1, so level 0 reads "-1", a suffix and
  // not a negative number.
  EXPECT_EQ(p.name->text(), Rules().Quest_Text(0) + "-1");
  EXPECT_EQ(p.value->text(), std::to_string(q[1]) + " / " + std::to_string(q[0]));
  EXPECT_EQ(p.gem->text(), std::to_string(Rules().Quest_Get_Gem(D(), 0)));
  EXPECT_TRUE(p.reward->activeSelf());
  EXPECT_TRUE(p.video->activeSelf());
  EXPECT_FALSE(p.allClear->activeSelf());

  // At its last level the row offers nothing but the all-clear mark, with a full bar.
  D().QuestLv[0] = Rules().Max_Quest_Level(D(), 0);
  // Changing the record does not redraw the row; SetUI has to be called for the new level to show.
  row->SetUI();
  EXPECT_EQ(p.name->text(), Rules().Quest_Text(0));
  EXPECT_EQ(p.value->text(), "");
  EXPECT_FALSE(p.reward->activeSelf());
  EXPECT_FALSE(p.video->activeSelf());
  EXPECT_TRUE(p.allClear->activeSelf());
  EXPECT_FLOAT_EQ(p.bar->value(), 1.0f);
}

TEST_F(QuestRowTest, AGiftRowIsLockedThenClaimableThenClaimed) {
  RowParts p = Parts("Gift");
  auto* row = p.row->AddComponent<Btn_Quest_Gift>();
  // These three exist only on gift rows, so they are made here, still under the inactive root.
  GameObject* rewarded = GameObject::Create("Btn_Rewarded", p.row);
  GameObject* locked = GameObject::Create("Btn_Locked", p.row);
  GameObject* got = GameObject::Create("UI_GETTED_REWARD", p.row);
  row->Numb = 3;  // the gift for a first purchase
  row->Label_Name = p.name;
  // On a gift row Label_Value carries the reward, so it takes the label that the other rows use
  // for gems.
  row->Label_Value = p.gem;
  row->Label_Value_Need = p.value;
  row->Btn_Reward = p.reward;
  row->Btn_Rewarded = rewarded;
  row->Btn_Locked = locked;
  row->UI_GETTED_REWARD = got;
  // Set before activation, so the first drawing already finds the gift locked.
  D().INAPP_BUY = 0;
  p.row->SetActive(true);
  quests->Invens_Quest_Gift = {row};
  Step();
  const std::vector<int> g = Rules().Quest_Data_Gift(D(), 3);
  EXPECT_EQ(p.name->text(), DataBaseScript::Text(335) + " 3");
  EXPECT_EQ(p.gem->text(), "+" + Rules().Get_String_Number_Gold(g[4]));
  EXPECT_TRUE(locked->activeSelf());
  EXPECT_FALSE(p.reward->activeSelf());
  // One copy serves all the checks below. The later ones are therefore totals: a second payment
  // would read 200 in slot 74, not 100.
  const GameData before = D();
  p.row->SendMessage("QuestEnd_Gift");
  // Compares all materials, not just slot 74, so a payment into any slot would fail.
  EXPECT_EQ(D().material, before.material) << "a locked gift pays nothing";

  D().INAPP_BUY = 1;
  row->SetUI();
  EXPECT_TRUE(p.reward->activeSelf());
  EXPECT_FALSE(locked->activeSelf());
  p.row->SendMessage("QuestEnd_Gift");
  EXPECT_EQ(D().material[74] - before.material[74], 100);
  EXPECT_TRUE(rewarded->activeSelf()) << "the row redraws as claimed";
  EXPECT_TRUE(got->activeSelf());
  EXPECT_FALSE(p.reward->activeSelf());
  p.row->SendMessage("QuestEnd_Gift");
  EXPECT_EQ(D().material[74] - before.material[74], 100) << "claimed once";
}

}  // namespace
}  // namespace lobbytest
