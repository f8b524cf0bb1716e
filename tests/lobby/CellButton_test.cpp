// The list cells' shared rules: which touch event sends for which trigger, that only the
// click obeys the gate, the select rule by control scheme, the send to a target or its whole
// active hierarchy; and the older selection screen with its stage cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeedbackFixture.h"
#include "engine/core/Transform.h"
#include "economy/CellButton.h"
#include "lobby/Map_Manager.h"
#include "lobby/Select_Script.h"
#include "lobby/UIButtonMessageStage.h"

namespace feedbacktest {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using Trigger = CellButton::Trigger;

// Records what reached its object: "name:object:payload".
class Receiver : public engine::Component {
 public:
  static inline std::vector<std::string> log;
  void Got(int n) { log.push_back(gameObject()->name() + ":" + std::to_string(n)); }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable t{{"Got", &Receiver::Got}};
    return t;
  }
};

// A cell with a gate of its own, as the item cells have.
class GatedCell : public CellButton {
 public:
  int num = 7;
  bool gate = true;
  int Payload() const override { return num; }

 protected:
  bool ClickGate() override { return gate; }
};

class CellTest : public FeedbackTest {
 protected:
  void SetUp() override {
    FeedbackTest::SetUp();
    Receiver::log.clear();
    target = GameObject::Create("Target");
    target->AddComponent<Receiver>();
    GameObject* go = GameObject::Create("Cell");
    cell = go->AddComponent<GatedCell>();
    cell->target = target;
    cell->functionName = "Got";
    Step();
  }
  // Fires one event on the cell.
  void Fire(const std::string& event) {
    if (event == "hover in") cell->OnHover(true);
    if (event == "hover out") cell->OnHover(false);
    if (event == "press") cell->OnPress(true);
    if (event == "release") cell->OnPress(false);
    if (event == "click") cell->OnClick();
    if (event == "double click") cell->OnDoubleClick();
    if (event == "select") cell->OnSelect(true);
    if (event == "deselect") cell->OnSelect(false);
  }

  GameObject* target = nullptr;
  GatedCell* cell = nullptr;
};

TEST_F(CellTest, EachTriggerSendsOnItsOwnEventAndOnlyTheClickIsGated) {
  const std::vector<std::string> events = {"hover in", "hover out", "press",  "release",
                                           "click",    "double click", "select", "deselect"};
  struct Case {
    Trigger trigger;
    // The events that send, with the gate open and with it shut (touch scheme).
    std::vector<std::string> open, shut;
  };
  const Case cases[] = {
      {Trigger::OnClick, {"click"}, {}},
      {Trigger::OnMouseOver, {"hover in"}, {"hover in"}},
      // Losing the selection runs the hover rule as "out", whatever the scheme.
      {Trigger::OnMouseOut, {"hover out", "deselect"}, {"hover out", "deselect"}},
      {Trigger::OnPress, {"press"}, {"press"}},
      {Trigger::OnRelease, {"release"}, {"release"}},
      {Trigger::OnDoubleClick, {"double click"}, {"double click"}},
  };
  for (const Case& c : cases) {
    for (const bool gate : {true, false}) {
      cell->trigger = c.trigger;
      cell->gate = gate;
      const std::vector<std::string>& expected = gate ? c.open : c.shut;
      for (const std::string& e : events) {
        SCOPED_TRACE("trigger " + std::to_string(static_cast<int>(c.trigger)) + (gate ? " open, " : " shut, ") + e);
        Receiver::log.clear();
        Fire(e);
        const bool sends = std::find(expected.begin(), expected.end(), e) != expected.end();
        EXPECT_EQ(Receiver::log, sends ? std::vector<std::string>{"Target:7"} : std::vector<std::string>{});
      }
    }
  }
  // A disabled cell sends on nothing.
  cell->SetEnabled(false);
  cell->gate = true;
  Receiver::log.clear();
  for (const Case& c : cases) {
    cell->trigger = c.trigger;
    for (const std::string& e : events) Fire(e);
  }
  EXPECT_TRUE(Receiver::log.empty());
}

TEST_F(CellTest, SelectingHoversOnlyUnderTheController) {
  cell->trigger = Trigger::OnMouseOver;
  cell->OnSelect(true);
  EXPECT_TRUE(Receiver::log.empty()) << "a touch selection is no hover";
  engine::Input::InjectKey(engine::KeyCode::DownArrow, true);
  Step();
  engine::Input::InjectKey(engine::KeyCode::DownArrow, false);
  ASSERT_EQ(engine::UICamera::currentScheme(), engine::ControlScheme::Controller);
  cell->OnSelect(true);
  EXPECT_EQ(Receiver::log, std::vector<std::string>{"Target:7"});
}

TEST_F(CellTest, SendGoesToTheTargetOrItsWholeActiveHierarchy) {
  // No name: nothing is sent.
  cell->functionName.clear();
  cell->Send();
  EXPECT_TRUE(Receiver::log.empty());

  // No target: the cell's own object, kept from then on.
  cell->functionName = "Got";
  cell->target.reset();
  cell->gameObject()->AddComponent<Receiver>();
  cell->Send();
  EXPECT_EQ(Receiver::log, std::vector<std::string>{"Cell:7"});
  EXPECT_EQ(cell->target.get(), cell->gameObject());

  // With children: the target first, then its active descendants in hierarchy order.
  Receiver::log.clear();
  auto child = [&](GameObject* parent, const char* name, bool active) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&parent->transform());
    go->AddComponent<Receiver>();
    go->SetActive(active);
    return go;
  };
  GameObject* a = child(target, "A", true);
  child(a, "A1", true);
  GameObject* off = child(target, "Off", false);
  child(off, "UnderOff", true);
  child(target, "B", true);
  GameObject* plain = GameObject::Create("NoReceiver");
  plain->transform().SetParent(&target->transform());
  cell->target = target;
  cell->includeChildren = true;
  cell->num = 3;
  cell->Send();
  EXPECT_EQ(Receiver::log, (std::vector<std::string>{"Target:3", "A:3", "A1:3", "B:3"}));

  // A target gone inactive sends nothing; one without receivers drops the message.
  Receiver::log.clear();
  target->SetActive(false);
  cell->Send();
  EXPECT_TRUE(Receiver::log.empty());
  cell->target = plain;
  cell->includeChildren = false;
  cell->Send();
  EXPECT_TRUE(Receiver::log.empty());
}

// ---- the older selection screen ----

class OlderSelectTest : public FeedbackTest {
 protected:
  void SetUp() override {
    FeedbackTest::SetUp();
    engine::SceneManager::Register("8_Loading_togame", [] {});
    GameObject* maps = GameObject::Create("Maps");
    Map_Manager* m = maps->AddComponent<Map_Manager>();
    for (int i = 0; i < 10; ++i) m->MapData_Manager.push_back({"Map " + std::to_string(i), ""});
    m->MaxStageNumber = 100;
  }
  // The screen with ten maps, each with one stage cell, started.
  Select_Script* Open() {
    GameObject* root = GameObject::Create("Select");
    root->SetActive(false);
    screen = root->AddComponent<Select_Script>();
    screen->BTN_LEFT = GameObject::Create("BTN_LEFT");
    screen->BTN_RIGHT = GameObject::Create("BTN_RIGHT");
    for (int i = 0; i < 10; ++i) {
      GameObject* map = GameObject::Create("MAP_" + std::to_string(i));
      map->transform().SetParent(&root->transform());
      screen->UIOB_MAP.emplace_back(map);
    }
    root->SetActive(true);
    Step();
    return screen;
  }
  // A stage cell of the older screen aimed at it.
  UIButtonMessageStage* Cell(int stage) {
    GameObject* go = GameObject::Create("Stage_" + std::to_string(stage));
    go->SetActive(false);
    auto* c = go->AddComponent<UIButtonMessageStage>();
    c->Stage_Num = stage;
    c->target = screen->gameObject();
    c->functionName = "tostart";
    c->Sprite_Btn = go->AddComponent<engine::UISprite>();
    go->SetActive(true);
    Step();
    return c;
  }
  static bool Said(std::string_view text) {
    for (GameObject* go : engine::AllGameObjects())
      if (engine::UILabel* l = go->GetComponent<engine::UILabel>(); l && !go->IsDestroyed() && l->text() == text)
        return true;
    return false;
  }

  Select_Script* screen = nullptr;
};

TEST_F(OlderSelectTest, TheLastStageComesBackAsItsMap) {
  struct Case {
    int stage, difficulty;
    int map, selected;
  };
  const Case cases[] = {
      {0, 0, 0, 0}, {10, 1, 0, 1},  {11, 4, 1, 4}, {90, 2, 8, 2}, {91, 0, 9, 0}, {150, 3, 9, 3},
      // A difficulty that names none starts again at stage 1 of difficulty 0.
      {55, 5, 0, 0}, {55, -1, 0, 0}, {-20, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("STAGE " + std::to_string(c.stage) + " DIFFICULT " + std::to_string(c.difficulty));
    PlayerPrefs::SetInt("STAGE", c.stage);
    PlayerPrefs::SetInt("DIFFICULT", c.difficulty);
    Select_Script* s = Open();
    EXPECT_EQ(s->MAPNUM, c.map);
    EXPECT_EQ(Select_Script::Difficult_Int, c.selected);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s->UIOB_MAP[i]->activeSelf(), i == c.map);
    EXPECT_EQ(s->BTN_LEFT->activeSelf(), c.map != 0);
    EXPECT_EQ(s->BTN_RIGHT->activeSelf(), c.map < 9);
    engine::Destroy(s->gameObject());
    Step();
  }
}

TEST_F(OlderSelectTest, ArrowsStayInsideTheMapList) {
  Select_Script* s = Open();
  s->toleft();
  EXPECT_EQ(s->MAPNUM, 0);
  for (int i = 0; i < 15; ++i) s->toright();
  EXPECT_EQ(s->MAPNUM, 9);
  EXPECT_TRUE(s->UIOB_MAP[9]->activeSelf());
  EXPECT_FALSE(s->BTN_RIGHT->activeSelf());
}

TEST_F(OlderSelectTest, StageCellsOpenAfterTheStageBeforeAndStartANormalBattle) {
  record.Maxstageclear = 0;
  record.Maxstageclear_hard = 12;
  Open();
  struct Case {
    int difficulty, stage;
    bool open;
  };
  // The refusals first: a start leaves its scene load pending.
  const Case cases[] = {{0, 2, false}, {2, 14, false}, {0, 1, true}, {2, 13, true}, {2, 1, true}};
  // Made first: no frame may pass once a start has asked for its scene.
  std::vector<UIButtonMessageStage*> cells;
  for (const Case& c : cases) cells.push_back(Cell(c.stage));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " stage " + std::to_string(c.stage));
    Select_Script::Difficult_Int = c.difficulty;
    UIButtonMessageStage* cell = cells[i];
    cell->gameObject()->SetActive(false);
    cell->gameObject()->SetActive(true);  // drawn again on every enable
    EXPECT_EQ(cell->ActiveStage, c.open);
    EXPECT_EQ(cell->Sprite_Btn->spriteName, c.open ? "Btn_SS" : "Btn_SS_Gray");
    PlayerPrefs::SetInt("MODE", 2);
    PlayerPrefs::SetInt("STAGE", 99);
    engine::Audio::ClearPlayedLog();
    cell->OnClick();
    if (c.open) {
      EXPECT_EQ(PlayerPrefs::GetInt("MODE"), 0) << "a battle after a dungeon run is a normal stage";
      EXPECT_EQ(PlayerPrefs::GetInt("STAGE"), c.stage);
      EXPECT_EQ(PlayerPrefs::GetInt("DIFFICULT"), c.difficulty);
      EXPECT_EQ(engine::SceneManager::PendingSceneName(), "8_Loading_togame");
    } else {
      EXPECT_EQ(engine::Audio::PlayedCount("ui_refused"), 1);
      EXPECT_EQ(PlayerPrefs::GetInt("STAGE"), 99);
      EXPECT_FALSE(engine::SceneManager::LoadPending());
    }
  }
}

TEST_F(OlderSelectTest, AFullBagStartsNothingAndSaysSo) {
  Select_Script* s = Open();
  for (int& w : record.WeaponHave) w = 1;
  PlayerPrefs::SetInt("STAGE", 4);
  s->tostart(1);
  EXPECT_FALSE(engine::SceneManager::LoadPending());
  EXPECT_EQ(PlayerPrefs::GetInt("STAGE"), 4);
  EXPECT_TRUE(Said("T173"));
  // Room in the last slot is room enough.
  record.WeaponHave.back() = 0;
  s->tostart(1);
  EXPECT_TRUE(engine::SceneManager::LoadPending());
  EXPECT_EQ(PlayerPrefs::GetInt("STAGE"), 1);
}

}  // namespace
}  // namespace feedbacktest
