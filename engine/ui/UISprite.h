#pragma once
// A picture from an atlas, tinted by the widget colour. Filled sprites show only the part
// given by fillAmount, grown in fillDirection (bars, cooldown circles).
#include <string>

#include "engine/ui/UIWidget.h"

namespace engine {

enum class UISpriteType { Simple, Sliced, Filled };
enum class UIFillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class UISprite : public UIWidget {
 public:
  const char* typeName() const override { return "UISprite"; }

  std::string atlasName;
  std::string spriteName;
  UISpriteType type = UISpriteType::Simple;
  UIFillDirection fillDirection = UIFillDirection::Horizontal;
  bool invertFill = false;  // grow from the other end

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);  // clamped to 0..1; NaN reads as 0

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
