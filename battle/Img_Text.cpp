/*
 * Shows a number as digit sprites: every renderer is hidden first, then one per digit is lit and
 * given its sprite.
 */
#include "battle/Img_Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Billboard.h"

int Img_Text::CapDamage(int n) { return n < 1000000 ? n : 9999999; }

void Img_Text::SetDamageText(int n) { SetTextData(CapDamage(n)); }

void Img_Text::SetTextData(int n) {
  for (auto& r : NumberRender) {
    if (auto* s = r.get()) s->gameObject()->SetActive(false);
  }
  if (n < 0) n = 0;
  int digits = 1;
  for (int v = n; v >= 10; v /= 10) ++digits;
  // Digits beyond the renderer count are cut from the high end, so with six renderers 9999999
  // shows as 999999.
  int shown = std::min(static_cast<int>(NumberRender.size()), digits);
  int v = n;
  for (int k = 0; k < shown; ++k) {
    int digit = v % 10;
    v /= 10;
    if (auto* s = NumberRender[k].get()) {
      s->gameObject()->SetActive(true);
      s->sprite = Sprite[digit];
    }
  }
}
