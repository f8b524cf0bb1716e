#pragma once
// Btn_Craft_Row: what the bag's craft rows share: the recipe of their target drawn from the
// rules and the record (icons, held and needed counts in colour, the gold price, the target
// held), the two craft buttons' state, and the craft handlers that ask the bag to craft.
// The stone, chest and key rows derive from it and say where their inputs come from.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class GameData;

class Btn_Craft_Row : public engine::Component {
 public:
  static constexpr std::string_view kMsgStarAnimation = "StarAnimation";
  static constexpr float kOffAlpha = 0.35f;

  bool StartBool = false;
  engine::Ref<engine::GameObject> UI_MOVE_SCALE;  // the row's animated object ("StarAnimation")
  std::array<engine::Ref<engine::UISprite>, 2> Sprite_Color_Next;
  engine::Ref<engine::UISprite> Sprite_Need_Mat, Sprite_End_Mat;
  engine::Ref<engine::UILabel> Label_Craft_Price, Label_Craft_Need_Mat, Label_Craft_End_Mat;
  engine::Ref<engine::UISprite> Sprite_Btn_Craft, Sprite_Btn_Craft_11X;
  int Value_Need = 0, Value_Now = 0, Value_End_Now = 0;
  double Value_Need_Gold = 0.0, Value_Now_Gold = 0.0;
  int Need_Mat_Index = 0, End_Mat_Index = 0;
  bool cancraft_1x = false, cancraft_11x = false;

  void Start() override;
  void OnEnable() override;

  // Redraws the row from the record, then CheckBtn.
  virtual void SetUI();
  virtual void CheckBtn();

  // The row's buttons.
  void tocraft_material();
  void tocraft_material_11x();

  const engine::MessageTable& Messages() const override;

 protected:
  // The target id (material or key kind) and the recipe into the Value_ and _Index fields.
  virtual int Target() const = 0;
  virtual void ReadRecipe(const GameData& d) = 0;
  // Icon sprite name of an input or target id.
  virtual std::string Icon(int id) const { return "m" + std::to_string(id); }
  virtual bool HasFrames() const { return true; }
  // Whether the second input (chests) is enough for times crafts; rows without one: true.
  virtual bool SecondEnough(int times) const { return true; }
  virtual void DrawSecond() {}
  // Asks the bag; true when it crafted.
  virtual bool Craft(int times) = 0;

  static void SetCount(const engine::Ref<engine::UILabel>& l, double held, double need);

 private:
  void Press(bool gate, int times);
};
