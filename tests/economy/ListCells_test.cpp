// The item and costume list cells on a small record: what each draws (pictures, levels,
// stars, locks, selection marks) and when a click, or only some other event, sends its
// number; the number buttons that take their row's number; redraws when a cell is shown.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "core/GameData.h"
#include "economy/BTN_Book.h"
#include "economy/BTN_Craft.h"
#include "economy/BTN_HELMET.h"
#include "economy/BTN_Msg.h"
#include "economy/BTN_SHD.h"
#include "economy/BTN_SKILL.h"
#include "economy/BTN_Skill_.h"
#include "economy/BTN_WING.h"
#include "economy/BTN_Weapon.h"
#include "core/ICellScreens.h"
#include "economy/UIButtonMessageInt.h"
#include "economy/UIButtonMessageSkin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rules/DataBaseScript.h"
#include "support/GameFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;

// What reached the target and the star rows: "message payload".
std::vector<std::string> sent;

// Stands in for both the screen a cell reports to and the star row it fills. Both messages go into
// the one list, so a test can check the payload, the order and that nothing else arrived.
class Probe : public engine::Component {
 public:
  void Got(int n) { sent.push_back("Got " + std::to_string(n)); }
  void SetStar(int n) { sent.push_back("SetStar " + std::to_string(n)); }
  // SendMessage finds its receiver by these names. "Got" has to match the functionName that Make
  // gives every cell.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable t{{"Got", &Probe::Got}, {"SetStar", &Probe::SetStar}};
    return t;
  }
};

// The panels' selections as plain fields: a test assigns one before a cell draws, and the cell
// reads it through the interface.
class Screens final : public ICellScreens {
 public:
  int SelectedW_I_Num() const override { return bagSlot; }
  int State_Book() const override { return book; }
  int Inven_State_Selected() const override { return craftTab; }
  int Inven_Num() const override { return craftSlot; }
  int Skill_Num() const override { return skill; }
  int Skill_State() const override { return skillSlot; }
  // Any panel other than Shield and Helmet reads the wing field.
  int State_Shd(Panel p) const override { return p == Panel::Shield ? shield : p == Panel::Helmet ? helmet : wing; }
  int State_Skin() const override { return skin; }
  // With kNone no cell is the chosen one until a test says so. The skill slot starts at 0 instead,
  // a real index into SkillEquip.
  int bagSlot = kNone, book = kNone, craftTab = kNone, craftSlot = kNone, skill = kNone, skillSlot = 0;
  int shield = kNone, helmet = kNone, wing = kNone, skin = kNone;
};

class ListCellTest : public korvtest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The list is shared by the whole program, so messages of an earlier case would otherwise
    // still be in it.
    sent.clear();
    source = engine::Service<IRecordSource>::Install(recordSource);
    screensInstalled = engine::Service<ICellScreens>::Install(screens);
    target = GameObject::Create("Target");
    target->AddComponent<Probe>();
  }
  // Members of this class are destroyed before those of the base fixture. Stopping the engine here
  // ends the cells while the record and the screens they read still exist.
  void TearDown() override { engineGuard.Stop(); }

  // A cell of kind T on an inactive object, configured by `setup`, then shown and started.
  template <class T, class Setup>
  T* Make(Setup setup) {
    GameObject* go = GameObject::Create("Cell");
    // The component is added and filled while its object is inactive, so its first showing already
    // sees the target and all that setup assigned.
    go->SetActive(false);
    T* c = go->AddComponent<T>();
    c->target = target;
    c->functionName = "Got";
    // Runs after the target and function name are set, so a setup can replace either.
    setup(*c);
    go->SetActive(true);
    // One frame lets the cell start and draw before the test looks at it.
    Step();
    return c;
  }
  static Ref<GameObject> Node(const char* name, bool active = true) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(active);
    return Ref<GameObject>(go);
  }
  static Ref<engine::UISprite> Sprite(const char* name) {
    return Ref<engine::UISprite>(GameObject::Create(name)->AddComponent<engine::UISprite>());
  }
  static Ref<engine::UILabel> Label(const char* name) {
    return Ref<engine::UILabel>(GameObject::Create(name)->AddComponent<engine::UILabel>());
  }
  // An empty reference counts as off, so a false result means either hidden or not there.
  static bool On(const Ref<GameObject>& go) { return go && go->activeSelf(); }
  template <class W>
  static bool OnOf(const Ref<W>& w) {
    return w && w->gameObject()->activeSelf();
  }
  // The alpha of the wanted colour is ignored and the separate argument used, so a test can ask
  // for grey at 0.4 without building a colour.
  static void ExpectColour(Color got, Color want, float alpha) {
    EXPECT_FLOAT_EQ(got.r, want.r);
    EXPECT_FLOAT_EQ(got.g, want.g);
    EXPECT_FLOAT_EQ(got.b, want.b);
    EXPECT_FLOAT_EQ(got.a, alpha);
  }
  // Clicks and reports whether anything reached the target.
  template <class T>
  static bool ClickSends(T& cell) {
    // Clearing first means the list afterwards holds only what this click sent, which callers may
    // go on to compare. Anything sent while drawing must be checked before this is called.
    sent.clear();
    cell.OnClick();
    return !sent.empty();
  }

  // The order of these members matters: the source is built on the record, and an installation,
  // declared after the object it installs, is released before that object goes.
  GameData record;
  FixedRecordSource recordSource{record};
  engine::Service<IRecordSource>::Installation source;
  Screens screens;
  engine::Service<ICellScreens>::Installation screensInstalled;
  GameObject* target = nullptr;
};

TEST_F(ListCellTest, BagSlots) {
  // These rarities are where the expected stars come from: weapon 12 has 4 and weapon 7 has 2.
  tables.refWeapon[12].ITEM_RARITY = 4;
  tables.refWeapon[7].ITEM_RARITY = 2;
  struct Case {
    const char* what;
    int id, level;
    bool locked, selected;
    const char* sprite;
    const char* plus;
    int stars;  // -1: the star row hidden
  };
  // The empty slot still carries level 5 and a lock, to show that both are ignored without a
  // weapon. In the last case slot 3 holds weapon 7 at level 3, which gives picture "S7", label
  // "+3" and the message "SetStar 2".
  const Case cases[] = {
      {"empty slot", 0, 5, true, true, "S0", "", -1},
      {"level 0 shows no level", 12, 0, false, false, "S12", "", 4},
      {"level 3, locked, selected", 7, 3, true, true, "S7", "+3", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record.WeaponHave[3] = c.id;
    record.WeaponLv[3] = c.level;
    record.Weapon_Locked[3] = c.locked;
    // The cell below has number 3, so 3 selects it and 0 selects another slot.
    screens.bagSlot = c.selected ? 3 : 0;
    Ref<GameObject> star = Node("Star");
    star->AddComponent<Probe>();
    // Cleared before the cell is made, because its drawing sends the star count and exactly that
    // one message is expected.
    sent.clear();
    BTN_Weapon* cell = Make<BTN_Weapon>([&](BTN_Weapon& b) {
      b.num = 3;
      b.Sprite_Item = Sprite("Item");
      b.Label_Plus = Label("Plus");
      b.Ob_Select = Node("Select", false);
      // Starts as the opposite of the locked flag, so for a filled slot the check passes only if
      // the cell sets the lock itself.
      b.Ob_Lock = Node("Lock", !c.locked);
      b.Ob_Star = star;
      b.Sprite_Bg = {Sprite("Bg0"), Sprite("Bg1")};
    });
    EXPECT_EQ(cell->Sprite_Item->spriteName, c.sprite);
    EXPECT_EQ(cell->Label_Plus->text(), c.plus);
    EXPECT_EQ(On(cell->Ob_Star), c.stars >= 0);
    EXPECT_EQ(sent, c.stars >= 0 ? std::vector<std::string>{"SetStar " + std::to_string(c.stars)}
                                 : std::vector<std::string>{});
    // The star colour is looked up only for a filled slot, so the -1 of the empty case never
    // reaches the table.
    const Color bg = c.id ? DataBaseScript::InstanceOrDefault().Get_Color_Star(c.stars) : Color::grey;
    for (const auto& s : cell->Sprite_Bg) ExpectColour(s->color, bg, 1.0f);
    EXPECT_EQ(On(cell->Ob_Lock), c.id != 0 && c.locked);
    EXPECT_EQ(On(cell->Ob_Select), c.selected);
    EXPECT_EQ(ClickSends(*cell), c.id != 0) << "an empty slot sends nothing";
  }
}

TEST_F(ListCellTest, BookEntries) {
  tables.refWeapon[5].ITEM_RARITY = 3;
  for (const bool owned : {true, false}) {
    SCOPED_TRACE(owned ? "owned" : "never owned");
    record.Book_Weapon[5] = owned;
    // Number 5 is this entry and 6 is another one, so it is chosen in the owned round only.
    // Sprite_Color is expected to show in that round alone.
    screens.book = owned ? 5 : 6;
    BTN_Book* cell = Make<BTN_Book>([&](BTN_Book& b) {
      b.num = 5;
      b.Label_Num = Label("Num");
      b.Sprite_Item = Sprite("Item");
      b.Sprite_Color = Sprite("Color");
      b.Sprite_Bg = Sprite("Bg");
      b.Ob_Star = Node("Star");
      b.OB_ACTIVE = Node("Active");
      b.OB_LOCK = Node("Lock");
    });
    EXPECT_EQ(cell->Label_Num->text(), "No.5");
    EXPECT_EQ(cell->Sprite_Item->spriteName, "S5");
    EXPECT_EQ(On(cell->OB_ACTIVE), owned);
    EXPECT_EQ(On(cell->OB_LOCK), !owned);
    ExpectColour(cell->Sprite_Item->color, owned ? Color::white : Color::black, owned ? 1.0f : 0.3f);
    // The background keeps the colour of rarity 3 even when the weapon was never owned and only
    // fades to 0.3, while the picture itself turns black.
    ExpectColour(cell->Sprite_Bg->color, DataBaseScript::InstanceOrDefault().Get_Color_Star(3), owned ? 1.0f : 0.3f);
    EXPECT_EQ(OnOf(cell->Sprite_Color), owned);
    EXPECT_TRUE(ClickSends(*cell)) << "every book entry can be looked at";
  }
}

TEST_F(ListCellTest, CraftRecipesByTab) {
  // Recipe 2 of each tab makes item number 4; the tabs keep their recipes at their hundred.
  for (int key : {2, 102, 202, 302}) tables.refCraft[key].C_GETITEMNUM = 4;
  // Row 0 gets an item number of its own, 9, so a cell that ends up on that row can be told from
  // one that found its recipe.
  tables.refCraft[0].C_GETITEMNUM = 9;
  struct Case {
    int type;
    std::vector<bool>* have;
    const char* sprite;
  };
  // Item number 4 is entry 3 of the owned lists. On tab 1, recipe 2 is row 102, which makes item
  // 4, so the cell reads ShieldHave[3] and shows "s3". The skin picture keeps the item number,
  // "PS4". Tab 7 has no recipes of its own and shows the bare number of row 0, "9".
  const Case cases[] = {{0, &record.SkinHave, "PS4"},
                        {1, &record.ShieldHave, "s3"},
                        {2, &record.HelmetHave, "c3"},
                        {3, &record.WingHave, "w3"},
                        {7, nullptr, "9"}};
  for (const Case& c : cases) {
    for (const bool owned : {false, true}) {
      // Tab 7 has no owned list, so only its not-owned round can be run.
      if (!c.have && owned) continue;
      SCOPED_TRACE("tab " + std::to_string(c.type) + (owned ? " owned" : " not owned"));
      if (c.have) (*c.have)[3] = owned;
      screens.craftTab = c.type;
      // The chosen tab matches in every round, but the chosen recipe is this cell's number 2 only
      // in the owned one. That is why the frame is expected to follow the owned flag.
      screens.craftSlot = owned ? 2 : 1;
      BTN_Craft* cell = Make<BTN_Craft>([&](BTN_Craft& b) {
        b.num = 2;
        b.Type = c.type;
        b.ACTIVE_BUTTON = true;
        b.Sprite_Item = Sprite("Item");
        b.Sprite_Flame = Sprite("Flame");
        b.Ob_Lock = Node("Lock");
        // Active and Deactive start the wrong way round, so both must be switched by the cell.
        b.Ob_Active = Node("Active", false);
        b.Ob_Deactive = Node("Deactive");
      });
      EXPECT_EQ(cell->Sprite_Item->spriteName, c.sprite);
      EXPECT_TRUE(On(cell->Ob_Active));
      EXPECT_FALSE(On(cell->Ob_Deactive));
      EXPECT_EQ(On(cell->Ob_Lock), !owned);
      ExpectColour(cell->Sprite_Item->color, owned ? Color::white : Color::grey, owned ? 1.0f : 0.4f);
      EXPECT_EQ(OnOf(cell->Sprite_Flame), owned) << "the frame marks the chosen recipe of the chosen tab";
      if (c.have) (*c.have)[3] = false;
    }
  }
  // A recipe the screen turned off shows as such and ignores clicks.
  BTN_Craft* off = Make<BTN_Craft>([&](BTN_Craft& b) {
    b.ACTIVE_BUTTON = false;
    // The picture and the lock are left unset here, so the cell also has to draw with those
    // references empty.
    b.Sprite_Flame = Sprite("Flame");
    b.Ob_Active = Node("Active");
    b.Ob_Deactive = Node("Deactive", false);
  });
  EXPECT_FALSE(On(off->Ob_Active));
  EXPECT_TRUE(On(off->Ob_Deactive));
  EXPECT_FALSE(OnOf(off->Sprite_Flame));
  ExpectColour(off->Sprite_Flame->color, Color::grey, 1.0f);
  EXPECT_FALSE(ClickSends(*off));
}

TEST_F(ListCellTest, Skills) {
  // Skill 6 sits in slot 2, slot 0 holds skill 4, and skill 5 is in no slot.
  record.SkillEquip = {4, 9, 6};
  record.PetLv[6] = 2;
  struct Case {
    int num;
    bool owned;
    int skillSlot;
    bool equipped;
    float selectAlpha;
  };
  // The select sprite is at full alpha only when the chosen slot holds this very skill. Skill 6
  // gets 1.0 with slot 2 chosen, but 0.5 with slot 0 chosen, although it still counts as equipped
  // there.
  const Case cases[] = {{6, true, 2, true, 1.0f}, {6, true, 0, true, 0.5f}, {5, false, 0, false, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("skill " + std::to_string(c.num) + " slot " + std::to_string(c.skillSlot));
    record.PetHave[c.num] = c.owned;
    screens.skill = c.num;
    screens.skillSlot = c.skillSlot;
    BTN_Skill_* cell = Make<BTN_Skill_>([&](BTN_Skill_& b) {
      b.num = c.num;
      b.ACTIVE_BUTTON = true;
      b.Sprite_Item = Sprite("Item");
      b.Sprite_Flame = Sprite("Flame");
      b.Sprite_Select = Sprite("Select");
      b.Label_Lv = Label("Lv");
      b.Ob_Lock = Node("Lock");
      b.Ob_Selected = Node("Selected");
      b.Ob_Deactive = Node("Deactive");
    });
    EXPECT_FALSE(On(cell->Ob_Deactive));
    EXPECT_EQ(On(cell->Ob_Selected), c.equipped);
    EXPECT_FLOAT_EQ(cell->Sprite_Select->color.a, c.selectAlpha);
    EXPECT_EQ(On(cell->Ob_Lock), !c.owned);
    EXPECT_EQ(OnOf(cell->Label_Lv), c.owned);
    // The text is expected even for the skill not owned, whose label is hidden.
    EXPECT_EQ(cell->Label_Lv->text(), "+" + std::to_string(record.PetLv[c.num]));
    ExpectColour(cell->Sprite_Item->color, c.owned ? Color::white : Color::grey, c.owned ? 1.0f : 0.4f);
    // The chosen skill is the cell's own number in all three cases, so the frame shows whether or
    // not the skill is owned.
    EXPECT_TRUE(OnOf(cell->Sprite_Flame));
  }
}

// The costume cells share one look; each reads its own record fields and panel.
template <class Cell>
struct CostumeCase {
  // The fields are named by pointers to members, so one check can run on any cell kind: for the
  // shield, record.*c.have is ShieldHave.
  const char* name;
  std::vector<bool> GameData::*have;
  std::vector<int> GameData::*level;  // null: no level label
  int GameData::*worn;                // null: the preference "Skill_1"
  int Screens::*chosen;               // null: no selection frame
  float lockedAlpha;                  // below 0: left as it is
};

// Runs the four mixes of owned and active on item 4, with a new cell for each. It first draws the
// cell as worn and chosen and tries its clicks, then moves both marks elsewhere and redraws the
// same cell to see them go.
template <class Cell>
void CheckCostumeCell(ListCellTest& t, GameData& record, Screens& screens, const CostumeCase<Cell>& c,
                      Cell* (*make)(ListCellTest&)) {
  SCOPED_TRACE(c.name);
  for (const bool owned : {true, false}) {
    for (const bool active : {true, false}) {
      SCOPED_TRACE(std::string(owned ? "owned" : "not owned") + (active ? ", active" : ", inactive"));
      (record.*c.have)[4] = owned;
      if (c.level) (record.*c.level)[4] = 7;
      if (c.worn) record.*c.worn = 4;
      else engine::PlayerPrefs::SetInt("Skill_1", 4);
      if (c.chosen) screens.*c.chosen = 4;
      Cell* cell = make(t);
      // Make has already run a frame with the default value, so the cell is drawn again by hand to
      // take in the new one.
      cell->ActiveSkin = active;
      cell->SetButtonSkin();
      EXPECT_FALSE(cell->First);
      EXPECT_TRUE(cell->Ob_Select->activeSelf()) << "the worn item";
      if (c.chosen) {
        EXPECT_TRUE(cell->Sprite_Flame->gameObject()->activeSelf());
      }
      else {
        EXPECT_FALSE(cell->Sprite_Flame->gameObject()->activeSelf()) << "left as the scene placed it";
      }
      EXPECT_EQ(cell->Ob_Lock->activeSelf(), !owned && active) << "an inactive cell shows no lock";
      if (c.level) {
        EXPECT_EQ(cell->Label_Lv->gameObject()->activeSelf(), owned);
        // The level text is checked only where the label shows.
        if (owned) {
          EXPECT_EQ(cell->Label_Lv->text(), "+7");
        }
      }
      // Below zero the expected alpha is the 0.8 that Costume gives the sprite, which shows that
      // the cell left it alone. The red value must still drop to 0.5, so only the alpha is exempt.
      const float alpha = owned ? 1.0f : (c.lockedAlpha < 0.0f ? 0.8f : c.lockedAlpha);
      EXPECT_FLOAT_EQ(cell->Sprite_Skin->color.a, alpha);
      EXPECT_FLOAT_EQ(cell->Sprite_Skin->color.r, owned ? 1.0f : 0.5f);
      // Only the click is gated; a double-click cell still sends while inactive.
      sent.clear();
      cell->OnClick();
      EXPECT_EQ(sent.size(), active ? 1u : 0u);
      // With the trigger switched, the same cell must send its number 4 on a double click in both
      // the active and the inactive round.
      cell->trigger = CellButton::Trigger::OnDoubleClick;
      sent.clear();
      cell->OnDoubleClick();
      EXPECT_EQ(sent, std::vector<std::string>{"Got 4"});
      cell->trigger = CellButton::Trigger::OnClick;
      // Not worn, not chosen.
      if (c.worn) record.*c.worn = 5;
      else engine::PlayerPrefs::SetInt("Skill_1", 0);
      if (c.chosen) screens.*c.chosen = 5;
      // The marks are on from the first draw, so this one must turn them off and not merely leave
      // them unset.
      cell->SetButtonSkin();
      EXPECT_FALSE(cell->Ob_Select->activeSelf());
      if (c.chosen) {
        EXPECT_FALSE(cell->Sprite_Flame->gameObject()->activeSelf());
      }
    }
  }
}

class CostumeCells : public ListCellTest {
 public:
  template <class Cell>
  Cell* Costume() {
    return Make<Cell>([&](Cell& b) {
      b.Skin_Num = 4;
      b.Sprite_Flame = Sprite("Flame");
      // Hidden at first, so a frame seen later was shown by the cell. A kind without a chosen
      // panel must leave it hidden.
      b.Sprite_Flame->gameObject()->SetActive(false);
      b.Sprite_Skin = Sprite("Skin");
      // The alpha 0.8 differs from the expected 1.0, 0.4 and 0.3, so an untouched sprite can be
      // recognised.
      b.Sprite_Skin->color = Color{1.0f, 1.0f, 1.0f, 0.8f};
      b.Ob_Select = Node("Select", false);
      b.Ob_Lock = Node("Lock", false);
      b.Label_Lv = Label("Lv");
    });
  }
  GameData& Record() { return record; }
  Screens& Panels() { return screens; }
};

TEST_F(CostumeCells, ShieldHelmetWingSkinAndSkillCells) {
  // The tag is an empty value that carries the cell type, which lets a plain call to the lambda
  // choose it.
  auto run = [&](auto tag, const auto& c) {
    using Cell = typename decltype(tag)::type;
    // The maker is a plain function pointer, so its lambda can capture nothing. It receives the
    // fixture as a ListCellTest and casts it back, which is valid because the object passed is
    // this CostumeCells.
    CheckCostumeCell<Cell>(*this, record, screens, c,
                           [](ListCellTest& t) { return static_cast<CostumeCells&>(t).Costume<Cell>(); });
  };
  run(std::type_identity<BTN_SHD>{},
      CostumeCase<BTN_SHD>{"shield", &GameData::ShieldHave, &GameData::ShieldLv, &GameData::Equiped_Shield,
                           &Screens::shield, 0.4f});
  run(std::type_identity<BTN_HELMET>{},
      CostumeCase<BTN_HELMET>{"helmet", &GameData::HelmetHave, &GameData::HelmetLv, &GameData::Equiped_Helmet,
                              &Screens::helmet, 0.4f});
  run(std::type_identity<BTN_WING>{},
      CostumeCase<BTN_WING>{"wing", &GameData::WingHave, &GameData::WingLv, &GameData::Equiped_Wing, &Screens::wing,
                            0.3f});
  // Skins have no level list, so the level label is not looked at.
  run(std::type_identity<UIButtonMessageSkin>{},
      CostumeCase<UIButtonMessageSkin>{"skin", &GameData::SkinHave, nullptr, &GameData::Equiped_Character,
                                       &Screens::skin, 0.3f});
  // This kind reads the shield lists but takes the worn item from the preference "Skill_1": 4
  // marks the cell as worn and 0 does not. It has no chosen panel and no alpha of its own for a
  // locked item.
  run(std::type_identity<BTN_SKILL>{},
      CostumeCase<BTN_SKILL>{"skill on shield data", &GameData::ShieldHave, &GameData::ShieldLv, nullptr, nullptr,
                             -1.0f});
}

TEST_F(ListCellTest, NumberButtonsSendTheNumberTheirRowGave) {
  BTN_Msg* msg = Make<BTN_Msg>([](BTN_Msg&) {});
  UIButtonMessageInt* plain = Make<UIButtonMessageInt>([](UIButtonMessageInt&) {});
  EXPECT_TRUE(msg->Start_Bool);
  // Before its row has drawn, a button holds no slot: a touch must not buy slot 0.
  msg->OnClick();
  plain->OnClick();
  EXPECT_TRUE(sent.empty());
  // The number arrives by message name and not by a direct call, so the button's message table
  // must list SetNum.
  msg->gameObject()->SendMessage("SetNum", 33);
  plain->gameObject()->SendMessage("SetNum", 21);
  EXPECT_TRUE(ClickSends(*msg));
  EXPECT_EQ(sent, std::vector<std::string>{"Got 33"});
  EXPECT_TRUE(ClickSends(*plain));
  EXPECT_EQ(sent, std::vector<std::string>{"Got 21"});
}

TEST_F(ListCellTest, ShownAgainACellRedrawsAndRunsItsHoverRule) {
  record.WeaponHave[0] = 3;
  // No number is set, and the picture "S3" comes from slot 0, where a new cell therefore starts.
  BTN_Weapon* bag = Make<BTN_Weapon>([](BTN_Weapon& b) { b.Sprite_Item = Sprite("Item"); });
  EXPECT_EQ(bag->Sprite_Item->spriteName, "S3");
  record.WeaponHave[0] = 8;
  // No frame is run between hiding, showing and the check, so the redraw has to happen in the
  // showing itself.
  bag->gameObject()->SetActive(false);
  bag->gameObject()->SetActive(true);
  EXPECT_EQ(bag->Sprite_Item->spriteName, "S8");

  // A cell sending on "pointer out" sends each time it is shown away from the pointer, but
  // not on the first showing, before it has started.
  sent.clear();
  UIButtonMessageInt* out = Make<UIButtonMessageInt>([](UIButtonMessageInt& b) {
    b.trigger = CellButton::Trigger::OnMouseOut;
    // The number is given before the first showing, so a missing number cannot be why nothing is
    // sent then.
    b.SetNum(2);
  });
  EXPECT_TRUE(sent.empty());
  // Two rounds of hiding and showing must give exactly two messages, so hiding sends nothing.
  for (int i = 0; i < 2; ++i) {
    out->gameObject()->SetActive(false);
    out->gameObject()->SetActive(true);
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"Got 2", "Got 2"}));

  // A costume cell redraws on a later showing, once its first draw has run.
  record.ShieldHave[1] = false;
  BTN_SHD* shield = Make<BTN_SHD>([](BTN_SHD& b) {
    b.Skin_Num = 1;
    // Set before the first draw this time, as an inactive cell would show no lock and the check
    // below needs one.
    b.ActiveSkin = true;
    b.Ob_Lock = Node("Lock", false);
  });
  EXPECT_TRUE(shield->Ob_Lock->activeSelf());
  record.ShieldHave[1] = true;
  shield->gameObject()->SetActive(false);
  shield->gameObject()->SetActive(true);
  // The lock shown by the first draw has to go, since the item became owned while the cell was on
  // screen and only the new showing reads that.
  EXPECT_FALSE(shield->Ob_Lock->activeSelf());
}

}  // namespace
