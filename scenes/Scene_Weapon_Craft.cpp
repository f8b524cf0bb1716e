// The bag's craft tab: page tabs, the stone, chest and key craft rows, and the material page.
#include <string>

#include "economy/Btn_Etc_Craft.h"
#include "economy/Btn_Material2_Craft.h"
#include "economy/Btn_Material_Craft.h"
#include "economy/SetUI_Bag_Parent.h"
#include "economy/Weapon_Script.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scenes/Scene_Weapon.h"
#include "scenes/UiBuild.h"

using engine::Color;
using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector2;
using namespace weapon_scene;

namespace {

// The longest page has six rows, at y 185, 105, 25, -55, -135 and -215. Row faces are 72 high, so
// 8 is left between them.
constexpr float kRowPitch = 80.0f;
constexpr float kFirstRow = 185.0f;

UILabel* Count(GameObject* row, std::string_view name, float x, float width) {
  UILabel* l = MakeTextLabel(row, name, "", 20.0f, width, {x, 0.0f}, Color::white, 6);
  l->SetMaxWidth(width);
  return l;
}

// The parts every craft row has; chests add their second material afterwards.
void RowParts(GameObject* row, GameObject* self, Btn_Craft_Row* c) {
  // The result stands at the left end and the arrow points to it from the material. The stretch
  // from x -110, where the first amount ends, to 113, where the gold icon begins, stays free for
  // the second material of the chests.
  MakeSprite(row, "Face", kUiAtlas, "white", 1220.0f, 72.0f, {}, kRowFace, 1);
  // Index 1 is the stripe on the row's edge and index 0 the frame round the result. They are
  // assigned by index and not appended, so Sprite_Color_Next has to have room for both beforehand.
  c->Sprite_Color_Next[1] = MakeSprite(row, "Stripe", kUiAtlas, "white", 8.0f, 72.0f, {-606.0f, 0.0f}, Color::white, 2);
  c->Sprite_Color_Next[0] = MakeSprite(row, "Frame_End", kUiAtlas, "frame_item", 64.0f, 64.0f, {-555.0f, 0.0f},
                                       Color::white, 3);
  c->Sprite_End_Mat = MakeSprite(row, "Sprite_End_Mat", kUiAtlas, "m72", 50.0f, 50.0f, {-555.0f, 0.0f}, Color::white, 4);
  c->Label_Craft_End_Mat = Count(row, "Label_Craft_End_Mat", -455.0f, 120.0f);
  MakeSprite(row, "Arrow", kUiAtlas, "arrow_left", 34.0f, 34.0f, {-375.0f, 0.0f}, kGold, 3);
  c->Sprite_Need_Mat = MakeSprite(row, "Sprite_Need_Mat", kUiAtlas, "m71", 44.0f, 44.0f, {-315.0f, 0.0f}, Color::white, 4);
  c->Label_Craft_Need_Mat = Count(row, "Label_Craft_Need_Mat", -195.0f, 170.0f);
  MakeSprite(row, "Icon_Gold", kUiAtlas, "gold", 34.0f, 34.0f, {130.0f, 0.0f}, Color::white, 4);
  c->Label_Craft_Price = Count(row, "Label_Craft_Price", 225.0f, 150.0f);
  // Both buttons send to the row itself, so no argument is needed to say which recipe is meant.
  GameObject* one = Button(row, "tocraft_material", 1749, 150.0f, 54.0f, {385.0f, 0.0f}, self, "tocraft_material");
  GameObject* eleven =
      Button(row, "tocraft_material_11x", 1750, 150.0f, 54.0f, {535.0f, 0.0f}, self, "tocraft_material_11x");
  eleven->GetComponent<UISprite>()->color = {0.55f, 0.3f, 0.62f, 1.0f};
  c->Sprite_Btn_Craft = one->GetComponent<UISprite>();
  c->Sprite_Btn_Craft_11X = eleven->GetComponent<UISprite>();
  c->UI_MOVE_SCALE = row;
}

// Returns the row still inactive. The caller sets what tells it apart, such as Numb or Etc_Type,
// and then switches it on; switched on earlier, it would wake without that value. RowType has to
// convert to Btn_Craft_Row, because RowParts fills the shared fields through that type.
template <class RowType>
RowType* CraftRow(GameObject* list, const std::string& name, int index) {
  GameObject* row = MakeUINode(list, name + "_" + std::to_string(index), {0.0f, kFirstRow - kRowPitch * index});
  row->SetActive(false);
  auto* c = row->AddComponent<RowType>();
  RowParts(row, row, c);
  return c;
}

// index goes into the object's name, but the place in INVEN_MATERIAL comes from the order of the
// calls. BuildCraftTab calls with 0 to 3 in turn, which keeps page i in line with the tab that
// sends i.
GameObject* Page(GameObject* tab, Weapon_Script* bag, int index) {
  GameObject* page = MakeUINode(tab, "INVEN_MATERIAL_" + std::to_string(index));
  bag->INVEN_MATERIAL.emplace_back(page);
  return page;
}

// Makes one cell for each listed material id and files it under that id, so the place on the page
// and the place in Invens_Material are independent.
void MaterialPage(GameObject* page) {
  GameObject* parent = MakeUINode(page, "Invens_Material");
  parent->SetActive(false);
  auto* bagParent = parent->AddComponent<SetUI_Bag_Parent>();
  // Indexed by id, so 100 elements cover the highest one, 95. Ids that are not listed below keep
  // an unassigned element, and a new id of 100 or more would need a larger size.
  bagParent->Invens_Material.resize(100);
  std::vector<int> ids;
  // The ids have gaps: 0 to 30, 32, 70 to 76 and 91 to 95 make 31 + 1 + 7 + 5 = 44 cells, four
  // full rows of eleven.
  for (int i = 0; i <= 30; ++i) ids.push_back(i);
  ids.push_back(32);
  for (int i = 70; i <= 76; ++i) ids.push_back(i);
  for (int i = 91; i <= 95; ++i) ids.push_back(i);
  for (std::size_t k = 0; k < ids.size(); ++k) {
    const int id = ids[k];
    // k counts places without gaps. Id 32 has k = 31, so column 9 and row 2 give x = -520 + 936 =
    // 416 and y = 165 - 240 = -75. The division by 11 is done on whole numbers before the cast,
    // which is what yields the row.
    const float x = -520.0f + 104.0f * static_cast<float>(k % 11);
    const float y = 165.0f - 120.0f * static_cast<float>(k / 11);
    UISprite* frame =
        MakeSprite(parent, "Material_" + std::to_string(id), kUiAtlas, "frame_item", 96.0f, 110.0f, {x, y}, Color::white, 3);
    GameObject* cell = frame->gameObject();
    cell->SetActive(false);
    auto* m = cell->AddComponent<SetUI_UI_Material>();
    UISprite* inner = MakeSprite(cell, "Sprite_Frame", kUiAtlas, "white", 84.0f, 98.0f, {}, Color::white, 2);
    inner->SetAlpha(0.15f);
    m->Sprite_Frame = {frame, inner};
    m->Sprite_Icon = MakeSprite(cell, "Sprite_Icon", kUiAtlas, "m" + std::to_string(id), 56.0f, 56.0f, {0.0f, 6.0f},
                                Color::white, 4);
    m->Label_No = MakeTextLabel(cell, "Label_No", "", 14.0f, 84.0f, {0.0f, 40.0f}, kSoft, 5);
    m->Label_Now_Have = MakeTextLabel(cell, "Label_Now_Have", "", 17.0f, 88.0f, {0.0f, -38.0f}, Color::white, 5);
    cell->SetActive(true);
    bagParent->Invens_Material[static_cast<std::size_t>(id)] = m;
  }
  // Switched on after the loop, when Invens_Material is complete, so SetUI_Bag_Parent finds the
  // listed cells in place.
  parent->SetActive(true);
}

}  // namespace

namespace weapon_scene {

// The order of kTabText, the number a tab button sends and the order of the pages have to agree.
// The tabs and the close button send to the object that bag sits on, while the craft rows handle
// their own buttons.
void BuildCraftTab(GameObject* ui, Weapon_Script* bag) {
  GameObject* tab = MakeUINode(ui, "UI_MATERIAL");
  bag->UI_MATERIAL = tab;
  GameObject* target = bag->gameObject();

  // Page tabs; the face of each is its tab sprite (green for the open page).
  static const int kTabText[] = {1746, 1747, 1748, 1356};
  for (int i = 0; i < 4; ++i) {
    GameObject* b = Button(tab, "totap_mat_" + std::to_string(i), kTabText[i], 160.0f, 48.0f,
                           {-330.0f + 172.0f * static_cast<float>(i), 268.0f}, target, "totap_mat", i, 20.0f);
    UISprite* face = b->GetComponent<UISprite>();
    face->spriteName = "tab";
    bag->Sprite_Tap_Material.emplace_back(face);
  }
  Button(tab, "tox", 1303, 150.0f, 48.0f, {540.0f, 268.0f}, target, "tox", {}, 20.0f);

  GameObject* stones = MakeUINode(Page(tab, bag, 0), "Invens_Craft");
  bag->Invens_Craft = stones;
  for (int i = 0; i < 6; ++i) {
    auto* row = CraftRow<Btn_Material_Craft>(stones, "Btn_Material_Craft", i);
    // Numb runs from 71 to 76 and has to be set while the row is still off.
    row->Numb = 71 + i;
    row->gameObject()->SetActive(true);
  }
  GameObject* chests = MakeUINode(Page(tab, bag, 1), "Invens_Craft_Chest");
  bag->Invens_Craft_Chest = chests;
  for (int i = 0; i < 5; ++i) {
    auto* row = CraftRow<Btn_Material2_Craft>(chests, "Btn_Material2_Craft", i);
    row->Numb = 91 + i;
    GameObject* go = row->gameObject();
    // Put in the gap RowParts leaves between the first amount and the gold icon, and added before
    // the row is switched on.
    row->Sprite_Need_Mat2 = MakeSprite(go, "Sprite_Need_Mat2", kUiAtlas, "m1", 44.0f, 44.0f, {-75.0f, 0.0f},
                                       Color::white, 4);
    row->Label_Craft_Need_Mat2 = Count(go, "Label_Craft_Need_Mat2", 35.0f, 150.0f);
    go->SetActive(true);
  }
  GameObject* keys = MakeUINode(Page(tab, bag, 2), "Invens_Etc_Craft");
  bag->Invens_Etc_Craft = keys;
  // A single row at the top of its page; Etc_Type takes the part that Numb plays for the other
  // rows.
  auto* key = CraftRow<Btn_Etc_Craft>(keys, "Btn_Etc_Craft", 0);
  key->Etc_Type = 2;
  key->gameObject()->SetActive(true);
  MaterialPage(Page(tab, bag, 3));
}

}  // namespace weapon_scene
