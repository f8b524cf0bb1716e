// The battle screen: HUD, stick, action buttons and the four top panels with their banners.
#include <string>

#include "battle/BattleKeys.h"
#include "battle/CNJoystick.h"
#include "battle/Custom_Auto.h"
#include "battle/GameScript.h"
#include "battle/Game_Script.h"
#include "battle/InGame_MapManager.h"
#include "battle/PlayerMecanimAnimation.h"
#include "battle/TopDownController.h"
#include "battle/bTouch_Attack.h"
#include "economy/SetGradeStar.h"
#include "lobby/Player_Lv_Ingame_Label.h"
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
constexpr Color kFace{0.22f, 0.26f, 0.36f, 1.0f};
constexpr Color kFill{0.95f, 0.8f, 0.3f, 1.0f};
constexpr Color kHp{0.85f, 0.2f, 0.2f, 1.0f};
constexpr Color kCover{0.05f, 0.05f, 0.07f, 0.8f};
constexpr Color kDisc{0.07f, 0.09f, 0.15f, 0.78f};     // the round back of a skill slot
constexpr Color kCharging{0.42f, 0.42f, 0.48f, 1.0f};  // an action picture while it charges
constexpr Color kKeyCap{0.85f, 0.88f, 0.95f, 0.85f};

// Makes a sprite that shows only the part given by its fill amount. It starts at zero and stays
// invisible until the linked component sets a value. The depth must be above that of the picture
// it is meant to cover.
UISprite* Fill(GameObject* parent, std::string_view name, float w, float h, Vector2 pos, Color c,
               engine::UIFillDirection dir, int depth, std::string_view sprite = "white") {
  UISprite* s = MakeSprite(parent, name, kAtlas, std::string(sprite), w, h, pos, c, depth);
  s->type = engine::UISpriteType::Filled;
  s->fillDirection = dir;
  s->SetFillAmount(0.0f);
  return s;
}

// Recolours only the foreground, and skips that when the bar has none. The bar sits at depth 2, so
// a Text label at depth 8 placed at the same spot is readable over it.
engine::UIProgressBar* Bar(GameObject* parent, std::string_view name, float w, float h, Vector2 pos, Color c) {
  engine::UIProgressBar* bar = MakeProgressBar(parent, name, w, h, pos, 2);
  if (UISprite* f = bar->foreground.get()) f->color = c;
  return bar;
}

// The fixed depth of 8 puts text above the fills and icons of the buttons, which go up to 7. A
// cover that has to hide text needs 9 or more, as the auto-skill lock has.
UILabel* Text(GameObject* parent, std::string_view name, std::string_view text, float size, Vector2 pos,
              Color c = Color::white) {
  return MakeLabel(parent, name, text, size, pos, c, 8);
}

// The desktop key of a button, small at its lower right.
void KeyCap(GameObject* button, std::string_view key, float size) {
  // The offset grows with the button: a size of 84 puts the letter about 30 right and 34 down from
  // the centre. Depth 9 keeps it above the button's own text.
  MakeLabel(button, "Key", key, 15.0f, {size * 0.36f, -size * 0.4f}, kKeyCap, 9);
}

// The stick: its own orthographic camera in UI units, the base and knob, and the marker.
GameObject* BuildStick(GameObject* hud) {
  GameObject* camOb = MakeUINode(hud, "JoyCam");
  auto* cam = camOb->AddComponent<engine::Camera>();
  cam->orthographic = true;
  // The orthographic size is half the view's height, so the camera sees 720 units from top to
  // bottom. The aspect comes from the screen constants instead of the window, which fixes the
  // width in the same units.
  cam->orthographicSize = 360.0f;
  cam->aspectOverride = kScreenWidth / kScreenHeight;
  GameObject* root = GameObject::Create("Joystick Root", camOb);
  // Kept inactive while it is put together, so CNJoystick already has its sprites, zone and marker
  // when the root is switched on at the end. Activating it sooner would start the stick half
  // linked.
  root->SetActive(false);
  GameObject* base = MakeUINode(root, "Base");
  UISprite* baseSprite = MakeSprite(base, "Sprite", kAtlas, "joystick_base", 220.0f, 220.0f, {}, {1, 1, 1, 0.6f}, 3);
  GameObject* knob = MakeUINode(root, "Joystick");
  UISprite* knobSprite = MakeSprite(knob, "Sprite", kAtlas, "joystick_knob", 100.0f, 100.0f, {}, Color::white, 4);
  GameObject* marker = GameObject::Create("POS_JOY", root);
  auto* stick = root->AddComponent<CNJoystick>();
  stick->placementSnap = PlacementSnap::leftBottom;
  stick->tapZone = {80.0f, 60.0f, 520.0f, 420.0f};
  // The first sprite is the knob and the second the base, the reverse of the order in which they
  // are made above.
  stick->JoySprite1 = knobSprite->gameObject();
  stick->JoySprite2 = baseSprite->gameObject();
  stick->POS_JOY = marker;
  root->SetActive(true);
  // The marker is what the rest of the battle reads, so it is returned and BuildHud passes it on.
  return marker;
}

// A round skill slot: a dark disc, the cooldown sweep lighting it behind the icon, the icon and
// its counter; the lock cover (a closed disc with the level that opens it) takes its place.
void SkillButton(GameObject* hud, Game_Script& hud_, int slot, Vector2 pos, std::string_view name,
                 std::string_view lockName, std::string_view lockLabel, GameObject* target) {
  // Slots 0 to 2 are ordinary skills and slot 3 is the ultimate, which is larger (116 against 96)
  // and is finished in its own branch below.
  const bool ult = slot == 3;
  const float size = ult ? 116.0f : 96.0f;
  // The three skills share one method and tell themselves apart by the slot sent as argument, so
  // the second button sends 1. The ultimate has its own method and sends no argument.
  GameObject* b = MakeIconButton(hud, name, "cooldown", size, size, pos, target, ult ? "toult" : "toUse_Skill",
                                 ult ? engine::MessageArg{} : engine::MessageArg{slot}, 5)
                      ->gameObject();
  b->GetComponent<engine::UIButton>()->SetDefaultColor(kDisc);
  // Keys count from 1 and slots from 0: slot 0 shows "1".
  KeyCap(b, ult ? "R" : std::to_string(slot + 1), size);
  // The cover hangs on the HUD beside the button, not under it, so the button can be hidden while
  // its cover is shown in the same place.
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
    // The bright picture lies at depth 7 exactly over the grey copy at 6. With a fill of 0.25 a
    // quarter of it is lit and the grey shows through in the rest.
    hud_.BAR_ULT_CIRCLE = Fill(b, "BAR_ULT_CIRCLE", size, size, {}, Color::white, engine::UIFillDirection::Radial360, 7,
                               "btn_ult");
    hud_.Label_Ult = Text(b, "Label_Ult", "0%", 18.0f, {0.0f, -size * 0.5f - 12.0f}, kFill);
    // The counters share one array: 0 to 2 for the skills, 3 for the potion, 4 for the roll and 5
    // for the ultimate. Slot 3 must therefore not be used as the index here, since that is the
    // potion's counter.
    hud_.Label_Coldtime[5] = Text(b, "Label_Coldtime_5", "0%", 26.0f, {});
    // Leaves before the skill sprites are made, so the two sprite arrays below are written only at
    // 0 to 2.
    return;
  }
  // Eight units smaller than the button, which leaves a dark ring four units wide around the
  // sweep. Its depth of 6 is between the disc at 5 and the icon at 7, so the icon stays visible
  // throughout the cooldown.
  UISprite* fill = Fill(b, "Fill", size - 8.0f, size - 8.0f, {}, {0.3f, 0.65f, 1.0f, 0.9f},
                        engine::UIFillDirection::Radial360, 6, "cooldown");
  UISprite* icon = MakeSprite(b, "Icon", kAtlas, "skill_1", size * 0.7f, size * 0.7f, {}, Color::white, 7);
  UILabel* counter = Text(b, "Label_Coldtime_" + std::to_string(slot), "", 34.0f, {});
  hud_.Sprite_Bar_Skill[slot] = icon;
  hud_.Sprite_Bar_Slider_Skill[slot] = fill;
  hud_.Label_Coldtime[slot] = counter;
  // The buttons, covers and level labels are separate named fields, not arrays, so each slot is
  // assigned by hand. The default case serves slot 2, as slot 3 has already returned.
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
  // The same sprite is used twice: here as the dimmed button at depth 5, then as a white fill
  // above it. Both must have the same size, or the lit part would not line up with the dim one.
  GameObject* b =
      MakeIconButton(hud, name, std::string(sprite), kSize, kSize, pos, target, std::move(method), {}, 5)->gameObject();
  b->GetComponent<engine::UIButton>()->SetDefaultColor(kCharging);
  UISprite* fill = Fill(b, "Fill", kSize, kSize, {}, Color::white, engine::UIFillDirection::Radial360, 6, sprite);
  // The reference parameter is one of the HUD's own fields, so this assignment links the label
  // directly. The fill goes back as the return value, and the caller stores it in the matching BAR
  // field.
  counter = Text(b, counterName, "", 30.0f, {});
  KeyCap(b, key, kSize);
  return fill;
}

// Button messages go to two objects: pause to the one holding the run, and the actions to the one
// holding the HUD component. Both components must already be attached when this is called. The
// player may be null; the stick is then built without being linked to a mover.
void BuildHud(GameObject* ui, GameScript& run, Game_Script& hud, InGame_MapManager& map, GameObject* player,
              Custom_Auto& autoPlay) {
  GameObject* runOb = run.gameObject();
  GameObject* hudOb = hud.gameObject();
  // Depths put the panels in layers: HUD 10, pause 20, result and defeat 30, banners 40. A new
  // panel needs a depth that fits this order.
  GameObject* g = MakePanel(ui, "UI_GAME", 10, false);
  run.UI_GAME = g;

  // Top left: health, experience and the ultimate's charge on one plate.
  // The level on the left; each bar says what it is at its left end.
  MakeSprite(g, "Plate_Player", kAtlas, "white", 420.0f, 74.0f, {-420.0f, 314.0f}, {0.0f, 0.0f, 0.0f, 0.35f}, 1);
  auto* level = g->AddComponent<Player_Lv_Ingame_Label>();
  level->Label_PlayerLv = Text(g, "Label_PlayerLv", "", 22.0f, {-592.0f, 314.0f}, kFill);
  // Positions are centres, so this bar runs from -552 to -222. Its caption at -530 therefore falls
  // on the bar's left end, and the plate behind spans -630 to -210.
  hud.BAR_HP = Bar(g, "BAR_HP", 330.0f, 26.0f, {-387.0f, 331.0f}, kHp);
  hud.Label_Player_Hp = Text(g, "Label_Player_Hp", "0 / 0", 19.0f, {-377.0f, 331.0f});
  MakeLangLabel(g, "Caption_HP", 1347, 15.0f, {-530.0f, 331.0f}, Color::white, 8);
  hud.BAR_EXP_PLAYER = Bar(g, "BAR_EXP_PLAYER", 330.0f, 13.0f, {-387.0f, 306.0f}, {0.4f, 0.8f, 1.0f, 1.0f});
  MakeLangLabel(g, "Caption_EXP", 104, 12.0f, {-530.0f, 306.0f}, Color::white, 8);
  hud.BAR_ULT = Bar(g, "BAR_ULT", 330.0f, 13.0f, {-387.0f, 290.0f}, {1.0f, 0.6f, 0.2f, 1.0f});
  MakeSprite(g, "Icon_ULT", kAtlas, "btn_ult", 18.0f, 18.0f, {-538.0f, 290.0f}, Color::white, 8);
  // Top centre: the stage, the wave and what is left of it.
  map.Label_Stage_Name.emplace_back(Text(g, "Label_Stage_Name", "", 19.0f, {0.0f, 343.0f}, {0.85f, 0.9f, 1.0f, 1.0f}));
  map.Label_WaveNum = Text(g, "Label_WaveNum", "", 26.0f, {0.0f, 318.0f}, kFill);
  map.Bar_Wave = Bar(g, "Bar_Wave", 300.0f, 12.0f, {0.0f, 294.0f}, kFill);
  // Shares the wave bar's position, so the goal is written across the bar itself.
  map.Label_Goal = Text(g, "Label_Goal", "", 16.0f, {0.0f, 294.0f});
  // Top right: gold and the pause button.
  MakeSprite(g, "Plate_Gold", kAtlas, "white", 170.0f, 44.0f, {450.0f, 322.0f}, {0.0f, 0.0f, 0.0f, 0.35f}, 1);
  MakeSprite(g, "Gold_Icon", kAtlas, "gold", 34.0f, 34.0f, {385.0f, 322.0f}, Color::white, 3);
  run.Label_GetGold = Text(g, "Label_GetGold", "0", 24.0f, {465.0f, 322.0f}, kFill);
  GameObject* pause =
      MakeIconButton(g, "BTN_PAUSE", "btn_pause", 62.0f, 62.0f, {596.0f, 318.0f}, runOb, "topause", {}, 5)
          ->gameObject();
  KeyCap(pause, "Esc", 62.0f);
  GameObject* repeat = MakeUINode(g, "On_Repeat_Battle", {450.0f, 280.0f});
  run.On_Repeat_Battle = repeat;
  // A child of the repeat node, so hiding the node hides the number with it.
  run.Label_10x = Text(repeat, "Label_10x", "", 22.0f, {});

  // The last-hit enemy's bar, under the wave.
  GameObject* enemyBar = MakeUINode(g, "Active_Ob_Enemy_Hp", {0.0f, 236.0f});
  // Both fields refer to one node. Moving it through one and hiding it through the other act on
  // the same bar, with its name and numbers as children.
  hud.Active_Ob_Enemy_Hp = enemyBar;
  hud.UI_MOVE_Active_Enemy_Hp = enemyBar;
  hud.Bar_Enemy_Hp = Bar(enemyBar, "Bar_Enemy_Hp", 360.0f, 18.0f, {}, {0.8f, 0.15f, 0.3f, 1.0f});
  hud.Label_Enemy_Hp = Text(enemyBar, "Label_Enemy_Hp", "", 16.0f, {});
  hud.Label_Enemy_Name = Text(enemyBar, "Label_Enemy_Name", "", 19.0f, {0.0f, 22.0f});
  // No enemy has been hit when the battle opens, so the bar begins hidden.
  enemyBar->SetActive(false);

  // Bottom left: the stick; the movers and auto-play read its marker.
  GameObject* marker = BuildStick(g);
  // A missing player, or a rig without one of these components, is passed over. Auto-play gets the
  // marker in either case, so the readers share one stick.
  if (player) {
    if (auto* m = player->GetComponent<TopDownController>()) m->joyStick_New = marker;
    if (auto* a = player->GetComponent<PlayerMecanimAnimation>()) a->joyStick_new = marker;
  }
  autoPlay.joyStick_New = marker;

  // Bottom right, around the attack button (held): the three skills and the ultimate in an
  // arc above it, jump, roll and potion to its left.
  GameObject* attack =
      MakeIconButton(g, "BTN_ATTACK", "btn_attack", 170.0f, 170.0f, {512.0f, -232.0f}, nullptr, "", {}, 5)
          ->gameObject();
  // Attack works by being held, not clicked. The click list is emptied so that a press sends no
  // message, and the touch button added next reports the press by name.
  attack->GetComponent<engine::UIButton>()->onClick.clear();
  // This name is what bTouch_Attack looks for through buttonkey below, so the two strings have to
  // stay equal.
  attack->AddComponent<engine::TouchButton>()->buttonName = "BTN_ATTACK";
  KeyCap(attack, "Space", 150.0f);
  // The keyboard handler sits on the HUD's object and gets the HUD component itself, so keys and
  // on-screen buttons lead to the same place.
  hudOb->AddComponent<BattleKeys>()->hud = &hud;
  auto* held = hudOb->AddComponent<bTouch_Attack>();
  held->buttonkey = "BTN_ATTACK";
  held->PlayerOb = player;

  // The method name is sent as text, so it must match what the HUD's object answers to, letter for
  // letter. Each call fills two HUD links: the returned fill and the counter passed in. Jump has a
  // counter field of its own, while roll and potion use entries 4 and 3 of the shared array.
  hud.BAR_ROLL = ActionButton(g, "BTN_ROLL", {205.0f, -300.0f}, hudOb, "Roll", "btn_roll", hud.Label_Coldtime[4],
                              "Label_Coldtime_4", "Shift");
  hud.BAR_JUMP = ActionButton(g, "BTN_JUMP", {212.0f, -190.0f}, hudOb, "tojump", "btn_jump", hud.Label_Coldtime_Jump,
                              "Label_Coldtime_Jump", "E");
  hud.BAR_POTION = ActionButton(g, "BTN_POTION", {95.0f, -300.0f}, hudOb, "Potion", "btn_potion",
                                hud.Label_Coldtime[3], "Label_Coldtime_3", "Q");
  // The count belongs to the HUD, not to the potion button, and is placed 30 right and 32 up from
  // the button's centre. Moving the button means moving both of these as well. Depth 7 lifts the
  // disc over the button's fill.
  MakeSprite(g, "PotionNum_Back", kAtlas, "cooldown", 30.0f, 30.0f, {125.0f, -268.0f}, {0.1f, 0.1f, 0.15f, 0.9f}, 7);
  hud.Label_PotionNum = Text(g, "Label_PotionNum", "0", 18.0f, {125.0f, -268.0f}, kFill);
  // The slot number decides which HUD fields are filled, and the names must agree with it. The
  // positions climb from the left of the attack button round to above it.
  SkillButton(g, hud, 0, {322.0f, -300.0f}, "SK_BTN_1", "SK_BTN_LOCK_1", "Label_SK_LOCK_LV_1", hudOb);
  SkillButton(g, hud, 1, {336.0f, -186.0f}, "SK_BTN_2", "SK_BTN_LOCK_2", "Label_SK_LOCK_LV_2", hudOb);
  SkillButton(g, hud, 2, {412.0f, -94.0f}, "SK_BTN_3", "SK_BTN_LOCK_3", "Label_SK_LOCK_LV_3", hudOb);
  SkillButton(g, hud, 3, {560.0f, -66.0f}, "SK_BTN_ULT", "SK_BTN_LOCK_ULT", "Label_SK_LOCK_LV_ULT", hudOb);
}

void BuildPause(GameObject* ui, GameScript& run, Game_Script& hud) {
  GameObject* runOb = run.gameObject();
  GameObject* p = MakePanel(ui, "UI_PAUSE", 20, true);
  run.UI_PAUSE = p;
  MakeSheet(p, 1000.0f, 620.0f, {0.0f, -10.0f});
  MakeLangLabel(p, "Title", 1316, 44.0f, {0.0f, 250.0f}, kFill, 8, 600.0f);
  // The run is addressed by method name, and the result and defeat panels reuse these names for
  // the same actions. Renaming a handler therefore affects several panels. This column steps down
  // by 95 units.
  MakeCaptionButton(p, "BTN_RESUME", 1317, 280.0f, 72.0f, {-270.0f, 150.0f}, runOb, "toresume", {}, 5)->gameObject();
  MakeCaptionButton(p, "BTN_RESTART", 1318, 280.0f, 72.0f, {-270.0f, 55.0f}, runOb, "torestart", {}, 5)->gameObject();
  MakeCaptionButton(p, "BTN_LOBBY", 1320, 280.0f, 72.0f, {-270.0f, -40.0f}, runOb, "tolobby", {}, 5)->gameObject();
  MakeCaptionButton(p, "BTN_EXIT", 1421, 280.0f, 72.0f, {-270.0f, -135.0f}, runOb, "toexit", {}, 5)->gameObject();

  // Each switch: its caption on the left of a wide button, the on/off picture on its right.
  auto toggle = [&](std::string_view name, float y, std::string method, int textId) {
    // Makes the button and returns only its picture, which the run keeps so it can show the
    // setting's state. The picture starts as BTN_ON whatever the setting is, so the run has to
    // refresh it.
    GameObject* b = MakeButton(p, name, 400.0f, 60.0f, {190.0f, y}, runOb, std::move(method), {}, 5)->gameObject();
    MakeLangLabel(b, "Label", textId, 22.0f, {-50.0f, 0.0f}, Color::white, 8, 600.0f);
    return MakeSprite(b, "OnOff", kAtlas, "BTN_ON", 72.0f, 40.0f, {150.0f, 0.0f}, Color::white, 8);
  };
  run.Sprite_Auto = toggle("BTN_AUTOPLAY", 180.0f, "Button_Autoplay", 1323);
  run.Sprite_Auto_Skill = toggle("BTN_AUTOSKILL", 110.0f, "Btn_AutoSkill", 1324);
  // The switch helper returned the picture, not the button, so the button is looked up by the name
  // given in the call above. The result is used without a null check, so both names must change
  // together.
  GameObject* autoSkill = p->transform().Find("BTN_AUTOSKILL")->gameObject();
  hud.Colldier_Lock_AUTOSKILL = autoSkill->GetComponent<engine::UIButton>();
  // The lock has the same position and size as the switch. Depths 9 and 10 place it over the
  // caption and picture at 8. If the switch moves, this has to move with it.
  GameObject* lock = MakeUINode(p, "BTN_LOCK_AUTOSKILL", {190.0f, 110.0f});
  MakeSprite(lock, "Cover", kAtlas, "white", 400.0f, 60.0f, {}, kCover, 9);
  MakeSprite(lock, "Lock", kAtlas, "lock", 36.0f, 36.0f, {150.0f, 0.0f}, Color::white, 10);
  lock->SetActive(false);
  hud.BTN_LOCK_AUTOSKILL = lock;
  run.Sprite_OnOff_AutoPotion = toggle("BTN_AUTOPOTION", 40.0f, "Button_Autopotion", 1325);
  auto* slider = MakeUINode(p, "Bar_Potion_Auto", {150.0f, -20.0f});
  UISprite* back = MakeSprite(slider, "Back", kAtlas, "bar_back", 300.0f, 24.0f, {}, kFace, 5);
  back->receivesTouches = true;
  // The fill has the size and centre of the back, so a value of 0.5 covers its left or right half
  // exactly, 150 of 300 units.
  UISprite* fore = Fill(slider, "Foreground", 300.0f, 24.0f, {}, {0.3f, 0.9f, 0.5f, 1.0f},
                        engine::UIFillDirection::Horizontal, 6);
  // The node itself has no picture, so a widget gives it an area that takes touches. It is kept at
  // the 300 by 24 of the back and the fill, so the part that responds is the part that is drawn.
  slider->AddComponent<engine::UIWidget>()->width = 300.0f;
  slider->GetComponent<engine::UIWidget>()->height = 24.0f;
  slider->GetComponent<engine::UIWidget>()->receivesTouches = true;
  auto* s = slider->AddComponent<engine::UISlider>();
  s->foreground = fore;
  // Moving the slider calls the run by name. The run also holds the slider and the percentage
  // label, so it can read the value and write the number.
  s->onChange.emplace_back(runOb, "Set_AutoPotion_Float");
  run.Bar_Potion_Auto = s;
  run.Label_Persent_AutoPotion = Text(p, "Label_Persent_AutoPotion", "0%", 22.0f, {350.0f, -20.0f}, kFill);
  // Placed at -85 instead of the next 70-unit step, leaving room for the potion slider at -20.
  run.Sprite_OnOff_DT = toggle("BTN_DAMTEXT", -85.0f, "Button_DamageText", 1326);
  GameObject* cam = MakeButton(p, "BTN_CAM", 400.0f, 60.0f, {190.0f, -155.0f}, runOb, "Button_CamChange", {}, 5)
                        ->gameObject();
  MakeLangLabel(cam, "Label", 1327, 22.0f, {-50.0f, 0.0f}, Color::white, 8, 600.0f);
  MakeSprite(cam, "Numb_Back", kAtlas, "cooldown", 44.0f, 44.0f, {150.0f, 0.0f}, {0.1f, 0.1f, 0.15f, 0.9f}, 7);
  // The camera button has more than an on and off state to show, so a number stands where the
  // switches have their picture.
  run.Label_Cam_Numb = Text(cam, "Label_Cam_Numb", "1", 24.0f, {150.0f, 0.0f}, kFill);
  // Hidden only after the links are made; they still refer to the widgets of the inactive panel,
  // and the run opens it through UI_PAUSE.
  p->SetActive(false);
}

void BuildResult(GameObject* ui, GameScript& run, Game_Script& hud) {
  GameObject* runOb = run.gameObject();
  GameObject* c = MakePanel(ui, "UI_CLEAR", 30, true);
  run.UI_CLEAR = c;
  MakeSheet(c, 1240.0f, 690.0f);
  MakeLangLabel(c, "Title", 1321, 46.0f, {0.0f, 300.0f}, kFill, 8, 600.0f);
  struct Row {
    int textId;
    const char* name;
    // Points at the run's own field, so the loop can create a label and store its link in one
    // pass. The rows live only inside this function, while the fields belong to the run.
    engine::Ref<UILabel>* field;
  };
  const Row rows[] = {{104, "Label_C_EXP", &run.Label_C_EXP}, {1370, "Label_C_GOLD", &run.Label_C_GOLD},
                      {1380, "Label_C_TIME", &run.Label_C_TIME}};
  // Rows go down by 42 from here: experience at 230, gold at 188, time at 146.
  float y = 230.0f;
  for (const Row& r : rows) {
    UILabel* l = MakeLangLabel(c, std::string(r.name) + "_Caption", r.textId, 24.0f, {-430.0f, y},
                               {0.75f, 0.8f, 0.9f, 1}, 8, 600.0f);
    // Narrowed from the 600 asked for above. Centred at -430, the caption now ends at -350 and
    // leaves the value at -280 clear.
    l->width = 160.0f;
    *r.field = Text(c, r.name, "", 26.0f, {-280.0f, y});
    y -= 42.0f;
  }
  // The two bonus labels hang on one node, so they are shown or hidden together. With the node at
  // 230 they stand at 230 and 190, beside the experience and gold rows. The event node next to it
  // works the same way.
  GameObject* bonus = MakeUINode(c, "Ob_Bonus", {-150.0f, 230.0f});
  run.Ob_Bonus = bonus;
  run.Label_C_B_EXP = Text(bonus, "Label_C_B_EXP", "", 22.0f, {0.0f, 0.0f}, {0.5f, 1, 0.5f, 1});
  run.Label_C_B_GOLD = Text(bonus, "Label_C_B_GOLD", "", 22.0f, {0.0f, -40.0f}, {0.5f, 1, 0.5f, 1});
  GameObject* event = MakeUINode(c, "Ob_Event", {-60.0f, 230.0f});
  run.Ob_Event = event;
  run.Label_C_E_EXP = Text(event, "Label_C_E_EXP", "", 22.0f, {0.0f, 0.0f}, {1, 0.6f, 0.9f, 1});
  run.Label_C_E_GOLD = Text(event, "Label_C_E_GOLD", "", 22.0f, {0.0f, -40.0f}, {1, 0.6f, 0.9f, 1});

  // The four upper cells: books, the weapon, boss coins.
  const char* cells[4] = {"Cell_Book_Normal", "Cell_Book_Rare", "Cell_Weapon", "Cell_B_Coin"};
  // The index fixes the meaning: 0 normal book, 1 rare book, 2 weapon, 3 boss coin. The lines
  // below fetch cells by these numbers, so they must follow the loop and change with the names.
  // The cells stand at x = 130, 260, 390 and 520.
  for (int i = 0; i < 4; ++i) {
    GameObject* cell = MakeUINode(c, cells[i], {130.0f + 130.0f * i, 190.0f});
    MakeSprite(cell, "Frame", kAtlas, "frame_item", 100.0f, 100.0f, {}, Color::white, 3);
    run.UI_OB_GET_ITEMS_UP[i] = cell;
  }
  MakeSprite(run.UI_OB_GET_ITEMS_UP[0].get(), "Icon", kAtlas, "book_normal", 70.0f, 70.0f, {0.0f, 8.0f}, Color::white, 4);
  MakeSprite(run.UI_OB_GET_ITEMS_UP[1].get(), "Icon", kAtlas, "book_rare", 70.0f, 70.0f, {0.0f, 8.0f}, Color::white, 4);
  MakeSprite(run.UI_OB_GET_ITEMS_UP[3].get(), "Icon", kAtlas, "b_coin", 64.0f, 64.0f, {0.0f, 8.0f}, Color::white, 4);
  run.Label_Book_Normal = Text(run.UI_OB_GET_ITEMS_UP[0].get(), "Label_Book_Normal", "", 22.0f, {0.0f, -40.0f});
  run.Label_Book_Rare = Text(run.UI_OB_GET_ITEMS_UP[1].get(), "Label_Book_Rare", "", 22.0f, {0.0f, -40.0f});
  GameObject* wp = run.UI_OB_GET_ITEMS_UP[2].get();
  run.Sprite_Get_Wp = MakeSprite(wp, "Sprite_Get_Wp", kAtlas, "S0", 80.0f, 80.0f, {}, Color::white, 5);
  run.Label_Get_Wp = Text(wp, "Label_Get_Wp", "", 18.0f, {0.0f, -64.0f});
  GameObject* stars = MakeUINode(wp, "Star_Ob_Get_Wp", {0.0f, 44.0f});
  run.Star_Ob_Get_Wp = stars;
  auto* grade = stars->AddComponent<SetGradeStar>();
  // Five stars 18 units apart from -36 to 36, centred on the weapon. They are added from left to
  // right, so the first entry is the leftmost. They begin empty, and SetGradeStar has the list to
  // fill them.
  for (int i = 0; i < 5; ++i)
    grade->Sprite_Star.emplace_back(MakeSprite(stars, "Star_" + std::to_string(i), kAtlas, std::string(SetGradeStar::kStarEmpty),
                                               16.0f, 16.0f, {-36.0f + 18.0f * i, 0.0f}, Color::white, 6));
  // Three faint frames of 104, 100 and 96 units lie inside one another behind the cell's frame at
  // depth 3. The glow is at depth 1, lowest of the group, and reaches beyond them.
  for (int i = 0; i < 3; ++i) {
    run.Flame_Get_Wp[i] = MakeSprite(wp, "Flame_Get_Wp_" + std::to_string(i), kAtlas, "frame_item",
                                     104.0f - 4.0f * i, 104.0f - 4.0f * i, {}, {1, 1, 1, 0.2f}, 2);
  }
  run.Flame_Get_Wp_Glow =
      MakeSprite(wp, "Flame_Get_Wp_Glow", kAtlas, "glow_round", 150.0f, 150.0f, {}, {1, 1, 0.5f, 0.2f}, 1);
  run.Label_C_B_COIN = Text(run.UI_OB_GET_ITEMS_UP[3].get(), "Label_C_B_COIN", "", 22.0f, {0.0f, -40.0f});

  // Ten material cells in a row.
  GameObject* rowOb = MakeUINode(c, "GetItemPos", {0.0f, 45.0f});
  run.GetItemPos = rowOb;
  // The arrays written here run in parallel: index i names one cell with its background, frame,
  // picture and two labels. The cells are 120 apart, from -540 to 540, which centres the row. A
  // different count needs arrays of that size and a new start.
  for (int i = 0; i < 10; ++i) {
    GameObject* cell = MakeUINode(rowOb, "OB_C_GETITEM_" + std::to_string(i), {-540.0f + 120.0f * i, 0.0f});
    run.OB_C_GETITEM[i] = cell;
    run.Sprite_C_GETITEM_Frame_Bg[i] = MakeSprite(cell, "Frame_Bg", kAtlas, "btn_base", 100.0f, 100.0f, {}, kFace, 2);
    // Sliced drawing keeps the corners of the picture undistorted at this size.
    run.Sprite_C_GETITEM_Frame_Bg[i]->type = engine::UISpriteType::Sliced;
    run.Sprite_C_GETITEM_Frame_Round[i] =
        MakeSprite(cell, "Frame_Round", kAtlas, "frame_item", 104.0f, 104.0f, {}, {1, 1, 1, 0.15f}, 3);
    run.Sprite_C_GETITEM[i] = MakeSprite(cell, "Sprite", kAtlas, "m0", 76.0f, 76.0f, {}, Color::white, 4);
    run.Label_C_GETITEM[i] = Text(cell, "Label_C_GETITEM", "", 20.0f, {22.0f, -36.0f});
    run.Label_no_GETITEM[i] = Text(cell, "Label_no_GETITEM", "", 14.0f, {-24.0f, 38.0f}, {0.8f, 0.85f, 0.9f, 1});
    // Hidden until the run fills it, so places without a drop leave no empty frame in the row.
    cell->SetActive(false);
  }

  // Level and experience after the commit.
  // One bar: the experience after the clear (green) under the experience before it (blue),
  // whose own track is clear, so the gain shows as the green stretch past the blue.
  hud.BAR_EXP_PLAYER_Result_End =
      Bar(c, "BAR_EXP_PLAYER_Result_End", 500.0f, 16.0f, {0.0f, -95.0f}, {0.5f, 1.0f, 0.6f, 1});
  // Position and size repeat the green bar's, with depth 4 against its 2. Going from 30 to 50
  // percent, blue covers the first 150 units and green shows from 150 to 250. Moving or resizing
  // one bar alone would spoil that reading.
  hud.BAR_EXP_PLAYER_Result =
      MakeProgressBar(c, "BAR_EXP_PLAYER_Result", 500.0f, 16.0f, {0.0f, -95.0f}, 4);
  hud.BAR_EXP_PLAYER_Result->foreground->color = {0.4f, 0.8f, 1, 1};
  // This sprite is the track of the upper bar. Left opaque, it would cover the green bar beneath
  // and hide the gain.
  hud.BAR_EXP_PLAYER_Result->gameObject()->GetComponent<UISprite>()->color = {0, 0, 0, 0};
  hud.Label_Lv_Result = Text(c, "Label_Lv_Result", "", 24.0f, {-330.0f, -95.0f}, kFill);
  hud.Label_Exp_Result = Text(c, "Label_Exp_Result", "", 22.0f, {350.0f, -95.0f});
  // Sends the same message as the lobby button below, so this is a second way to the lobby. The
  // HUD component holds the link that shows it, and it begins hidden.
  engine::UIButton* lvUpButton =
      MakeButton(c, "BTN_LVUP_GOLOBBY", 240.0f, 56.0f, {-200.0f, -170.0f}, runOb, "tolobby", {}, 5);
  lvUpButton->SetDefaultColor(kFace);
  MakeLabel(lvUpButton->gameObject(), "Label", "LEVEL UP!", 22.0f, {}, Color::white, 7);
  GameObject* lvUp = lvUpButton->gameObject();
  hud.BTN_LVUP_GOLOBBY = lvUp;
  lvUp->SetActive(false);

  // The bottom row has six places 194 apart, from -485 to 485. The buttons are 186 wide, which
  // leaves gaps of 8, so a wider button or a seventh one would not fit without new positions.
  MakeCaptionButton(c, "BTN_LOBBY", 1320, 186.0f, 64.0f, {-485.0f, -280.0f}, runOb, "tolobby", {}, 5)->gameObject();
  MakeCaptionButton(c, "BTN_RESTART", 1318, 186.0f, 64.0f, {-291.0f, -280.0f}, runOb, "torestart", {}, 5)->gameObject();
  run.NextBtn =
      MakeCaptionButton(c, "BTN_NEXT", 1319, 186.0f, 64.0f, {-97.0f, -280.0f}, runOb, "tonext", {}, 5)->gameObject();
  // These lists gather the buttons that belong to one mode, so the run can switch them as a group.
  // Hiding this one leaves its place in the row empty, as the others do not move up.
  run.BTN_ON_MODE_0.emplace_back(
      MakeCaptionButton(c, "BTN_10X", 1328, 186.0f, 64.0f, {97.0f, -280.0f}, runOb, "torestart_10x", {}, 5)
          ->gameObject());
  run.BTN_ON_MODE_0.emplace_back(
      MakeCaptionButton(c, "BTN_RANK", 1311, 160.0f, 56.0f, {500.0f, 296.0f}, runOb, "torank", {}, 5)->gameObject());
  // Lies exactly on the other rank button and sends the same message. The two are in different
  // mode lists, and only one list should be visible at a time.
  run.BTN_ON_MODE_1.emplace_back(
      MakeCaptionButton(c, "BTN_RANK_DUNGEON", 1311, 160.0f, 56.0f, {500.0f, 296.0f}, runOb, "torank", {}, 5)
          ->gameObject());
  MakeCaptionButton(c, "BTN_WEAPON", 80, 186.0f, 64.0f, {291.0f, -280.0f}, runOb, "toweapon", {}, 5)->gameObject();
  MakeCaptionButton(c, "BTN_POTION_UP", 190, 186.0f, 64.0f, {485.0f, -280.0f}, runOb, "topotion", {}, 5)->gameObject();
  // BuildBattle finds this button by its name under the panel and puts the "x3" marker on the same
  // spot, so the name and position are shared with that code. The message reaches the run's
  // object, where the reward component is added too. Its spelling must be kept as it stands.
  MakeCaptionButton(c, "BTN_VIDEO", 1329, 260.0f, 60.0f, {200.0f, -170.0f}, runOb, "ViewViedeo", {}, 5)->gameObject();
  c->SetActive(false);

  // The banner hangs on the UI root, not on the result panel, so it can be shown while that panel
  // is still hidden. Its depth of 40 would also place it on top if both were visible.
  GameObject* banner = MakePanel(ui, "UI_CLEAR_1", 40, false);
  MakeSprite(banner, "Band", kAtlas, "white", kScreenWidth, 140.0f, {}, {0, 0, 0, 0.6f}, 1);
  MakeLangLabel(banner, "Label", 1321, 72.0f, {}, kFill, 8, 1200.0f);
  banner->SetActive(false);
  run.UI_CLEAR_1 = banner;
}

// Needs no HUD component, because nothing on the defeat panel is linked to it. The panel has the
// result's depth of 30, so the two are alternatives and not meant to be open together.
void BuildDefeat(GameObject* ui, GameScript& run) {
  GameObject* runOb = run.gameObject();
  GameObject* o = MakePanel(ui, "UI_OVER", 30, true);
  run.UI_OVER = o;
  MakeSheet(o, 1100.0f, 520.0f, {0.0f, -20.0f});
  MakeLangLabel(o, "Title", 1322, 60.0f, {0.0f, 120.0f}, palette::kNegative, 8, 600.0f);
  // Four buttons 230 wide stand 250 apart, which leaves gaps of 20, with the exit button centred
  // below. They send the messages already used by the pause and result panels, so the run needs no
  // separate handlers for defeat.
  MakeCaptionButton(o, "BTN_RESTART", 1318, 230.0f, 66.0f, {-375.0f, -90.0f}, runOb, "torestart", {}, 5)->gameObject();
  MakeCaptionButton(o, "BTN_WEAPON", 80, 230.0f, 66.0f, {-125.0f, -90.0f}, runOb, "toweapon", {}, 5)->gameObject();
  MakeCaptionButton(o, "BTN_POTION_UP", 190, 230.0f, 66.0f, {125.0f, -90.0f}, runOb, "topotion", {}, 5)->gameObject();
  MakeCaptionButton(o, "BTN_LOBBY", 1320, 230.0f, 66.0f, {375.0f, -90.0f}, runOb, "tolobby", {}, 5)->gameObject();
  MakeCaptionButton(o, "BTN_EXIT", 1421, 230.0f, 66.0f, {0.0f, -190.0f}, runOb, "toexit", {}, 5)->gameObject();
  o->SetActive(false);
  // Built like the clear banner, with its own link and the negative colour. It too is separate
  // from its panel, so it can appear before the buttons do.
  GameObject* banner = MakePanel(ui, "UI_OVER_1", 40, false);
  MakeSprite(banner, "Band", kAtlas, "white", kScreenWidth, 140.0f, {}, {0, 0, 0, 0.6f}, 1);
  MakeLangLabel(banner, "Label", 1322, 72.0f, {}, palette::kNegative, 8, 1200.0f);
  banner->SetActive(false);
  run.UI_OVER_1 = banner;
}

}  // namespace

// The builders write to separate links, and drawing order comes from the panel depths, so neither
// rests on the order of these calls. The caller must have attached the run and the HUD to their
// objects, since the builders take message targets from them, and should activate those objects
// only after this returns.
void BuildBattleScreen(GameObject* uiRoot, GameScript& run, Game_Script& hud, InGame_MapManager& map,
                       GameObject* player, Custom_Auto& autoPlay) {
  BuildHud(uiRoot, run, hud, map, player, autoPlay);
  BuildPause(uiRoot, run, hud);
  BuildResult(uiRoot, run, hud);
  BuildDefeat(uiRoot, run);
}
