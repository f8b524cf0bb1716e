// The stat panel's texts on a fixture record, and the event banner's flags.
#include <gtest/gtest.h>

#include "Lobby_ScriptFixture.h"
#include "core/ILiveEvents.h"
#include "engine/device/Culture.h"
#include "lobby/Event_Main.h"
#include "lobby/Lobby_Event.h"
#include "lobby/Lobby_Infor_New.h"
#include "rules/DataBaseScript.h"

namespace lobbytest {
namespace {

class StatPanelTest : public LobbyTest {};

// Expected values come from the rules object for the same record, not from fixed numbers, so a
// change in balance tables does not break the test. What is checked is that the right rule reaches
// the right label in the right format.
TEST_F(StatPanelTest, LabelsMatchTheRulesOnAFixtureRecord) {
  engine::GameObject* go = engine::GameObject::Create("Stats");
  // Inactive until all ten labels are assigned, so the panel does not wake half wired.
  go->SetActive(false);
  auto* p = go->AddComponent<Lobby_Infor_New>();
  engine::Ref<engine::UILabel>* labels[] = {&p->Label_Power, &p->Label_Dam, &p->Label_As, &p->Label_Cri_Per,
                                           &p->Label_Cri_Dam, &p->Label_Hp, &p->Label_Def, &p->Label_MoveSpeed,
                                           &p->Label_MagicChance, &p->Label_Potion_Ability};
  for (auto* l : labels) *l = engine::GameObject::Create("L", go)->AddComponent<engine::UILabel>();
  go->SetActive(true);
  // A record of its own, separate from the save manager's, so nothing here touches the stored
  // game.
  GameData d;
  d.playerLevel = 12;
  d.WeaponHave[0] = 5;
  d.WeaponLv[0] = 3;
  p->SetUI(d);
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  EXPECT_EQ(p->Power, db.Get_Total_Power(d));
  EXPECT_EQ(p->Label_Power.get()->text(), db.Get_String_Number_Gold(db.Get_Total_Power(d)));
  EXPECT_EQ(p->Label_Hp.get()->text(), db.Get_String_Number_Gold(db.Get_Total_Hp_End(d)));
  EXPECT_EQ(p->Label_MoveSpeed.get()->text(), "[9a9a9a]+0%[-]") << "no bonus: grey";
  // The heal is a flat part plus a percentage of health, with the fraction of the percentage part
  // cut off. For example, health 255, 10 percent and a flat 5 give 25.5, cut to 25, so 30.
  const int heal = p->Potion_Plus + static_cast<int>(p->Hp * p->Potion_Per * 0.01);
  EXPECT_EQ(p->Total_Potion_Heal, heal);
  // Looks for the coloured total alone; the text around it is left open.
  EXPECT_NE(p->Label_Potion_Ability.get()->text().find("([FF0078]" + std::to_string(heal) + "[-])"), std::string::npos);
}

// 10 loses its fraction and 0.1f prints as "0.1", without the extra digits of its binary value.
// The decimal mark follows the current culture: 12.5 becomes "12,5" under RU.
TEST_F(StatPanelTest, FloatTextIsShortestInTheCulture) {
  EXPECT_EQ(Lobby_Infor_New::FloatText(10.0f), "10");
  EXPECT_EQ(Lobby_Infor_New::FloatText(12.5f), "12.5");
  EXPECT_EQ(Lobby_Infor_New::FloatText(0.1f), "0.1");
  engine::Cultures::SetCurrent("RU");
  EXPECT_EQ(Lobby_Infor_New::FloatText(12.5f), "12,5");
  engine::Cultures::SetCurrent("");
}

// EVENT1 picks the event: 1 raises the drop flag, 2 gold, 3 experience. 0 hides the banner, and 4
// shows it with the notice alone and no flag. The flags live on Event_Main, and the other readers
// must see the same values.
TEST_F(StatPanelTest, EventBannerRaisesItsFlag) {
  auto* events = engine::GameObject::Create("Event_Main")->AddComponent<Event_Main>();
  struct Case {
    int k;
    bool drop, gold, exp, banner;
    std::string text;
  };
  const Case cases[] = {{0, false, false, false, false, ""},
                        {1, true, false, false, true, "T103 : T372 soon"},
                        {2, false, true, false, true, "T103 : T483 soon"},
                        {3, false, false, true, true, "T103 : T104 2X soon"},
                        {4, false, false, false, true, " soon"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("EVENT1 " + std::to_string(c.k));
    // Lowered before each case, so a flag raised by the previous one cannot be taken for this
    // one's result.
    events->ON_Event_Drop2x = events->ON_Event_Gold2x = events->ON_Event_Exp2x = false;
    engine::PlayerPrefs::SetInt("EVENT1", c.k);
    engine::PlayerPrefs::SetString("NOTICE1", "soon");
    engine::GameObject* go = engine::GameObject::Create("Banner");
    auto* e = go->AddComponent<Lobby_Event>();
    e->OB_EVENT = engine::GameObject::Create("OB", go);
    e->Label_Event = engine::GameObject::Create("L", go)->AddComponent<engine::UILabel>();
    e->CheckUI();
    EXPECT_EQ(events->ON_Event_Drop2x, c.drop);
    EXPECT_EQ(events->ON_Event_Gold2x, c.gold);
    EXPECT_EQ(events->ON_Event_Exp2x, c.exp);
    EXPECT_EQ(e->OB_EVENT.get()->activeSelf(), c.banner);
    EXPECT_EQ(e->Label_Event.get()->text(), c.text);
    // Reads the flags again through the interface and the rules, not through the object that was
    // just written.
    EXPECT_EQ(LiveEvents().ON_Event_Gold2x(), c.gold);
    EXPECT_EQ(DataBaseScript::DropEventOn(), c.drop);
  }
  // The save manager's event reset lowers them through the same object.
  events->ON_Event_Gold2x = true;
  // A huge play time puts the record beyond the point at which the reset takes place.
  dm->Play_Time_Stream = 1e9f;
  dm->Check_Delete_Event();
  EXPECT_FALSE(events->ON_Event_Gold2x);
}

}  // namespace
}  // namespace lobbytest
