#pragma once
// SelectMap_New: the selection screen "15_Select". The player picks a difficulty and a stage
// of the normal mode, or a stage of a dungeon mode, and the battle starts through the hand-off
// preferences "MODE", "STAGE" and "DIFFICULT"; a cleared dungeon can also be swept for a ticket.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class GameData;

// The kind of battle the hand-off preference "MODE" names.
namespace BattleMode {
inline constexpr int Normal = 0;
inline constexpr int BossRaid = 1;
inline constexpr int Golem = 2;
inline constexpr int DeathKnight = 3;
}  // namespace BattleMode

class SelectMap_New : public engine::Component {
 public:
  static inline engine::Ref<SelectMap_New> instance;

  static constexpr std::string_view kPrefMode = "MODE";
  static constexpr std::string_view kPrefStage = "STAGE";
  static constexpr std::string_view kPrefDifficult = "DIFFICULT";
  static constexpr int kDifficulties = 5;
  static constexpr int kOpenNextDifficulty = 150;  // best stage that opens the next difficulty
  static constexpr int kMaps = 15;                 // ten stages each
  static constexpr int kWorldPages = 3;            // fifty stages each
  static constexpr int kTextSweep = 197;
  static constexpr std::array<int, kDifficulties> kTextDifficulty{97, 98, 99, 123, 124};
  static const std::array<engine::Color, kDifficulties> kColourDifficulty;

  // The selected difficulty; outlives the scene and is read by the stage cells.
  static inline int Difficult_Int = 0;

  engine::Ref<engine::GameObject> Script_Redon;  // MapSelect_UnlockManager of the screen
  engine::Ref<engine::UILabel> Label_Ticket_M3;
  engine::Ref<engine::GameObject> BTN_RIGHT, BTN_LEFT;
  int MAPNUM = 0;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Dif;
  engine::Ref<engine::UILabel> Label_Dif;
  engine::Ref<engine::UILabel> Label_Numb_Now;
  engine::Ref<engine::GameObject> UI_NORMAL, UI_SELECTED, UI_BAG;
  int Map_Inven_State = 0;  // 0 world view, 1 a stage list, 2 the weapon bag
  std::vector<engine::Ref<engine::GameObject>> UI_Inven_Maps;
  int State_Inven_Maps = 0;
  std::vector<engine::Ref<engine::GameObject>> UI_IN_STAGE;
  int Map_IN_Inven_State = 0;  // 0 the normal map, 1 to 3 a dungeon mode
  std::vector<engine::Ref<engine::GameObject>> UI_INVEN_BOSSRAID;
  int Map_BR_State = 0;
  engine::Ref<engine::GameObject> BTN_RIGHT_BR, BTN_LEFT_BR;
  std::vector<engine::Ref<engine::GameObject>> UI_INVEN_GOLEM;
  int Map_GOLEM_State = 0;
  engine::Ref<engine::GameObject> BTN_RIGHT_GOLEM, BTN_LEFT_GOLEM;
  std::vector<engine::Ref<engine::GameObject>> UI_INVEN_M3;
  int Map_M3_State = 0;
  engine::Ref<engine::GameObject> BTN_RIGHT_M3, BTN_LEFT_M3;
  // By BattleMode; entry 0 unused.
  std::vector<engine::Ref<engine::GameObject>> ON_BTN_PASS;
  std::vector<engine::Ref<engine::UILabel>> Label_Btn_Pass_Stage;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Btn_Pass_Stage;
  std::vector<int> Now_Pass_Stage = std::vector<int>(10, 0);
  std::vector<engine::Ref<engine::GameObject>> UI_W_MAP;
  int Map_W_Inven_State = 0;
  std::vector<engine::Ref<engine::GameObject>> UI_W_IN;
  int Map_W_In = 0;
  std::vector<engine::Ref<engine::GameObject>> Lock_Btn_Dif;
  std::vector<engine::Ref<engine::UIButton>> Lock_Collider_Dif;
  std::vector<int> Clear_Stage = std::vector<int>(kDifficulties, 0);
  std::vector<bool> Clear_Stage_On = std::vector<bool>(kDifficulties, false);

  void Awake() override;
  void OnDestroy() override;

  // Handlers of the screen's buttons and cells.
  void SetDifficult(int difficulty);
  void toselectmap(int map);
  void toselectmap_mode(int mode);
  void totap_maps(int tab);
  void closetoselectmap();
  void open_bag();
  void toright_w();
  void toleft_w();
  void toright_br();
  void toleft_br();
  void toright_golem();
  void toleft_golem();
  void toright_m3();
  void toleft_m3();
  void gostage(int stage);
  void gostage_boss(int stage);
  void gostage_m2(int stage);
  void gostage_m3(int stage);
  void gostage_mode_pass(int mode);
  void toweapon();
  void torank();

  // Redraws.
  void SetUI_Lock_Stage();
  void CheckStageSet();
  void SetDif();
  void SetUI();
  void CheckRLBtn();
  void SetUI_Start_Once();
  void SetUI_Pass();
  void SaveData_SelectMap();

  // The best stage cleared at a difficulty (0 for any other value).
  static int BestStage(const GameData& d, int difficulty);
  // Map 0..14 and world page 0..2 of a stage number.
  static int MapOfStage(int stage);
  static int WorldPageOfStage(int stage);

  const engine::MessageTable& Messages() const override;

 private:
  void StartDungeon(int mode, int stage);
  static bool UiActive();
};
