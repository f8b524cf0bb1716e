#pragma once
// InGame_MapManager: directs one stage of a battle scene. Reads the stage hand-off, fixes
// the stage's enemy level and end drops, spawns the waves from the scene's templates, counts
// kills, drops the weapon chest and materials where the last enemy fell, and drives the run
// through the clear banner into the clear commit. Also the wave HUD and the fall rescue.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class UILabel;
class UIProgressBar;
}  // namespace engine

class InGame_MapManager : public engine::Component {
 public:
  static inline engine::Ref<InGame_MapManager> instance;

  static constexpr std::string_view kWait_Start_Game = "Wait_Start_Game";
  static constexpr std::string_view kWaitMakeMon = "WaitMakeMon";
  static constexpr std::string_view kGame_Clear = "Game_Clear";
  static constexpr std::string_view kMsgGIVELV = "GIVELV";
  static constexpr std::string_view kPrefMode = "MODE";
  static constexpr std::string_view kPrefStage = "STAGE";
  static constexpr std::string_view kPrefDifficult = "DIFFICULT";
  static constexpr int kTextWave = 170;

  int Mode = 0;
  int NowStage = 0;
  int Difficult_Int = 0;
  int Stage_Lv = 0;
  int MaxWave = 0;
  int WaveNumber = 0;
  int WaveGoal = 0;
  int WaveKill = 0;
  bool GameClear = false;
  // The hand-off named a stage the mode does not have: no wave starts and the scene is left.
  bool StageRefused = false;
  engine::Vector3 Enemy_Death_Pos{};
  int Get_Always_Material_Index = 1;
  int Get_Always_Material_Numb = 1;
  std::array<int, 4> Drop_Material_Index{};
  std::array<float, 4> Drop_Material_Persent{};
  std::array<int, 7> Index_Enemy_Normals{};
  int Index_Enemy_Boss = 0;
  std::string String_Wave;

  // Scene links: templates are registered template names ("" = empty slot).
  std::vector<std::string> OB_ENEMY_NORMAL;
  std::vector<std::string> OB_ENEMY_BOSS;
  std::vector<engine::Ref<engine::GameObject>> EnemyPosition;
  std::vector<engine::Ref<engine::UILabel>> Label_Stage_Name;
  engine::Ref<engine::UILabel> Label_WaveNum;
  engine::Ref<engine::UILabel> Label_Goal;
  engine::Ref<engine::UIProgressBar> Bar_Wave;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Get_Map_Data_Csv();
  void Start_SETUI();
  void GenerateEnemy(int stage, int wave);
  void CheckWaveClear();
  void Drop_Weapon();
  void Stage_Clear();
  void SetUI_Stream_Label();

  // Called by the fighters when an enemy dies.
  void Death_Enemy_Pos_Set(engine::Vector3 p);
  void KillMon();
  void Kill_Enemy_Normal();
  void Kill_Enemy_Boss();
  void GETGOLD(int n);
  void GETEXP(int n);
  void OutItemMake(const std::vector<float>& v);
  void OutItemBook(const std::vector<float>& v);
  void Teleport_Player();

  // The template an enemy slot value picks (values 0 and 1 both pick 1), or "" when the
  // scene has none for it.
  std::string NormalTemplate(int value) const;
  std::string BossTemplate(int value) const;

 private:
  engine::Routine Wait_Start_Game();
  engine::Routine WaitMakeMon();
  engine::Routine Game_Clear();
  // Places a template at a random spawn point with a small random offset; null if it
  // cannot (no template, no spawn point).
  engine::GameObject* Spawn(const std::string& templateName);
};
