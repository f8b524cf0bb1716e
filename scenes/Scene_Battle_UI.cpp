// The battle screen: HUD, stick, action buttons and the four top panels with their banners.
#include <string>

#include "battle/CNJoystick.h"
#include "battle/Custom_Auto.h"
#include "battle/GameScript.h"
#include "battle/Game_Script.h"
#include "battle/InGame_MapManager.h"
#include "battle/TopDownController.h"
#include "battle/PlayerMecanimAnimation.h"
#include "battle/bTouch_Attack.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "scenes/Scene_Battle.h"
#include "scenes/UiBuild.h"

using engine::Color;
using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector2;

namespace {

constexpr const char* kAtlas = kUiAtlas;
constexpr Color kPanel{0.08f, 0.09f, 0.13f, 0.85f};
constexpr Color kFace{0.22f, 0.26f, 0.36f, 1.0f};
constexpr Color kFill{0.95f, 0.8f, 0.3f, 1.0f};
constexpr Color kHp{0.85f, 0.2f, 0.2f, 1.0f};
constexpr Color kCover{0.05f, 0.05f, 0.07f, 0.8f};
constexpr Color kDisc{0.07f, 0.09f, 0.15f, 0.78f};     // the round back of a skill slot
constexpr Color kCharging{0.42f, 0.42f, 0.48f, 1.0f};  // an action picture while it charges
constexpr Color kKeyCap{0.85f, 0.88f, 0.95f, 0.85f};

// A panel that starts hidden (the run shows the one its state wants).
GameObject* Panel(GameObject* parent, std::string_view name, int depth, bool backdrop) {
  GameObject* go = MakeUINode(parent, name);
  go->AddComponent<engine::UIPanel>()->depth = depth;
  if (backdrop) MakeSprite(go, "Back", kAtlas, "white", 1280.0f, 720.0f, {}, kPanel, 0)->receivesTouches = true;
  return go;
}

// The framed sheet a panel's content sits on.
void Sheet(GameObject* panel, float w, float h, Vector2 pos = {}) {
  UISprite* s = MakeSprite(panel, "Sheet", kAtlas, "popup_large", w, h, pos, Color::white, 1);
  s->type = engine::UISpriteType::Sliced;
}

// A title or caption from the language table, in the player's language and its font.
UILabel* Caption(GameObject* parent, std::string_view name, int textId, float size, Vector2 pos,
                 Color c = Color::white) {
  UILabel* l = MakeTextLabel(parent, name, DataBaseScript::Text(textId), size, 600.0f, pos, c, 8);
  l->gameObject()->AddComponent<Language_Set_Csv>()->CSVNUM = textId;
  return l;
}

// A panel button with its caption from the language table.
GameObject* TextButton(GameObject* parent, std::string_view name, float w, float h, Vector2 pos, GameObject* target,
                       std::string method, int textId) {
  return MakeCaptionButton(parent, name, textId, w, h, pos, target, std::move(method), {}, 5)->gameObject();
}

GameObject* Button(GameObject* parent, std::string_view name, float w, float h, Vector2 pos, GameObject* target,
                   std::string method, std::string_view caption, engine::MessageArg arg = {},
                   std::string_view sprite = {}) {
  engine::UIButton* b = MakeButton(parent, name, w, h, pos, target, std::move(method), std::move(arg), 5);
  if (auto* s = b->gameObject()->GetComponent<UISprite>()) {
    s->color = sprite.empty() ? kFace : Color::white;
    if (!sprite.empty()) s->spriteName = std::string(sprite);
  }
  if (!caption.empty()) MakeLabel(b->gameObject(), "Label", caption, 22.0f, {}, Color::white, 7);
  return b->gameObject();
}

UISprite* Fill(GameObject* parent, std::string_view name, float w, float h, Vector2 pos, Color c,
               engine::UIFillDirection dir, int depth, std::string_view sprite = "white") {
  UISprite* s = MakeSprite(parent, name, kAtlas, std::string(sprite), w, h, pos, c, depth);
  s->type = engine::UISpriteType::Filled;
  s->fillDirection = dir;
  s->SetFillAmount(0.0f);
  return s;
}

engine::UIProgressBar* Bar(GameObject* parent, std::string_view name, float w, float h, Vector2 pos, Color c) {
  engine::UIProgressBar* bar = MakeProgressBar(parent, name, w, h, pos, 2);
  if (UISprite* f = bar->foreground.get()) f->color = c;
  return bar;
}

UILabel* Text(GameObject* parent, std::string_view name, std::string_view text, float size, Vector2 pos,
              Color c = Color::white) {
  return MakeLabel(parent, name, text, size, pos, c, 8);
}

// The desktop key of a button, small at its lower right.
void KeyCap(GameObject* button, std::string_view key, float size) {
  MakeLabel(button, "Key", key, 15.0f, {size * 0.36f, -size * 0.4f}, kKeyCap, 9);
}

// The stick: its own orthographic camera in UI units, the base and knob, and the marker.
GameObject* BuildStick(GameObject* hud) {
  GameObject* camOb = MakeUINode(hud, "JoyCam");
  auto* cam = camOb->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 360.0f;
  cam->aspectOverride = 1280.0f / 720.0f;
  GameObject* root = GameObject::Create("Joystick Root", camOb);
  root->SetActive(false);
  GameObject* base = MakeUINode(root, "Base");
  UISprite* baseSprite = MakeSprite(base, "Sprite", kAtlas, "joystick_base", 220.0f, 220.0f, {}, {1, 1, 1, 0.6f}, 3);
  GameObject* knob = MakeUINode(root, "Joystick");
  UISprite* knobSprite = MakeSprite(knob, "Sprite", kAtlas, "joystick_knob", 100.0f, 100.0f, {}, Color::white, 4);
  GameObject* marker = GameObject::Create("POS_JOY", root);
  auto* stick = root->AddComponent<CNJoystick>();
  stick->placementSnap = PlacementSnap::leftBottom;
  stick->tapZone = {80.0f, 60.0f, 520.0f, 420.0f};
  stick->JoySprite1 = knobSprite->gameObject();
  stick->JoySprite2 = baseSprite->gameObject();
  stick->POS_JOY = marker;
  root->SetActive(true);
  return marker;
}

// A round skill slot: a dark disc, the cooldown sweep lighting it behind the icon, the icon and
// its counter; the lock cover (a closed disc with the level that opens it) takes its place.
void SkillButton(GameObject* hud, Game_Script& hud_, int slot, Vector2 pos, std::string_view name,
                 std::string_view lockName, std::string_view lockLabel, GameObject* target) {
  const bool ult = slot == 3;
  const float size = ult ? 116.0f : 96.0f;
  GameObject* b = Button(hud, name, size, size, pos, target, ult ? "toult" : "toUse_Skill", "",
                         ult ? engine::MessageArg{} : engine::MessageArg{slot}, "cooldown");
  b->GetComponent<UISprite>()->color = kDisc;
  KeyCap(b, ult ? "R" : std::to_string(slot + 1), size);
  GameObject* cover = MakeUINode(hud, lockName, pos);
  MakeSprite(cover, "Cover", kAtlas, "cooldown", size, size, {}, {0.04f, 0.05f, 0.08f, 0.82f}, 5);
  MakeSprite(cover, "Lock", kAtlas, "lock", size * 0.36f, size * 0.36f, {0.0f, size * 0.12f}, {0.8f, 0.8f, 0.85f, 1}, 6);
  UILabel* lv = Text(cover, lockLabel, "Lv.", 22.0f, {0.0f, -size * 0.24f}, {1.0f, 0.85f, 0.4f, 1.0f});
  cover->SetActive(false);
  if (ult) {
    // The ultimate's picture lights up clockwise as it charges.
    MakeSprite(b, "Icon_Charging", kAtlas, "btn_ult", size, size, {}, kCharging, 6);
    hud_.SK_BTN_ULT = b;
    hud_.SK_BTN_LOCK_ULT = cover;
    hud_.Label_SK_LOCK_LV_ULT = lv;
    hud_.BAR_ULT_CIRCLE = Fill(b, "BAR_ULT_CIRCLE", size, size, {}, Color::white, engine::UIFillDirection::Radial360, 7,
                               "btn_ult");
    hud_.Label_Ult = Text(b, "Label_Ult", "0%", 18.0f, {0.0f, -size * 0.5f - 12.0f}, kFill);
    hud_.Label_Coldtime[5] = Text(b, "Label_Coldtime_5", "0%", 26.0f, {});
    return;
  }
  UISprite* fill = Fill(b, "Fill", size - 8.0f, size - 8.0f, {}, {0.3f, 0.65f, 1.0f, 0.9f},
                        engine::UIFillDirection::Radial360, 6, "cooldown");
  UISprite* icon = MakeSprite(b, "Icon", kAtlas, "skill_1", size * 0.7f, size * 0.7f, {}, Color::white, 7);
  UILabel* counter = Text(b, "Label_Coldtime_" + std::to_string(slot), "", 34.0f, {});
  hud_.Sprite_Bar_Skill[slot] = icon;
  hud_.Sprite_Bar_Slider_Skill[slot] = fill;
  hud_.Label_Coldtime[slot] = counter;
  switch (slot) {
    case 0:
      hud_.SK_BTN_1 = b;
      hud_.SK_BTN_LOCK_1 = cover;
      hud_.Label_SK_LOCK_LV_1 = lv;
      break;
    case 1:
      hud_.SK_BTN_2 = b;
      hud_.SK_BTN_LOCK_2 = cover;
      hud_.Label_SK_LOCK_LV_2 = lv;
      break;
    default:
      hud_.SK_BTN_3 = b;
      hud_.SK_BTN_LOCK_3 = cover;
      hud_.Label_SK_LOCK_LV_3 = lv;
      break;
  }
}

// A round action button: its picture dimmed while it charges, the same picture lighting up
// clockwise over it as the charge grows, and the seconds left.
UISprite* ActionButton(GameObject* hud, std::string_view name, Vector2 pos, GameObject* target, std::string method,
                       std::string_view sprite, engine::Ref<UILabel>& counter, std::string_view counterName,
                       std::string_view key) {
  constexpr float kSize = 84.0f;
  GameObject* b = Button(hud, name, kSize, kSize, pos, target, std::move(method), "", {}, sprite);
  b->GetComponent<UISprite>()->color = kCharging;
  UISprite* fill = Fill(b, "Fill", kSize, kSize, {}, Color::white, engine::UIFillDirection::Radial360, 6, sprite);
  counter = Text(b, counterName, "", 30.0f, {});
  KeyCap(b, key, kSize);
  return fill;
}

void BuildHud(GameObject* ui, GameScript& run, Game_Script& hud, InGame_MapManager& map, GameObject* player,
              Custom_Auto& autoPlay) {
  GameObject* runOb = run.gameObject();
  GameObject* hudOb = hud.gameObject();
  GameObject* g = Panel(ui, "UI_GAME", 10, false);
  run.UI_GAME = g;

  // Top left: health and experience.
  hud.BAR_HP = Bar(g, "BAR_HP", 380.0f, 26.0f, {-420.0f, 325.0f}, kHp);
  hud.Label_Player_Hp = Text(g, "Label_Player_Hp", "0 / 0", 20.0f, {-420.0f, 325.0f});
  hud.BAR_EXP_PLAYER = Bar(g, "BAR_EXP_PLAYER", 380.0f, 8.0f, {-420.0f, 305.0f}, {0.4f, 0.8f, 1.0f, 1.0f});
  // Top centre: the stage, the wave and what is left of it.
  map.Label_Stage_Name.emplace_back(Text(g, "Label_Stage_Name", "", 22.0f, {0.0f, 340.0f}));
  map.Label_WaveNum = Text(g, "Label_WaveNum", "", 26.0f, {0.0f, 312.0f});
  map.Label_Goal = Text(g, "Label_Goal", "", 20.0f, {0.0f, 286.0f});
  map.Bar_Wave = Bar(g, "Bar_Wave", 300.0f, 10.0f, {0.0f, 268.0f}, kFill);
  // Top right: gold and the pause button.
  Text(g, "Gold_Icon", "G", 24.0f, {380.0f, 325.0f}, kFill);
  run.Label_GetGold = Text(g, "Label_GetGold", "0", 24.0f, {450.0f, 325.0f});
  Button(g, "BTN_PAUSE", 70.0f, 60.0f, {595.0f, 320.0f}, runOb, "topause", "", {}, "btn_pause");
  GameObject* repeat = MakeUINode(g, "On_Repeat_Battle", {450.0f, 285.0f});
  run.On_Repeat_Battle = repeat;
  run.Label_10x = Text(repeat, "Label_10x", "", 22.0f, {});

  // The last-hit enemy's bar.
  GameObject* enemyBar = MakeUINode(g, "Active_Ob_Enemy_Hp", {0.0f, 225.0f});
  hud.Active_Ob_Enemy_Hp = enemyBar;
  hud.UI_MOVE_Active_Enemy_Hp = enemyBar;
  hud.Bar_Enemy_Hp = Bar(enemyBar, "Bar_Enemy_Hp", 420.0f, 20.0f, {}, kHp);
  hud.Label_Enemy_Hp = Text(enemyBar, "Label_Enemy_Hp", "", 18.0f, {});
  hud.Label_Enemy_Name = Text(enemyBar, "Label_Enemy_Name", "", 20.0f, {0.0f, 24.0f});
  enemyBar->SetActive(false);

  // Bottom left: the stick; the movers and auto-play read its marker.
  GameObject* marker = BuildStick(g);
  if (player) {
    if (auto* m = player->GetComponent<TopDownController>()) m->joyStick_New = marker;
    if (auto* a = player->GetComponent<PlayerMecanimAnimation>()) a->joyStick_new = marker;
  }
  autoPlay.joyStick_New = marker;

  // Bottom right: attack (held), roll, jump, potion, three skills, ultimate.
  GameObject* attack = Button(g, "BTN_ATTACK", 170.0f, 170.0f, {505.0f, -235.0f}, nullptr, "", "", {}, "btn_attack");
  attack->GetComponent<engine::UIButton>()->onClick.clear();
  attack->AddComponent<engine::TouchButton>()->buttonName = "BTN_ATTACK";
  auto* held = hudOb->AddComponent<bTouch_Attack>();
  held->buttonkey = "BTN_ATTACK";
  held->PlayerOb = player;

  hud.BAR_ROLL = ActionButton(g, "BTN_ROLL", {330.0f, -300.0f}, hudOb, "Roll", "btn_roll", hud.Label_Coldtime[4],
                              "Label_Coldtime_4");
  hud.BAR_JUMP = ActionButton(g, "BTN_JUMP", {560.0f, -60.0f}, hudOb, "tojump", "btn_jump", hud.Label_Coldtime_Jump,
                              "Label_Coldtime_Jump");
  hud.BAR_POTION = ActionButton(g, "BTN_POTION", {190.0f, -300.0f}, hudOb, "Potion", "btn_potion", hud.Label_Coldtime[3],
                                "Label_Coldtime_3");
  hud.Label_PotionNum = Text(g, "Label_PotionNum", "0", 20.0f, {215.0f, -265.0f}, kFill);
  SkillButton(g, hud, 0, {330.0f, -165.0f}, "SK_BTN_1", "SK_BTN_LOCK_1", "Label_SK_LOCK_LV_1", hudOb);
  SkillButton(g, hud, 1, {395.0f, -45.0f}, "SK_BTN_2", "SK_BTN_LOCK_2", "Label_SK_LOCK_LV_2", hudOb);
  SkillButton(g, hud, 2, {520.0f, 50.0f}, "SK_BTN_3", "SK_BTN_LOCK_3", "Label_SK_LOCK_LV_3", hudOb);
  SkillButton(g, hud, 3, {200.0f, -165.0f}, "SK_BTN_ULT", "SK_BTN_LOCK_ULT", "Label_SK_LOCK_LV_ULT", hudOb);
  hud.BAR_ULT = Bar(g, "BAR_ULT", 300.0f, 12.0f, {-420.0f, 285.0f}, {1.0f, 0.6f, 0.2f, 1.0f});
}

void BuildPause(GameObject* ui, GameScript& run, Game_Script& hud) {
  GameObject* runOb = run.gameObject();
  GameObject* p = Panel(ui, "UI_PAUSE", 20, true);
  run.UI_PAUSE = p;
  Text(p, "Title", "PAUSE", 44.0f, {0.0f, 280.0f});
  Button(p, "BTN_RESUME", 240.0f, 70.0f, {-380.0f, 120.0f}, runOb, "toresume", "RESUME");
  Button(p, "BTN_RESTART", 240.0f, 70.0f, {-380.0f, 30.0f}, runOb, "torestart", "RESTART");
  Button(p, "BTN_LOBBY", 240.0f, 70.0f, {-380.0f, -60.0f}, runOb, "tolobby", "LOBBY");
  Button(p, "BTN_EXIT", 240.0f, 70.0f, {-380.0f, -150.0f}, runOb, "toexit", "EXIT");

  auto toggle = [&](std::string_view name, float y, std::string method, std::string_view caption) {
    GameObject* b = Button(p, name, 300.0f, 64.0f, {200.0f, y}, runOb, std::move(method), caption);
    return MakeSprite(b, "OnOff", kAtlas, "BTN_ON", 60.0f, 40.0f, {190.0f, 0.0f}, Color::white, 8);
  };
  run.Sprite_Auto = toggle("BTN_AUTOPLAY", 180.0f, "Button_Autoplay", "AUTO PLAY");
  run.Sprite_Auto_Skill = toggle("BTN_AUTOSKILL", 100.0f, "Btn_AutoSkill", "AUTO SKILL");
  GameObject* autoSkill = p->transform().Find("BTN_AUTOSKILL")->gameObject();
  hud.Colldier_Lock_AUTOSKILL = autoSkill->GetComponent<engine::UIButton>();
  GameObject* lock = MakeUINode(p, "BTN_LOCK_AUTOSKILL", {200.0f, 100.0f});
  MakeSprite(lock, "Cover", kAtlas, "white", 300.0f, 64.0f, {}, kCover, 9);
  lock->SetActive(false);
  hud.BTN_LOCK_AUTOSKILL = lock;
  run.Sprite_OnOff_AutoPotion = toggle("BTN_AUTOPOTION", 20.0f, "Button_Autopotion", "AUTO POTION");
  auto* slider = MakeUINode(p, "Bar_Potion_Auto", {200.0f, -50.0f});
  UISprite* back = MakeSprite(slider, "Back", kAtlas, "bar_back", 300.0f, 24.0f, {}, kFace, 5);
  back->receivesTouches = true;
  UISprite* fore = Fill(slider, "Foreground", 300.0f, 24.0f, {}, {0.3f, 0.9f, 0.5f, 1.0f},
                        engine::UIFillDirection::Horizontal, 6);
  slider->AddComponent<engine::UIWidget>()->width = 300.0f;
  slider->GetComponent<engine::UIWidget>()->height = 24.0f;
  slider->GetComponent<engine::UIWidget>()->receivesTouches = true;
  auto* s = slider->AddComponent<engine::UISlider>();
  s->foreground = fore;
  s->onChange.emplace_back(runOb, "Set_AutoPotion_Float");
  run.Bar_Potion_Auto = s;
  run.Label_Persent_AutoPotion = Text(p, "Label_Persent_AutoPotion", "0%", 22.0f, {400.0f, -50.0f});
  run.Sprite_OnOff_DT = toggle("BTN_DAMTEXT", -130.0f, "Button_DamageText", "DAMAGE TEXT");
  GameObject* cam = Button(p, "BTN_CAM", 300.0f, 64.0f, {200.0f, -210.0f}, runOb, "Button_CamChange", "CAMERA");
  run.Label_Cam_Numb = Text(cam, "Label_Cam_Numb", "1", 24.0f, {190.0f, 0.0f});
  p->SetActive(false);
}

void BuildResult(GameObject* ui, GameScript& run, Game_Script& hud) {
  GameObject* runOb = run.gameObject();
  GameObject* c = Panel(ui, "UI_CLEAR", 30, true);
  run.UI_CLEAR = c;
  Text(c, "Title", "STAGE CLEAR", 48.0f, {0.0f, 300.0f}, kFill);
  struct Row {
    const char* caption;
    const char* name;
    engine::Ref<UILabel>* field;
  };
  const Row rows[] = {{"EXP", "Label_C_EXP", &run.Label_C_EXP},    {"GOLD", "Label_C_GOLD", &run.Label_C_GOLD},
                      {"TIME", "Label_C_TIME", &run.Label_C_TIME}};
  float y = 230.0f;
  for (const Row& r : rows) {
    Text(c, std::string(r.name) + "_Caption", r.caption, 24.0f, {-450.0f, y});
    *r.field = Text(c, r.name, "", 24.0f, {-300.0f, y});
    y -= 40.0f;
  }
  GameObject* bonus = MakeUINode(c, "Ob_Bonus", {-100.0f, 230.0f});
  run.Ob_Bonus = bonus;
  run.Label_C_B_EXP = Text(bonus, "Label_C_B_EXP", "", 22.0f, {0.0f, 0.0f}, {0.5f, 1, 0.5f, 1});
  run.Label_C_B_GOLD = Text(bonus, "Label_C_B_GOLD", "", 22.0f, {0.0f, -40.0f}, {0.5f, 1, 0.5f, 1});
  GameObject* event = MakeUINode(c, "Ob_Event", {20.0f, 230.0f});
  run.Ob_Event = event;
  run.Label_C_E_EXP = Text(event, "Label_C_E_EXP", "", 22.0f, {0.0f, 0.0f}, {1, 0.6f, 0.9f, 1});
  run.Label_C_E_GOLD = Text(event, "Label_C_E_GOLD", "", 22.0f, {0.0f, -40.0f}, {1, 0.6f, 0.9f, 1});

  // The four upper cells: books, the weapon, boss coins.
  const char* cells[4] = {"Cell_Book_Normal", "Cell_Book_Rare", "Cell_Weapon", "Cell_B_Coin"};
  for (int i = 0; i < 4; ++i) {
    GameObject* cell = MakeUINode(c, cells[i], {150.0f + 120.0f * i, 170.0f});
    MakeSprite(cell, "Frame", kAtlas, "white", 100.0f, 100.0f, {}, kFace, 3);
    run.UI_OB_GET_ITEMS_UP[i] = cell;
  }
  run.Label_Book_Normal = Text(run.UI_OB_GET_ITEMS_UP[0].get(), "Label_Book_Normal", "", 22.0f, {0.0f, -40.0f});
  run.Label_Book_Rare = Text(run.UI_OB_GET_ITEMS_UP[1].get(), "Label_Book_Rare", "", 22.0f, {0.0f, -40.0f});
  GameObject* wp = run.UI_OB_GET_ITEMS_UP[2].get();
  run.Sprite_Get_Wp = MakeSprite(wp, "Sprite_Get_Wp", kAtlas, "S0", 80.0f, 80.0f, {}, Color::white, 5);
  run.Label_Get_Wp = Text(wp, "Label_Get_Wp", "", 18.0f, {0.0f, -60.0f});
  GameObject* stars = MakeUINode(wp, "Star_Ob_Get_Wp", {0.0f, 40.0f});
  run.Star_Ob_Get_Wp = stars;
  for (int i = 0; i < 3; ++i) {
    run.Flame_Get_Wp[i] = MakeSprite(wp, "Flame_Get_Wp_" + std::to_string(i), kAtlas, "white", 104.0f - 4.0f * i,
                                     104.0f - 4.0f * i, {}, {1, 1, 1, 0.2f}, 2);
  }
  run.Flame_Get_Wp_Glow = MakeSprite(wp, "Flame_Get_Wp_Glow", kAtlas, "white", 120.0f, 120.0f, {}, {1, 1, 0.5f, 0.2f}, 1);
  run.Label_C_B_COIN = Text(run.UI_OB_GET_ITEMS_UP[3].get(), "Label_C_B_COIN", "", 22.0f, {0.0f, -40.0f});

  // Ten material cells in a row.
  GameObject* rowOb = MakeUINode(c, "GetItemPos", {0.0f, 30.0f});
  run.GetItemPos = rowOb;
  for (int i = 0; i < 10; ++i) {
    GameObject* cell = MakeUINode(rowOb, "OB_C_GETITEM_" + std::to_string(i), {-540.0f + 120.0f * i, 0.0f});
    run.OB_C_GETITEM[i] = cell;
    run.Sprite_C_GETITEM_Frame_Bg[i] = MakeSprite(cell, "Frame_Bg", kAtlas, "white", 100.0f, 100.0f, {}, kFace, 3);
    run.Sprite_C_GETITEM_Frame_Round[i] =
        MakeSprite(cell, "Frame_Round", kAtlas, "white", 104.0f, 104.0f, {}, {1, 1, 1, 0.15f}, 2);
    run.Sprite_C_GETITEM[i] = MakeSprite(cell, "Sprite", kAtlas, "m0", 80.0f, 80.0f, {}, Color::white, 4);
    run.Label_C_GETITEM[i] = Text(cell, "Label_C_GETITEM", "", 20.0f, {20.0f, -35.0f});
    run.Label_no_GETITEM[i] = Text(cell, "Label_no_GETITEM", "", 16.0f, {-30.0f, 35.0f});
    cell->SetActive(false);
  }

  // Level and experience after the commit.
  hud.BAR_EXP_PLAYER_Result = Bar(c, "BAR_EXP_PLAYER_Result", 500.0f, 14.0f, {0.0f, -80.0f}, {0.4f, 0.8f, 1, 1});
  hud.BAR_EXP_PLAYER_Result_End =
      Bar(c, "BAR_EXP_PLAYER_Result_End", 500.0f, 14.0f, {0.0f, -100.0f}, {0.5f, 1.0f, 0.6f, 1});
  hud.Label_Lv_Result = Text(c, "Label_Lv_Result", "", 24.0f, {-320.0f, -90.0f});
  hud.Label_Exp_Result = Text(c, "Label_Exp_Result", "", 22.0f, {330.0f, -90.0f});
  GameObject* lvUp = Button(c, "BTN_LVUP_GOLOBBY", 220.0f, 56.0f, {0.0f, -150.0f}, runOb, "tolobby", "LEVEL UP!");
  hud.BTN_LVUP_GOLOBBY = lvUp;
  lvUp->SetActive(false);

  Button(c, "BTN_LOBBY", 180.0f, 64.0f, {-480.0f, -290.0f}, runOb, "tolobby", "LOBBY");
  Button(c, "BTN_RESTART", 180.0f, 64.0f, {-290.0f, -290.0f}, runOb, "torestart", "RESTART");
  run.NextBtn = Button(c, "BTN_NEXT", 180.0f, 64.0f, {-100.0f, -290.0f}, runOb, "tonext", "NEXT");
  run.BTN_ON_MODE_0.emplace_back(Button(c, "BTN_10X", 180.0f, 64.0f, {90.0f, -290.0f}, runOb, "torestart_10x", "x10"));
  run.BTN_ON_MODE_0.emplace_back(Button(c, "BTN_RANK", 120.0f, 64.0f, {560.0f, 300.0f}, runOb, "torank", "RANK"));
  run.BTN_ON_MODE_1.emplace_back(
      Button(c, "BTN_RANK_DUNGEON", 120.0f, 64.0f, {560.0f, 220.0f}, runOb, "torank", "RANK"));
  Button(c, "BTN_WEAPON", 180.0f, 64.0f, {280.0f, -290.0f}, runOb, "toweapon", "WEAPON");
  Button(c, "BTN_POTION_UP", 180.0f, 64.0f, {470.0f, -290.0f}, runOb, "topotion", "POTION");
  Button(c, "BTN_VIDEO", 260.0f, 64.0f, {0.0f, -210.0f}, runOb, "ViewViedeo", "x3 REWARD");
  c->SetActive(false);

  GameObject* banner = Panel(ui, "UI_CLEAR_1", 40, false);
  MakeSprite(banner, "Band", kAtlas, "white", 1280.0f, 140.0f, {}, {0, 0, 0, 0.6f}, 1);
  Text(banner, "Label", "CLEAR!", 72.0f, {}, kFill);
  banner->SetActive(false);
  run.UI_CLEAR_1 = banner;
}

void BuildDefeat(GameObject* ui, GameScript& run) {
  GameObject* runOb = run.gameObject();
  GameObject* o = Panel(ui, "UI_OVER", 30, true);
  run.UI_OVER = o;
  Text(o, "Title", "DEFEAT", 52.0f, {0.0f, 220.0f}, kHp);
  Button(o, "BTN_RESTART", 220.0f, 64.0f, {-360.0f, -200.0f}, runOb, "torestart", "RESTART");
  Button(o, "BTN_WEAPON", 220.0f, 64.0f, {-120.0f, -200.0f}, runOb, "toweapon", "WEAPON");
  Button(o, "BTN_POTION_UP", 220.0f, 64.0f, {120.0f, -200.0f}, runOb, "topotion", "POTION");
  Button(o, "BTN_LOBBY", 220.0f, 64.0f, {360.0f, -200.0f}, runOb, "tolobby", "LOBBY");
  Button(o, "BTN_EXIT", 220.0f, 64.0f, {0.0f, -290.0f}, runOb, "toexit", "EXIT");
  o->SetActive(false);
  GameObject* banner = Panel(ui, "UI_OVER_1", 40, false);
  MakeSprite(banner, "Band", kAtlas, "white", 1280.0f, 140.0f, {}, {0, 0, 0, 0.6f}, 1);
  Text(banner, "Label", "DEFEAT", 72.0f, {}, kHp);
  banner->SetActive(false);
  run.UI_OVER_1 = banner;
}

}  // namespace

void BuildBattleScreen(GameObject* uiRoot, GameScript& run, Game_Script& hud, InGame_MapManager& map,
                       GameObject* player, Custom_Auto& autoPlay) {
  BuildHud(uiRoot, run, hud, map, player, autoPlay);
  BuildPause(uiRoot, run, hud);
  BuildResult(uiRoot, run, hud);
  BuildDefeat(uiRoot, run);
}
