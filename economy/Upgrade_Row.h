#pragma once
// Upgrade_Row: what the ability and stat rows share: their slot, labels, upgrade button and
// maximum marker, the last drawn level, price and effect, and drawing once started and again
// whenever shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class GameData;

class Upgrade_Row : public engine::Component {
 public:
  int Numb = 0;
  bool StartBool = false;
  engine::Ref<engine::UILabel> Label_Name, Label_Lv, Label_Value;
  engine::Ref<engine::UISprite> Sprite_Upgrade;
  engine::Ref<engine::GameObject> Btn_Upgrade, Btn_Max;
  int This_Lv = 0;
  double Value_Need = 0;
  double Value_Now = 0;
  std::string f_string, b_string;
  float Now_Data = 0;
  float Next_Data = 0;

  void Start() override;
  void OnEnable() override;
  virtual void SetUI() = 0;
  void CheckBtn();

  // The value text "f now b -> [99ff00]f next b", or "[99ff00]f now b" at the cap.
  std::string ValueText(bool atCap) const;

 protected:
  // The opacity of a price the player can pay, and of one they cannot.
  virtual float ShortAlpha() const { return 0.4f; }
  // Draws the ability row of slot Numb paying with `held`; level label prefix `lvPrefix`.
  // Returns whether the row is below its cap.
  bool DrawAbility(const GameData& d, double held, const std::string& lvPrefix, engine::Ref<engine::UILabel>& price);
  // Shows the upgrade button below the cap and the maximum marker at it.
  void ShowCap(bool below);
};
