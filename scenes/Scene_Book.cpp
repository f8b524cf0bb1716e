// The weapon book "16_Book": every weapon of the table in pages of cells on the left, the
// chosen weapon's model, name, grade and numbers at level 0 and at its top level on the right.
#include <string>

#include "core/SceneNames.h"
#include "economy/BTN_Book.h"
#include "economy/Book_ScriptBox.h"
#include "economy/SetGradeStar.h"
#include "economy/WeaponPreview.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "scenes/Scene_Lobby_Parts.h"
#include "scenes/Scene_Upgrade_Parts.h"
#include "scenes/Scene_Weapon_Preview.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector2;
using namespace lobby_scene;

// Language text ids for the captions of this screen; the weapon's own name and numbers are not
// among them, as their labels start empty.
constexpr int kTextBook = 1355, kTextCollected = 1816, kTextLevel0 = 1817, kTextTop = 1818, kTextDps = 1819,
              kTextDamage = 1415, kTextAttackSpeed = 1345;
// A page holds 5 × 4 = 20 cells, and both the page count and the first id of a page follow from
// this. The cell spacing in BuildScene_16_Book is fixed separately, so a change here also needs
// new offsets there.
constexpr int kColumns = 5, kRows = 4, kPerPage = kColumns * kRows;

// Makes an ordinary button, then changes the sprite on the button's own object into an arrow. A
// press calls the method named by the string on the target, so the name must match one the target
// answers to.
GameObject* Arrow(GameObject* parent, std::string_view name, bool right, Vector2 pos, GameObject* target,
                  std::string method) {
  engine::UIButton* b = MakeButton(parent, name, 64.0f, 96.0f, pos, target, std::move(method), {}, 5);
  UISprite* s = b->gameObject()->GetComponent<UISprite>();
  s->spriteName = right ? "arrow_right" : "arrow_left";
  s->color = Color::white;
  return b->gameObject();
}

// Builds a row of five stars centred on the node, added to Sprite_Star from left to right. Each
// step is 0.9 of the star size: at size 30 the stars stand at -54, -27, 0, 27 and 54, so
// neighbours overlap slightly.
SetGradeStar* Stars(GameObject* parent, std::string_view name, Vector2 pos, float size) {
  GameObject* go = MakeUINode(parent, name, pos);
  auto* stars = go->AddComponent<SetGradeStar>();
  for (int i = 0; i < 5; ++i)
    stars->Sprite_Star.emplace_back(MakeSprite(go, "Star_" + std::to_string(i), kUiAtlas, "star_empty", size, size,
                                               {(static_cast<float>(i) - 2.0f) * size * 0.9f, 0.0f}, Color::white, 8));
  return stars;
}

// Builds one weapon cell. The id goes into the node's name, the cell's num and the picture name,
// so weapon 7 is "BTN_Book_7" and shows the sprite "S7".
void BookCell(GameObject* page, int id, Vector2 pos, GameObject* screen) {
  GameObject* go = MakeUINode(page, "BTN_Book_" + std::to_string(id), pos);
  // The node stays off while its components are added and their fields filled, and goes on as the
  // last step, so the cell is never active with half its references missing.
  go->SetActive(false);
  UISprite* bg = go->AddComponent<UISprite>();
  bg->atlasName = kUiAtlas;
  bg->spriteName = "frame_item";
  bg->width = 100.0f;
  bg->height = 100.0f;
  bg->depth = 3;
  bg->receivesTouches = true;
  // The button sits on the same object as the touch-receiving background; the call to SelectBook
  // is described by the BTN_Book fields below.
  go->AddComponent<engine::UIButton>();
  auto* cell = go->AddComponent<BTN_Book>();
  cell->num = id;
  cell->target = screen;
  cell->functionName = "SelectBook";
  cell->Sprite_Bg = bg;
  // A pale plate behind the picture, so a weapon never owned shows as a dark outline.
  MakeSprite(go, "Plate", kUiAtlas, "white", 84.0f, 60.0f, {0.0f, 2.0f}, Color{0.62f, 0.65f, 0.72f, 0.8f}, 4);
  // The depths stack the cell from back to front: gold rim 2, background 3, plate 4, picture 5,
  // number 6, lock 7, stars 8. A new part needs a depth that fits this order.
  cell->Sprite_Item = MakeSprite(go, "Sprite_Item", kUiAtlas, "S" + std::to_string(id), 70.0f, 70.0f, {0.0f, 2.0f}, Color::white, 5);
  cell->Label_Num = MakeTextLabel(go, "Label_Num", "", 16.0f, 90.0f, {0.0f, 38.0f}, Color::white, 6);
  cell->Ob_Star = Stars(go, "Ob_Star", {0.0f, -38.0f}, 14.0f)->gameObject();
  cell->OB_ACTIVE = MakeUINode(go, "OB_ACTIVE");
  cell->OB_LOCK = MakeSprite(go, "OB_LOCK", kUiAtlas, "lock", 30.0f, 30.0f, {30.0f, 14.0f}, Color::white, 7)->gameObject();
  // The selection frame shows as a gold rim behind the cell.
  cell->Sprite_Color = MakeSprite(go, "Sprite_Color", kUiAtlas, "frame_item", 112.0f, 112.0f, {}, palette::kGold, 2);
  go->SetActive(true);
}

}  // namespace

void BuildScene_16_Book() {
  GameObject* ui = nullptr;
  GameObject* root = upgrade_scene::Frame("Book_ScriptBox", kTextBook, ui);
  // The script sits on root, and root is also the target given to the cells and both arrows, so
  // SelectBook, toleft and toright all arrive at this object.
  auto* book = root->AddComponent<Book_ScriptBox>();

  // The pages of cells.
  GameObject* all = MakeUINode(root, "UI_ALL");
  book->UI_ALL = all;
  GameObject* grid = MakeUINode(all, "GRID", {-300.0f, -10.0f});
  MakeSheet(grid, 600.0f, 500.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  // The value serves both as the number of weapons and as the highest id, because ids run from 1
  // without gaps.
  const int weapons = DataBaseScript::InstanceOrDefault().Max_Index_Weapon;
  // Rounds up, so a partly filled last page still counts: 45 weapons give (45 + 19) / 20 = 3
  // pages. With 0 weapons there are no pages and UI_INVEN stays empty.
  const int pages = (weapons + kPerPage - 1) / kPerPage;
  for (int p = 0; p < pages; ++p) {
    GameObject* page = MakeUINode(grid, "UI_INVEN_" + std::to_string(p));
    book->UI_INVEN.emplace_back(page);
    for (int k = 0; k < kPerPage; ++k) {
      // Ids start at 1 while p and k start at 0: the first cell of the second page is 1 * 20 + 0 +
      // 1 = 21.
      const int id = p * kPerPage + k + 1;
      if (id > weapons) break;
      // Cells fill a row from left to right, then the next row down. For k = 7 the column is 2 and
      // the row 1, which gives x = -228 + 228 = 0 and y = 178 - 110 = 68.
      BookCell(page, id, {-228.0f + 114.0f * static_cast<float>(k % kColumns), 178.0f - 110.0f * static_cast<float>(k / kColumns)},
               root);
    }
  }
  // The arrows hang on root, not on the grid, so their positions include the grid's offset: -625
  // and 25 lie 325 to either side of its centre at -300, just outside the sheet's half width of
  // 300.
  book->BTN_LEFT = Arrow(root, "BTN_LEFT", false, {-625.0f, -10.0f}, root, "toleft");
  book->BTN_RIGHT = Arrow(root, "BTN_RIGHT", true, {25.0f, -10.0f}, root, "toright");
  book->Label_Index = MakeTextLabel(grid, "Label_Index", "", 22.0f, 160.0f, {0.0f, -232.0f}, Color::white, 4);
  GameObject* have = MakeUINode(root, "NOW_BOOK", {330.0f, 262.0f});
  FitLabel(MakeLangLabel(have, "Caption", kTextCollected, 22.0f, {-75.0f, 0.0f}, palette::kSoft, 3, 140.0f), 140.0f);
  book->Label_Now_Book = MakeTextLabel(have, "Label_Now_Book", "", 24.0f, 120.0f, {60.0f, 0.0f}, palette::kGold, 4);

  // The chosen weapon.
  GameObject* info = MakeUINode(root, "INFOR", {330.0f, -10.0f});
  MakeSheet(info, 560.0f, 500.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  book->Label_WeaponName = FitLabel(MakeTextLabel(info, "Label_WeaponName", "", 30.0f, 520.0f, {0.0f, 215.0f}, Color::white, 4), 520.0f);
  // The chosen weapon's model, turning in its panel.
  book->OB_3DWEAPON = MakeWeaponPreview(info, "OB_3DWEAPON", 300.0f, 170.0f, {0.0f, 110.0f}, 3)->gameObject();
  book->Star_Grade = Stars(info, "Star_Grade", {0.0f, 20.0f}, 30.0f)->gameObject();
  // The two headings set the columns for the rows below: x = 40 for level 0 and x = 190 for the
  // top level. The DPS and damage values use the same x, so these must move together.
  GameObject* heads = MakeUINode(info, "HEADS", {0.0f, -25.0f});
  FitLabel(MakeLangLabel(heads, "Level0", kTextLevel0, 20.0f, {40.0f, 0.0f}, palette::kGold, 3, 140.0f), 140.0f);
  FitLabel(MakeLangLabel(heads, "Top", kTextTop, 20.0f, {190.0f, 0.0f}, palette::kGold, 3, 140.0f), 140.0f);
  GameObject* dps = MakeUINode(info, "DPS", {0.0f, -60.0f});
  FitLabel(MakeLangLabel(dps, "Caption", kTextDps, 22.0f, {-180.0f, 0.0f}, palette::kSoft, 3, 170.0f), 170.0f);
  book->Label_Dps = MakeTextLabel(dps, "Label_Dps", "", 24.0f, 140.0f, {40.0f, 0.0f}, Color::white, 4);
  book->Label_10_Dps = MakeTextLabel(dps, "Label_10_Dps", "", 24.0f, 140.0f, {190.0f, 0.0f}, Color::white, 4);
  GameObject* dmg = MakeUINode(info, "DAMAGE", {0.0f, -95.0f});
  FitLabel(MakeLangLabel(dmg, "Caption", kTextDamage, 22.0f, {-180.0f, 0.0f}, palette::kSoft, 3, 170.0f), 170.0f);
  book->Label_Damage = MakeTextLabel(dmg, "Label_Damage", "", 24.0f, 140.0f, {40.0f, 0.0f}, Color::white, 4);
  book->Label_10_Damage = MakeTextLabel(dmg, "Label_10_Damage", "", 24.0f, 140.0f, {190.0f, 0.0f}, Color::white, 4);
  GameObject* speed = MakeUINode(info, "ATTACK_SPEED", {0.0f, -130.0f});
  FitLabel(MakeLangLabel(speed, "Caption", kTextAttackSpeed, 22.0f, {-180.0f, 0.0f}, palette::kSoft, 3, 170.0f), 170.0f);
  // Attack speed has one value for both columns: 290 wide around x = 115, it runs from -30 to 260,
  // exactly the span of the two 140-wide columns.
  book->Label_As = FitLabel(MakeTextLabel(speed, "Label_As", "", 24.0f, 290.0f, {115.0f, 0.0f}, Color::white, 4), 290.0f);
  book->Label_Sp = FitLabel(MakeTextLabel(info, "Label_Sp", "", 22.0f, 520.0f, {0.0f, -175.0f}, Color::white, 4), 520.0f);
  book->Label_Max_Lv = MakeTextLabel(info, "Label_Max_Lv", "", 24.0f, 300.0f, {0.0f, -215.0f}, palette::kGold, 4);
  // Comes last, once the pages, arrows and labels are all stored in the script.
  root->SetActive(true);
}
