#pragma once
// Img_Text: draws a number with one digit sprite per renderer, units first.
#include <array>
#include <string>
#include <vector>

#include "battle/IText.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Billboard;
}

class Img_Text : public engine::Component, public IText {
 public:
  // Renderers for the digits, units first (six on the templates).
  std::vector<engine::Ref<engine::Billboard>> NumberRender;
  // Sprite names of the digits 0 to 9.
  std::array<std::string, 10> Sprite{"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"};

  void SetTextData(int n) override;
  void SetDamageText(int n) override;

  // What SetDamageText shows for a damage: 1,000,000 and more read as 9,999,999.
  static int CapDamage(int n);
};
