// The skill screen "13_Skill": the three equip slots on the left, the chosen skill's card in
// the middle (buy, level up, equip), and every skill of the table in a grid on the right.
#include <string>

#include "core/SceneNames.h"
#include "economy/BTN_Skill_.h"
#include "economy/Skill_Script.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "scenes/Scene_Lobby_Parts.h"
#include "scenes/Scene_Upgrade_Parts.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector2;
using namespace lobby_scene;

// These are text ids, not strings; MakeLangLabel and MakeFittedButton take the id as their caption
// argument.
constexpr int kTextSkills = 1305, kTextSlots = 1805, kTextBuy = 1801, kTextEquip = 1802, kTextEquipped = 1803,
              kTextLocked = 1337, kTextLevelUp = 1804;
// BuildList uses this both as the modulo for the column and as the divisor for the row. Its x
// positions start at -232 with a step of 116, which centres exactly five columns (-232 to 232), so
// another count needs another start.
constexpr int kColumns = 5;

// Appends to two parallel lists on the screen script: index i in both is slot i, the same i the
// button passes to "Btn_Side". Because it appends, it may run only once per screen.
void BuildSlots(GameObject* root, Skill_Script* s) {
  GameObject* slots = MakeUINode(root, "SLOTS", {-500.0f, 20.0f});
  MakeSheet(slots, 220.0f, 420.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  FitLabel(MakeLangLabel(slots, "Label_Slots", kTextSlots, 24.0f, {0.0f, 180.0f}, palette::kGold, 3, 200.0f), 200.0f);
  for (int i = 0; i < 3; ++i) {
    // The slots sit at y 90, -35 and -160. With buttons 110 high, the step of 125 leaves a gap of
    // 15.
    const Vector2 pos{0.0f, 90.0f - 125.0f * static_cast<float>(i)};
    engine::UIButton* tab = MakeButton(slots, "Btn_Side_" + std::to_string(i), 180.0f, 110.0f, pos, root, "Btn_Side", i, 3);
    s->Sprite_SideBtn.emplace_back(tab->gameObject()->GetComponent<UISprite>());
    s->Sprite_SkillIcon_Btn.emplace_back(
        MakeSprite(tab->gameObject(), "Sprite_SkillIcon_Btn", kUiAtlas, "skill_1", 88.0f, 88.0f, {18.0f, 0.0f}, Color::white, 5));
    // The player sees slots counted from 1 while the code counts from 0, so the button that sends
    // 0 reads "1".
    MakeLabel(tab->gameObject(), "Label_Slot", std::to_string(i + 1), 30.0f, {-62.0f, 0.0f}, Color::white, 5);
  }
}

// Fills the single references of the screen script. Buy, locked, equip and equipped all lie at the
// same spot (-90, -140) and are all left active here; they are only stored on s, so choosing which
// one shows is up to the code that holds those references.
void BuildCard(GameObject* root, Skill_Script* s) {
  GameObject* card = MakeUINode(root, "CARD", {-175.0f, 20.0f});
  MakeSheet(card, 390.0f, 420.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  s->Sprite_SkillIcon = MakeSprite(card, "Sprite_SkillIcon", kUiAtlas, "skill_1", 120.0f, 120.0f, {-110.0f, 120.0f}, Color::white, 4);
  s->Label_ItemName = FitLabel(MakeTextLabel(card, "Label_ItemName", "", 28.0f, 220.0f, {70.0f, 150.0f}, palette::kGold, 4), 220.0f);
  s->Label_Lv = MakeTextLabel(card, "Label_Lv", "+0", 30.0f, 220.0f, {70.0f, 92.0f}, Color::white, 4);
  s->Label_ItemInfor = FitLabel(MakeTextLabel(card, "Label_ItemInfor", "", 26.0f, 360.0f, {0.0f, 30.0f}, Color::white, 4), 360.0f);
  s->Label_ItemCooldown = FitLabel(MakeTextLabel(card, "Label_ItemCooldown", "", 22.0f, 360.0f, {0.0f, -10.0f}, palette::kSoft, 4), 360.0f);

  // Buying (rare books) and its lock share the left button place, levelling (normal books) the right.
  GameObject* buyPrice = MakeUINode(card, "BUY_PRICE", {-90.0f, -75.0f});
  // PriceLine fixes the icon and returns only the amount label, so that label is all the screen
  // script gets to change.
  s->Label_Price_Buy = upgrade_scene::PriceLine(buyPrice, "book_rare", {});
  GameObject* upPrice = MakeUINode(card, "UPGRADE_PRICE", {90.0f, -75.0f});
  s->Label_Price_Upgrade = upgrade_scene::PriceLine(upPrice, "book_normal", {});
  // "tobuy" is a plain string aimed at root, where Skill_Script sits. The compiler can't check it,
  // so renaming the method means changing it here too, as with "toequip" and "toupgrade".
  GameObject* buy = MakeFittedButton(card, "Btn_BUY", kTextBuy, 170.0f, 64.0f, {-90.0f, -140.0f}, root, "tobuy", {}, 3, 22.0f)->gameObject();
  s->Btn_BUY = buy;
  s->Sprite_Btn_Buy = buy->GetComponent<UISprite>();
  // Built with no target and no method, then disabled as well: it has the shape of a button but
  // nothing to call. The equipped marker below follows the same pattern.
  GameObject* locked = MakeFittedButton(card, "Btn_LOCKED", kTextLocked, 170.0f, 64.0f, {-90.0f, -140.0f}, nullptr, "", {}, 3, 22.0f)->gameObject();
  locked->GetComponent<UISprite>()->color = palette::kDisabled;
  locked->GetComponent<engine::UIButton>()->SetIsEnabled(false);
  MakeSprite(locked, "Icon_Lock", kUiAtlas, "lock", 26.0f, 26.0f, {-70.0f, 18.0f}, Color::white, 6);
  s->Btn_LOCKED = locked;
  s->Btn_EQUIP = MakeFittedButton(card, "Btn_EQUIP", kTextEquip, 170.0f, 64.0f, {-90.0f, -140.0f}, root, "toequip", {}, 3, 22.0f)->gameObject();
  GameObject* equipped = MakeFittedButton(card, "Btn_EQUIPED", kTextEquipped, 170.0f, 64.0f, {-90.0f, -140.0f}, nullptr, "", {}, 3, 22.0f)->gameObject();
  equipped->GetComponent<UISprite>()->color = kDone;
  equipped->GetComponent<engine::UIButton>()->SetIsEnabled(false);
  s->Btn_EQUIPED = equipped;
  // Levelling up has the place at x 90 to itself, so it can stand beside whichever of the four
  // left buttons is showing.
  GameObject* up = MakeFittedButton(card, "Btn_UPGRADE", kTextLevelUp, 170.0f, 64.0f, {90.0f, -140.0f}, root, "toupgrade", {}, 3, 22.0f)->gameObject();
  s->Btn_UPGRADE = up;
  s->Sprite_Btn_Upgrade = up->GetComponent<UISprite>();
}

// Makes one cell for each row of the skill table, in the table's own order, using only the key.
// The place comes from a separate running index, so gaps in the skill numbers leave no holes in
// the grid.
void BuildList(GameObject* root, Skill_Script* s) {
  GameObject* list = MakeUINode(root, "LIST", {330.0f, 20.0f});
  MakeSheet(list, 590.0f, 450.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  GameObject* inven = MakeUINode(list, "OB_BTN_SKILL_INVEN");
  s->OB_BTN_SKILL_INVEN = inven;
  int index = 0;
  for (const auto& [number, row] : DataBaseScript::Tables().refSkill) {
    (void)row;
    // Both index operations are on integers, before the cast. Index 7 gives column 2 and row 1, so
    // x = -232 + 232 = 0 and y = 160 - 108 = 52. The fourth row is centred at -164; a fifth would
    // be at -272, beyond the 450 high sheet.
    const Vector2 pos{-232.0f + 116.0f * static_cast<float>(index % kColumns), 160.0f - 108.0f * static_cast<float>(index / kColumns)};
    GameObject* go = MakeUINode(inven, "BTN_Skill_" + std::to_string(number), pos);
    // Switched off before any component is added, so the cell doesn't wake until its fields are
    // filled.
    go->SetActive(false);
    UISprite* face = go->AddComponent<UISprite>();
    face->atlasName = kUiAtlas;
    face->spriteName = "frame_item";
    face->width = 100.0f;
    face->height = 100.0f;
    face->depth = 3;
    face->color = Color{0.3f, 0.33f, 0.42f, 1.0f};
    // The cell is put together by hand and not with MakeButton, so its sprite has to be told here
    // to take touches.
    face->receivesTouches = true;
    go->AddComponent<engine::UIButton>();
    auto* cell = go->AddComponent<BTN_Skill_>();
    // This is the table key, not the grid index. The node name and the icon use the same key, so
    // all three stay in step.
    cell->num = number;
    cell->ACTIVE_BUTTON = true;
    cell->target = root;
    cell->functionName = "selectskill";
    // Depths from back to front are rim 2, face 3, icon 4, then level, lock and star at 8, and the
    // shade at 9. A new part has to fit into this order.
    cell->Sprite_Item = MakeSprite(go, "Sprite_Item", kUiAtlas, Skill_Script::IconName(number), 84.0f, 84.0f, {}, Color::white, 4);
    // The selection frame shows as a gold rim behind the cell.
    cell->Sprite_Flame = MakeSprite(go, "Sprite_Flame", kUiAtlas, "frame_item", 112.0f, 112.0f, {}, palette::kGold, 2);
    cell->Label_Lv = MakeTextLabel(go, "Label_Lv", "+0", 20.0f, 60.0f, {24.0f, -34.0f}, Color::white, 8);
    cell->Ob_Lock = MakeSprite(go, "Ob_Lock", kUiAtlas, "lock", 34.0f, 34.0f, {0.0f, 0.0f}, Color::white, 8)->gameObject();
    // The star sits in a node of its own, so the whole marker can be switched through Ob_Selected
    // while Sprite_Select still reaches the picture.
    GameObject* selected = MakeUINode(go, "Ob_Selected", {-32.0f, 32.0f});
    cell->Sprite_Select = MakeSprite(selected, "Sprite_Select", kUiAtlas, "star_full", 30.0f, 30.0f, {}, Color::white, 8);
    cell->Ob_Selected = selected;
    // Half-transparent black over the full 100 by 100 face, in front of everything else in the
    // cell, so the lock and level dim with the icon.
    cell->Ob_Deactive = MakeSprite(go, "Ob_Deactive", kUiAtlas, "white", 100.0f, 100.0f, {}, {0.0f, 0.0f, 0.0f, 0.5f}, 9)->gameObject();
    go->SetActive(true);
    ++index;
  }
}

}  // namespace

// Frame hands back an inactive root; the script is added to it and the three builders fill its
// fields. They write different fields, so their order among themselves is free, but all must run
// before root is shown.
void BuildScene_13_Skill() {
  GameObject* ui = nullptr;
  GameObject* root = upgrade_scene::Frame("Skill_Script", kTextSkills, ui);
  auto* screen = root->AddComponent<Skill_Script>();
  BuildSlots(root, screen);
  BuildCard(root, screen);
  BuildList(root, screen);
  // Comes last so that Skill_Script wakes with its lists, labels and buttons already in place.
  root->SetActive(true);
}
