#pragma once
// SetGradeStar: a row of star sprites showing a grade of 1 to 5; receives "SetStar".
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UISprite.h"

class SetGradeStar : public engine::Component {
 public:
  static constexpr std::string_view kStarFull = "star_full";
  static constexpr std::string_view kStarEmpty = "star_empty";

  std::vector<engine::Ref<engine::UISprite>> Sprite_Star;

  // Every star empty, then the first k full: k = 1 for n <= 0, n for 1..5, 5 above.
  void SetStar(int n);

  const engine::MessageTable& Messages() const override;
};
