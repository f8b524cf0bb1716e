// The lobby "3_Lobby": the player panel, the hub's tab areas (home with the chained quest,
// quests, status), the side and bottom buttons with their level locks and red dots, the
// option, game-services, check-in and coupon panels, the small dialogs and the top bar.
#include <string>
#include <vector>

#include "core/Language_Set_Csv.h"
#include "core/SceneNames.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "lobby/Btn_Quest.h"
#include "lobby/Btn_Quest_Daily.h"
#include "lobby/Btn_Quest_Gift.h"
#include "lobby/Button_ToShop.h"
#include "lobby/FastQuest.h"
#include "lobby/Lobby_Event.h"
#include "lobby/Lobby_Infor2.h"
#include "lobby/Lobby_Infor_New.h"
#include "lobby/Lobby_Information.h"
#include "lobby/Lobby_Script.h"
#include "lobby/Lobby_Thornwhisk.h"
#include "lobby/Lobby_UI_Script.h"
#include "lobby/Quest_Script.h"
#include "lobby/Unlock_Lv_Manager.h"
#include "rules/DataBaseScript.h"
#include "scenes/LobbyServices.h"
#include "scenes/Scene_Character_Panels.h"
#include "scenes/Scene_Lobby_Parts.h"
#include "scenes/Scene_Mine.h"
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

// Text ids of the lobby's fixed captions.
constexpr int kTextPlay = 1301, kTextShop = 1302, kTextBag = 1303, kTextSkills = 1305, kTextQuests = 1306,
              kTextAbilities = 1307, kTextSettings = 1308, kTextCheckIn = 1309, kTextCoupon = 1310,
              kTextStatPoints = 1368, kTextDaily = 1369, kTextBook = 1355, kTextUpgrade = 1523,
              kTextHome = 1400, kTextStatus = 1401, kTextServices = 1402, kTextGifts = 1404,
              kTextGoals = 1405, kTextFreeGems = 1410, kTextPotions = 1411, kTextCostumes = 1412,
              kTextArmour = 92, kTextCraft = 19, kTextMine = 64, kTextClaim = 1338, kTextVideo = 1340,
              kTextCompleted = 383, kTextLocked = 1337, kTextAttack = 1346, kTextDefence = 1348,
              kTextHp = 1347, kTextAttackSpeed = 1345, kTextCriChance = 1349, kTextCriDamage = 1350,
              kTextMoveSpeed = 1351, kTextMagic = 1416, kTextPotionHeal = 1417, kTextDamage = 1415,
              kTextPower = 352, kTextEvent = 1420;

// The middle area between the player panel and the side buttons.
constexpr Vector2 kAreaCentre{70.0f, 10.0f};
// Centred on x = 70 the area runs from -290 to 430. That leaves a small margin to the player
// panel, which ends at -305, and to the side buttons, which begin at 455.
constexpr float kAreaWidth = 720.0f;
constexpr float kAreaHeight = 470.0f;

// ---- the player panel ----

void BuildPlayerPanel(GameObject* normal, GameObject* hub, Lobby_Thornwhisk* p) {
  // The panel hangs under normal while the component that holds its labels sits on another object,
  // so p has to be given each label here.
  GameObject* panel = MakeUINode(normal, "PLAYER", {-470.0f, 150.0f});
  MakeSheet(panel, 330.0f, 250.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  p->PlayerLv = MakeTextLabel(panel, "PlayerLv", "Lv.0", 40.0f, 300.0f, {0.0f, 88.0f}, Color::white, 2);
  engine::UIProgressBar* bar = MakeProgressBar(panel, "ExpBar", 290.0f, 26.0f, {0.0f, 42.0f}, 2);
  p->ExpBar = bar;
  // Same centre as the bar and a higher depth, so the percentage is written across it.
  p->PlayerExp = MakeTextLabel(panel, "PlayerExp", "0%", 20.0f, 290.0f, {0.0f, 42.0f}, Color::white, 5);
  p->Label_Power =
      FitLabel(MakeTextLabel(panel, "Label_Power", "", 22.0f, 310.0f, {0.0f, 2.0f}, palette::kGold, 2), 310.0f);
  FitLabel(MakeLangLabel(panel, "Caption_Potion", kTextPotions, 22.0f, {-75.0f, -38.0f}, palette::kSoft, 3, 150.0f),
           150.0f);
  p->Label_Now_Potion = MakeTextLabel(panel, "Label_Now_Potion", "", 22.0f, 150.0f, {75.0f, -38.0f}, Color::white, 2);
  FitLabel(MakeLangLabel(panel, "Caption_Sp", kTextStatPoints, 22.0f, {-55.0f, -76.0f}, palette::kSoft, 3, 190.0f),
           190.0f);
  p->Label_Sp = MakeTextLabel(panel, "Label_Sp", "", 24.0f, 110.0f, {105.0f, -76.0f}, Color::white, 2);
  // A flat strip at the panel's foot that sends toinven with 2, the same call as the status tab in
  // the middle area. If the tabs are reordered, this 2 has to follow.
  MakeButton(panel, "BTN_STATUS", 300.0f, 30.0f, {0.0f, -106.0f}, hub, "toinven", 2, 1)
      ->gameObject()
      ->GetComponent<UISprite>()
      ->color = kClear;
}

// ---- the home page: the chained quest ----

void BuildChainQuest(GameObject* page) {
  GameObject* holder = MakeUINode(page, "FastQuest");
  // Off while it is wired, so FastQuest wakes with both its open and its closed form in hand.
  holder->SetActive(false);
  auto* fq = holder->AddComponent<FastQuest>();
  GameObject* open = MakeUINode(holder, "UI_INVENS_OPEN", {0.0f, 120.0f});
  fq->UI_INVENS_OPEN = open;
  MakeSheet(open, 660.0f, 150.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  fq->Label_Quest_Name = FitLabel(MakeTextLabel(open, "Label_Quest_Name", "", 26.0f, 460.0f, {-90.0f, 30.0f}, Color::white, 2), 460.0f);
  fq->Sprite_Icon_Quest = MakeSprite(open, "Sprite_Icon_Quest", kUiAtlas, "Icon_Gem", 48.0f, 48.0f, {-260.0f, -30.0f}, Color::white, 2);
  fq->Label_Quest_Reward =
      MakeTextLabel(open, "Label_Quest_Reward", "", 26.0f, 150.0f, {-160.0f, -30.0f}, palette::kGold, 2);
  // The live claim button. A disabled twin, BTN_REWARD_OFF, is built at the same place and size,
  // so FastQuest is given both and only one should show at a time.
  GameObject* on = MakeFittedButton(open, "BTN_REWARD_ON", kTextClaim, 170.0f, 56.0f, {220.0f, -20.0f}, holder,
                                    "toget_reward", {}, 3)
                       ->gameObject();
  fq->BTN_REWARD_ON = on;
  // A child of the live button, so the dot disappears whenever that button is switched off.
  fq->OB_RED_ICON = RedDot(on, {80.0f, 24.0f});
  GameObject* off =
      MakeFittedButton(open, "BTN_REWARD_OFF", kTextClaim, 170.0f, 56.0f, {220.0f, -20.0f}, nullptr, "", {}, 3)
          ->gameObject();
  off->GetComponent<engine::UIButton>()->SetIsEnabled(false);
  off->GetComponent<UISprite>()->color = palette::kDisabled;
  fq->BTN_REWARD_OFF = off;
  // Both forms call toopenclose, and the argument says which way: 1 from the open form's close
  // button, 0 from the closed form's button.
  MakeButton(open, "BTN_CLOSE", 40.0f, 40.0f, {310.0f, 55.0f}, holder, "toopenclose", 1, 3);
  MakeLabel(open, "Label_Close", "x", 24.0f, {310.0f, 57.0f}, Color::white, 5);
  GameObject* closed = MakeUINode(holder, "UI_INVENS_CLOSE", {-250.0f, 170.0f});
  fq->UI_INVENS_CLOSE = closed;
  MakeFittedButton(closed, "BTN_OPEN", kTextQuests, 160.0f, 50.0f, {}, holder, "toopenclose", 0, 3);
  holder->SetActive(true);
}

// ---- the quest page ----

void BuildGiftRows(GameObject* page, Quest_Script* quests) {
  // Gift numbers run from 1 to 4, but the rows are appended to a list, so gift n is found at index
  // n - 1.
  for (int n = 1; n <= 4; ++n) {
    // Rows 64 high at a step of 72, at y = 110, 38, -34 and -106, which leaves 8 between them.
    GameObject* row = MakeUINode(page, "Gift_" + std::to_string(n), {0.0f, 110.0f - 72.0f * static_cast<float>(n - 1)});
    row->SetActive(false);
    auto* g = row->AddComponent<Btn_Quest_Gift>();
    g->Numb = n;
    Row(row, 680.0f, 64.0f);
    g->Label_Name = MakeTextLabel(row, "Label_Name", "", 24.0f, 200.0f, {-220.0f, 0.0f}, Color::white, 2);
    // The picture is fixed by the row number and does not come from the quest's data: gems for
    // rows 1 and 2, m74 for row 3, m75 for row 4. A changed reward needs a change here as well.
    MakeSprite(row, "Icon", kUiAtlas, n <= 2 ? "gem" : (n == 3 ? "m74" : "m75"), 40.0f, 40.0f, {-60.0f, 0.0f}, Color::white, 2);
    g->Label_Value = MakeTextLabel(row, "Label_Value", "", 24.0f, 120.0f, {20.0f, 0.0f}, palette::kGold, 2);
    g->Label_Value_Need = MakeTextLabel(row, "Label_Value_Need", "", 22.0f, 110.0f, {125.0f, 0.0f}, Color::white, 2);
    // The target is the row itself, so QuestEnd_Gift reaches this row's own component and needs no
    // argument.
    g->Btn_Reward =
        MakeFittedButton(row, "Btn_Reward", kTextClaim, 130.0f, 48.0f, {260.0f, 0.0f}, row, "QuestEnd_Gift", {}, 3)
            ->gameObject();
    // The claim, completed and locked buttons share one place and size, so the row should show one
    // of them at a time. Only the claim button has a target; the other two are disabled and serve
    // as captions.
    GameObject* done =
        MakeFittedButton(row, "Btn_Rewarded", kTextCompleted, 130.0f, 48.0f, {260.0f, 0.0f}, nullptr, "", {}, 3)
            ->gameObject();
    done->GetComponent<engine::UIButton>()->SetIsEnabled(false);
    done->GetComponent<UISprite>()->color = kDone;
    g->Btn_Rewarded = done;
    GameObject* locked =
        MakeFittedButton(row, "Btn_Locked", kTextLocked, 130.0f, 48.0f, {260.0f, 0.0f}, nullptr, "", {}, 3)
            ->gameObject();
    locked->GetComponent<engine::UIButton>()->SetIsEnabled(false);
    locked->GetComponent<UISprite>()->color = palette::kDisabled;
    g->Btn_Locked = locked;
    // Covers the full row at depth 6, above its labels and its buttons at depths 2 and 3, and so
    // dims the whole line.
    g->UI_GETTED_REWARD = MakeSprite(row, "UI_GETTED_REWARD", kUiAtlas, "white", 680.0f, 64.0f, {}, {0.0f, 0.0f, 0.0f, 0.35f}, 6)->gameObject();
    // The row is switched on during the build, while the hub with Quest_Script is still off. What
    // a row does on waking therefore cannot count on Quest_Script being awake.
    row->SetActive(true);
    quests->Invens_Quest_Gift.emplace_back(g);
  }
}

void BuildDailyRows(GameObject* page, Quest_Script* quests) {
  // Daily quests also count from 1, with quest q at index q - 1 of the list.
  for (int q = 1; q <= 9; ++q) {
    // Nine rows at a step of 40 run from y = 140 down to -180. Each is 36 high, so a tenth at -220
    // would reach below the sheet.
    GameObject* row = MakeUINode(page, "Daily_" + std::to_string(q), {0.0f, 140.0f - 40.0f * static_cast<float>(q - 1)});
    row->SetActive(false);
    auto* d = row->AddComponent<Btn_Quest_Daily>();
    d->Numb = q;
    Row(row, 690.0f, 36.0f);
    d->Label_Name = FitLabel(MakeTextLabel(row, "Label_Name", "", 18.0f, 250.0f, {-210.0f, 0.0f}, Color::white, 2), 250.0f);
    engine::UIProgressBar* bar = MakeProgressBar(row, "Bar_Value", 110.0f, 14.0f, {-20.0f, 0.0f}, 2);
    d->Bar_Value = bar;
    d->Label_Value = MakeTextLabel(row, "Label_Value", "", 18.0f, 110.0f, {95.0f, 0.0f}, Color::white, 2);
    d->Label_GetGem = MakeTextLabel(row, "Label_GetGem", "", 18.0f, 60.0f, {170.0f, 0.0f}, palette::kGold, 2);
    // Holds both ways to claim, so one switch hides the plain and the video button together.
    // Btn_AllClear is centred on the same x = 265 to take their place.
    GameObject* reward = MakeUINode(row, "Btn_Reward", {265.0f, 0.0f});
    GameObject* claim =
        MakeFittedButton(reward, "BTN_CLAIM", kTextClaim, 70.0f, 32.0f, {-40.0f, 0.0f}, row, "QuestEnd", {}, 3, 16.0f)
            ->gameObject();
    // Like the claim button it reports to its own row. The method name alone, QuestEnd or
    // QuestEnd_Video, tells the two ways apart.
    GameObject* video = MakeFittedButton(reward, "BTN_VIDEO", kTextVideo, 76.0f, 32.0f, {38.0f, 0.0f}, row,
                                         "QuestEnd_Video", {}, 3, 14.0f)
                            ->gameObject();
    video->GetComponent<UISprite>()->color = kVideo;
    d->Btn_Reward = reward;
    // The two faces are handed over apart from their node, so the row can colour each button
    // without the other.
    d->Sprite_Btn_Reward = claim->GetComponent<UISprite>();
    d->Sprite_Btn_Reward_Ads = video->GetComponent<UISprite>();
    d->Btn_AllClear = FitLabel(MakeLangLabel(row, "Btn_AllClear", kTextCompleted, 18.0f, {265.0f, 0.0f},
                                             palette::kPositive, 3, 150.0f),
                               150.0f)
                          ->gameObject();
    row->SetActive(true);
    quests->Invens_Quest_Daily.emplace_back(d);
  }
}

void BuildGoalRows(GameObject* page) {
  // Goals count from 0 to 9, unlike the gift and daily rows, which start at 1. They are not listed
  // in Quest_Script either, so each row has only its own Numb to go by.
  for (int n = 0; n < 10; ++n) {
    GameObject* row = MakeUINode(page, "Goal_" + std::to_string(n), {0.0f, 150.0f - 38.0f * static_cast<float>(n)});
    row->SetActive(false);
    auto* q = row->AddComponent<Btn_Quest>();
    q->Numb = n;
    Row(row, 690.0f, 34.0f);
    q->Label_Name = FitLabel(MakeTextLabel(row, "Label_Name", "", 18.0f, 330.0f, {-170.0f, 0.0f}, Color::white, 2), 330.0f);
    q->Bar_Value = MakeProgressBar(row, "Bar_Value", 120.0f, 14.0f, {60.0f, 0.0f}, 2);
    q->Label_Value = MakeTextLabel(row, "Label_Value", "", 18.0f, 120.0f, {190.0f, 0.0f}, Color::white, 2);
    MakeSprite(row, "Icon", kUiAtlas, "gem", 24.0f, 24.0f, {270.0f, 0.0f}, Color::white, 2);
    q->Label_GetGem = MakeTextLabel(row, "Label_GetGem", "", 18.0f, 50.0f, {310.0f, 0.0f}, palette::kGold, 2);
    // Stands at the same x = 190 as the progress text, so it is meant to replace that label and
    // not to show beside it.
    q->Btn_AllClear = FitLabel(MakeLangLabel(row, "Btn_AllClear", kTextCompleted, 18.0f, {190.0f, 0.0f},
                                             palette::kPositive, 3, 120.0f),
                               120.0f)
                          ->gameObject();
    row->SetActive(true);
  }
}

void BuildQuestPage(GameObject* page, Lobby_Script* lobby, Quest_Script* quests) {
  // One order serves throughout: tab i sends i to totap_2, its face is entry i of
  // Sprite_Tap_2_Quest, and its page is entry i of UI_Inven_2_Quest.
  const int titles[3] = {kTextGifts, kTextDaily, kTextGoals};
  for (int i = 0; i < 3; ++i) {
    GameObject* tab =
        MakeFittedButton(page, "TAB_" + std::to_string(i), titles[i], 200.0f, 44.0f,
                         {-220.0f + 220.0f * static_cast<float>(i), 195.0f}, lobby->gameObject(), "totap_2", i, 3)
            ->gameObject();
    lobby->Sprite_Tap_2_Quest.emplace_back(tab->GetComponent<UISprite>());
    // The goals tab gets no dot, so RedIcon_Tap has two entries where the tab and page lists have
    // three. Do not index it with 2.
    if (i < 2) quests->RedIcon_Tap.emplace_back(RedDot(tab, {92.0f, 16.0f}));
  }
  const char* names[3] = {"GIFT", "DAILY", "GOALS"};
  GameObject* pages[3];
  for (int i = 0; i < 3; ++i) {
    pages[i] = MakeUINode(page, names[i], {0.0f, -20.0f});
    lobby->UI_Inven_2_Quest.emplace_back(pages[i]);
  }
  // The builders take the pages by number, in the order of names above: 0 gifts, 1 daily, 2 goals.
  BuildGiftRows(pages[0], quests);
  BuildDailyRows(pages[1], quests);
  BuildGoalRows(pages[2]);
}

// ---- the status page ----

// A caption on the left and its value label on the right; returns the value label.
UILabel* StatLine(GameObject* parent, std::string_view name, int textId, Vector2 pos, float width) {
  // Two equal halves around the line's centre. With a width of 340 the caption sits at -85 and the
  // value at 85, each 170 wide, so they meet in the middle without overlapping.
  GameObject* line = MakeUINode(parent, name, pos);
  FitLabel(MakeLangLabel(line, "Caption", textId, 20.0f, {-width * 0.25f, 0.0f}, palette::kSoft, 3, width * 0.5f),
           width * 0.5f);
  return FitLabel(MakeTextLabel(line, "Value", "", 20.0f, width * 0.5f, {width * 0.25f, 0.0f}, Color::white, 2), width * 0.5f);
}

Lobby_Infor_New* BuildStatPage(GameObject* page, Lobby_Script* lobby, Lobby_UI_Script* locks) {
  // Page 0 spends the stat points, which its tab's red dot asks for.
  const int titles[3] = {kTextStatPoints, kTextStatus, kTextAttack};
  // As on the quest page, i ties the tab, its argument to totap_3 and its page together. Here all
  // three tabs have a dot, kept by Lobby_UI_Script and not by Lobby_Script.
  for (int i = 0; i < 3; ++i) {
    GameObject* tab =
        MakeFittedButton(page, "TAB_" + std::to_string(i), titles[i], 200.0f, 44.0f,
                         {-220.0f + 220.0f * static_cast<float>(i), 195.0f}, lobby->gameObject(), "totap_3", i, 3)
            ->gameObject();
    lobby->Sprite_Tap_3_Stat.emplace_back(tab->GetComponent<UISprite>());
    locks->RedIcon_Status_Taps.emplace_back(RedDot(tab, {92.0f, 16.0f}));
  }
  GameObject* points = MakeUINode(page, "STAT_POINTS", {0.0f, -20.0f});
  // The three pages must be appended in the order of the titles: points, stats, then the older
  // panels.
  lobby->UI_Inven_3_Stat.emplace_back(points);
  PlaceStatPointPanel(points);
  GameObject* stats = MakeUINode(page, "STATS", {0.0f, -20.0f});
  lobby->UI_Inven_3_Stat.emplace_back(stats);
  // Off until the table below has filled the label fields of Lobby_Infor_New.
  stats->SetActive(false);
  auto* infor = stats->AddComponent<Lobby_Infor_New>();
  const float w = 340.0f;
  // One row of the table: the node's name, the caption's text id, and a pointer to the member that
  // receives the value label. A new stat needs a single entry and no extra wiring.
  struct Line {
    const char* name;
    int text;
    Ref<UILabel> Lobby_Infor_New::*label;
  };
  static const Line kLines[] = {
      {"Power", kTextPower, &Lobby_Infor_New::Label_Power},
      {"Damage", kTextDamage, &Lobby_Infor_New::Label_Dam},
      {"AttackSpeed", kTextAttackSpeed, &Lobby_Infor_New::Label_As},
      {"CriPer", kTextCriChance, &Lobby_Infor_New::Label_Cri_Per},
      {"CriDam", kTextCriDamage, &Lobby_Infor_New::Label_Cri_Dam},
      {"Hp", kTextHp, &Lobby_Infor_New::Label_Hp},
      {"Def", kTextDefence, &Lobby_Infor_New::Label_Def},
      {"MoveSpeed", kTextMoveSpeed, &Lobby_Infor_New::Label_MoveSpeed},
      {"MagicChance", kTextMagic, &Lobby_Infor_New::Label_MagicChance},
      {"PotionHeal", kTextPotionHeal, &Lobby_Infor_New::Label_Potion_Ability},
  };
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    const float x = i < 5 ? -180.0f : 180.0f;
    const float y = 130.0f - 50.0f * static_cast<float>(i % 5);
    // The index and the dot bind before ->*, so this reads the member pointer from the table and
    // then assigns that field of infor.
    infor->*kLines[i].label = StatLine(stats, kLines[i].name, kLines[i].text, {x, y}, w);
  }
  stats->SetActive(true);

  // The older attack and defence panels in their lobby form.
  GameObject* older = MakeUINode(page, "ATTACK_DEFENCE", {0.0f, -20.0f});
  lobby->UI_Inven_3_Stat.emplace_back(older);
  // Two components share this object, and both wait for the single switch-on below, so In_Lobby
  // and the label lists are set before either wakes.
  older->SetActive(false);
  auto* attack = older->AddComponent<Lobby_Infor2>();
  attack->In_Lobby = true;
  // These labels go into a plain list, so their position is all that identifies them: entry 0 is
  // attack, entry 4 critical damage. Reordering the texts puts a value under the wrong caption.
  const int attackTexts[5] = {kTextAttack, kTextDamage, kTextAttackSpeed, kTextCriChance, kTextCriDamage};
  for (int i = 0; i < 5; ++i)
    attack->Label_Infor.emplace_back(
        StatLine(older, "Attack_" + std::to_string(i), attackTexts[i], {-180.0f, 130.0f - 50.0f * static_cast<float>(i)}, w));
  auto* defence = older->AddComponent<Lobby_Information>();
  defence->In_Lobby = true;
  // Position counts here in the same way: health, defence, move speed, magic chance. They fill the
  // right column, beside the attack lines.
  const int defenceTexts[4] = {kTextHp, kTextDefence, kTextMoveSpeed, kTextMagic};
  for (int i = 0; i < 4; ++i)
    defence->Label_Infor.emplace_back(
        StatLine(older, "Defence_" + std::to_string(i), defenceTexts[i], {180.0f, 130.0f - 50.0f * static_cast<float>(i)}, w));
  older->SetActive(true);
  // Only the newer stats page is returned; the caller hands it to the player component. The older
  // panels are reached through the page list alone.
  return infor;
}

// ---- side and bottom buttons ----

struct Bottom {
  // One bottom button: the node's name, the caption's text id and the method it calls on the hub.
  const char* name;
  int text;
  const char* method;  // "" for the shop button, which has its own component
};

// Builds the ten bottom buttons from a table, then adds locks and red dots by table index.
// Inserting or moving an entry shifts the numbers used further down, so those must be changed with
// it.
void BuildBottomRow(GameObject* normal, GameObject* hub, Lobby_UI_Script* locks) {
  static const Bottom kButtons[] = {
      {"BTN_BAG", kTextBag, "toweapon"},         {"BTN_COSTUME", kTextCostumes, "tochar"},
      {"BTN_ARMOR", kTextArmour, "toarmor"},     {"BTN_SKILL", kTextSkills, "toskill"},
      {"BTN_CRAFT", kTextCraft, "tocraft"},      {"BTN_BOOK", kTextBook, "tobook"},
      {"BTN_UPGRADE", kTextUpgrade, "toupgrade"}, {"BTN_PASSIVE", kTextAbilities, "topassive"},
      {"BTN_MINE", kTextMine, "tomine"},         {"BTN_SHOP", kTextShop, ""},
  };
  GameObject* row = MakeUINode(normal, "BOTTOM", {0.0f, -305.0f});
  GameObject* made[std::size(kButtons)] = {};
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    const Bottom& b = kButtons[i];
    // Ten buttons of 102 at a step of 110, centred from -585 to 405. The last one ends at 456,
    // just left of the play button, which begins at 465.
    const Vector2 pos{-585.0f + 110.0f * static_cast<float>(i), 0.0f};
    // *b.method looks at the first character, which is the terminator for an entry without a
    // method. Such a button gets a null target.
    made[i] =
        MakeFittedButton(row, b.name, b.text, 102.0f, 78.0f, pos, *b.method ? hub : nullptr, b.method, {}, 3, 18.0f)
            ->gameObject();
    if (!*b.method) {
      // The click list is emptied before Button_ToShop is added, so that component alone answers
      // the tap.
      made[i]->GetComponent<engine::UIButton>()->onClick.clear();
      made[i]->AddComponent<Button_ToShop>();
    }
  }
  // Puts a lock on button i and fills the three fields that Lobby_UI_Script keeps for it. The
  // collider is the button itself and the image is a child node, so the lock can be hidden while
  // the button stays.
  auto lock = [&](int i, Ref<GameObject>& collider, Ref<GameObject>& image, Ref<UILabel>& label) {
    collider = made[i];
    // The lock sits in a strip above the caption, so both stay readable.
    GameObject* img = MakeUINode(made[i], "LOCK");
    // The size of the button's face, at depth 8 so that it dims the caption. The lock and its
    // level follow at 9 and 10 and stay bright.
    MakeSprite(img, "Shade", kUiAtlas, "white", 102.0f, 78.0f, {}, {0.0f, 0.0f, 0.0f, 0.45f}, 8);
    MakeSprite(img, "Icon", kUiAtlas, "lock", 20.0f, 20.0f, {-22.0f, 25.0f}, Color::white, 9);
    label = MakeTextLabel(img, "Label_Lock_Lv", "", 16.0f, 60.0f, {14.0f, 25.0f}, palette::kGold, 10);
    image = img;
    // The caption is moved down for good, whether or not the button is locked. The search goes by
    // the child's name, and a button without a child of that name is left as it is.
    if (engine::Transform* caption = made[i]->transform().Find("Label"))
      caption->localPosition = {0.0f, -10.0f, 0.0f};
  };
  // The numbers are places in kButtons: 2 armour, 3 skills, 4 craft, 7 abilities, 8 the mine. The
  // other five buttons get no lock.
  lock(2, locks->BTN_BOT_COLLIDER_ARMOR, locks->BTN_BOT_LOCKIMG_ARMOR, locks->Label_Lock_Lv_Armor);
  lock(3, locks->BTN_BOT_COLLIDER_SKILL, locks->BTN_BOT_LOCKIMG_SKILL, locks->Label_Lock_Lv_Skill);
  lock(4, locks->BTN_BOT_COLLIDER_CRAFT, locks->BTN_BOT_LOCKIMG_CRAFT, locks->Label_Lock_Lv_Craft);
  lock(7, locks->BTN_BOT_COLLIDER_UPGRADE_PASSIVE, locks->BTN_BOT_LOCKIMG_UPGRADE_PASSIVE,
       locks->Label_Lock_Lv_Upgrade_Passive);
  lock(8, locks->BTN_BOT_COLLIDER_MINE, locks->BTN_BOT_LOCKIMG_MINE, locks->Label_Lock_Lv_Mine);
  // The dots use the same table places: 0 the bag, 7 abilities, 8 the mine and 9 the shop. Being
  // children of their buttons, they move with them.
  locks->RedIcon_Wp = RedDot(made[0], {42.0f, 30.0f});
  locks->RedIcon_Passive = RedDot(made[7], {42.0f, 30.0f});
  locks->RedIcon_Mine = RedDot(made[8], {42.0f, 30.0f});
  PlaceMineLobby(made[8]);
  locks->RedIcon_Shop = RedDot(made[9], {42.0f, 30.0f});
  // The upgrade screen's pages that carry a dot of their own (0 the black-gem slots, 3 charms,
  // 4 gold); the screen itself draws them, the lobby keeps the list.
  for (int i = 0; i < 5; ++i) locks->RedIcon_Passive_Taps.emplace_back();

  // Hangs on normal and not on the row, so its position is measured from the hub's centre.
  GameObject* play =
      MakeFittedButton(normal, "BTN_PLAY", kTextPlay, 170.0f, 90.0f, {550.0f, -300.0f}, hub, "toplay", {}, 3, 30.0f)
          ->gameObject();
  play->GetComponent<UISprite>()->color = kPlayFace;
}

void BuildSideButtons(GameObject* normal, GameObject* hub, Lobby_Script* lobby, Lobby_UI_Script* locks) {
  GameObject* side = MakeUINode(normal, "SIDE", {545.0f, 0.0f});
  // Several side buttons share the method Btn_Lobby_ and differ only in the number sent: 1
  // settings, 2 game services, 9 check-in, 10 coupon. The numbers name what to open, not the
  // button's place in the column.
  MakeFittedButton(side, "BTN_OPTION", kTextSettings, 180.0f, 56.0f, {0.0f, 240.0f}, hub, "Btn_Lobby_", 1, 3, 20.0f);
  MakeFittedButton(side, "BTN_GPC", kTextServices, 180.0f, 56.0f, {0.0f, 175.0f}, hub, "Btn_Lobby_", 2, 3, 20.0f);
  GameObject* day7 =
      MakeFittedButton(side, "BTN_DAY7", kTextCheckIn, 180.0f, 56.0f, {0.0f, 110.0f}, hub, "Btn_Lobby_", 9, 3, 20.0f)
          ->gameObject();
  locks->BTN_BOT_COLLIDER_D7 = day7;
  // The lock and its level sit to the left of the button.
  GameObject* img = MakeUINode(day7, "LOCK");
  // Only the shade lies over the button; being under the LOCK node, it goes with the icon and the
  // level in one switch.
  MakeSprite(img, "Shade", kUiAtlas, "white", 180.0f, 56.0f, {}, {0.0f, 0.0f, 0.0f, 0.45f}, 8);
  MakeSprite(img, "Icon", kUiAtlas, "lock", 24.0f, 24.0f, {-112.0f, 10.0f}, Color::white, 9);
  locks->Label_Lock_Lv_D7 =
      MakeTextLabel(img, "Label_Lock_Lv", "", 16.0f, 50.0f, {-112.0f, -14.0f}, palette::kGold, 10);
  locks->BTN_BOT_LOCKIMG_D7 = img;
  locks->RedIcon_D7 = RedDot(day7, {82.0f, 20.0f});
  MakeFittedButton(side, "BTN_COUPON", kTextCoupon, 180.0f, 56.0f, {0.0f, 45.0f}, hub, "Btn_Lobby_", 10, 3, 20.0f);
  // The live and the claimed button lie on the same spot and are entries 0 and 1 of BTN_VIP, so
  // the order of the two appends matters. The claimed one is disabled and has no target.
  GameObject* vip =
      MakeFittedButton(side, "BTN_VIP", kTextFreeGems, 180.0f, 56.0f, {0.0f, -20.0f}, hub, "toget_vip", {}, 3, 20.0f)
          ->gameObject();
  vip->GetComponent<UISprite>()->color = kPlayFace;
  lobby->BTN_VIP.emplace_back(vip);
  GameObject* claimed = MakeFittedButton(side, "BTN_VIP_CLAIMED", kTextCompleted, 180.0f, 56.0f, {0.0f, -20.0f},
                                         nullptr, "", {}, 3, 20.0f)
                            ->gameObject();
  claimed->GetComponent<engine::UIButton>()->SetIsEnabled(false);
  claimed->GetComponent<UISprite>()->color = kDone;
  lobby->BTN_VIP.emplace_back(claimed);
  // Hung on the column and not on a button, so it is unaffected when the two BTN_VIP buttons
  // change places. It sits just outside their lower left corner, which is at (-90, -48).
  locks->RedIcon_PotionShop = RedDot(side, {-95.0f, -50.0f});
}

}  // namespace

void BuildScene_3_Lobby() {
  GameObject* ui = MakeUIRoot();
  MakeSprite(ui, "BACKGROUND", kUiAtlas, "white", kScreenWidth, kScreenHeight, {}, kBackdrop, -10);

  // Scene-wide components; their fields are wired below before they wake.
  GameObject* hub = GameObject::Create("Lobby_Script");
  // Switched off before any component is added and on again in the last line. The builders in
  // between fill fields and append to lists of these components, which would otherwise wake half
  // wired.
  hub->SetActive(false);
  auto* lobby = hub->AddComponent<Lobby_Script>();
  hub->AddComponent<Unlock_Lv_Manager>();
  auto* locks = hub->AddComponent<Lobby_UI_Script>();
  auto* quests = hub->AddComponent<Quest_Script>();
  auto* events = hub->AddComponent<Lobby_Event>();

  GameObject* normal = MakeUINode(ui, "UI_NORMAL");
  lobby->UI_NORMAL = normal;
  // The first-visit move: the hub rises into place.
  auto* cam = normal->AddComponent<engine::TweenPosition>();
  // Starts 40 units low and ends at the origin in 0.6 seconds. As the tween sits on normal, the
  // panels and buttons under it move as one, while the background, the top bar and the overlays
  // stay still.
  cam->from = {0.0f, -40.0f, 0.0f};
  cam->to = {};
  cam->duration = 0.6f;
  lobby->Ani_Cam = cam;

  GameObject* playerObject = MakeUINode(normal, "Lobby_Thornwhisk");
  // A second object with its own switch. Its last field, Player_Ability_Infors, is not known until
  // the status page is built, so it stays off until then.
  playerObject->SetActive(false);
  auto* player = playerObject->AddComponent<Lobby_Thornwhisk>();
  BuildPlayerPanel(normal, hub, player);

  // The event banner under the top bar.
  GameObject* banner = MakeUINode(normal, "OB_EVENT", {70.0f, 285.0f});
  MakeSheet(banner, 560.0f, 40.0f, {}, 0, "Face", "popup_mid", palette::kPanel);
  // Flush with the banner's left edge: 8 wide around -276 covers -280 to -272.
  MakeSprite(banner, "Mark", kUiAtlas, "white", 8.0f, 40.0f, {-276.0f, 0.0f}, palette::kGold, 2);
  FitLabel(MakeLangLabel(banner, "Caption", kTextEvent, 18.0f, {-215.0f, 0.0f}, palette::kGold, 3, 100.0f), 100.0f);
  events->OB_EVENT = banner;
  // The caption box ends at -215 + 50 = -165, and this one begins at 50 - 215 = -165. Widening
  // either makes them overlap.
  events->Label_Event = FitLabel(MakeTextLabel(banner, "Label_Event", "", 20.0f, 430.0f, {50.0f, 0.0f}, Color::white, 2), 430.0f);

  // The middle tab area.
  GameObject* area = MakeUINode(normal, "TABS", kAreaCentre);
  const int tabTexts[3] = {kTextHome, kTextQuests, kTextStatus};
  for (int i = 0; i < 3; ++i) {
    // Tab i sends i to toinven and opens entry i of UI_INVENS, filled below. The strip in the
    // player panel relies on status being 2.
    GameObject* tab = MakeFittedButton(area, "TAB_" + std::to_string(i), tabTexts[i], 180.0f, 46.0f,
                                       {-230.0f + 230.0f * static_cast<float>(i), 245.0f}, hub, "toinven", i, 3, 22.0f)
                          ->gameObject();
    // The two dots have different keepers: Quest_Script has the one on quests, Lobby_UI_Script the
    // one on status. The home tab has none.
    if (i == 1) quests->RedIcon_Quest = RedDot(tab, {84.0f, 18.0f});
    if (i == 2) locks->RedIcon_Status = RedDot(tab, {84.0f, 18.0f});
  }
  const char* pageNames[3] = {"HOME", "QUESTS", "STATUS"};
  GameObject* pages[3];
  for (int i = 0; i < 3; ++i) {
    pages[i] = MakeUINode(area, pageNames[i]);
    lobby->UI_INVENS.emplace_back(pages[i]);
  }
  BuildChainQuest(pages[0]);
  // The character stands on the home page in what the record holds; dragging turns it.
  costume_scene::PlacePreview(pages[0], {0.0f, -95.0f}, 340.0f, 290.0f, costume_scene::PlacePreviewRig());
  // The quest and status pages get a full sheet at depth -1, behind their contents. The home page
  // has no such sheet, as its quest box brings its own.
  MakeSheet(pages[1], kAreaWidth, kAreaHeight, {0.0f, -10.0f}, -1, "Face", "popup_mid", palette::kPanel);
  BuildQuestPage(pages[1], lobby, quests);
  MakeSheet(pages[2], kAreaWidth, kAreaHeight, {0.0f, -10.0f}, -1, "Face", "popup_mid", palette::kPanel);
  // The player component receives the stats page here, so this must come before playerObject is
  // switched on.
  player->Player_Ability_Infors = BuildStatPage(pages[2], lobby, locks);

  BuildSideButtons(normal, hub, lobby, locks);
  BuildBottomRow(normal, hub, locks);

  // Placed under ui, beside normal and not inside it, so hiding UI_NORMAL does not hide the
  // dialogs.
  BuildLobbyOverlays(ui, hub, lobby);
  PlaceTopBar(ui);

  // The player object wakes first and the hub second, both after the last builder has run. Code on
  // the hub that looks for the player while waking therefore finds it active; swapping the two
  // lines would change that.
  playerObject->SetActive(true);
  hub->SetActive(true);
}
