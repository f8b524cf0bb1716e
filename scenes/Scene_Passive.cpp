// The ability screen "17_Passive": the summary of every bonus on the left, five pages of
// ability rows on the right: ability stones, gems (stats), gems (dungeon tickets), boss coins
// and gold. It opens on the gold page.
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "economy/BTN_Msg.h"
#include "economy/Btn_Upgrade_Gem.h"
#include "economy/Btn_Upgrade_Gold.h"
#include "economy/Btn_Upgrade_Pupple.h"
#include "economy/OrbCharmScript.h"
#include "economy/Upgrade_Passive.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/Lobby_UI_Script.h"
#include "lobby/UIEF_Lobby_Script.h"
#include "lobby/UI_MOVE.h"
#include "scenes/Scene_Lobby_Parts.h"
#include "scenes/Scene_Upgrade_Parts.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::UILabel;
using engine::UISprite;
using engine::Vector2;
using namespace lobby_scene;

// Builds the whole ability screen in one pass from the kPages table. The frame's root gets
// Upgrade_Passive and OrbCharmScript, the summary labels are handed to the first, and each table
// row becomes a component listed in the second. Tabs, pages and red dots are appended in table
// order, so one index ties the three together. Row pulses go into a list indexed by ability slot
// instead, which is why it is sized before any row is built. The root is switched on as the last
// step.
constexpr int kTextAbilities = 1307, kTextTotals = 1815, kTextUpgrade = 1523;
constexpr int kTextPower = 352, kTextDamage = 1415, kTextHp = 1347, kTextDefence = 1348, kTextCriPer = 1349,
              kTextCriDam = 1350, kTextStones = 1808, kTextCoins = 1811;
// One more than the highest slot, 35, because the slot number itself is the index. Numbers are
// sparse: 5 to 10, 16 to 19 and 23 to 30 have no row, so their entries stay empty.
constexpr int kAbilitySlots = 36;
constexpr int kMaterialStone = 32;

// What each ability slot's row is called.
int SlotName(int slot) {
  // Slots that share a text are the same ability sold for different currencies: 0 costs gems, 20
  // boss coins and 31 stones, and all three read 1820. A slot without a case silently takes 1829,
  // so a new ability needs a case of its own.
  switch (slot) {
    case 0: case 20: case 31: return 1820;
    case 1: case 21: case 32: return 1821;
    case 2: case 22: return 1822;
    case 3: return 1823;
    case 4: return 1824;
    case 11: return 1825;
    case 12: return 1826;
    case 13: case 33: return 1827;
    case 14: case 34: return 1828;
    default: return 1829;  // 15, 35
  }
}

// The kind of a page picks three things for its rows: the price icon, the row component's class,
// and where a click on the upgrade button goes.
enum class Kind { Stone, Gem, Coin, Gold };

// A page's position in kPages is also its tab number: it is the argument of "totap" and the index
// into the tab sprites, the pages and the red dots. Reordering the table moves all of them
// together.
struct Page {
  const char* tabName;
  int tabText;
  Kind kind;
  std::vector<int> slots;
};

// The pages in tab order; the red dots of tabs 0, 3 and 4 say the stone, coin and gold rows.
const Page kPages[] = {
    {"TAB_0", 1808, Kind::Stone, {31, 32, 33, 34, 35}},
    {"TAB_1", 1809, Kind::Gem, {0, 1, 2}},
    {"TAB_2", 1810, Kind::Gem, {3, 4}},
    {"TAB_3", 1811, Kind::Coin, {20, 21, 22}},
    {"TAB_4", 1812, Kind::Gold, {11, 12, 13, 14, 15}},
};

const char* Currency(Kind k) {
  switch (k) {
    case Kind::Stone: return "m32";
    case Kind::Gem: return "gem";
    case Kind::Coin: return "b_coin";
    case Kind::Gold: return "gold";
  }
  // Every enumerator returns above; this covers a value outside the enum, where running off the
  // end of the function would be undefined.
  return "gold";
}

// The parts every ability row shows; the row component takes them.
template <class RowT>
RowT* AbilityRow(GameObject* page, const char* prefix, int slot, float y, Kind kind, GameObject* orb,
                 std::vector<Ref<UI_MOVE>>& pulses) {
  // The row stays off while its component and children are wired, and goes on just before the
  // return.
  GameObject* row = MakeUINode(page, std::string(prefix) + std::to_string(slot), {0.0f, y});
  row->SetActive(false);
  Row(row, 820.0f, 80.0f);
  MakeSprite(row, "Icon", kUiAtlas, "ability_" + std::to_string(slot), 66.0f, 66.0f, {-370.0f, 0.0f}, Color::white, 3);
  auto* r = row->AddComponent<RowT>();
  r->Numb = slot;
  r->Label_Name = FitLabel(MakeLangLabel(row, "Label_Name", SlotName(slot), 22.0f, {-215.0f, 16.0f}, palette::kGold, 3, 220.0f), 220.0f);
  r->Label_Lv = MakeTextLabel(row, "Label_Lv", "", 20.0f, 220.0f, {-215.0f, -18.0f}, Color::white, 3);
  r->Label_Value = FitLabel(MakeTextLabel(row, "Label_Value", "", 22.0f, 250.0f, {35.0f, 0.0f}, Color::white, 3), 250.0f);
  GameObject* price = MakeUINode(row, "PRICE", {235.0f, 0.0f});
  r->Label_UpgradePrice = upgrade_scene::PriceLine(price, Currency(kind), {}, 100.0f);
  r->Label_UpgradePrice->gameObject()->SetName("Label_UpgradePrice");
  // Made without a target or method, since the click is attached below according to the kind.
  GameObject* button = MakeFittedButton(row, "Btn_Upgrade", kTextUpgrade, 140.0f, 60.0f, {330.0f, 0.0f}, nullptr, "", {}, 3, 22.0f)->gameObject();
  r->Btn_Upgrade = button;
  r->Sprite_Upgrade = button->GetComponent<UISprite>();
  // Gem and coin rows send their message to the root, the object that carries OrbCharmScript.
  // Stone and gold rows call "toupgrade" on the row itself, where the RowT component sits.
  if (kind == Kind::Gem || kind == Kind::Coin) {
    auto* msg = button->AddComponent<BTN_Msg>();
    msg->target = orb;
    msg->functionName = kind == Kind::Gem ? "up_ab_gem" : "up_ab_pcoin";
  } else {
    button->GetComponent<engine::UIButton>()->onClick.emplace_back(row, "toupgrade");
  }
  // Same size and place as the upgrade button, so the marker takes its spot in the row.
  r->Btn_Max = upgrade_scene::MaxMarker(row, "Btn_Max", 140.0f, 60.0f, {330.0f, 0.0f});
  // Stored by slot, not by row order, and without a bounds check: the caller must have resized the
  // list past the highest slot.
  pulses[static_cast<std::size_t>(slot)] = upgrade_scene::Pulse(row);
  row->SetActive(true);
  return r;
}

// Creates the totals panel and hands each value label to p. The labels start empty; only the
// captions get their text here.
void BuildSummary(GameObject* root, Upgrade_Passive* p) {
  GameObject* panel = MakeUINode(root, "SUMMARY", {-470.0f, -20.0f});
  MakeSheet(panel, 320.0f, 480.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  FitLabel(MakeLangLabel(panel, "Label_Title", kTextTotals, 26.0f, {0.0f, 205.0f}, palette::kGold, 3, 300.0f), 300.0f);
  struct Line {
    const char* name;
    int text;
    // A pointer to member, so the table can name the field each new label is stored in and one
    // loop can fill them all.
    Ref<UILabel> Upgrade_Passive::*label;
  };
  static const Line kLines[] = {
      {"Power", kTextPower, &Upgrade_Passive::Label_Power},     {"Damage", kTextDamage, &Upgrade_Passive::Label_Damup},
      {"Hp", kTextHp, &Upgrade_Passive::Label_Hpup},            {"Def", kTextDefence, &Upgrade_Passive::Label_Defup},
      {"CriPer", kTextCriPer, &Upgrade_Passive::Label_Cri_Per}, {"CriDam", kTextCriDam, &Upgrade_Passive::Label_Cri_Dam},
      {"Stones", kTextStones, &Upgrade_Passive::Label_m32},     {"Coins", kTextCoins, &Upgrade_Passive::Label_Pcoin},
  };
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    // Lines step down by 50: the first sits at 155, the eighth at 155 - 350 = -195.
    GameObject* line = MakeUINode(panel, kLines[i].name, {0.0f, 155.0f - 50.0f * static_cast<float>(i)});
    FitLabel(MakeLangLabel(line, "Caption", kLines[i].text, 20.0f, {-72.0f, 0.0f}, palette::kSoft, 3, 150.0f), 150.0f);
    p->*kLines[i].label = MakeTextLabel(line, "Value", "", 22.0f, 140.0f, {78.0f, 0.0f}, Color::white, 3);
  }
  // Finds the line by its node name, so it must run after the loop, and "Stones" and "Coins" must
  // match the names in kLines.
  MakeSprite(panel->transform().Find("Stones")->gameObject(), "Icon", kUiAtlas, "m32", 26.0f, 26.0f, {22.0f, 0.0f}, Color::white, 4);
  MakeSprite(panel->transform().Find("Coins")->gameObject(), "Icon", kUiAtlas, "b_coin", 26.0f, 26.0f, {22.0f, 0.0f}, Color::white, 4);
}

}  // namespace

void BuildScene_17_Passive() {
  GameObject* ui = nullptr;
  GameObject* root = upgrade_scene::Frame("Upgrade_Passive", kTextAbilities, ui);
  auto* passive = root->AddComponent<Upgrade_Passive>();
  auto* orb = root->AddComponent<OrbCharmScript>();
  UIEF_Lobby_Script* fx = upgrade_scene::Effects(root);
  // Has to come before the page loop, because AbilityRow writes into this list by index.
  fx->UI_MOVE_Passives.resize(kAbilitySlots);
  auto* dots = MakeUINode(root, "Lobby_UI_Script")->AddComponent<Lobby_UI_Script>();
  BuildSummary(root, passive);

  GameObject* area = MakeUINode(root, "PAGES", {160.0f, -20.0f});
  MakeSheet(area, 860.0f, 480.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  for (std::size_t i = 0; i < std::size(kPages); ++i) {
    const Page& pg = kPages[i];
    // The tab number i travels as the argument of "totap". Tabs are 170 apart, so the five sit at
    // x = -170, 0, 170, 340 and 510.
    GameObject* tab = MakeFittedButton(root, pg.tabName, pg.tabText, 160.0f, 48.0f, {-170.0f + 170.0f * static_cast<float>(i), 200.0f}, root, "totap", static_cast<int>(i), 3, 20.0f)->gameObject();
    passive->Sprite_Tap_Upgrade.emplace_back(tab->GetComponent<UISprite>());
    dots->RedIcon_Passive_Taps.emplace_back(RedDot(tab, {72.0f, 18.0f}));
    GameObject* page = MakeUINode(area, "INVEN_Upgrade_" + std::to_string(i));
    passive->INVEN_Upgrade.emplace_back(page);
    for (std::size_t k = 0; k < pg.slots.size(); ++k) {
      const int slot = pg.slots[k];
      // Rows are 80 high and 86 apart, leaving a gap of 6: a five-row page runs from 138 down to
      // -206.
      const float y = 138.0f - 86.0f * static_cast<float>(k);
      // The row class is a template argument, so it must be chosen by a case per kind and cannot
      // come from the table.
      switch (pg.kind) {
        case Kind::Stone: {
          auto* r = AbilityRow<Btn_Upgrade_Gold>(page, "Btn_Upgrade_Gold_", slot, y, pg.kind, root, fx->UI_MOVE_Passives);
          // Stone rows reuse the gold row class and are told to charge a material instead. Both
          // fields are set after the row's own SetActive(true), but before the root's at the end
          // of the build.
          r->Bool_Material = true;
          r->Material_Index = kMaterialStone;
          orb->Upgrade_Gold.emplace_back(r);
          break;
        }
        case Kind::Gold:
          // Gold rows join the same list as the stone rows. The stone page comes first in kPages,
          // so the list holds slots 31 to 35, then 11 to 15.
          orb->Upgrade_Gold.emplace_back(
              AbilityRow<Btn_Upgrade_Gold>(page, "Btn_Upgrade_Gold_", slot, y, pg.kind, root, fx->UI_MOVE_Passives));
          break;
        case Kind::Gem:
          orb->Upgrade_Gem.emplace_back(
              AbilityRow<Btn_Upgrade_Gem>(page, "Btn_Upgrade_Gem_", slot, y, pg.kind, root, fx->UI_MOVE_Passives));
          break;
        case Kind::Coin:
          orb->Upgrade_Pupple.emplace_back(
              AbilityRow<Btn_Upgrade_Pupple>(page, "Btn_Upgrade_Pupple_", slot, y, pg.kind, root, fx->UI_MOVE_Passives));
          break;
      }
    }
  }
  root->SetActive(true);
}
