// The selection screen "15_Select": difficulty, world pages of castles, the stage lists of
// every map and dungeon, the sweep buttons and the way back to the lobby.
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "economy/SetGradeStar.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "lobby/BTN_MS_Castle.h"
#include "lobby/BTN_STAGE_BOSS.h"
#include "lobby/BTN_STAGE_N.h"
#include "lobby/Button_ToScene.h"
#include "lobby/Label_MapName.h"
#include "lobby/MapSelect_UnlockManager.h"
#include "lobby/Mode_View_DropItem.h"
#include "lobby/SelectMap_New.h"
#include "lobby/ToBackBtn.h"
#include "scenes/LobbyServices.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::UILabel;
using engine::UISprite;
using engine::Vector2;

namespace {

// Builds the selection screen under one root that carries SelectMap_New, the receiver of nearly
// all button messages. Three sibling views are made: the world and dungeon tabs, the stage lists,
// and the weapon bag. The helpers create cells, pages and castles, and the build function stores
// the results in the screen's fields and lists. Those lists are read by position, so the order of
// the appends fixes which map, mode or difficulty an entry stands for. The root is off while all
// this is wired and goes on last.
constexpr Color kDark{0.08f, 0.08f, 0.1f, 1.0f};
constexpr int kCellsPerPage = 10;
constexpr int kDungeonPages = 5;  // fifty stages, ten a page

// A plain hidden-by-default panel.
GameObject* Node(GameObject* parent, std::string_view name, Vector2 pos = {}) { return MakeUINode(parent, name, pos); }

// A page arrow that sends method to the screen.
GameObject* Arrow(GameObject* parent, std::string_view name, bool right, Vector2 pos, GameObject* target,
                  std::string method) {
  // MakeButton supplies the touch handling and the message; its face is then swapped for the arrow
  // picture, with white so that the picture keeps its own colours.
  engine::UIButton* b = MakeButton(parent, name, 64.0f, 96.0f, pos, target, std::move(method), {}, 5);
  UISprite* s = b->gameObject()->GetComponent<UISprite>();
  s->spriteName = right ? "arrow_right" : "arrow_left";
  s->color = Color::white;
  return b->gameObject();
}

// The parts every stage cell shows: face, number, clear, lock and fight marks.
template <class Cell>
Cell* StageCell(GameObject* parent, int index, Vector2 pos, GameObject* screen, std::string method) {
  // Works for any Cell class that has the fields assigned below, which lets normal and dungeon
  // stages share one layout. The cell is off until its component has all its references.
  GameObject* go = Node(parent, "BTN_STAGE_" + std::to_string(index), pos);
  go->SetActive(false);
  UISprite* face = go->AddComponent<UISprite>();
  face->atlasName = kUiAtlas;
  face->spriteName = "ButtonDefault";
  face->width = 190.0f;
  face->height = 110.0f;
  face->depth = 5;
  // This face is a bare sprite and not the product of MakeButton, so touch has to be enabled by
  // hand for the UIButton added next.
  face->receivesTouches = true;
  go->AddComponent<engine::UIButton>();
  UILabel* label = MakeLabel(go, "Label_Stage", "", 30.0f, {0.0f, 6.0f}, Color::white, 7);
  label->width = 170.0f;
  GameObject* clear =
      MakeSprite(go, "OB_CLEAR", kUiAtlas, "star_full", 34.0f, 34.0f, {68.0f, 32.0f}, palette::kGold, 8)->gameObject();
  GameObject* lock = MakeSprite(go, "OB_LOCK", kUiAtlas, "lock", 40.0f, 40.0f, {0.0f, -30.0f}, Color::white, 8)
                         ->gameObject();
  // The fight mark has the same place and depth as the clear mark, so the two would cover each
  // other if both were shown.
  GameObject* fight = MakeSprite(go, "OB_FIGHT", kUiAtlas, "btn_attack", 36.0f, 36.0f, {68.0f, 32.0f},
                                 Color::white, 8)
                          ->gameObject();
  auto* cell = go->AddComponent<Cell>();
  cell->target = screen;
  cell->functionName = std::move(method);
  cell->Sprite_Btn = face;
  cell->Label_Stage = label;
  cell->OB_CLEAR = clear;
  cell->OB_LOCK = lock;
  cell->OB_FIGHT = fight;
  go->SetActive(true);
  return cell;
}

// Two rows of five: the remainder picks the column, and i below 5 the upper row. For i = 7 the
// column is 2, so x = -440 + 440 = 0 and y = -130. Indexes of 10 and above would land on the
// second row again.
Vector2 CellPos(int i) { return {-440.0f + 220.0f * static_cast<float>(i % 5), i < 5 ? 10.0f : -130.0f}; }

// One stage-list page: name, drops and ten cells; hidden until the screen shows it.
Mode_View_DropItem* StagePage(GameObject* parent, std::string_view name, int mode, int first, GameObject* screen) {
  GameObject* page = Node(parent, name);
  // Unlike the cells, the page is not switched back on here.
  page->SetActive(false);
  UILabel* title = MakeTextLabel(page, "Label_Mapname", "", 34.0f, 900.0f, {0.0f, 200.0f}, palette::kGold, 6);
  MakeLangLabel(page, "Label_Drops", 1508, 22.0f, {-300.0f, 130.0f}, Color::white, 6);
  auto* view = page->AddComponent<Mode_View_DropItem>();
  view->Mode = mode;
  // Stage number of the page's first cell, counted from 1. The cells themselves are numbered 0 to
  // 9 within the page, so the stage of a cell is this start plus its index.
  view->Start_Stage = first;
  view->Label_Mapname = title;
  // Four drop slots, 90 apart from x = -180 to 90. Each frame lies one depth below its material
  // sprite. "m0" is only the picture a slot starts with; the view keeps the sprites so that it can
  // change them.
  for (int i = 0; i < 4; ++i) {
    MakeSprite(page, "Frame_" + std::to_string(i), kUiAtlas, "frame_item", 64.0f, 64.0f,
               {-180.0f + 90.0f * static_cast<float>(i), 130.0f}, Color::white, 5);
    view->Invens_Materail.emplace_back(MakeSprite(page, "Material_" + std::to_string(i), kUiAtlas, "m0", 52.0f,
                                                  52.0f, {-180.0f + 90.0f * static_cast<float>(i), 130.0f},
                                                  Color::white, 6));
  }
  // Indexed by mode, so the order is fixed and mode must be 0 to 3.
  static const char* const kStart[] = {"gostage", "gostage_boss", "gostage_m2", "gostage_m3"};
  for (int i = 0; i < kCellsPerPage; ++i) {
    // Mode 0 uses its own cell class and list. Modes 1 to 3 share BTN_STAGE_BOSS and the
    // Btns_M1_Stage list, and are told apart by MODE and by the method they send.
    if (mode == 0) {
      view->Btns_M0_Stage.emplace_back(StageCell<BTN_STAGE_N>(page, i, CellPos(i), screen, kStart[0]));
    } else {
      BTN_STAGE_BOSS* cell = StageCell<BTN_STAGE_BOSS>(page, i, CellPos(i), screen, kStart[mode]);
      // StageCell has already switched the cell on, but the page above it is still off while MODE
      // is set.
      cell->MODE = mode;
      view->Btns_M1_Stage.emplace_back(cell);
    }
  }
  return view;
}

// A castle of the world view: map picture, name, stars and marks; opens its stage list.
void Castle(GameObject* parent, int n, Vector2 pos, GameObject* screen) {
  // The castle number n counts from 0 across all world pages. The card is off until BTN_MS_Castle
  // has every part it refers to.
  GameObject* go = Node(parent, "BTN_CASTLE_" + std::to_string(n), pos);
  go->SetActive(false);
  UISprite* card = go->AddComponent<UISprite>();
  card->atlasName = kUiAtlas;
  card->spriteName = "white";
  card->width = 210.0f;
  card->height = 250.0f;
  card->color = palette::kCard;
  card->depth = 4;
  card->receivesTouches = true;  // no button tint: the card keeps its dark face under the pointer
  UISprite* portal = MakeSprite(go, "OB_PORTAL", kUiAtlas, "glow_round", 200.0f, 200.0f, {0.0f, 30.0f},
                                Color{0.5f, 0.8f, 1.0f, 0.8f}, 5);
  // Picture names count from 1, so castle 4 shows "M5".
  UISprite* face = MakeSprite(go, "this_btn", kUiAtlas, "M" + std::to_string(n + 1), 170.0f, 130.0f,
                              {0.0f, 30.0f}, Color::white, 6);
  UILabel* number = MakeTextLabel(go, "Label_Stage", "", 30.0f, 50.0f, {-80.0f, 100.0f}, palette::kGold, 8);
  GameObject* stars = Node(go, "StarOb", {0.0f, -60.0f});
  auto* grade = stars->AddComponent<SetGradeStar>();  // hears the castle's "SetStar"
  // All three stars start empty, at x = -34, 0 and 34; they are kept on the grade component, which
  // sits on the node that holds them.
  for (int i = 0; i < 3; ++i)
    grade->Sprite_Star.emplace_back(MakeSprite(stars, "Star_" + std::to_string(i), kUiAtlas,
                                               std::string(SetGradeStar::kStarEmpty), 28.0f, 28.0f,
                                               {-34.0f + 34.0f * static_cast<float>(i), 0.0f}, Color::white, 7));
  UILabel* boss = MakeLabel(go, "OB_BOSS", "BOSS", 20.0f, {70.0f, 100.0f}, Color{1.0f, 0.4f, 0.4f, 1.0f}, 8);
  UISprite* clear = MakeSprite(go, "OB_CLEAR", kUiAtlas, "star_full", 30.0f, 30.0f, {80.0f, 100.0f}, palette::kGold, 8);
  UISprite* lock = MakeSprite(go, "OB_LOCK", kUiAtlas, "lock", 64.0f, 64.0f, {0.0f, 30.0f}, Color::white, 8);
  UILabel* name = MakeTextLabel(go, "Label_MapName", "", 18.0f, 200.0f, {0.0f, -100.0f}, Color::white, 7);
  // The component sits on the label's own object and is also given that label as the text to fill.
  // NumMap uses the same zero-based number as the castle.
  auto* nameComp = name->gameObject()->AddComponent<Label_MapName>();
  nameComp->NumMap = n;
  nameComp->Label_Mapname = name;
  auto* cell = go->AddComponent<BTN_MS_Castle>();
  cell->target = screen;
  // Every castle sends the same method; Stage_Num is what tells the screen which one was pressed.
  cell->functionName = "toselectmap";
  cell->Stage_Num = n;
  cell->StarOb = stars;
  cell->OB_BOSS = boss->gameObject();
  cell->OB_CLEAR = clear->gameObject();
  cell->OB_PORTAL = portal->gameObject();
  cell->OB_LOCK = lock->gameObject();
  cell->this_btn = face->gameObject();
  cell->Sprite_Btn = face;
  cell->Label_Stage = number;
  go->SetActive(true);
}

// A button that opens another scene, keeping the countdowns (and the back key does the same).
GameObject* SceneButton(GameObject* parent, std::string_view name, int textId, Vector2 pos, std::string_view scene) {
  // Built by hand because the click carries no message: Button_ToScene beside the UIButton holds
  // the scene to open.
  UISprite* face = MakeSprite(parent, name, kUiAtlas, "btn_base", 150.0f, 56.0f, pos, kButtonFace, 5);
  face->receivesTouches = true;
  face->gameObject()->AddComponent<engine::UIButton>();
  face->gameObject()->AddComponent<Button_ToScene>()->NEXTSCENE = scene;
  MakeLangLabel(face->gameObject(), "Label", textId, 24.0f, {}, palette::kCaption, 6, 150.0f);
  return face->gameObject();
}

// One dungeon card. The mode is sent with the card's buttons and also indexes the sweep lists, so
// it must stay within 1 to 3.
struct DungeonCard {
  int mode;
  int nameText;
  float x;
};

}  // namespace

void BuildScene_15_Select() {
  GameObject* ui = MakeUIRoot();
  GameObject* root = Node(ui, "Select");
  // Switched off before any component is added, so that nothing under the root is active while the
  // screen's lists are still partly filled.
  root->SetActive(false);
  MakeSprite(root, "Back", kUiAtlas, "white", kScreenWidth, kScreenHeight, {}, Color{0.1f, 0.12f, 0.18f, 1.0f}, 0);
  auto* screen = root->AddComponent<SelectMap_New>();
  // Buttons below aim at this object, and SelectMap_New on it is the component that the message
  // names are meant for.
  GameObject* target = root;
  root->AddComponent<ToBackBtn>()->BackScene = scene_names::kLobby;

  // ---- the world view ----
  GameObject* normal = Node(root, "UI_NORMAL");
  screen->UI_NORMAL = normal;
  // The button leaves for the same scene as the back key component on the root, so the two should
  // change together.
  SceneButton(normal, "BTN_BACK", 1500, {-555.0f, 262.0f}, scene_names::kLobby);
  GameObject* tabWorld =
      MakeCaptionButton(normal, "TAB_WORLD", 1501, 220.0f, 56.0f, {-120.0f, 262.0f}, target, "totap_maps", 0, 5)
          ->gameObject();
  (void)tabWorld;
  // Kept in a variable because the lock, the level label and the red dot of the dungeon tab are
  // attached to it further down.
  GameObject* tabDungeon =
      MakeCaptionButton(normal, "TAB_DUNGEON", 1502, 220.0f, 56.0f, {120.0f, 262.0f}, target, "totap_maps", 1, 5)
          ->gameObject();
  GameObject* world = Node(normal, "TAB_0_WORLD");
  GameObject* dungeons = Node(normal, "TAB_1_DUNGEON");
  // The order matches the arguments of "totap_maps": 0 is the world, 1 the dungeons.
  screen->UI_Inven_Maps = {world, dungeons};

  // Difficulty row with locks.
  for (int d = 0; d < SelectMap_New::kDifficulties; ++d) {
    // Buttons are 210 wide and 230 apart, which leaves 20 between them; the first is centred at x
    // = -460.
    const Vector2 pos{-460.0f + 230.0f * static_cast<float>(d), 185.0f};
    engine::UIButton* b = MakeButton(world, "BTN_DIF_" + std::to_string(d), 210.0f, 54.0f, pos, target,
                                     "SetDifficult", d, 5);
    UISprite* face = b->gameObject()->GetComponent<UISprite>();
    // A white tint shows the sprite in its own colours, hence the dark caption on it.
    face->color = Color::white;
    MakeLangLabel(b->gameObject(), "Label", SelectMap_New::kTextDifficulty[d], 24.0f, {}, kDark, 7)->width = 200.0f;
    // A badge on the corner, clear of the caption in every language.
    GameObject* lock = MakeSprite(b->gameObject(), "LOCK", kUiAtlas, "lock", 30.0f, 30.0f, {96.0f, 20.0f},
                                  Color::white, 8)
                           ->gameObject();
    // The face, lock and button of difficulty d go into three parallel lists. They must be
    // appended together so that index d means the same difficulty in each, and in the
    // "SetDifficult" argument.
    screen->Sprite_Dif.emplace_back(face);
    screen->Lock_Btn_Dif.emplace_back(lock);
    screen->Lock_Collider_Dif.emplace_back(b);
  }
  screen->Label_Dif = MakeTextLabel(world, "Label_Dif", "", 32.0f, 400.0f, {0.0f, 128.0f}, Color::white, 6);

  // World pages of five castles.
  for (int p = 0; p < SelectMap_New::kWorldPages; ++p) {
    GameObject* page = Node(world, "PAGE_" + std::to_string(p), {0.0f, -30.0f});
    // Castles are numbered on through the pages: on page 2 the one at i = 3 is 2 * 5 + 3 = 13.
    for (int i = 0; i < 5; ++i) Castle(page, p * 5 + i, {-480.0f + 240.0f * static_cast<float>(i), 0.0f}, target);
    screen->UI_W_MAP.emplace_back(page);
  }
  screen->BTN_LEFT = Arrow(world, "BTN_LEFT", false, {-610.0f, -30.0f}, target, "toleft_w");
  screen->BTN_RIGHT = Arrow(world, "BTN_RIGHT", true, {610.0f, -30.0f}, target, "toright_w");
  screen->Label_Numb_Now = MakeTextLabel(world, "Label_Numb_Now", "", 26.0f, 160.0f, {0.0f, -190.0f}, Color::white, 6);

  // The dungeon cards: enter, sweep, locks and red dots.
  auto* unlock = Node(root, "MapSelect_UnlockManager")->AddComponent<MapSelect_UnlockManager>();
  // The screen keeps the object, while the manager component receives the locks, level labels and
  // red dots made below.
  screen->Script_Redon = unlock->gameObject();
  // Size 4 because these lists are indexed by mode, 1 to 3, without subtracting one; entry 0 stays
  // empty.
  screen->ON_BTN_PASS.resize(4);
  screen->Label_Btn_Pass_Stage.resize(4);
  screen->Sprite_Btn_Pass_Stage.resize(4);
  unlock->BTN_BOT_COLLIDER_SPDUNGEON = tabDungeon->GetComponent<engine::UIButton>();
  unlock->BTN_BOT_LOCKIMG_SPDUNGEON =
      MakeSprite(tabDungeon, "LOCK", kUiAtlas, "lock", 28.0f, 28.0f, {100.0f, 18.0f}, Color::white, 8)->gameObject();
  unlock->Label_Lock_Lv_SPDUNGEON =
      MakeTextLabel(tabDungeon, "Label_Lock", "", 16.0f, 60.0f, {100.0f, -22.0f}, palette::kGold, 9);
  unlock->RedIcon_World =
      MakeSprite(tabDungeon, "RedIcon", kUiAtlas, "red_dot", 20.0f, 20.0f, {104.0f, 22.0f}, Color::white, 9)->gameObject();
  // Mode, name text and x position. The mode ties a card to its stage list: the one for mode 1 is
  // built from lists[0] further down.
  const DungeonCard cards[] = {{1, 332, -400.0f}, {2, 534, 0.0f}, {3, 998, 400.0f}};
  for (const DungeonCard& c : cards) {
    GameObject* card = MakeSprite(dungeons, "CARD_M" + std::to_string(c.mode), kUiAtlas, "white", 360.0f, 420.0f,
                                  {c.x, 0.0f}, palette::kCard, 3)
                           ->gameObject();
    MakeLangLabel(card, "Label_Name", c.nameText, 30.0f, {0.0f, 170.0f}, palette::kGold, 6);
    MakeSprite(card, "Picture", kUiAtlas, c.mode == 1 ? "ticket" : (c.mode == 2 ? "ticket_golem" : "b_coin"), 120.0f,
               120.0f, {0.0f, 70.0f}, Color::white, 4);
    // The mode goes along as the argument, so all three cards can share "toselectmap_mode".
    GameObject* enter =
        MakeCaptionButton(card, "BTN_ENTER", 1506, 240.0f, 60.0f, {0.0f, -40.0f}, target, "toselectmap_mode", c.mode, 5)
            ->gameObject();
    GameObject* lock =
        MakeSprite(enter, "LOCK", kUiAtlas, "lock", 40.0f, 40.0f, {100.0f, 0.0f}, Color::white, 8)->gameObject();
    UILabel* lockLabel = MakeTextLabel(enter, "Label_Lock", "", 18.0f, 70.0f, {100.0f, -26.0f}, palette::kGold, 9);
    GameObject* dot =
        MakeSprite(enter, "RedIcon", kUiAtlas, "red_dot", 20.0f, 20.0f, {116.0f, 26.0f}, Color::white, 9)->gameObject();
    engine::UIButton* collider = enter->GetComponent<engine::UIButton>();
    // Each card makes the same four parts, but the manager has separately named fields for them,
    // so the mode picks where they go. The last branch takes everything that is not 1 or 2: a
    // fourth card would overwrite the fields of mode 3.
    if (c.mode == 1) {
      unlock->BTN_BOT_COLLIDER_BR = collider, unlock->BTN_BOT_LOCKIMG_BR = lock, unlock->Label_Lock_Lv_BR = lockLabel;
      unlock->RedIcon_BR = dot;
    } else if (c.mode == 2) {
      unlock->BTN_BOT_COLLIDER_M2_GOLEM = collider, unlock->BTN_BOT_LOCKIMG_M2_GOLEM = lock;
      unlock->Label_Lock_Lv_M2_GOLEM = lockLabel, unlock->RedIcon_M2_GOLEM = dot;
    } else {
      unlock->BTN_BOT_COLLIDER_M3 = collider, unlock->BTN_BOT_LOCKIMG_M3 = lock, unlock->Label_Lock_Lv_M3 = lockLabel;
      unlock->RedIcon_M3 = dot;
      MakeLangLabel(card, "Label_Daily", 1507, 20.0f, {0.0f, -90.0f}, Color::white, 6);
      // Only this card has a ticket label; it starts empty and is handed to the screen, not to the
      // unlock manager.
      screen->Label_Ticket_M3 = MakeTextLabel(card, "Label_Ticket_M3", "", 24.0f, 200.0f, {0.0f, -116.0f},
                                              Color::white, 6);
    }
    // The sweep button sends the mode directly. Its object, face and label are stored separately
    // under the same index, so the screen can hide, tint or relabel it.
    engine::UIButton* pass = MakeButton(card, "BTN_PASS", 240.0f, 56.0f, {0.0f, -166.0f}, target,
                                        "gostage_mode_pass", c.mode, 5);
    UISprite* passFace = pass->gameObject()->GetComponent<UISprite>();
    passFace->color = Color{0.3f, 0.6f, 0.35f, 1.0f};
    screen->ON_BTN_PASS[c.mode] = pass->gameObject();
    screen->Sprite_Btn_Pass_Stage[c.mode] = passFace;
    screen->Label_Btn_Pass_Stage[c.mode] =
        MakeTextLabel(pass->gameObject(), "Label", "", 24.0f, 230.0f, {}, Color::white, 7);
  }

  // Bottom row.
  MakeCaptionButton(normal, "BTN_WEAPON", 80, 200.0f, 56.0f, {-240.0f, -300.0f}, target, "toweapon", {}, 5)
      ->gameObject();
  MakeCaptionButton(normal, "BTN_BAG", 1504, 200.0f, 56.0f, {0.0f, -300.0f}, target, "open_bag", {}, 5)->gameObject();
  MakeCaptionButton(normal, "BTN_RANK", 1505, 200.0f, 56.0f, {240.0f, -300.0f}, target, "torank", {}, 5)->gameObject();

  // ---- a stage list ----
  GameObject* selected = Node(root, "UI_SELECTED");
  screen->UI_SELECTED = selected;
  MakeCaptionButton(selected, "BTN_CLOSE", 1500, 150.0f, 56.0f, {-555.0f, 262.0f}, target, "closetoselectmap", {}, 5)
      ->gameObject();
  GameObject* inMaps = Node(selected, "STAGE_0_NORMAL", {0.0f, -20.0f});
  // The normal maps must be appended first: they take index 0, and the dungeon loop then adds
  // modes 1 to 3, so that the index equals the mode.
  screen->UI_IN_STAGE.emplace_back(inMaps);
  // One page per map, ten stages each: map 3 starts at 10 * 3 + 1 = 31 and covers 31 to 40.
  for (int m = 0; m < SelectMap_New::kMaps; ++m)
    screen->UI_W_IN.emplace_back(StagePage(inMaps, "MAP_" + std::to_string(m), 0, 10 * m + 1, target)->gameObject());
  // Points at the screen's own fields for one dungeon, so a single loop can fill three sets of
  // differently named members. The pointers are used only within this function.
  struct DungeonList {
    std::vector<Ref<GameObject>>* pages;
    Ref<GameObject>* left;
    Ref<GameObject>* right;
    const char* leftMethod;
    const char* rightMethod;
  };
  DungeonList lists[] = {
      {&screen->UI_INVEN_BOSSRAID, &screen->BTN_LEFT_BR, &screen->BTN_RIGHT_BR, "toleft_br", "toright_br"},
      {&screen->UI_INVEN_GOLEM, &screen->BTN_LEFT_GOLEM, &screen->BTN_RIGHT_GOLEM, "toleft_golem", "toright_golem"},
      {&screen->UI_INVEN_M3, &screen->BTN_LEFT_M3, &screen->BTN_RIGHT_M3, "toleft_m3", "toright_m3"}};
  for (int mode = 1; mode <= 3; ++mode) {
    // Modes start at 1 and the array at 0, so mode 2 takes lists[1], the golem entry. The order of
    // the array must follow the modes.
    DungeonList& l = lists[mode - 1];
    GameObject* list = Node(selected, "STAGE_" + std::to_string(mode) + "_DUNGEON", {0.0f, -20.0f});
    screen->UI_IN_STAGE.emplace_back(list);
    for (int p = 0; p < kDungeonPages; ++p)
      l.pages->emplace_back(StagePage(list, "PAGE_" + std::to_string(p), mode, 10 * p + 1, target)->gameObject());
    *l.left = Arrow(list, "BTN_LEFT", false, {-610.0f, -60.0f}, target, l.leftMethod);
    *l.right = Arrow(list, "BTN_RIGHT", true, {610.0f, -60.0f}, target, l.rightMethod);
  }

  // ---- the weapon bag view ----
  GameObject* bag = Node(root, "UI_BAG");
  screen->UI_BAG = bag;
  MakeSprite(bag, "Panel", kUiAtlas, "popup_mid", 700.0f, 420.0f, {}, Color::white, 3);
  MakeLangLabel(bag, "Label_Title", 1521, 32.0f, {0.0f, 150.0f}, palette::kGold, 6);
  MakeCaptionButton(bag, "BTN_WEAPON", 80, 220.0f, 60.0f, {0.0f, 0.0f}, target, "toweapon", {}, 5)->gameObject();
  // Sends the same method as the close button of the stage lists, so that one handler has to cope
  // with leaving either view.
  MakeCaptionButton(bag, "BTN_CLOSE", 1500, 220.0f, 60.0f, {0.0f, -120.0f}, target, "closetoselectmap", {}, 5)
      ->gameObject();

  // Placed under the UI root and not under Select, so the bar is outside the object that is
  // switched off during the build.
  PlaceTopBar(ui);
  root->SetActive(true);
}
