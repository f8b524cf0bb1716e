// The weapon bag "5_Weapon": the chosen weapon's picture and numbers on the left, its actions
// below them, the bag of 100 cells on the right, the sell and advance panels over the bag, and
// the craft tab (Scene_Weapon_Craft.cpp).
#include "scenes/Scene_Weapon.h"

#include <memory>
#include <string>

#include "core/SceneNames.h"
#include "economy/BTN_Weapon.h"
#include "economy/SetGradeStar.h"
#include "economy/Weapon_Script.h"
#include "economy/WeaponPreview.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/Button_ToScene.h"
#include "lobby/ToBackBtn.h"
#include "lobby/UIEF_W_Script.h"
#include "rules/DataBaseScript.h"
#include "scenes/LobbyServices.h"
#include "scenes/Scene_Weapon_Preview.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

using engine::Color;
using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector2;
using namespace weapon_scene;

namespace {

// MakeTouchBox is registered under this name and UIEF_W_Script gets the same name in OB_EF; the
// two have to match for the burst to be found.
constexpr const char* kTouchTemplate = "EF_W_Box";
constexpr float kLeftX = -390.0f;  // middle of the information column
// Ten columns of 57 centred here run from x 0 to 570, clear of the information column, which is
// 440 wide and ends at -170.
constexpr float kBagX = 285.0f;    // middle of the bag
constexpr float kPitch = 57.0f;    // bag cell pitch
// Three less than the pitch, which leaves a thin gap between neighbours.
constexpr float kCell = 54.0f;
// Rows are counted down from this edge, so the first row's centre lies half a pitch lower, at
// 203.5.
constexpr float kBagTop = 232.0f;  // top edge of the bag's first row

// A short burst where the player touched; it goes by itself.
GameObject* MakeTouchBox(GameObject* parent) {
  UISprite* s = MakeSprite(parent, "EF_W_Box", kUiAtlas, "fx_upgrade", 70.0f, 70.0f, {}, kGold, 40);
  // Removal is scheduled for 0.35 seconds later, so the returned object is short-lived and a
  // caller can't hold on to it.
  engine::Destroy(s->gameObject(), 0.35f);
  return s->gameObject();
}

// A label for numbers the screen sets; long texts wrap inside width.
UILabel* Value(GameObject* parent, std::string_view name, float size, float width, Vector2 pos,
               Color colour = Color::white) {
  // Starts blank at depth 6, in front of the button faces at 3 and the row backs at 1.
  UILabel* l = MakeTextLabel(parent, name, "", size, width, pos, colour, 6);
  l->SetMaxWidth(width);
  return l;
}

// A row of five grade stars receiving "SetStar".
SetGradeStar* Stars(GameObject* parent, std::string_view name, Vector2 pos, float size, int depth) {
  // Stars are stored from left to right, with element 2 on the middle of the row. With size 24 the
  // step is 22.8, so the five stand at -45.6, -22.8, 0, 22.8 and 45.6; the factor 0.95 lets the
  // squares overlap slightly.
  GameObject* row = MakeUINode(parent, name, pos);
  auto* stars = row->AddComponent<SetGradeStar>();
  for (int i = 0; i < 5; ++i) {
    stars->Sprite_Star.emplace_back(MakeSprite(row, "Star_" + std::to_string(i), kUiAtlas, "star_empty", size, size,
                                               {(static_cast<float>(i) - 2.0f) * size * 0.95f, 0.0f}, Color::white,
                                               depth));
  }
  return stars;
}

// One bag cell: rarity frame, picture, level, stars, lock and selection mark.
BTN_Weapon* BagCell(GameObject* list, GameObject* bag, int slot) {
  // Slots fill row by row, ten to a row, and subtracting 4.5 centres the ten columns on kBagX.
  // Slot 37 gives column 7 and row 3, so x = 285 + 2.5 * 57 = 427.5 and y = 232 - 28.5 - 171 =
  // 32.5.
  const int col = slot % 10, row = slot / 10;
  const Vector2 pos{kBagX + (static_cast<float>(col) - 4.5f) * kPitch, kBagTop - kPitch * 0.5f - kPitch * row};
  UISprite* face = MakeSprite(list, "BTN_Weapon_" + std::to_string(slot), kUiAtlas, "frame_item", kCell, kCell, pos,
                              Color::grey, 4);
  face->receivesTouches = true;
  GameObject* go = face->gameObject();
  // Off until its fields are filled, so BTN_Weapon does not wake with empty references.
  go->SetActive(false);
  auto* cell = go->AddComponent<BTN_Weapon>();
  // The cells share one target and one function name, so num is what tells them apart.
  cell->num = slot;
  cell->target = bag;
  cell->functionName = "SelectWeapon_btn";
  UISprite* inner = MakeSprite(go, "Sprite_Bg", kUiAtlas, "white", kCell - 10.0f, kCell - 10.0f, {}, Color::grey, 4);
  inner->SetAlpha(0.18f);
  cell->Sprite_Bg = {face, inner};
  cell->Sprite_Item = MakeSprite(go, "Sprite_Item", kUiAtlas, "S0", 40.0f, 40.0f, {0.0f, 2.0f}, Color::white, 5);
  cell->Label_Plus = MakeTextLabel(go, "Label_Plus", "", 15.0f, 40.0f, {10.0f, -18.0f}, kGold, 7);
  cell->Ob_Star = Stars(go, "Ob_Star", {0.0f, 20.0f}, 9.0f, 7)->gameObject();
  cell->Ob_Lock = MakeSprite(go, "Ob_Lock", kUiAtlas, "lock", 18.0f, 18.0f, {-17.0f, -16.0f}, Color::white, 7)
                      ->gameObject();
  // The selection mark rings the cell from behind its face.
  cell->Ob_Select = MakeSprite(go, "Ob_Select", kUiAtlas, "white", kCell + 6.0f, kCell + 6.0f, {}, kGold, 3)
                        ->gameObject();
  go->SetActive(true);
  return cell;
}

// Fills the left column and hands its parts to bag. The picture hangs on ui directly and not on
// UI_LEFT, so hiding UI_LEFT takes away the name, stars and stat rows but leaves the picture.
void BuildInfo(GameObject* ui, Weapon_Script* bag) {
  // The picture of the chosen weapon stays while the panels change; "View" brings it close.
  GameObject* cam = MakeUINode(ui, "W_Cam");
  // A machine of two states built in code: setting View leads from Far to Near, clearing it leads
  // back. The transitions refer to the states and the parameter by their strings, so a rename has
  // to be made in each place.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "W_Cam";
  engine::AnimatorParameter view;
  view.name = "View";
  controller->parameters.push_back(view);
  for (const char* state : {"Far", "Near"}) {
    engine::AnimatorState st;
    st.name = state;
    controller->states.push_back(st);
  }
  controller->transitions.push_back({"Far", "Near", {{"View", engine::AnimatorCondition::Mode::If}}});
  controller->transitions.push_back({"Near", "Far", {{"View", engine::AnimatorCondition::Mode::IfNot}}});
  auto* animator = cam->AddComponent<engine::Animator>(controller);
  bag->W_Cam_Animator = animator;
  // The bag and the preview hold the same animator, so a View set through one is seen by the
  // other.
  WeaponPreview* preview = MakeWeaponPreview(ui, "ObejctWeapon", 440.0f, 200.0f, {kLeftX, 82.0f}, 2, animator);
  bag->ObejctWeapon = preview->gameObject();
  // The close view brings the weapon to the middle of the screen, whole.
  preview->MovesPanel = true;
  // The far values repeat the position and size given to MakeWeaponPreview above. If they
  // differed, the panel would not return to the place it was built in.
  preview->PanelFarPos = {kLeftX, 82.0f};
  preview->PanelFarSize = {440.0f, 200.0f};
  preview->PanelNearPos = {0.0f, -70.0f};
  preview->PanelNearSize = {620.0f, 400.0f};
  // Replaces the near eye that MakeWeaponPreview set. The panel itself grows from 440 x 200 to 620
  // x 400, so the eye moves in by just 0.6, from 4.8 to 4.2 in front of the models, instead of
  // going to 2.9.
  preview->EyeNear = preview->EyeFar + engine::Vector3{0.0f, 0.0f, 0.6f};

  GameObject* left = MakeUINode(ui, "UI_LEFT");
  bag->UI_LEFT = left;
  bag->Label_ItemName = FitLabel(Value(left, "Label_ItemName", 30.0f, 440.0f, {kLeftX, 226.0f}), 440.0f);
  bag->Star_Grade = Stars(left, "Star_Grade", {kLeftX, 198.0f}, 24.0f, 6);
  bag->Label_Plus = Value(left, "Label_Plus", 24.0f, 120.0f, {kLeftX - 160.0f, 160.0f}, kGold);
  bag->Label_MaxLv = Value(left, "Label_MaxLv", 18.0f, 160.0f, {kLeftX + 140.0f, 160.0f}, kSoft);

  // Name and value on one row each.
  struct Stat {
    const char* row;
    const char* label;
    int textId;
    engine::Ref<UILabel> Weapon_Script::*field;
  };
  // Each entry ties a row to the Weapon_Script member that stores its value label, so a new stat
  // needs an entry here and a field there. The fourth column is a pointer to member, resolved
  // against bag in the loop.
  static const Stat kStats[] = {{"Stat_Damage", "Label_Damage", 1346, &Weapon_Script::Label_Damage},
                                {"Stat_Dps", "Label_Dps", 1751, &Weapon_Script::Label_Dps},
                                {"Stat_Speed", "Label_AttackSpeed", 1345, &Weapon_Script::Label_AttackSpeed},
                                {"Stat_Special", "Label_Speacial", 1354, &Weapon_Script::Label_Speacial}};
  // Rows are 30 high and 34 apart, at -48, -82, -116 and -150. The last one ends at -165, above
  // the action buttons, whose top edge is at -212 + 30 = -182.
  float y = -48.0f;
  for (const Stat& s : kStats) {
    GameObject* row = MakeUINode(left, s.row, {kLeftX, y});
    MakeSprite(row, "Face", kUiAtlas, "white", 440.0f, 30.0f, {}, kRowFace, 1);
    UILabel* caption = Caption(row, "Label_Name", s.textId, 18.0f, 160.0f, {-135.0f, 0.0f}, kSoft);
    caption->alignment = engine::UITextAlignment::Left;
    // The dot binds tighter than ->*, so s.field is read first and then applied to bag.
    bag->*s.field = Value(row, s.label, 19.0f, 270.0f, {80.0f, 0.0f});
    y -= 34.0f;
  }
}

// Lays the actions out two by two under UI_ButtonSet, so they can be hidden as one. Equip and
// equipped share place a, lock and locked share b, upgrade and advance share c, and sell has d to
// itself. The buttons of a pair have separate fields in bag, since just one of them can be visible
// at a time without covering the other.
void BuildButtons(GameObject* ui, GameObject* target, Weapon_Script* bag) {
  GameObject* set = MakeUINode(ui, "UI_ButtonSet");
  bag->UI_ButtonSet = set;
  constexpr float w = 215.0f, h = 60.0f;
  // Centres 224 apart for a width of 215 leave 9 between the columns; the rows are 70 apart for a
  // height of 60.
  const Vector2 a{kLeftX - 112.0f, -212.0f}, b{kLeftX + 112.0f, -212.0f};
  const Vector2 c{kLeftX - 112.0f, -282.0f}, d{kLeftX + 112.0f, -282.0f};
  bag->BTN_EQUIP = Button(set, "BTN_EQUIP", 1334, w, h, a, target, "toequip");
  // A state shown in the shape of a button: it has no target, unlike BTN_LOCKED below, which sends
  // "tounlock".
  GameObject* equipped = Button(set, "BTN_EQUIPED", 1335, w, h, a, nullptr, "");
  equipped->GetComponent<UISprite>()->color = {0.25f, 0.45f, 0.3f, 1.0f};
  bag->BTN_EQUIPED = equipped;
  bag->BTN_LOCK = Button(set, "BTN_LOCK", 1342, w, h, b, target, "tolock");
  GameObject* locked = Button(set, "BTN_LOCKED", 1741, w, h, b, target, "tounlock");
  locked->GetComponent<UISprite>()->color = {0.5f, 0.38f, 0.18f, 1.0f};
  MakeSprite(locked, "Icon_Lock", kUiAtlas, "lock", 26.0f, 26.0f, {-w * 0.5f + 20.0f, 0.0f}, Color::white, 6);
  bag->BTN_LOCKED = locked;

  // The upgrade shows its stone and the count held / needed under its caption.
  GameObject* up = Button(set, "BTN_UPGRADE", 3, w, h, c, target, "toupgrade_first", {}, 20.0f);
  bag->BTN_UPGRADE = up;
  bag->Sprite_Btn_Upgrade = up->GetComponent<UISprite>();
  // Moves the caption up to make room for the stone and count at y -14. This has to run before
  // Label_PriceUpgrade is added, because that is also a UILabel under this button and could
  // otherwise be the one found and moved.
  if (auto* caption = up->GetComponentInChildren<UILabel>(true)) caption->gameObject()->transform().localPosition = {0, 12, 0};
  bag->Sprite_Material_Price_Upgrade =
      MakeSprite(up, "Sprite_Material_Price_Upgrade", kUiAtlas, "m71", 24.0f, 24.0f, {-50.0f, -14.0f}, Color::white, 6);
  bag->Label_PriceUpgrade = Value(up, "Label_PriceUpgrade", 17.0f, 120.0f, {18.0f, -14.0f});
  GameObject* adv = Button(set, "BTN_ADVANCE", 1343, w, h, c, target, "toadvance");
  adv->GetComponent<UISprite>()->color = {0.55f, 0.3f, 0.62f, 1.0f};
  bag->BTN_ADVANCE = adv;
  GameObject* sell = Button(set, "BTN_SELL", 1740, w, h, d, target, "tosell");
  sell->GetComponent<UISprite>()->color = {0.62f, 0.26f, 0.22f, 1.0f};
  bag->BTN_SELL = sell;
  // What an empty hand shows in place of the actions.
  bag->Ob_Empty = Caption(ui, "Ob_Empty", 1752, 20.0f, 430.0f, {kLeftX, -245.0f}, kSoft)->gameObject();
}

// The header goes under UI_NORMAL and the cells under UI_BAG, two separate nodes, so either can be
// hidden while the other stays.
void BuildBag(GameObject* ui, GameObject* target, Weapon_Script* bag) {
  GameObject* normal = MakeUINode(ui, "UI_NORMAL");
  bag->UI_NORMAL = normal;
  const float headY = 268.0f;
  MakeSprite(normal, "Icon_Bag", kUiAtlas, "S1", 30.0f, 30.0f, {-15.0f, headY}, Color::white, 5);
  bag->Label_B_Num = Value(normal, "Label_B_Num", 22.0f, 100.0f, {45.0f, headY});
  // The quick-break choice: the sell button breaks weapons up to this rarity at once.
  Caption(normal, "Label_Break_Fast", 1743, 17.0f, 150.0f, {172.0f, headY}, kSoft);
  // i is the argument sent with "to_on_break_fast" and also the index of the box in
  // Sprite_Check_BF and Btn_Check_BF, so both lists have to be filled in this order. The boxes
  // stand at x 315 and 450 and use the texts 1744 and 1745.
  for (int i = 0; i < 2; ++i) {
    const float x = 315.0f + 135.0f * static_cast<float>(i);
    engine::UIButton* box = MakeButton(normal, "to_on_break_fast_" + std::to_string(i), 130.0f, 36.0f, {x, headY},
                                       target, "to_on_break_fast", i, 5);
    UISprite* face = box->gameObject()->GetComponent<UISprite>();
    face->color = {0.16f, 0.18f, 0.25f, 1.0f};
    bag->Sprite_Check_BF.emplace_back(
        MakeSprite(box->gameObject(), "Sprite_Check_BF", kUiAtlas, "check_box", 28.0f, 28.0f, {-48.0f, 0.0f},
                   Color::grey, 6));
    // The tick lies one depth above the empty box and is stored as an object, so switching it on
    // or off is enough to show or clear the choice.
    bag->Btn_Check_BF.emplace_back(
        MakeSprite(box->gameObject(), "Btn_Check_BF", kUiAtlas, "check_on", 28.0f, 28.0f, {-48.0f, 0.0f},
                   Color::white, 7)
            ->gameObject());
    // Caption gives depth 3, which is behind this button's face at 5, so the depth is raised here.
    Caption(box->gameObject(), "Label", 1744 + i, 15.0f, 92.0f, {14.0f, 0.0f}, Color::white)->depth = 7;
  }
  Button(normal, "tomaterial", 19, 110.0f, 44.0f, {578.0f, headY}, target, "tomaterial", {}, 20.0f);

  GameObject* cells = MakeUINode(ui, "UI_BAG");
  bag->UI_BAG = cells;
  // A square of 580 behind a grid of 570, which leaves a margin of 5 on each side. OverBag repeats
  // this size and place for its dim layer, so the two have to change together.
  MakeSprite(cells, "Face", kUiAtlas, "white", kPitch * 10.0f + 10.0f, kPitch * 10.0f + 10.0f,
             {kBagX, kBagTop - kPitch * 5.0f}, kCellFace, 1);
  GameObject* list = MakeUINode(cells, "Invens_Wp");
  // The index in Invens_Wp equals the num given to the cell. The backing is sized for ten rows, so
  // a kBagSlots above 100 would put cells below it.
  for (int slot = 0; slot < Weapon_Script::kBagSlots; ++slot) bag->Invens_Wp.emplace_back(BagCell(list, target, slot));
}

// A panel over the bag: it covers the cells and keeps touches from them.
GameObject* OverBag(GameObject* ui, std::string_view name, int titleId) {
  // Its own panel, so its parts order among themselves above the bag.
  GameObject* panel = MakePopupRoot(ui, name, 30);
  UISprite* dim = MakeSprite(panel, "Dim", kUiAtlas, "white", kPitch * 10.0f + 10.0f, kPitch * 10.0f + 10.0f,
                             {kBagX, kBagTop - kPitch * 5.0f}, kDimColour, 0);
  dim->receivesTouches = true;
  MakeSprite(panel, "Face", kUiAtlas, "popup_mid", 500.0f, 360.0f, {kBagX, -30.0f}, Color::white, 1);
  Caption(panel, "Label_Title", titleId, 28.0f, 440.0f, {kBagX, 110.0f}, kGold);
  return panel;
}

// Selling and breaking are separate messages to the same target. "tox" is also what the advance
// panel and the craft tab send, with no argument, so the receiver has to know by itself which of
// them is open.
void BuildSellPanel(GameObject* ui, GameObject* target, Weapon_Script* bag) {
  GameObject* sell = OverBag(ui, "UI_SELL", 1742);
  bag->UI_SELL = sell;
  MakeSprite(sell, "Icon_Gold", kUiAtlas, "gold", 40.0f, 40.0f, {kBagX - 70.0f, 40.0f}, Color::white, 4);
  bag->Label_PriceSell = Value(sell, "Label_PriceSell", 32.0f, 180.0f, {kBagX + 40.0f, 40.0f}, kGold);
  Button(sell, "tosell_end", 1740, 200.0f, 60.0f, {kBagX - 110.0f, -50.0f}, target, "tosell_end");
  Button(sell, "tobreak", 1341, 200.0f, 60.0f, {kBagX + 110.0f, -50.0f}, target, "tobreak");
  Button(sell, "tox", 1331, 200.0f, 56.0f, {kBagX, -140.0f}, target, "tox");
}

// Reads from left to right: the weapon with Ob_AD_STAR1, an arrow, then the result with
// Ob_AD_STAR2, where a caption stands in the frame in place of a picture. The two star rows are
// stored as objects, while the material counts below are stored as labels.
void BuildAdvancePanel(GameObject* ui, GameObject* target, Weapon_Script* bag) {
  GameObject* adv = OverBag(ui, "UI_ADVANCE", 1343);
  bag->UI_ADVANCE = adv;
  // Base line shared by both halves: the frames sit at y 45 and their stars at -11, so moving this
  // value keeps them aligned.
  const float y = 35.0f;
  MakeSprite(adv, "Frame_From", kUiAtlas, "frame_item", 84.0f, 84.0f, {kBagX - 120.0f, y + 10.0f}, kSoft, 2);
  bag->Sprite_AD_Weapon =
      MakeSprite(adv, "Sprite_AD_Weapon", kUiAtlas, "S1", 66.0f, 66.0f, {kBagX - 120.0f, y + 10.0f}, Color::white, 3);
  bag->Ob_AD_STAR1 = Stars(adv, "Ob_AD_STAR1", {kBagX - 120.0f, y - 46.0f}, 16.0f, 3)->gameObject();
  MakeSprite(adv, "Arrow", kUiAtlas, "arrow_right", 50.0f, 50.0f, {kBagX, y + 10.0f}, kGold, 3);
  MakeSprite(adv, "Frame_To", kUiAtlas, "frame_item", 84.0f, 84.0f, {kBagX + 120.0f, y + 10.0f}, kGold, 2);
  Caption(adv, "Label_Next", 1753, 16.0f, 80.0f, {kBagX + 120.0f, y + 10.0f}, Color::white);
  bag->Ob_AD_STAR2 = Stars(adv, "Ob_AD_STAR2", {kBagX + 120.0f, y - 46.0f}, 16.0f, 3)->gameObject();
  MakeSprite(adv, "Icon_Silver", kUiAtlas, "key_silver", 34.0f, 34.0f, {kBagX - 200.0f, -60.0f}, Color::white, 3);
  bag->Label_AD_MAT1 = Value(adv, "Label_AD_MAT1", 20.0f, 170.0f, {kBagX - 100.0f, -60.0f});
  MakeSprite(adv, "Icon_Gold_Key", kUiAtlas, "key_gold", 34.0f, 34.0f, {kBagX + 20.0f, -60.0f}, Color::white, 3);
  bag->Label_AD_MAT2 = Value(adv, "Label_AD_MAT2", 20.0f, 170.0f, {kBagX + 120.0f, -60.0f});
  Button(adv, "toadvanceend", 1343, 200.0f, 58.0f, {kBagX - 110.0f, -140.0f}, target, "toadvanceend");
  Button(adv, "tox", 1331, 200.0f, 58.0f, {kBagX + 110.0f, -140.0f}, target, "tox");
}

}  // namespace

// The order matters at two points. The screen object has to exist before the parts, since their
// buttons take it as target, and it is switched on last, after the builders have stored their
// parts in bag. A part built after that would still be missing when Weapon_Script wakes.
void BuildScene_5_Weapon() {
  engine::RegisterTemplate(kTouchTemplate, MakeTouchBox);
  GameObject* ui = MakeUIRoot();
  MakeSprite(ui, "Back", kUiAtlas, "white", kScreenWidth, kScreenHeight, {}, Color{0.08f, 0.09f, 0.13f, 1.0f}, 0);

  // The screen's component and every button's target; it wakes once its parts are wired.
  GameObject* screen = MakeUINode(ui, "Weapon_Script");
  screen->SetActive(false);
  auto* bag = screen->AddComponent<Weapon_Script>();
  GameObject* all = MakeUINode(ui, "UI_ALL_UI");
  bag->UI_ALL_UI = all;

  GameObject* touch = MakeUINode(ui, "UIEF_W");
  auto* ef = touch->AddComponent<UIEF_W_Script>();
  ef->POS_TEXT_EF = MakeUINode(touch, "POS_TEXT_EF");
  ef->OB_EF = {kTouchTemplate};
  bag->UIEF_W = touch;

  // The button has no target; the Button_ToScene on the same object holds the destination.
  // ToBackBtn on the root names the same scene, so the two ways back have to be kept alike.
  Button(all, "BTN_BACK", 1500, 140.0f, 46.0f, {-560.0f, 272.0f}, nullptr, "")
      ->AddComponent<Button_ToScene>()
      ->NEXTSCENE = scene_names::kLobby;
  ui->AddComponent<ToBackBtn>()->BackScene = scene_names::kLobby;

  BuildInfo(all, bag);
  BuildButtons(all, screen, bag);
  BuildBag(all, screen, bag);
  BuildSellPanel(all, screen, bag);
  BuildAdvancePanel(all, screen, bag);
  // Both popups are on by the time Weapon_Script wakes below, whatever state MakePopupRoot left
  // them in.
  engine::SetActive(bag->UI_SELL, true);
  engine::SetActive(bag->UI_ADVANCE, true);
  // Gets no target, because it takes the object that bag sits on, which is the same screen.
  BuildCraftTab(all, bag);
  PlaceTopBar(ui);
  screen->SetActive(true);
}
