/*
 * Paints a grade onto the star row by swapping sprite names.
 */
#include "economy/SetGradeStar.h"

#include "battle/BattleMessages.h"

#include <algorithm>
#include <string>

void SetGradeStar::SetStar(int n) {
  const int k = std::clamp(n, 1, 5);
  for (size_t i = 0; i < Sprite_Star.size(); ++i) {
    engine::UISprite* s = Sprite_Star[i].get();
    if (!s) continue;
    // Index i counts from 0, so grade 3 fills sprites 0 to 2 and empties the rest.
    s->spriteName = std::string(static_cast<int>(i) < k ? kStarFull : kStarEmpty);
  }
}

const engine::MessageTable& SetGradeStar::Messages() const {
  static const engine::MessageTable t{{battle_messages::kSetStar, &SetGradeStar::SetStar}};
  return t;
}
